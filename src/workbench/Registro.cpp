#include "workbench/Registro.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "numeric/NumeroTexto.h"
#include "workbench/Ajustes.h"
#include "workbench/Catalogo.h"
#include "workbench/Descomposiciones.h"
#include "workbench/Elementales.h"
#include "workbench/MatricialForm.h"
#include "workbench/Polinomios.h"
#include "workbench/ProductosInversa.h"
#include "workbench/Propiedades.h"

namespace tessaru {

namespace {

using F = TMatricialForm;

// Menus whose items the registry lists.
constexpr std::u16string_view kMenuPolinomio = u"PolinomioCaracteristico1";
constexpr std::u16string_view kMenuAjuste = u"AjusteP";
constexpr std::u16string_view kMenuMinimos = u"MnimosCuadradosPuntosdeA1";
constexpr std::u16string_view kMenuPropiedades = u"Propiedades1";
constexpr std::u16string_view kMenuDescomposiciones = u"Descomposiciones1";

constexpr MenuDeOperaciones kMenus[] = {
    {kMenuPolinomio, u"&Polinomio Caracter\u00EDstico"},
    {kMenuAjuste, u"A&juste Polinomial"},
    {kMenuMinimos, u"L\u00EDnea &M\u00EDnimos Cuadrados"},
    {kMenuPropiedades, u"Pr&opiedades"},
    // Inside "Propiedades", at its end: every letter of its name is taken
    // on the menu bar.
    {kMenuDescomposiciones, u"Descomposiciones", kMenuPropiedades},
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
                              std::u16string_view rotulo = {}, Calculadora calcular = nullptr) {
  return {.texto = texto,
          .operandos = operandos,
          .orden = orden,
          .enCaja = true,
          .menu = kMenuPropiedades,
          .item = item,
          .caption = caption,
          .rotulo = rotulo,
          .calcular = calcular};
}

// --- The A and B variants of one row ---

// A text fixed when the program is built, '#' standing for a table's letter
// and '@' for the other one: u"Inversa(#)", u"Resta(#-@)".
template <size_t N>
struct Plantilla {
  char16_t c[N] = {};
  // Implicit, so that a literal stands for a template: CajaAyB<u"Inversa(#)", ...>.
  constexpr Plantilla(const char16_t (&s)[N]) {
    for (size_t i = 0; i < N; ++i) c[i] = s[i];
  }
};

// The template with its '#' made `letra` and its '@' the other letter, a text
// that lives as long as the program (the rows only view their texts).
template <Plantilla P, char16_t letra>
struct ConLetra {
  static constexpr auto kTexto = [] {
    std::array<char16_t, sizeof(P.c) / sizeof(char16_t)> t{};
    const char16_t otra = letra == u'A' ? u'B' : u'A';
    for (size_t i = 0; i < t.size(); ++i) {
      t[i] = P.c[i] == u'#' ? letra : P.c[i] == u'@' ? otra : P.c[i];
    }
    return t;
  }();
  static constexpr std::u16string_view kVista{kTexto.data(), kTexto.size() - 1};
};

// Which variant the box receives first.
enum class Primero : uint8_t { A, B };

// One row for the two variants of an entry of the box, "X(A)" and "X(B)"
// (or "Resta(A-B)" and "Resta(B-A)"): its text, the tables it reads and its
// words under C, each with '#' and '@' for the letters.
template <Plantilla texto, Plantilla operandos, Plantilla rotulo = u"">
constexpr std::array<Operacion, 2> CajaAyB(Orden orden, Calculadora calcular = nullptr,
                                           Primero primero = Primero::A) {
  const auto de = [&]<char16_t L>() {
    return Caja(ConLetra<texto, L>::kVista, ConLetra<operandos, L>::kVista, orden,
                ConLetra<rotulo, L>::kVista, calcular);
  };
  const Operacion a = de.template operator()<u'A'>();
  const Operacion b = de.template operator()<u'B'>();
  return primero == Primero::A ? std::array{a, b} : std::array{b, a};
}

// The same for an operation of the box that the "Propiedades" menu also runs.
template <Plantilla texto, Plantilla item, Plantilla caption, Plantilla rotulo = u"">
constexpr std::array<Operacion, 2> CajaYMenuAyB(Orden orden, Calculadora calcular = nullptr) {
  const auto de = [&]<char16_t L>() {
    return CajaYMenu(ConLetra<texto, L>::kVista, ConLetra<u"#", L>::kVista, orden,
                     ConLetra<item, L>::kVista, ConLetra<caption, L>::kVista,
                     ConLetra<rotulo, L>::kVista, calcular);
  };
  return {de.template operator()<u'A'>(), de.template operator()<u'B'>()};
}

// A method of the course (workbench/Descomposiciones.h) for A and for B: an
// entry of the box that the item of `menu` also runs.
template <Plantilla texto, Plantilla item, Plantilla caption, Plantilla rotulo>
constexpr std::array<Operacion, 2> MetodoAyB(std::u16string_view menu, Calculadora calcular) {
  const auto de = [&]<char16_t L>() {
    Operacion op = Caja(ConLetra<texto, L>::kVista, ConLetra<u"#", L>::kVista, &F::bMetodo,
                        ConLetra<rotulo, L>::kVista, calcular);
    op.menu = menu;
    op.item = ConLetra<item, L>::kVista;
    op.caption = ConLetra<caption, L>::kVista;
    return op;
  };
  return {de.template operator()<u'A'>(), de.template operator()<u'B'>()};
}

constexpr size_t Cuantas(const Operacion&) { return 1; }
template <size_t N>
constexpr size_t Cuantas(const std::array<Operacion, N>&) {
  return N;
}

// The rows and pairs of rows, in order, as one table.
template <typename... Piezas>
constexpr auto Unir(const Piezas&... piezas) {
  std::array<Operacion, (Cuantas(Piezas{}) + ...)> todas{};
  size_t i = 0;
  const auto poner = [&](const auto& pieza) {
    if constexpr (std::is_same_v<std::decay_t<decltype(pieza)>, Operacion>) {
      todas[i++] = pieza;
    } else {
      for (const Operacion& op : pieza) todas[i++] = op;
    }
  };
  (poner(piezas), ...);
  return todas;
}

// What a menu text does around its command.
struct Conducta {
  // The constants below fill these three flags by position. All are bool, so a change in their
  // order still compiles and silently gives the menu texts other behaviour.
  bool conservaC;
  bool borraCAlTeclear;
  bool escribeSistema;
};
// For the commands whose result goes to the systems window: C is not their output, so neither
// choosing the text nor typing afterwards touches it.
constexpr Conducta kEscribeSistema{true, false, true};
// Choosing the text leaves C as it is, but a key typed in the operands blanks it, because C would
// no longer match them.
constexpr Conducta kConservaCYBorraAlTeclear{true, true, false};
// The roots and the least-squares lines use this one: choosing their text does not keep C, and
// neither does typing.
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

// One row for the A and B variants of a menu command: its two texts and its
// two item names (the names follow no one pattern), then its caption and its
// words under C with '#' for the table's letter.
template <Plantilla caption, Plantilla rotulo = u"">
constexpr std::array<Operacion, 2> MenuAyB(std::array<std::u16string_view, 2> textos, Orden orden,
                                           std::u16string_view menu,
                                           std::array<std::u16string_view, 2> items,
                                           Conducta conducta, Calculadora calcular = nullptr) {
  const auto de = [&]<char16_t L>(size_t i) {
    Operacion op = Menu(textos[i], ConLetra<u"#", L>::kVista, orden, menu, items[i],
                        ConLetra<caption, L>::kVista, conducta, ConLetra<rotulo, L>::kVista);
    op.calcular = calcular;
    return op;
  };
  return {de.template operator()<u'A'>(0), de.template operator()<u'B'>(1)};
}

// The box receives its entries in this order (it shows them sorted). The
// menu texts follow in the order "&Aplicar" compares them; every menu lists
// its items in the order they stand here.
constexpr auto kOperaciones = Unir(
    Caja(u"Suma(A+B)", u"AB", &F::bSumar, u"A + B", &CalcularSuma),
    CajaAyB<u"Suma(#+#)", u"##", u"# + #">(&F::bSumar, &CalcularSuma),
    CajaAyB<u"Resta(#-@)", u"#@", u"# - @">(&F::bResta, &CalcularResta),
    CajaAyB<u"Traspuesta(#)", u"#", u"Traspuesta de #">(&F::bTraspuesta),
    CajaAyB<u"Borra(#)", u"#">(&F::bBorra), Caja(u"Borra(C)", u"C", &F::bBorra),
    CajaAyB<u"Cero(#)", u"#">(&F::bCero), Caja(u"Cero(C)", u"C", &F::bCero, u"Matriz de ceros"),
    CajaAyB<u"MultiploEscalar(t#)", u"#", u"t\u00B7#, con t = {t}">(&F::bMultiploEscalar,
                                                                    &CalcularMultiplo),
    CajaAyB<u"Asignar(#=C)", u"#C">(&F::bAsignar), CajaAyB<u"Guarda(#)", u"#">(&F::Guarda),
    Caja(u"Guarda(C)", u"C", &F::Guarda),
    Caja(u"Abre(Un Archivo)", u"", &F::Abre, u"Matriz le\u00EDda de un archivo"),
    Caja(u"Escalar(A.B)", u"AB", &F::ProEscalar, u"Producto escalar A\u00B7B: un solo n\u00FAmero",
         &CalcularEscalar),
    CajaAyB<u"Escalar(#.#)", u"##", u"Producto escalar #\u00B7#: un solo n\u00FAmero">(
        &F::ProEscalar, &CalcularEscalar),
    CajaAyB<u"Producto(#@)", u"#@", u"Producto #\u00B7@">(&F::bProductoMatricial,
                                                          &CalcularProducto),
    CajaAyB<u"Producto(##)", u"##", u"Producto #\u00B7#">(&F::bProductoMatricial,
                                                          &CalcularProducto),
    CajaAyB<u"Asignar(#=@)", u"#@">(&F::bAsignar), CajaAyB<u"Identidad(#)", u"#">(&F::bIdentidad),
    Caja(u"Vectorial(AxB)", u"AB", &F::Vectorial, u"Producto vectorial A \u00D7 B",
         &CalcularVectorial),
    CajaAyB<u"Determinante(#)", u"#", u"Determinante de #: un solo n\u00FAmero">(
        &F::bDeterminante, &CalcularDeterminante),
    CajaAyB<u"Inversa(#)", u"#", u"Inversa de #">(&F::bInversa, &CalcularInversa),
    CajaAyB<u"Potencia(#^k)", u"#", u"#^k, con k = {k}">(&F::DeCuadrada, &CalcularPotencia,
                                                         Primero::B),
    CajaYMenuAyB<u"Traza(#)", u"Trazade#1", u"Traza de #", u"Traza de #: un solo n\u00FAmero">(
        &F::Traza, &CalcularTraza),
    CajaYMenuAyB<u"Rango(#)", u"Rangode#1", u"Rango de #", u"Rango de #: un solo n\u00FAmero">(
        &F::Rango, &CalcularRango),
    CajaYMenuAyB<u"ValoresPropios(#)", u"ValoresPropiosde#1", u"Valores Propios de #",
                 u"Valores propios de #: parte real, imaginaria y multiplicidad">(
        &F::ValoresPropios, &CalcularValoresPropios),
    // Its words are followed by the eigenvalue of each column.
    CajaYMenuAyB<u"VectoresPropios(#)", u"VectoresPropiosde#1", u"Vectores Propios de #",
                 u"Vectores propios de #">(&F::VectoresPropios, &CalcularVectoresPropios),
    MenuAyB<u"Polinomio Caracteristico de #",
            u"Coeficientes del polinomio caracter\u00EDstico de #, de \u03BB^n a \u03BB^0">(
        {kPolinomioA, kPolinomioB}, &F::PolinomioCaracteristico, kMenuPolinomio,
        {u"PolinomioCaracteristicodeA1", u"PolinomioCaracteristicodeB1"}, kConservaCYBorraAlTeclear,
        &CalcularCaracteristico),
    MenuAyB<u"Raices del Polinomio #", u"Ra\u00EDces: parte real e imaginaria">(
        {kRaicesA, kRaicesB}, &F::RaicesPolinomioDe, kMenuPolinomio,
        {u"RaicesdePolinomioA1", u"RaicesdePolinomioB1"}, kBorraCYAlTeclear, &CalcularRaices),
    MenuAyB<u"Ajuste Polinomial de #", u"Coeficientes del ajuste, de x^n a x^0">(
        {kAjusteA, kAjusteB}, &F::AjustePolinomial, kMenuAjuste,
        {u"AjustePolinomialdeA1", u"AjustePolinomialdeB1"}, kConservaCYBorraAlTeclear,
        &CalcularAjuste),
    MenuAyB<u"Generar el sistema (\u03BBI - #)X=0">(
        {kGenerarA, kGenerarB}, &F::GenerarSistemaCaracteristico, kMenuPolinomio,
        {u"GenerardetA1", u"GenerarelsistemadetBI01"}, kEscribeSistema),
    MenuAyB<u"Sistema Ajuste Polinomial de #">(
        {kSistemaAjusteA, kSistemaAjusteB}, &F::SistemaAjustePolinomial, kMenuAjuste,
        {u"SistemaAjustePolinomialdeA1", u"SistemaAjustePolinomialdeB1"}, kEscribeSistema),
    MenuAyB<u"L\u00EDnea M\u00EDnimos Cuadrados de #",
            u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]">(
        {kMinimosA, kMinimosB}, &F::MinimosCuadrados, kMenuMinimos,
        {u"LneaMnimosCuadradosdeA1", u"LneaMnimosCuadradosdeB1"}, kBorraCYAlTeclear,
        &CalcularRecta),
    MetodoAyB<u"LU(#)", u"LUde#1", u"LU de #", u"LU de #: P\u00B7# = L\u00B7U">(
        kMenuDescomposiciones, &CalcularLU),
    MetodoAyB<u"Cholesky(#)", u"Choleskyde#1", u"Cholesky de #",
              u"Cholesky de #: # = L\u00B7L\u1D40">(kMenuDescomposiciones, &CalcularCholesky),
    MetodoAyB<u"LDL(#)", u"LDLde#1", u"LDL de #", u"LDL\u1D40 de #: # = L\u00B7D\u00B7L\u1D40">(
        kMenuDescomposiciones, &CalcularLDL),
    MetodoAyB<u"QR(#)", u"QRde#1", u"QR de #", u"QR de #: # = Q\u00B7R">(kMenuDescomposiciones,
                                                                         &CalcularQR),
    MetodoAyB<u"Diagonalizar(#)", u"Diagonalizar#1", u"Diagonalizar #",
              u"Diagonalizaci\u00F3n de #: # = P\u00B7D\u00B7P\u207B\u00B9">(kMenuDescomposiciones,
                                                                             &CalcularDiagonalizar),
    MetodoAyB<u"Jordan(#)", u"Jordande#1", u"Forma de Jordan de #",
              u"Forma de Jordan de #: # = P\u00B7J\u00B7P\u207B\u00B9">(kMenuDescomposiciones,
                                                                        &CalcularJordan),
    MetodoAyB<u"Adjuntos(#)", u"Adjuntosde#1", u"Adjuntos de #",
              u"Adjuntos de #: Adj y su traspuesta AdjT; #\u207B\u00B9 = AdjT / det #">(
        kMenuDescomposiciones, &CalcularAdjuntos),
    MetodoAyB<u"BaseNucleo(#)", u"BaseNucleode#1", u"Base del N\u00FAcleo de #",
              u"Base del n\u00FAcleo de #, un vector por columna">(kMenuPropiedades,
                                                                   &CalcularBaseNucleo),
    MetodoAyB<u"BaseColumnas(#)", u"BaseColumnasde#1", u"Base del Espacio de Columnas de #",
              u"Base del espacio de columnas de #: sus columnas pivote">(kMenuPropiedades,
                                                                         &CalcularBaseColumnas),
    MetodoAyB<u"BaseFilas(#)", u"BaseFilasde#1", u"Base del Espacio de Filas de #",
              u"Base del espacio de filas de #: las filas no nulas de su forma reducida">(
        kMenuPropiedades, &CalcularBaseFilas),
    MetodoAyB<u"SVD(#)", u"SVDde#1", u"SVD de #", u"SVD de #: # = U\u00B7S\u00B7V\u1D40">(
        kMenuDescomposiciones, &CalcularSVD),
    CajaYMenuAyB<u"Discutir(#)", u"Discutirde#1", u"Discutir # seg\u00FAn el par\u00E1metro">(
        &F::Discutir));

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
    {u"LU", true, false, false, &F::SinMatrizElegida},
    {u"Cholesky", true, false, false, &F::SinMatrizElegida},
    {u"LDL", true, false, false, &F::SinMatrizElegida},
    {u"QR", true, false, false, &F::SinMatrizElegida},
    {u"Diagonalizar", true, false, false, &F::SinMatrizElegida},
    {u"Jordan", true, false, false, &F::SinMatrizElegida},
    {u"Adjuntos", true, false, false, &F::SinMatrizElegida},
    {u"BaseNucleo", true, false, false, &F::SinMatrizElegida},
    {u"BaseColumnas", true, false, false, &F::SinMatrizElegida},
    {u"BaseFilas", true, false, false, &F::SinMatrizElegida},
    {u"SVD", true, false, false, &F::SinMatrizElegida},
    {u"Discutir", true, false, false, &F::SinMatrizElegida},
};

}  // namespace

