#include "workbench/Registro.h"

#include <utility>

#include "numeric/NumeroTexto.h"
#include "workbench/Catalogo.h"
#include "workbench/Elementales.h"
#include "workbench/MatricialForm.h"
#include "workbench/ProductosInversa.h"

namespace tessaru {

namespace {

using F = TMatricialForm;

// Menus whose items the registry lists.
constexpr std::u16string_view kMenuPolinomio = u"PolinomioCaracteristico1";
constexpr std::u16string_view kMenuAjuste = u"AjusteP";
constexpr std::u16string_view kMenuMinimos = u"MnimosCuadradosPuntosdeA1";
constexpr std::u16string_view kMenuPropiedades = u"Propiedades1";

constexpr MenuDeOperaciones kMenus[] = {
    {kMenuPolinomio, u"&Polinomio Caracter\u00EDstico"},
    {kMenuAjuste, u"Ajuste Polinomial"},
    {kMenuMinimos, u"L\u00EDnea M\u00EDnimos Cuadrados"},
    {kMenuPropiedades, u"Pr&opiedades"},
};

// An entry of the operation box: its text, its tables, its command, the
// words under C once it ran, and the function that computes its result.
constexpr Operacion Caja(std::u16string_view texto, std::u16string_view operandos, Orden orden,
                         std::u16string_view rotulo = {}, Calculadora calcular = nullptr) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = true,
          .rotulo = rotulo,
          .calcular = calcular};
}

// An entry of the operation box that a menu item also runs.
constexpr Operacion CajaYMenu(std::u16string_view texto, std::u16string_view operandos, Orden orden,
                              std::u16string_view item, std::u16string_view caption,
                              std::u16string_view rotulo = {}) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = true,
          .menu = kMenuPropiedades,
          .item = item,
          .caption = caption,
          .rotulo = rotulo};
}

// What a menu text does around its command.
struct Conducta {
  bool conservaC;
  bool borraCAlTeclear;
  bool escribeSistema;
};
constexpr Conducta kEscribeSistema{true, false, true};
constexpr Conducta kConservaCYBorraAlTeclear{true, true, false};
constexpr Conducta kBorraCYAlTeclear{false, true, false};

// A menu command: its item writes the text into the box, and "&Aplicar"
// with that text runs it again.
constexpr Operacion Menu(std::u16string_view texto, std::u16string_view operandos, Orden orden,
                         std::u16string_view menu, std::u16string_view item,
                         std::u16string_view caption, Conducta conducta,
                         std::u16string_view rotulo = {}) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = false,
          .menu = menu,
          .item = item,
          .caption = caption,
          .rotulo = rotulo,
          .conservaCAlElegir = conducta.conservaC,
          .borraCAlTeclear = conducta.borraCAlTeclear,
          .escribeSistema = conducta.escribeSistema};
}

