// A command's result as a value: the functions of the registry rows on their
// own, what the window keeps of a result (ResultadoC), and the rows' words.

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "Banco.h"
#include "controls/LecturaTabla.h"
#include "workbench/Ajustes.h"
#include "workbench/Catalogo.h"
#include "workbench/Elementales.h"
#include "workbench/Polinomios.h"
#include "workbench/ProductosInversa.h"
#include "workbench/Propiedades.h"
#include "workbench/Registro.h"

namespace tessaru {
namespace {

using ::testing::IsEmpty;

// The tests check a command's result at three levels: the calculating functions called directly on
// values, the registry rows that tie a text to its function and words, and the window that shows
// and keeps the result. Direct calls build an Entradas here, with x as the first operand and k as
// the exponent, and add y, t or tablaX when the operation needs them. A Calculado comes back
// holding either a result or a failure text with its flags, and Unica opens the successful ones.
// The window tests then compare C's texts, the rounded Resultado and the unrounded ResultadoC
// after commands, undo and redo.
Entradas DeX(TMatrices x, int32_t k = 0) {
  Entradas e;
  e.x = std::move(x);
  e.k = k;
  return e;
}

// The returned reference points inside c. Passing a temporary works while everything happens in
// one expression, as in the EXPECT_EQ calls below; to use the values in later statements, the
// caller must keep the Calculado in a variable.
const TMatrices& Unica(const Calculado& c) {
  // If there is no result, the failure text of the calculation is printed with the failed check.
  EXPECT_TRUE(c.resultado.has_value()) << AUtf8(c.fallo);
  EXPECT_EQ(c.resultado->matrices.size(), 1U);
  EXPECT_EQ(c.resultado->matrices.front().nombre, u"C");
  return c.resultado->matrices.front().valores;
}

// --- The functions, without a window ---

TEST(FuncionesDeOrden, CalculanSobreValores) {
  EXPECT_EQ(Unica(CalcularDeterminante(DeX({{1, 2}, {3, 4}}))), (TMatrices{{-2.0L}}));
  // A determinant within 1E-17 of zero is shown as 0.
  EXPECT_EQ(Unica(CalcularDeterminante(DeX({{1e-9L, 0}, {0, 1e-9L}}))), (TMatrices{{0.0L}}));
  EXPECT_EQ(Unica(CalcularPotencia(DeX({{2, 0}, {0, 3}}, 0))), (TMatrices{{1, 0}, {0, 1}}));
  EXPECT_EQ(Unica(CalcularPotencia(DeX({{2, 0}, {0, 3}}, 3))), (TMatrices{{8, 0}, {0, 27}}));
  // The cross product keeps the orientation of its operands: columns give a column and rows give a
  // row. Here e1 x e2 = e3 comes back as three rows of one value; below, e2 x e3 = e1 comes back
  // as one row.
  Entradas columnas = DeX({{1}, {0}, {0}});
  columnas.y = {{0}, {1}, {0}};
  EXPECT_EQ(Unica(CalcularVectorial(columnas)), (TMatrices{{0}, {0}, {1}}));
  Entradas filas = DeX({{0, 1, 0}});
  filas.y = {{0, 0, 1}};
  EXPECT_EQ(Unica(CalcularVectorial(filas)), (TMatrices{{1, 0, 0}}));
  Entradas escalar = DeX({{1, 2, 3}});
  escalar.y = {{4, 5, 6}};
  EXPECT_EQ(Unica(CalcularEscalar(escalar)), (TMatrices{{32}}));
  Entradas multiplo = DeX({{1, -2}});
  // t takes the whole outcome of evaluating a cell and not just its number, unlike the tests that
  // read .valor. Half of {1, -2} is {0.5, -1}.
  multiplo.t = EvaluarCelda(u"0.5");
  EXPECT_EQ(Unica(CalcularMultiplo(multiplo)), (TMatrices{{0.5L, -1}}));
}

TEST(FuncionesDeOrden, UnDesbordamientoEsUnFalloSinResultado) {
  const Extended enorme = EvaluarCelda(kEnorme).valor;
  // A 1x1 table is a valid operand for the sum, the product and the scalar product alike, so one
  // input serves all three. The sum overflows as well, so the value must be more than half of the
  // largest Extended.
  Entradas e = DeX({{enorme}});
  e.y = {{enorme}};
  for (const Calculado& c : {CalcularSuma(e), CalcularProducto(e), CalcularEscalar(e),
                             CalcularPotencia(DeX({{enorme}}, 2))}) {
    EXPECT_FALSE(c.resultado.has_value());
    // An overflow has its own flag besides its message, so a caller can recognize it without
    // comparing texts.
    EXPECT_TRUE(c.desborda);
    EXPECT_EQ(c.fallo, kExcede);
  }
}

// Each function of a row, its main road and its refusals, on values alone.
TEST(FuncionesDeOrden, LasDeUnaTablaCalculanSobreValores) {
  struct Caso {
    const char* nombre;
    Calculadora calcular;
    TMatrices x;
    TMatrices esperado;
    // Column headings are expected only from results whose columns mean different things; an empty
    // list means the result must carry none.
    std::vector<Texto> columnas;
    bool completo;  // C keeps the values whole
  };
  // The expected values can be checked by hand. (x-2)(x-3) gives the coefficients 1, -5, 6; x^2 -
  // 3x + 2 has the roots 2 and 1, each with imaginary part 0; the points (0,1), (1,3), (2,5) lie
  // on y = 2x + 1, returned as slope and then intercept. The eigenvalue row {2, 0, 2} reads as
  // real part, imaginary part and multiplicity.
  const Caso casos[] = {
      {"traza", &CalcularTraza, {{1, 2}, {3, 4}}, {{5}}, {}, true},
      {"rango", &CalcularRango, {{1, 2, 3}, {2, 4, 6}}, {{1}}, {}, true},
      {"rango de ceros", &CalcularRango, {{0, 0}, {0, 0}}, {{0}}, {}, true},
      {"valores propios",
       &CalcularValoresPropios,
       {{2, 1}, {0, 2}},
       {{2, 0, 2}},
       {u"Real", u"Imag", u"Mult"},
       true},
      {"inversa", &CalcularInversa, {{2, 0}, {0, 4}}, {{0.5L, 0}, {0, 0.25L}}, {}, false},
      {"caracteristico", &CalcularCaracteristico, {{2, 0}, {0, 3}}, {{1}, {-5}, {6}}, {}, true},
      {"raices", &CalcularRaices, {{1}, {-3}, {2}}, {{2, 0}, {1, 0}}, {u"Real", u"Imag"}, false},
      {"recta", &CalcularRecta, {{0, 1}, {1, 3}, {2, 5}}, {{2}, {1}}, {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Keeping the result in r lets the three checks below look into the same calculation.
    const Calculado r = c.calcular(DeX(c.x));
    EXPECT_EQ(Unica(r), c.esperado);
    EXPECT_EQ(r.resultado->matrices.front().columnas, c.columnas);
    EXPECT_EQ(r.resultado->precisionCompleta, c.completo);
  }
}

TEST(FuncionesDeOrden, CadaRechazoOFalloDiceSuMotivo) {
  struct Caso {
    const char* nombre;
    // The calculation runs while the table is being built, so each entry already holds its outcome
    // and the loop only compares.
    Calculado calculado;
    Texto fallo;
    bool rechazo;  // the exact road may answer
    bool desborda;
  };
  const Extended enorme = EvaluarCelda(kEnorme).valor;
  // The two flags are independent of the message. The singular matrix (1*4 - 2*2 = 0) and the two
  // points with the same x set rechazo; the trace sets only desborda; bad coefficient lists set
  // neither. A single coefficient means degree 0, which gets the same message as a degree above
  // the limit.
  const Caso casos[] = {
      {"inversa singular", CalcularInversa(DeX({{1, 2}, {2, 4}})), u"La matriz no es invertible",
       true, false},
      {"traza que desborda", CalcularTraza(DeX({{enorme, 0}, {0, enorme}})), kExcede, false, true},
      {"recta de una sola x", CalcularRecta(DeX({{1, 2}, {1, 3}})), u"Error en datos", true, false},
      {"raices de grado 0", CalcularRaices(DeX({{1}})), u"El Grado debe ser menor o igual a 20",
       false, false},
      {"raices sin primer coeficiente", CalcularRaices(DeX({{0}, {1}, {2}})),
       u"Error en los Coeficientes", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(c.calculado.resultado.has_value());
    EXPECT_EQ(c.calculado.fallo, c.fallo);
    EXPECT_EQ(c.calculado.rechazo, c.rechazo);
    EXPECT_EQ(c.calculado.desborda, c.desborda);
  }
}

TEST(FuncionesDeOrden, LaInversaMultiplicadaPorSuMatrizDaLaIdentidad) {
  // The determinant is 4*13 - 7*7 + 2*3 = 9, so the inverse is made of ninths that binary numbers
  // cannot hold exactly. That is why the product is compared within a tolerance and not for
  // equality.
  const TMatrices X = {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}};
  const Calculado calculado = CalcularInversa(DeX(X));
  const TMatrices& inversa = Unica(calculado);
  const auto producto = ProductoDeValores(X, inversa);
  // The product is an optional, empty when it has no value to give, so it is asserted before it is
  // dereferenced in the loop.
  ASSERT_TRUE(producto.has_value());
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 3; ++j) {
      // EXPECT_NEAR works on double, so each Extended is narrowed before the comparison.
      EXPECT_NEAR(static_cast<double>((*producto)[i][j]), i == j ? 1.0 : 0.0, 1e-15);
    }
  }
}

// The eigenvectors' caption names each vector's eigenvalue in the form asked for.
TEST(FuncionesDeOrden, LosVectoresPropiosNombranSuValorPropio) {
  Entradas e = DeX({{2, 0}, {0, 3}});
  const Calculado reales = CalcularVectoresPropios(e);
  // The larger eigenvalue comes first. For diag(2, 3), v1 belongs to 3 and is the column (0, 1),
  // and v2 belongs to 2 and is (1, 0). The label and the headings must follow that same order.
  EXPECT_EQ(Unica(reales), (TMatrices{{0, 1}, {1, 0}}));
  EXPECT_EQ(reales.resultado->rotulo, u"v1: \u03BB = 3; v2: \u03BB = 2");
  EXPECT_EQ(reales.resultado->matrices.front().columnas, (std::vector<Texto>{u" v1", u" v2"}));
  // A quarter turn has the eigenvalues i and -i. Each complex vector takes two columns, real part
  // and then imaginary part, so two vectors need four headings.
  e.x = {{0, -1}, {1, 0}};
  const Calculado complejos = CalcularVectoresPropios(e);
  ASSERT_TRUE(complejos.resultado.has_value());
  EXPECT_EQ(complejos.resultado->matrices.front().columnas,
            (std::vector<Texto>{u" Re v1", u" Im v1", u" Re v2", u" Im v2"}));
  // A coefficient of 1 before i is dropped, and so is a zero part. The last argument picks the
  // form: with true, 0.5 is written as the fraction 1/2.
  EXPECT_EQ(TextoDeValorPropio(1, -2, {4, false}), u"1 - 2i");
  EXPECT_EQ(TextoDeValorPropio(0, 1, {4, false}), u"i");
  EXPECT_EQ(TextoDeValorPropio(0.5L, 0, {4, true}), u"1/2");
}

// The fit reads the texts of the points: an x written as an expression is
// raised as a whole.
TEST(FuncionesDeOrden, ElAjustePasaPorLosPuntosOLosRechaza) {
  struct Caso {
    std::vector<std::pair<Texto, Texto>> puntos;
    std::vector<Extended> coeficientes;  // highest power first; empty: refused
  };
  // The parabola gives 2, 3 and 6 at x = 1, 2 and 3, so n points yield n coefficients. In the
  // refused case 2/2 evaluates to 1 and repeats the first x, which shows that abscissas are
  // compared by value and not by text.
  const Caso casos[] = {
      {{{u"1", u"2"}, {u"1+1", u"3"}, {u"3", u"6"}}, {1, -2, 3}},  // x^2 - 2x + 3
      {{{u"0", u"1"}, {u"2", u"5"}}, {2, 1}},
      {{{u"1", u"2"}, {u"2/2", u"3"}}, {}},  // one x twice
  };
  for (const Caso& c : casos) {
    // The constructor takes rows and then columns, while SetCells takes column and then row. One
    // extra row and column hold the headers, leaving column 1 for x and column 2 for y.
    TablaCeldas T(u"A", static_cast<int32_t>(c.puntos.size()) + 1, 3);
    for (size_t i = 0; i < c.puntos.size(); ++i) {
      T.SetCells(1, static_cast<int32_t>(i + 1), c.puntos[i].first);
      T.SetCells(2, static_cast<int32_t>(i + 1), c.puntos[i].second);
    }
    Entradas e = DeX(ValoresDeTabla(T));
    // e keeps only a pointer to T, so the table must stay alive until the fit has been calculated.
    // The values in x alone are not enough, because the expressions are read from the cells.
    e.tablaX = &T;
    const Calculado r = CalcularAjuste(e);
    SCOPED_TRACE(AUtf8(c.puntos.front().first));
    if (c.coeficientes.empty()) {
      EXPECT_FALSE(r.resultado.has_value());
      EXPECT_TRUE(r.rechazo);
      EXPECT_EQ(r.fallo, u"Hay error en los datos");
      continue;
    }
    // The result has one coefficient per row in a single column, hence the [i][0] below. The size
    // is asserted first so that the loop stays inside both lists.
    const TMatrices& valores = Unica(r);
    ASSERT_EQ(valores.size(), c.coeficientes.size());
    for (size_t i = 0; i < valores.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(valores[i][0]), static_cast<double>(c.coeficientes[i]),
                  1e-15);
    }
  }
}

// --- The rows ---

// Each pair of texts a menu command writes into the box is one row's two
// variants: each reads its own table, and their captions and words differ
// only in the table's letter.
TEST(FilasDelRegistro, CadaTextoDeMenuEsUnaVarianteDeSuFila) {
  const std::pair<std::u16string_view, std::u16string_view> pares[] = {
      {kPolinomioA, kPolinomioB},
      {kRaicesA, kRaicesB},
      {kAjusteA, kAjusteB},
      {kGenerarA, kGenerarB},
      {kSistemaAjusteA, kSistemaAjusteB},
      {kMinimosA, kMinimosB},
  };
  // Only the last A of the text becomes B: "Adjuntos de A" would turn into "Adjuntos de B" with
  // its first letter untouched. The search runs only when the current letter is an A, so it always
  // finds one and never indexes with npos. A new caption with another capital A after the table's
  // letter would break this comparison.
  const auto conLetraB = [](std::u16string_view texto) {
    Texto t(texto);
    for (char16_t& c : t) c = c == u'A' && &c == &t[t.rfind(u'A')] ? u'B' : c;
    return t;
  };
  for (const auto& [textoA, textoB] : pares) {
    SCOPED_TRACE(AUtf8(Texto(textoA)));
    const Operacion* a = BuscarOperacion(textoA);
    const Operacion* b = BuscarOperacion(textoB);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The two variants must be neighbours in the registry, A first, which the pointer comparison
    // checks directly.
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(EsTextoDeMenu(*a) && EsTextoDeMenu(*b));
    EXPECT_EQ(a->operandos, u"A");
    EXPECT_EQ(b->operandos, u"B");
    // Both variants share their command and their calculating function, so operandos is what tells
    // them which table to read.
    EXPECT_EQ(a->orden, b->orden);
    EXPECT_EQ(a->calcular, b->calcular);
    EXPECT_EQ(conLetraB(a->caption), b->caption);
    EXPECT_EQ(a->rotulo.empty() ? Texto() : conLetraB(a->rotulo), b->rotulo);
    EXPECT_NE(a->item, b->item);
  }
}

TEST(FilasDelRegistro, CadaFilaQueCalculaDiceQueDejaEnC) {
  for (const Operacion& op : Operaciones()) {
    SCOPED_TRACE(AUtf8(Texto(op.texto)));
    // A row without a calculating function may leave its words empty, but one that calculates must
    // describe what it puts in C.
    EXPECT_TRUE(op.calcular == nullptr || !op.rotulo.empty());
  }
  // The second argument stands for t and the third for k, and they are inserted as texts: 1/2
  // stays 1/2 and does not become 0.5. A row without words and a text that matches no row both
  // give an empty description.
  EXPECT_EQ(DescripcionDeResultado(u"MultiploEscalar(tB)", u"1/2", u"0"), u"t\u00B7B, con t = 1/2");
  EXPECT_EQ(DescripcionDeResultado(u"Potencia(A^k)", u"1", u"3"), u"A^k, con k = 3");
  EXPECT_EQ(DescripcionDeResultado(u"Borra(A)", u"1", u"0"), u"");
  EXPECT_EQ(DescripcionDeResultado(u"Nada(A)", u"1", u"0"), u"");
}

// One row gives both variants of an entry: the box receives every text in
// its order, each with the tables it reads and its words under C.
TEST(FilasDelRegistro, LasVariantesDeUnaFilaDanCadaTextoEnSuOrden) {
  struct Fila {
    std::u16string_view texto;
    std::u16string_view operandos;
    std::u16string_view rotulo;
  };
  // Position matters, because the list is compared index by index with the rows of the box;
  // Potencia(B^k) stands before Potencia(A^k), for example. The letters in operandos are ordered
  // too: Resta(B-A) reads BA, not AB. The {t} and {k} marks are still unfilled in the registry.
  const Fila esperadas[] = {
      {u"Suma(A+B)", u"AB", u"A + B"},
      {u"Suma(A+A)", u"AA", u"A + A"},
      {u"Suma(B+B)", u"BB", u"B + B"},
      {u"Resta(A-B)", u"AB", u"A - B"},
      {u"Resta(B-A)", u"BA", u"B - A"},
      {u"Traspuesta(A)", u"A", u"Traspuesta de A"},
      {u"Traspuesta(B)", u"B", u"Traspuesta de B"},
      {u"Borra(A)", u"A", u""},
      {u"Borra(B)", u"B", u""},
      {u"Borra(C)", u"C", u""},
      {u"Cero(A)", u"A", u""},
      {u"Cero(B)", u"B", u""},
      {u"Cero(C)", u"C", u"Matriz de ceros"},
      {u"MultiploEscalar(tA)", u"A", u"t\u00B7A, con t = {t}"},
      {u"MultiploEscalar(tB)", u"B", u"t\u00B7B, con t = {t}"},
      {u"Asignar(A=C)", u"AC", u""},
      {u"Asignar(B=C)", u"BC", u""},
      {u"Guarda(A)", u"A", u""},
      {u"Guarda(B)", u"B", u""},
      {u"Guarda(C)", u"C", u""},
      {u"Abre(Un Archivo)", u"", u"Matriz le\u00EDda de un archivo"},
      {u"Escalar(A.B)", u"AB", u"Producto escalar A\u00B7B: un solo n\u00FAmero"},
      {u"Escalar(A.A)", u"AA", u"Producto escalar A\u00B7A: un solo n\u00FAmero"},
      {u"Escalar(B.B)", u"BB", u"Producto escalar B\u00B7B: un solo n\u00FAmero"},
      {u"Producto(AB)", u"AB", u"Producto A\u00B7B"},
      {u"Producto(BA)", u"BA", u"Producto B\u00B7A"},
      {u"Producto(AA)", u"AA", u"Producto A\u00B7A"},
      {u"Producto(BB)", u"BB", u"Producto B\u00B7B"},
      {u"Asignar(A=B)", u"AB", u""},
      {u"Asignar(B=A)", u"BA", u""},
      {u"Identidad(A)", u"A", u""},
      {u"Identidad(B)", u"B", u""},
      {u"Vectorial(AxB)", u"AB", u"Producto vectorial A \u00D7 B"},
      {u"Determinante(A)", u"A", u"Determinante de A: un solo n\u00FAmero"},
      {u"Determinante(B)", u"B", u"Determinante de B: un solo n\u00FAmero"},
      {u"Inversa(A)", u"A", u"Inversa de A"},
      {u"Inversa(B)", u"B", u"Inversa de B"},
      {u"Potencia(B^k)", u"B", u"B^k, con k = {k}"},
      {u"Potencia(A^k)", u"A", u"A^k, con k = {k}"},
      {u"Traza(A)", u"A", u"Traza de A: un solo n\u00FAmero"},
      {u"Traza(B)", u"B", u"Traza de B: un solo n\u00FAmero"},
      {u"Rango(A)", u"A", u"Rango de A: un solo n\u00FAmero"},
      {u"Rango(B)", u"B", u"Rango de B: un solo n\u00FAmero"},
      {u"ValoresPropios(A)", u"A", u"Valores propios de A: parte real, imaginaria y multiplicidad"},
      {u"ValoresPropios(B)", u"B", u"Valores propios de B: parte real, imaginaria y multiplicidad"},
      {u"VectoresPropios(A)", u"A", u"Vectores propios de A"},
      {u"VectoresPropios(B)", u"B", u"Vectores propios de B"},
      {u"LU(A)", u"A", u"LU de A: P\u00B7A = L\u00B7U"},
      {u"LU(B)", u"B", u"LU de B: P\u00B7B = L\u00B7U"},
      {u"Cholesky(A)", u"A", u"Cholesky de A: A = L\u00B7L\u1D40"},
      {u"Cholesky(B)", u"B", u"Cholesky de B: B = L\u00B7L\u1D40"},
      {u"LDL(A)", u"A", u"LDL\u1D40 de A: A = L\u00B7D\u00B7L\u1D40"},
      {u"LDL(B)", u"B", u"LDL\u1D40 de B: B = L\u00B7D\u00B7L\u1D40"},
      {u"QR(A)", u"A", u"QR de A: A = Q\u00B7R"},
      {u"QR(B)", u"B", u"QR de B: B = Q\u00B7R"},
      {u"Diagonalizar(A)", u"A", u"Diagonalizaci\u00F3n de A: A = P\u00B7D\u00B7P\u207B\u00B9"},
      {u"Diagonalizar(B)", u"B", u"Diagonalizaci\u00F3n de B: B = P\u00B7D\u00B7P\u207B\u00B9"},
      {u"Jordan(A)", u"A", u"Forma de Jordan de A: A = P\u00B7J\u00B7P\u207B\u00B9"},
      {u"Jordan(B)", u"B", u"Forma de Jordan de B: B = P\u00B7J\u00B7P\u207B\u00B9"},
      {u"Adjuntos(A)", u"A",
       u"Adjuntos de A: Adj y su traspuesta AdjT; A\u207B\u00B9 = AdjT / det A"},
      {u"Adjuntos(B)", u"B",
       u"Adjuntos de B: Adj y su traspuesta AdjT; B\u207B\u00B9 = AdjT / det B"},
      {u"BaseNucleo(A)", u"A", u"Base del n\u00FAcleo de A, un vector por columna"},
      {u"BaseNucleo(B)", u"B", u"Base del n\u00FAcleo de B, un vector por columna"},
      {u"BaseColumnas(A)", u"A", u"Base del espacio de columnas de A: sus columnas pivote"},
      {u"BaseColumnas(B)", u"B", u"Base del espacio de columnas de B: sus columnas pivote"},
      {u"BaseFilas(A)", u"A",
       u"Base del espacio de filas de A: las filas no nulas de su forma reducida"},
      {u"BaseFilas(B)", u"B",
       u"Base del espacio de filas de B: las filas no nulas de su forma reducida"},
      {u"SVD(A)", u"A", u"SVD de A: A = U\u00B7S\u00B7V\u1D40"},
      {u"SVD(B)", u"B", u"SVD de B: B = U\u00B7S\u00B7V\u1D40"},
      {u"Discutir(A)", u"A", u""},
      {u"Discutir(B)", u"B", u""},
  };
  // The rows are kept as pointers into the registry, after leaving out those that only a menu
  // offers.
  std::vector<const Operacion*> caja;
  for (const Operacion& op : Operaciones()) {
    if (op.enCaja) caja.push_back(&op);
  }
  // Equal sizes are required before the loop indexes both lists with the same i; a row added to
  // the box must also be added above, at its place.
  ASSERT_EQ(caja.size(), std::size(esperadas));
  for (size_t i = 0; i < caja.size(); ++i) {
    SCOPED_TRACE(AUtf8(Texto(esperadas[i].texto)));
    EXPECT_EQ(caja[i]->texto, esperadas[i].texto);
    EXPECT_EQ(caja[i]->operandos, esperadas[i].operandos);
    EXPECT_EQ(caja[i]->rotulo, esperadas[i].rotulo);
  }
  // The menu items of a pair name their own table.
  const Operacion* rango = BuscarOperacion(u"Rango(B)");
  ASSERT_NE(rango, nullptr);
  EXPECT_EQ(rango->item, u"RangodeB1");
  EXPECT_EQ(rango->caption, u"Rango de B");
}

// --- What the window keeps ---

using ResultadoEnVentana = Banco;

// C shows the result in the window's form, Resultado holds the values of
// those texts, and ResultadoC the values as computed.
TEST_F(ResultadoEnVentana, CMuestraElResultadoYGuardaLoQueMuestra) {
  // Before the first command there is no result, and the optional says so.
  EXPECT_FALSE(f.ResultadoC().has_value());
  f.Decimal.SetValue(2);
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  PonerB({{u"1", u"0"}, {u"0", u"2"}});
  Aplicar(u"Producto(AB)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.33", u"0"}, {u"0", u"2"}}));
  EXPECT_EQ(f.Resultado, (TMatrices{{0.33L, 0}, {0, 2}}));
  ASSERT_TRUE(f.ResultadoC().has_value());
  const ResultadoOrden& r = *f.ResultadoC();
  EXPECT_EQ(r.rotulo, u"Producto A\u00B7B");
  EXPECT_EQ(r.modo, ModoDeCalculo::Extendido);
  ASSERT_EQ(r.matrices.size(), 1U);
  // The comparison is exact on purpose: the kept value must be the full 1/3 that the product
  // gives, while Resultado above holds 0.33.
  EXPECT_EQ(r.matrices[0].valores, *ProductoDeValores(ValoresDeTabla(f.A), ValoresDeTabla(f.B)));
  // New decimals write C again from Resultado: the result stays behind it.
  f.Decimal.SetValue(4);
  // With four decimals C still reads 0.33 and not 0.3333, because the text is rebuilt from the
  // already rounded Resultado.
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.33", u"0"}, {u"0", u"2"}}));
  EXPECT_TRUE(f.ResultadoC().has_value());
  // Whatever else writes C leaves no command's result behind it.
  Aplicar(u"Traspuesta(A)");
  EXPECT_FALSE(f.ResultadoC().has_value());
}

