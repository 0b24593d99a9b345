// Sum, difference, multiple by t, transpose, assignment, zeros, blanks and
// identity.

#include "Banco.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ElementalesTest = Banco;

// Checks the cell by cell commands through the same route as the user: fill A and B, run the
// operation's text, then read the tables, the size boxes and the message boxes. Sum, difference
// and multiple write numbers into C and keep them in Resultado, while transpose and assignment
// move texts without judging them. Zeros, blanks and identity write over the table they name. The
// failure tests put a known value in C or Resultado first, which shows whether a refused command
// blanked or kept it.
const Texto kMismoOrden = u"Las Matrices deben ser del mismo orden";

// Runs one body over the table of cases below; each case gives both operands, the operation and
// the texts expected in C.
class Aritmetica : public Banco, public ::testing::WithParamInterface<CasoOperacion> {};

TEST_P(Aritmetica, EscribeCYLeeResultadoDeVuelta) {
  const CasoOperacion& caso = GetParam();
  PonerA(caso.a);
  PonerB(caso.b);
  // t is 1/2 for all the cases, though only the multiples use it. It must multiply the value of
  // the whole cell: 1+3 gives 2, where 1/2*1+3 would give 3.5.
  f.btnNumt.SetText(u"1/2");
  Aplicar(caso.operacion);
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), caso.c);
  const auto m = static_cast<int64_t>(caso.c.size());
  const auto n = static_cast<int64_t>(caso.c[0].size());
  EXPECT_EQ(f.CFilas.Text(), EnteroATexto(m));
  EXPECT_EQ(f.CColumnas.Text(), EnteroATexto(n));
  // Headers share the grid with the data, in column 0 and row 0, so the last column and row have
  // the indices n and m, not n-1 and m-1.
  EXPECT_EQ(f.C.Cells(static_cast<int32_t>(n), 0), u" C" + EnteroATexto(n));
  EXPECT_EQ(f.C.Cells(0, static_cast<int32_t>(m)), u" " + EnteroATexto(m));
  ASSERT_EQ(f.Resultado.size(), caso.c.size());
  bool error = false;
  uint8_t codigo = 0;
  // Resultado must hold the value of the last text in C. The error flag is not looked at, because
  // a transpose can leave there a text such as "b", and then whatever value the evaluator returns
  // is what counts.
  EXPECT_EQ(f.Resultado.back().back(), EvaluarExpresion(caso.c.back().back(), error, codigo));
}