// The box receives its entries in this order (it shows them sorted). The
// menu texts follow in the order "&Aplicar" compares them; every menu lists
// its items in the order they stand here.
const Operacion kOperaciones[] = {
    Caja(u"Suma(A+B)", u"AB", &F::bSumar, u"A + B", &CalcularSuma),
    Caja(u"Suma(A+A)", u"AA", &F::bSumar, u"A + A", &CalcularSuma),
    Caja(u"Suma(B+B)", u"BB", &F::bSumar, u"B + B", &CalcularSuma),
    Caja(u"Resta(A-B)", u"AB", &F::bResta, u"A - B", &CalcularResta),
    Caja(u"Resta(B-A)", u"BA", &F::bResta, u"B - A", &CalcularResta),
    Caja(u"Traspuesta(A)", u"A", &F::bTraspuesta, u"Traspuesta de A"),
    Caja(u"Traspuesta(B)", u"B", &F::bTraspuesta, u"Traspuesta de B"),
    Caja(u"Borra(A)", u"A", &F::bBorra),
    Caja(u"Borra(B)", u"B", &F::bBorra),
    Caja(u"Borra(C)", u"C", &F::bBorra),
    Caja(u"Cero(A)", u"A", &F::bCero),
    Caja(u"Cero(B)", u"B", &F::bCero),
    Caja(u"Cero(C)", u"C", &F::bCero, u"Matriz de ceros"),
    Caja(u"MultiploEscalar(tA)", u"A", &F::bMultiploEscalar, u"t\u00B7A, con t = {t}",
         &CalcularMultiplo),
    Caja(u"MultiploEscalar(tB)", u"B", &F::bMultiploEscalar, u"t\u00B7B, con t = {t}",
         &CalcularMultiplo),
    Caja(u"Asignar(A=C)", u"AC", &F::bAsignar),
    Caja(u"Asignar(B=C)", u"BC", &F::bAsignar),
    Caja(u"Guarda(A)", u"A", &F::Guarda),
    Caja(u"Guarda(B)", u"B", &F::Guarda),
    Caja(u"Guarda(C)", u"C", &F::Guarda),
    Caja(u"Abre(Un Archivo)", u"", &F::Abre, u"Matriz le\u00EDda de un archivo"),
    Caja(u"Escalar(A.B)", u"AB", &F::ProEscalar, u"Producto escalar A\u00B7B: un solo n\u00FAmero",
         &CalcularEscalar),
    Caja(u"Escalar(A.A)", u"AA", &F::ProEscalar, u"Producto escalar A\u00B7A: un solo n\u00FAmero",
         &CalcularEscalar),
    Caja(u"Escalar(B.B)", u"BB", &F::ProEscalar, u"Producto escalar B\u00B7B: un solo n\u00FAmero",
         &CalcularEscalar),
    Caja(u"Producto(AB)", u"AB", &F::bProductoMatricial, u"Producto A\u00B7B", &CalcularProducto),
    Caja(u"Producto(BA)", u"BA", &F::bProductoMatricial, u"Producto B\u00B7A", &CalcularProducto),
    Caja(u"Producto(AA)", u"AA", &F::bProductoMatricial, u"Producto A\u00B7A", &CalcularProducto),
    Caja(u"Producto(BB)", u"BB", &F::bProductoMatricial, u"Producto B\u00B7B", &CalcularProducto),
    Caja(u"Asignar(A=B)", u"AB", &F::bAsignar),
    Caja(u"Asignar(B=A)", u"BA", &F::bAsignar),
    Caja(u"Identidad(A)", u"A", &F::bIdentidad),
    Caja(u"Identidad(B)", u"B", &F::bIdentidad),
    Caja(u"Vectorial(AxB)", u"AB", &F::Vectorial, u"Producto vectorial A \u00D7 B",
         &CalcularVectorial),
    Caja(u"Determinante(A)", u"A", &F::bDeterminante, u"Determinante de A: un solo n\u00FAmero",
         &CalcularDeterminante),
    Caja(u"Determinante(B)", u"B", &F::bDeterminante, u"Determinante de B: un solo n\u00FAmero",
         &CalcularDeterminante),
    Caja(u"Inversa(A)", u"A", &F::bInversa, u"Inversa de A"),
    Caja(u"Inversa(B)", u"B", &F::bInversa, u"Inversa de B"),
    Caja(u"Potencia(B^k)", u"B", &F::DeCuadrada, u"B^k, con k = {k}", &CalcularPotencia),
    Caja(u"Potencia(A^k)", u"A", &F::DeCuadrada, u"A^k, con k = {k}", &CalcularPotencia),
    CajaYMenu(u"Traza(A)", u"A", &F::Traza, u"TrazadeA1", u"Traza de A",
              u"Traza de A: un solo n\u00FAmero"),
    CajaYMenu(u"Traza(B)", u"B", &F::Traza, u"TrazadeB1", u"Traza de B",
              u"Traza de B: un solo n\u00FAmero"),
    CajaYMenu(u"Rango(A)", u"A", &F::Rango, u"RangodeA1", u"Rango de A",
              u"Rango de A: un solo n\u00FAmero"),
    CajaYMenu(u"Rango(B)", u"B", &F::Rango, u"RangodeB1", u"Rango de B",
              u"Rango de B: un solo n\u00FAmero"),
    CajaYMenu(u"ValoresPropios(A)", u"A", &F::ValoresPropios, u"ValoresPropiosdeA1",
              u"Valores Propios de A",
              u"Valores propios de A: parte real, imaginaria y multiplicidad"),
    CajaYMenu(u"ValoresPropios(B)", u"B", &F::ValoresPropios, u"ValoresPropiosdeB1",
              u"Valores Propios de B",
              u"Valores propios de B: parte real, imaginaria y multiplicidad"),
    CajaYMenu(u"VectoresPropios(A)", u"A", &F::VectoresPropios, u"VectoresPropiosdeA1",
              u"Vectores Propios de A"),
    CajaYMenu(u"VectoresPropios(B)", u"B", &F::VectoresPropios, u"VectoresPropiosdeB1",
              u"Vectores Propios de B"),
    Menu(kPolinomioA, u"A", &F::PolinomioCaracteristico, kMenuPolinomio,
         u"PolinomioCaracteristicodeA1", u"Polinomio Caracteristico de A",
         kConservaCYBorraAlTeclear,
         u"Coeficientes del polinomio caracter\u00EDstico de A, de \u03BB^n a \u03BB^0"),
    Menu(kPolinomioB, u"B", &F::PolinomioCaracteristico, kMenuPolinomio,
         u"PolinomioCaracteristicodeB1", u"Polinomio Caracteristico de B",
         kConservaCYBorraAlTeclear,
         u"Coeficientes del polinomio caracter\u00EDstico de B, de \u03BB^n a \u03BB^0"),
    Menu(kRaicesA, u"A", &F::RaicesPolinomioDe, kMenuPolinomio, u"RaicesdePolinomioA1",
         u"Raices del Polinomio A", kBorraCYAlTeclear, u"Ra\u00EDces: parte real e imaginaria"),
    Menu(kRaicesB, u"B", &F::RaicesPolinomioDe, kMenuPolinomio, u"RaicesdePolinomioB1",
         u"Raices del Polinomio B", kBorraCYAlTeclear, u"Ra\u00EDces: parte real e imaginaria"),
    Menu(kAjusteA, u"A", &F::AjustePolinomial, kMenuAjuste, u"AjustePolinomialdeA1",
         u"Ajuste Polinomial de A", kConservaCYBorraAlTeclear,
         u"Coeficientes del ajuste, de x^n a x^0"),
    Menu(kAjusteB, u"B", &F::AjustePolinomial, kMenuAjuste, u"AjustePolinomialdeB1",
         u"Ajuste Polinomial de B", kConservaCYBorraAlTeclear,
         u"Coeficientes del ajuste, de x^n a x^0"),
    Menu(kGenerarA, u"A", &F::GenerarSistemaCaracteristico, kMenuPolinomio, u"GenerardetA1",
         u"Generar el sistema (\u03BBI - A)X=0", kEscribeSistema),
    Menu(kGenerarB, u"B", &F::GenerarSistemaCaracteristico, kMenuPolinomio,
         u"GenerarelsistemadetBI01", u"Generar el sistema (\u03BBI - B)X=0", kEscribeSistema),
    Menu(kSistemaAjusteA, u"A", &F::SistemaAjustePolinomial, kMenuAjuste,
         u"SistemaAjustePolinomialdeA1", u"Sistema Ajuste Polinomial de A", kEscribeSistema),
    Menu(kSistemaAjusteB, u"B", &F::SistemaAjustePolinomial, kMenuAjuste,
         u"SistemaAjustePolinomialdeB1", u"Sistema Ajuste Polinomial de B", kEscribeSistema),
    Menu(kMinimosA, u"A", &F::MinimosCuadrados, kMenuMinimos, u"LneaMnimosCuadradosdeA1",
         u"L\u00EDnea M\u00EDnimos Cuadrados de A", kBorraCYAlTeclear,
         u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]"),
    Menu(kMinimosB, u"B", &F::MinimosCuadrados, kMenuMinimos, u"LneaMnimosCuadradosdeB1",
         u"L\u00EDnea M\u00EDnimos Cuadrados de B", kBorraCYAlTeclear,
         u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]"),
};

