#include "workbench/Registro.h"

#include "numeric/NumeroTexto.h"
#include "workbench/Catalogo.h"
#include "workbench/MatricialForm.h"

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
    {kMenuAjuste, u"A&juste Polinomial"},
    {kMenuMinimos, u"L\u00EDnea &M\u00EDnimos Cuadrados"},
    {kMenuPropiedades, u"Pr&opiedades"},
};

// An entry of the operation box.
constexpr Operacion Caja(std::u16string_view texto, std::u16string_view operandos, Orden orden) {
  return {.texto = texto, .operandos = operandos, .orden = orden, .enCaja = true};
}

// An entry of the operation box that a menu item also runs.
constexpr Operacion CajaYMenu(std::u16string_view texto, std::u16string_view operandos, Orden orden,
                              std::u16string_view item, std::u16string_view caption) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = true,
          .menu = kMenuPropiedades,
          .item = item,
          .caption = caption};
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
                         std::u16string_view caption, Conducta conducta) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = false,
          .menu = menu,
          .item = item,
          .caption = caption,
          .conservaCAlElegir = conducta.conservaC,
          .borraCAlTeclear = conducta.borraCAlTeclear,
          .escribeSistema = conducta.escribeSistema};
}

// The box receives its entries in this order (it shows them sorted). The
// menu texts follow in the order "&Aplicar" compares them; every menu lists
// its items in the order they stand here.
const Operacion kOperaciones[] = {
    Caja(u"Suma(A+B)", u"AB", &F::bSumar),
    Caja(u"Suma(A+A)", u"AA", &F::bSumar),
    Caja(u"Suma(B+B)", u"BB", &F::bSumar),
    Caja(u"Resta(A-B)", u"AB", &F::bResta),
    Caja(u"Resta(B-A)", u"BA", &F::bResta),
    Caja(u"Traspuesta(A)", u"A", &F::bTraspuesta),
    Caja(u"Traspuesta(B)", u"B", &F::bTraspuesta),
    Caja(u"Borra(A)", u"A", &F::bBorra),
    Caja(u"Borra(B)", u"B", &F::bBorra),
    Caja(u"Borra(C)", u"C", &F::bBorra),
    Caja(u"Cero(A)", u"A", &F::bCero),
    Caja(u"Cero(B)", u"B", &F::bCero),
    Caja(u"Cero(C)", u"C", &F::bCero),
    Caja(u"MultiploEscalar(tA)", u"A", &F::bMultiploEscalar),
    Caja(u"MultiploEscalar(tB)", u"B", &F::bMultiploEscalar),
    Caja(u"Asignar(A=C)", u"AC", &F::bAsignar),
    Caja(u"Asignar(B=C)", u"BC", &F::bAsignar),
    Caja(u"Guarda(A)", u"A", &F::Guarda),
    Caja(u"Guarda(B)", u"B", &F::Guarda),
    Caja(u"Guarda(C)", u"C", &F::Guarda),
    Caja(u"Abre(Un Archivo)", u"", &F::Abre),
    Caja(u"Escalar(A.B)", u"AB", &F::ProEscalar),
    Caja(u"Escalar(A.A)", u"AA", &F::ProEscalar),
    Caja(u"Escalar(B.B)", u"BB", &F::ProEscalar),
    Caja(u"Producto(AB)", u"AB", &F::bProductoMatricial),
    Caja(u"Producto(BA)", u"BA", &F::bProductoMatricial),
    Caja(u"Producto(AA)", u"AA", &F::bProductoMatricial),
    Caja(u"Producto(BB)", u"BB", &F::bProductoMatricial),
    Caja(u"Asignar(A=B)", u"AB", &F::bAsignar),
    Caja(u"Asignar(B=A)", u"BA", &F::bAsignar),
    Caja(u"Identidad(A)", u"A", &F::bIdentidad),
    Caja(u"Identidad(B)", u"B", &F::bIdentidad),
    Caja(u"Vectorial(AxB)", u"AB", &F::Vectorial),
    Caja(u"Determinante(A)", u"A", &F::bDeterminante),
    Caja(u"Determinante(B)", u"B", &F::bDeterminante),
    Caja(u"Inversa(A)", u"A", &F::bInversa),
    Caja(u"Inversa(B)", u"B", &F::bInversa),
    Caja(u"Potencia(B^k)", u"B", &F::bPotencia),
    Caja(u"Potencia(A^k)", u"A", &F::bPotencia),
    CajaYMenu(u"Traza(A)", u"A", &F::Traza, u"TrazadeA1", u"Traza de A"),
    CajaYMenu(u"Traza(B)", u"B", &F::Traza, u"TrazadeB1", u"Traza de B"),
    CajaYMenu(u"Rango(A)", u"A", &F::Rango, u"RangodeA1", u"Rango de A"),
    CajaYMenu(u"Rango(B)", u"B", &F::Rango, u"RangodeB1", u"Rango de B"),
    CajaYMenu(u"ValoresPropios(A)", u"A", &F::ValoresPropios, u"ValoresPropiosdeA1",
              u"Valores Propios de A"),
    CajaYMenu(u"ValoresPropios(B)", u"B", &F::ValoresPropios, u"ValoresPropiosdeB1",
              u"Valores Propios de B"),
    CajaYMenu(u"VectoresPropios(A)", u"A", &F::VectoresPropios, u"VectoresPropiosdeA1",
              u"Vectores Propios de A"),
    CajaYMenu(u"VectoresPropios(B)", u"B", &F::VectoresPropios, u"VectoresPropiosdeB1",
              u"Vectores Propios de B"),
    Menu(kPolinomioA, u"A", &F::PolinomioCaracteristico, kMenuPolinomio,
         u"PolinomioCaracteristicodeA1", u"Polinomio Caracteristico de A",
         kConservaCYBorraAlTeclear),
    Menu(kPolinomioB, u"B", &F::PolinomioCaracteristico, kMenuPolinomio,
         u"PolinomioCaracteristicodeB1", u"Polinomio Caracteristico de B",
         kConservaCYBorraAlTeclear),
    Menu(kRaicesA, u"A", &F::RaicesPolinomioDe, kMenuPolinomio, u"RaicesdePolinomioA1",
         u"Raices del Polinomio A", kBorraCYAlTeclear),
    Menu(kRaicesB, u"B", &F::RaicesPolinomioDe, kMenuPolinomio, u"RaicesdePolinomioB1",
         u"Raices del Polinomio B", kBorraCYAlTeclear),
    Menu(kAjusteA, u"A", &F::AjustePolinomial, kMenuAjuste, u"AjustePolinomialdeA1",
         u"Ajuste Polinomial de A", kConservaCYBorraAlTeclear),
    Menu(kAjusteB, u"B", &F::AjustePolinomial, kMenuAjuste, u"AjustePolinomialdeB1",
         u"Ajuste Polinomial de B", kConservaCYBorraAlTeclear),
    Menu(kGenerarA, u"A", &F::GenerarSistemaCaracteristico, kMenuPolinomio, u"GenerardetA1",
         u"Generar el sistema (\u03BBI - A)X=0", kEscribeSistema),
    Menu(kGenerarB, u"B", &F::GenerarSistemaCaracteristico, kMenuPolinomio,
         u"GenerarelsistemadetBI01", u"Generar el sistema (\u03BBI - B)X=0", kEscribeSistema),
    Menu(kSistemaAjusteA, u"A", &F::SistemaAjustePolinomial, kMenuAjuste,
         u"SistemaAjustePolinomialdeA1", u"Sistema Ajuste Polinomial de A", kEscribeSistema),
    Menu(kSistemaAjusteB, u"B", &F::SistemaAjustePolinomial, kMenuAjuste,
         u"SistemaAjustePolinomialdeB1", u"Sistema Ajuste Polinomial de B", kEscribeSistema),
    Menu(kMinimosA, u"A", &F::MinimosCuadrados, kMenuMinimos, u"LneaMnimosCuadradosdeA1",
         u"L\u00EDnea M\u00EDnimos Cuadrados de A", kBorraCYAlTeclear),
    Menu(kMinimosB, u"B", &F::MinimosCuadrados, kMenuMinimos, u"LneaMnimosCuadradosdeB1",
         u"L\u00EDnea M\u00EDnimos Cuadrados de B", kBorraCYAlTeclear),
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

}  // namespace tessaru