// The commands that write C by their own steps keep their result too, at
// full precision, with the words of their row.
TEST_F(ResultadoEnVentana, LasOrdenesDeMenuGuardanSuResultado) {
  f.Decimal.SetValue(2);
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  Aplicar(u"Traza(A)");
  ASSERT_TRUE(f.ResultadoC().has_value());
  // The expression adds 1/3 and 1 in the order of the diagonal, so both sides round alike and can
  // be compared for equality, even though C shows two decimals.
  EXPECT_EQ(f.ResultadoC()->matrices[0].valores, (TMatrices{{EvaluarCelda(u"1/3+1").valor}}));
  EXPECT_EQ(f.ResultadoC()->rotulo, u"Traza de A: un solo n\u00FAmero");
  f.PolinomioCaracteristicodeA1Click();
  ASSERT_TRUE(f.ResultadoC().has_value());
  // A 2x2 matrix has a characteristic polynomial of degree 2, hence three coefficients.
  EXPECT_EQ(f.ResultadoC()->matrices[0].valores.size(), 3U);
  EXPECT_EQ(f.ResultadoC()->rotulo,
            u"Coeficientes del polinomio caracter\u00EDstico de A, de \u03BB^n a \u03BB^0");
  // Roots of x^2 - 1/3: C shows two decimals, the result keeps every digit.
  PonerA({{u"1"}, {u"0"}, {u"-1/3"}});
  f.RaicesdePolinomioA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  ASSERT_TRUE(f.ResultadoC().has_value());
  const MatrizNombrada& raices = f.ResultadoC()->matrices[0];
  EXPECT_EQ(raices.columnas, (std::vector<Texto>{u"Real", u"Imag"}));
  ASSERT_EQ(raices.valores.size(), 2U);
  // The roots are plus and minus the square root of 1/3, about 0.57735. The absolute value makes
  // the check independent of which root comes first. On the next line, Resultado holds the same
  // root rounded to 0.58.
  EXPECT_NEAR(static_cast<double>(std::fabs(raices.valores[0][0])), 0.5773502691896258, 1e-15);
  EXPECT_EQ(std::fabs(f.Resultado[0][0]), 0.58L);
}