// The commands that write a new C have C blanked by "&Aplicar" first; the
// inverse, the power and the identity blank it themselves once their
// operand passed, and opening, erasing, assigning, saving and zeroing keep
// it on screen while they are chosen.
const Familia kFamilias[] = {
    {u"Suma", true, false, false, &F::EpilogoResultado},
    {u"Resta", true, false, false, &F::EpilogoResultado},
    {u"MultiploEscalar", true, false, false, &F::MultiploSinVariante},
    {u"Traspuesta", true, false, false, &F::EpilogoResultado},
    {u"Escalar", true, false, false, &F::EpilogoResultado},
    {u"Producto", true, false, false, &F::EpilogoResultado},
    {u"Vectorial", true, false, false, &F::VectorialNoDefinido},
    {u"Determinante", true, false, false, &F::SinMatrizElegida},
    {u"Asignar", false, true, true, &F::NadaQueHacer},
    {u"Cero", false, true, false, &F::NadaQueHacer},
    {u"Borra", false, true, false, &F::NadaQueHacer},
    {u"Identidad", false, false, false, &F::NadaQueHacer},
    {u"Inversa", false, false, false, &F::NadaQueHacer},
    {u"Potencia", false, false, false, &F::NadaQueHacer},
    {u"Guarda", false, true, false, &F::Guardar1Click},
    {u"Abre", false, true, false, &F::Abrir1Click},
    {u"Traza", true, false, false, &F::SinMatrizElegida},
    {u"Rango", true, false, false, &F::SinMatrizElegida},
    {u"ValoresPropios", true, false, false, &F::SinMatrizElegida},
    {u"VectoresPropios", true, false, false, &F::SinMatrizElegida},
};

}  // namespace