// The table that an operation does not use holds "x", a text without a value, so a sum or a
// multiple that read the wrong table would raise a box.
INSTANTIATE_TEST_SUITE_P(
    Ordenes, Aritmetica,
    ::testing::Values(
        CasoOperacion{"SumaAB",
                      u"Suma(A+B)",
                      {{u"1", u"2"}, {u"3", u"4"}},
                      {{u"5", u"6"}, {u"7", u"8"}},
                      {{u"6", u"8"}, {u"10", u"12"}}},
        CasoOperacion{
            "SumaAAConExpresiones", u"Suma(A+A)", {{u"1/4", u"1-3"}}, {{u"x"}}, {{u"0.5", u"-4"}}},
        CasoOperacion{
            "SumaBB", u"Suma(B+B)", {{u"x"}}, {{u"sen(0)"}, {u"1/4"}}, {{u"0"}, {u"0.5"}}},
        // Each operand is parenthesised before the operator applies.
        CasoOperacion{"RestaABConParentesis",
                      u"Resta(A-B)",
                      {{u"1+1", u"2*3"}},
                      {{u"1", u"1"}},
                      {{u"1", u"5"}}},
        CasoOperacion{"RestaBA", u"Resta(B-A)", {{u"1", u"2"}}, {{u"1+1", u"-2"}}, {{u"1", u"-4"}}},
        CasoOperacion{"MultiploDeA",
                      u"MultiploEscalar(tA)",
                      {{u"1+3"}, {u"-1"}},
                      {{u"x"}},
                      {{u"2"}, {u"-0.5"}}},
        CasoOperacion{
            "MultiploDeB", u"MultiploEscalar(tB)", {{u"x"}}, {{u"3", u"2-1"}}, {{u"1.5", u"0.5"}}},
        CasoOperacion{"TraspuestaDeAMueveLosTextos",
                      u"Traspuesta(A)",
                      {{u"1", u"2", u"sen(pi/2)"}, {u"4", u"5", u"6"}},
                      {{u"x"}},
                      {{u"1", u"4"}, {u"2", u"5"}, {u"sen(pi/2)", u"6"}}},
        CasoOperacion{
            "TraspuestaDeB", u"Traspuesta(B)", {{u"x"}}, {{u"a"}, {u"b"}}, {{u"a", u"b"}}}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

// The 2 x 3 table becomes 3 x 2, so the text from row 1, column 3 lands in row 3, column 1, which
// is Resultado[2][0]. C keeps the text sen(pi/2) while Resultado holds its value, 1. Even "3+",
// which has no value, is moved without a box.
TEST_F(ElementalesTest, LaTraspuestaNoValidaPeroResultadoLeeLosTextos) {
  PonerA({{u"1", u"2", u"sen(pi/2)"}, {u"4", u"5", u"6"}});
  Aplicar(u"Traspuesta(A)");
  EXPECT_EQ(f.C.Cells(1, 3), u"sen(pi/2)");
  EXPECT_EQ(f.Resultado[2][0], 1.0L);
  PonerA({{u"3+"}});
  Aplicar(u"Traspuesta(A)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.C.Cells(1, 1), u"3+");
}

// A 2 x 3 and a 3 x 2 table have the same number of cells but not the same order. C ends up blank
// and keeps its starting size of 4 x 3.
TEST_F(ElementalesTest, SumaYRestaDeOrdenesDistintos) {
  for (const Texto op : {u"Suma(A+B)", u"Resta(A-B)", u"Resta(B-A)"}) {
    SCOPED_TRACE(AUtf8(op));
    PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
    PonerB({{u"1", u"2"}, {u"3", u"4"}, {u"5", u"6"}});
    p.OlvidarRegistro();
    Aplicar(op);
    EXPECT_THAT(Errores(), ElementsAre(kMismoOrden));
    EXPECT_EQ(Datos(f.C), Blanca(4, 3));
    EXPECT_EQ(f.CFilas.Text(), u"4");
  }
}

// The box names the operand's own cell, whatever the operation. That cell is also selected and its
// text is loaded into the editor, ready to be corrected.
TEST_F(ElementalesTest, UnOperandoMaloSeSenalaYCQuedaEnBlanco) {
  struct Caso {
    Texto operacion;
    Texto mensaje;
  };
  const Caso casos[] = {
      {u"Suma(A+B)", u"Error en dato B[1,2]\ntexto mal formado"},
      {u"Resta(A-B)", u"Error en dato B[1,2]\ntexto mal formado"},
      {u"Suma(B+B)", u"Error en dato B[1,2]\ntexto mal formado"},
      {u"MultiploEscalar(tB)", u"Error en dato B[1,2]\ntexto mal formado"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion));
    PonerA({{u"1", u"2"}});
    PonerB({{u"1", u"2*"}});
    p.OlvidarRegistro();
    f.C.SetCells(1, 1, u"7");
    Aplicar(caso.operacion);
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    // A blank cell holds one space, not an empty text. The 7 is gone because C is blanked even
    // though the operation fails.
    EXPECT_EQ(f.C.Cells(1, 1), u" ");
    EXPECT_EQ(f.B.Col(), 2);
    EXPECT_EQ(f.Editor.Text(), u"2*");
  }
}

// "a=5" reads as 5 alone. The commands combine the cells' values, not
// their texts, so a cell with a definition head counts with its value: the
// composed text "(a=5)+(1)" that once stood for it was malformed, and the
// valid cell was reported as a bad one.
TEST_F(ElementalesTest, UnaCeldaConCabeceraDeDefinicionCuentaConSuValor) {
  struct Caso {
    Texto operacion;
    Filas a;
    Filas b;
    Filas c;
  };
  // Only the value after the "=" counts. With t = 2, "a=5" gives 10; the scalar product of (2, 1)
  // and (3, 4) is 2*3 + 1*4 = 10.
  const Caso casos[] = {
      {u"Suma(A+B)", {{u"1", u"a=5"}}, {{u"1", u"2"}}, {{u"2", u"7"}}},
      {u"Suma(A+B)", {{u"1", u"2"}}, {{u"f()=3", u"2"}}, {{u"4", u"4"}}},
      {u"Suma(A+A)", {{u"f(x)=2"}}, {{u"1"}}, {{u"4"}}},
      {u"Resta(A-B)", {{u"1", u"2"}}, {{u"1", u"x=2"}}, {{u"0", u"0"}}},
      {u"Resta(B-A)", {{u"a=5"}}, {{u"1"}}, {{u"-4"}}},
      {u"MultiploEscalar(tA)", {{u"2", u"a=5"}}, {{u"1"}}, {{u"4", u"10"}}},
      {u"Producto(AB)", {{u"f(x)=2"}}, {{u"3"}}, {{u"6"}}},
      {u"Escalar(A.B)", {{u"f(x)=2", u"1"}}, {{u"3", u"y=4"}}, {{u"10"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion) + " " + AUtf8(caso.a[0][0]));
    PonerA(caso.a);
    PonerB(caso.b);
    f.btnNumt.SetText(u"2");
    p.OlvidarRegistro();
    Aplicar(caso.operacion);
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), caso.c);
  }
}

// Both t and the cell of A are malformed here, yet the single box is about t: it is evaluated
// before the table is read.
TEST_F(ElementalesTest, UnTQueNoEvaluaSeAvisaAntesQueLaTabla) {
  PonerA({{u"3+"}});
  f.btnNumt.SetText(u"2+");
  Aplicar(u"MultiploEscalar(tA)");
  EXPECT_THAT(Errores(), ElementsAre(u"Revise el valor asignado al n\u00FAmero t"));
  f.btnNumt.SetText(u"-pi");
  PonerA({{u"1"}});
  p.OlvidarRegistro();
  Aplicar(u"MultiploEscalar(tA)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.C.Cells(1, 1), u"-3.1415926535897932");
}

// 1/3 + 1/3 is shown as 0.67 with two decimals, and Resultado must hold that 0.67 and not
// 0.666..., so that later uses agree with what C displays.
TEST_F(ElementalesTest, ConDosDecimalesElResultadoGuardaLoQueCMuestra) {
  PonerA({{u"1/3"}});
  f.Decimal.SetValue(2);
  Aplicar(u"Suma(A+A)");
  EXPECT_EQ(f.C.Cells(1, 1), u"0.67");
  EXPECT_EQ(f.Resultado, TMatrices{{0.67L}});
}

// A combined expression that overflows reports code 25 with the value 1;
// C must not show that 1.
TEST_F(ElementalesTest, UnDesbordamientoDejaCEnBlancoConUnAviso) {
  struct Caso {
    Texto operacion;
    Filas a;
    Filas b;
  };
  // The first cell of each case is harmless and the second overflows, so one bad cell is enough to
  // discard the whole result. In the last case 10^4931 still fits an 80-bit extended, but 100
  // times it does not.
  const Caso casos[] = {
      {u"Suma(A+B)", {{u"1", kEnorme}}, {{u"1", kEnorme}}},
      {u"Suma(A+A)", {{u"1", kEnorme}}, {{u"1", u"1"}}},
      {u"Resta(A-B)", {{u"1", kEnorme}}, {{u"1", u"-" + kEnorme}}},
      {u"MultiploEscalar(tA)", {{u"1", u"10^(4931)"}}, {{u"1", u"1"}}},
  };
  for (const auto& [operacion, a, b] : casos) {
    SCOPED_TRACE(AUtf8(operacion));
    PonerA(a);
    PonerB(b);
    f.btnNumt.SetText(u"100");
    f.Resultado = {{5.0L}};
    p.OlvidarRegistro();
    Aplicar(operacion);
    EXPECT_THAT(Errores(), ElementsAre(kExcede));
    EXPECT_EQ(Datos(f.C), Blanca(4, 3));
    EXPECT_EQ(f.CFilas.Text(), u"4");
    // C is blanked but Resultado is not: the 5 put there before the command survives the failure.
    EXPECT_EQ(f.Resultado, TMatrices{{5.0L}});
  }
}

// "2*pi" arrives as a text, not as its value, and "x" is copied without a box. B grows from 1 x 1
// to 2 x 2, and its size boxes and headers must follow.
TEST_F(ElementalesTest, AsignarCopiaTextosYTamanoSinTocarC) {
  PonerA({{u"1", u"2*pi"}, {u"x", u"4"}});
  PonerB({{u"9"}});
  f.C.SetCells(1, 1, u"7");
  Aplicar(u"Asignar(B=A)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.B), (Filas{{u"1", u"2*pi"}, {u"x", u"4"}}));
  EXPECT_EQ(f.BFilas.Text(), u"2");
  EXPECT_EQ(f.BColumnas.Text(), u"2");
  EXPECT_EQ(f.B.Cells(2, 0), u" B2");
  EXPECT_EQ(f.C.Cells(1, 1), u"7");
}

// The determinant, 1*4 - 2*3 = -2, leaves C as a 1 x 1 table, so the assignment must also shrink A
// from 2 x 2.
TEST_F(ElementalesTest, AsignarACTrasUnDeterminante) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Determinante(A)");
  Aplicar(u"Asignar(A=C)");
  EXPECT_EQ(f.AFilas.Text(), u"1");
  EXPECT_EQ(f.AColumnas.Text(), u"1");
  EXPECT_EQ(Datos(f.A), (Filas{{u"-2"}}));
}

TEST_F(ElementalesTest, AsignarNoAplicaElLimiteDeOnce) {
  // The grid needs 14 rows for 13 of data, because row 0 holds the headers; the size box counts
  // only the data.
  f.C.SetRowCount(14);
  f.CFilas.SetText(u"13");
  f.C.SetCells(1, 13, u"ultima");
  Aplicar(u"Asignar(B=C)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.B.RowCount(), 14);
  EXPECT_EQ(f.BFilas.Text(), u"13");
  EXPECT_EQ(f.B.Cells(1, 13), u"ultima");
}

TEST_F(ElementalesTest, CerosBlancosEIdentidadEscribenEnSitio) {
  struct Caso {
    Texto operacion;
    TablaCeldas* T;
    Filas esperado;
  };
  const Caso casos[] = {
      {u"Cero(A)", &f.A, {{u"0", u"0", u"0"}, {u"0", u"0", u"0"}, {u"0", u"0", u"0"}}},
      {u"Borra(B)", &f.B, Blanca(3, 3)},
      {u"Identidad(A)", &f.A, {{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}}},
      {u"Identidad(B)", &f.B, {{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion));
    // Filled again for each case, since the commands write over their own operand. The letters
    // have no value as numbers, so identity must depend on the shape alone.
    const Filas datos = {{u"a", u"b", u"c"}, {u"d", u"e", u"f"}, {u"g", u"h", u"i"}};
    PonerA(datos);
    PonerB(datos);
    f.C.SetCells(1, 1, u"7");
    Aplicar(caso.operacion);
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(*caso.T), caso.esperado);
    // The corner cell carries the table's name and must survive the rewriting of the data.
    EXPECT_EQ(caso.T->Cells(0, 0), caso.T->Name());
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
  }
}

// The shape is checked before anything is written, so a 2 x 3 table keeps all its texts.
TEST_F(ElementalesTest, IdentidadDeUnaTablaNoCuadrada) {
  PonerB({{u"a", u"b", u"c"}, {u"d", u"e", u"f"}});
  Aplicar(u"Identidad(B)");
  EXPECT_THAT(Errores(), ElementsAre(u"La matriz debe ser cuadrada"));
  EXPECT_EQ(Datos(f.B), (Filas{{u"a", u"b", u"c"}, {u"d", u"e", u"f"}}));
}

// C stays at 4 x 3, that is, 5 grid rows with the header. Resultado is replaced by zeros of that
// size in both cases, even when the cells of C show blanks.
TEST_F(ElementalesTest, CeroYBorraDeCDejanSuTamanoYResultadoEnCero) {
  for (const Texto op : {u"Cero(C)", u"Borra(C)"}) {
    SCOPED_TRACE(AUtf8(op));
    f.Resultado = {{5.0L}};
    f.C.SetCells(2, 2, u"8");
    Aplicar(op);
    EXPECT_EQ(f.C.Cells(2, 2), op == u"Cero(C)" ? u"0" : u" ");
    EXPECT_EQ(f.C.RowCount(), 5);
    EXPECT_EQ(f.Resultado, TMatrices(4, std::vector<Extended>(3, 0.0L)));
  }
}

}  // namespace
}  // namespace tessaru