// The span takes its length from the array, so a new row reaches every user of the table without a
// count to update.
std::span<const Operacion> Operaciones() { return kOperaciones; }
std::span<const Familia> Familias() { return kFamilias; }
std::span<const MenuDeOperaciones> MenusDeOperaciones() { return kMenus; }

// "Suma(A+B)" gives "Suma", while "Ajuste Polinomial de A" has no bracket and gives the empty
// text. The part after the bracket is split off too, because the call needs somewhere to put it,
// and is then dropped.
Texto NombreDeOperacion(const Texto& texto) {
  Texto nombre;
  Texto resto;
  PartirTexto(texto, u'(', nombre, resto);
  return nombre;
}

// The whole text has to match, blanks and capitals included. "Suma(A+C)" has no row and gives
// null, yet its name "Suma" still finds a family, and that family's sinVariante covers the case.
const Operacion* BuscarOperacion(std::u16string_view texto) {
  for (const Operacion& op : kOperaciones) {
    // The loop variable is a reference, so this is the address of the row in the static table.
    // With a copy in the loop the pointer would dangle as soon as the function returned.
    if (op.texto == texto) return &op;
  }
  return nullptr;
}

// No family has an empty name, so a text without a bracket ends in null here. EsTextoDeMenu relies
// on that.
const Familia* BuscarFamilia(std::u16string_view nombre) {
  for (const Familia& f : kFamilias) {
    if (f.nombre == nombre) return &f;
  }
  return nullptr;
}

// The name decides, not enCaja or menu: "Rango(A)" also stands in a menu but has the family
// "Rango", so the answer is false. A new command name therefore needs its row in kFamilias as
// well; without it, its box entries would count as menu texts.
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