std::span<const Operacion> Operaciones() { return kOperaciones; }
std::span<const Familia> Familias() { return kFamilias; }
std::span<const MenuDeOperaciones> MenusDeOperaciones() { return kMenus; }

Texto NombreDeOperacion(const Texto& texto) {
  Texto nombre;
  Texto resto;
  PartirTexto(texto, u'(', nombre, resto);
  return nombre;
}

const Operacion* BuscarOperacion(std::u16string_view texto) {
  for (const Operacion& op : kOperaciones) {
    if (op.texto == texto) return &op;
  }
  return nullptr;
}

const Familia* BuscarFamilia(std::u16string_view nombre) {
  for (const Familia& f : kFamilias) {
    if (f.nombre == nombre) return &f;
  }
  return nullptr;
}

bool EsTextoDeMenu(const Operacion& op) {
  return BuscarFamilia(NombreDeOperacion(Texto(op.texto))) == nullptr;
}

namespace {

// The row's words with "{t}" and "{k}" replaced by the edits' texts.
Texto ConParametros(std::u16string_view rotulo, const Texto& t, const Texto& k) {
  Texto texto(rotulo);
  for (const auto& [marca, valor] : {std::pair<std::u16string_view, const Texto&>{u"{t}", t},
                                     std::pair<std::u16string_view, const Texto&>{u"{k}", k}}) {
    const size_t i = texto.find(marca);
    if (i != Texto::npos) texto.replace(i, marca.size(), valor);
  }
  return texto;
}

}  // namespace

Texto DescripcionDeResultado(const Texto& operacion, const Texto& t, const Texto& k) {
  const Operacion* op = BuscarOperacion(operacion);
  return op == nullptr ? Texto() : ConParametros(op->rotulo, t, k);
}

}  // namespace tessaru