TEST_F(ResultadoEnVentana, DeshacerYRehacerDevuelvenElResultado) {
  PonerA({{u"1", u"2"}});
  PonerB({{u"3", u"4"}});
  f.ComboBox3.SetText(u"Suma(A+B)");
  // Both commands are launched through f.Orden with the click handler as a member pointer, giving
  // undo two separate steps to work with.
  f.Orden(&TMatricialForm::btnAplicarClick);
  f.ComboBox3.SetText(u"Resta(A-B)");
  f.Orden(&TMatricialForm::btnAplicarClick);
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A - B");
  // Undo has to bring back the texts of C and the result behind them together: the sum {4, 6} with
  // its own words, not the words of the difference. Redo must do the same for {-2, -2}.
  f.Deshacer1Click();
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A + B");
  EXPECT_EQ(f.ResultadoC()->matrices[0].valores, (TMatrices{{4, 6}}));
  EXPECT_EQ(Datos(f.C), (Filas{{u"4", u"6"}}));
  f.Rehacer1Click();
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A - B");
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"-2"}}));
}

// The steps of an inverse are recorded when their window asks for them; they
// are the steps recorded while the window was open.
TEST_F(ResultadoEnVentana, LosPasosDeLaInversaSonLosMismosPidiendolosDespues) {
  // The 0 in the top left corner forces a row exchange, so the recorded steps include more than
  // scalings and subtractions. The determinant is -4, so the inverse exists.
  const Filas a = {{u"0", u"2", u"1"}, {u"1", u"1", u"0"}, {u"3", u"0", u"1/2"}};
  PonerA(a);
  Aplicar(u"Inversa(A)");
  // The inverse was applied with the steps window closed; this click is what makes the steps
  // available in RegistroInversa.
  f.btnPasosInversaClick();
  const auto despues = f.RegistroInversa.Pasos();
  const TMatrices inicial = f.RegistroInversa.Inicial();

  PlataformaFalsa p2;
  // The second form gets its own fake platform, declared first so that it outlives the form. Its
  // steps window is opened before the inverse is applied.
  TMatricialForm g{p2};
  g.PasosInversa.Mostrar();
  g.AFilas.SetText(u"3");
  g.AColumnas.SetText(u"3");
  g.AFilasExit();
  for (int32_t r = 1; r <= 3; ++r) {
    // The table is filled by hand because PonerA works on f. SetCells takes column and then row,
    // counted from 1, while the list is indexed by row and then column from 0.
    for (int32_t c = 1; c <= 3; ++c) g.A.SetCells(c, r, a[r - 1][c - 1]);
  }
  g.ComboBox3.SetText(u"Inversa(A)");
  g.btnAplicarClick();
  const auto durante = g.RegistroInversa.Pasos();
  // Without this check, two empty recordings would compare as equal and the test would pass
  // without proving anything.
  ASSERT_FALSE(durante.empty());
  ASSERT_EQ(despues.size(), durante.size());
  for (size_t k = 0; k < durante.size(); ++k) {
    EXPECT_EQ(despues[k].Tipo, durante[k].Tipo);
    EXPECT_EQ(despues[k].Fila, durante[k].Fila);
    EXPECT_EQ(despues[k].Otra, durante[k].Otra);
    // The factors must match exactly, since both recordings are expected to come from the same
    // arithmetic on the same initial matrix.
    EXPECT_EQ(despues[k].Factor, durante[k].Factor);
  }
  EXPECT_TRUE(MismosValores(inicial, g.RegistroInversa.Inicial()));
  EXPECT_EQ(Datos(f.C), Datos(g.C));
}

}  // namespace
}  // namespace tessaru
