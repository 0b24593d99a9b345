// Scalar, matrix and vector products, determinant, inverse and power.

#include "Banco.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ProductosTest = Banco;

// These tests drive the products, determinant, inverse and power of the main window from outside:
// they fill tables A and B, name an operation, apply it, and read C, its size boxes, Resultado and
// the message boxes. Successful operations run as parameterized cases on this class, while
// refusals, overflows and special inputs are plain tests on the same Banco fixture. The form f
// outlives a single command inside a test, so the looping tests reload the operands, mark C and
// forget the logged messages before each command. Expected cells are texts, because C is compared
// as it is shown.
class Productos : public Banco, public ::testing::WithParamInterface<CasoOperacion> {};

TEST_P(Productos, EscribeCConSuTamano) {
  const CasoOperacion& caso = GetParam();
  PonerA(caso.a);
  PonerB(caso.b);
  // The exponent is 3 in every case but matters only to the powers: 2^3 gives 8, and {1,1},{0,1}
  // cubed gives {1,3},{0,1}.
  f.Exponente.SetValue(3);
  Aplicar(caso.operacion);
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), caso.c);
  EXPECT_EQ(f.CFilas.Text(), EnteroATexto(static_cast<int64_t>(caso.c.size())));
  // The width is taken from the first expected row, so a case must expect at least one row.
  EXPECT_EQ(f.CColumnas.Text(), EnteroATexto(static_cast<int64_t>(caso.c[0].size())));
  // Cell (0,0) is the corner of the header row and column, and it must still carry the table's
  // name after C is resized. Data starts at (1,1), whereas Resultado has no headers and starts at
  // index 0.
  EXPECT_EQ(f.C.Cells(0, 0), u"C");
  EXPECT_EQ(f.Resultado.size(), caso.c.size());
}

// The 2x3 and 3x2 shapes make both AB (2x2) and BA (3x3) defined. The first cell of AB is 1*1 +
// 2*0 + 3*1 = 4. Neither table can be multiplied by itself, so the refusal cases use them too.
const Filas kA23 = {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}};
const Filas kB32 = {{u"1", u"0"}, {u"0", u"1"}, {u"1", u"1"}};

// Where an operation reads one table, the other holds "x", which does not evaluate. The case
// therefore also fails if the unused operand is read. In the tiny determinant, 10^-9 * 10^-9 =
// 10^-18 has to appear as a plain 0. Each case's nombre becomes part of the test name, so it must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ordenes, Productos,
    ::testing::Values(
        CasoOperacion{"EscalarDeColumnas",
                      u"Escalar(A.B)",
                      {{u"1"}, {u"2"}, {u"3"}},
                      {{u"1"}, {u"2"}, {u"3"}},
                      {{u"14"}}},
        CasoOperacion{
            "EscalarDeFilas", u"Escalar(A.B)", {{u"1", u"2"}}, {{u"3", u"1+1"}}, {{u"7"}}},
        CasoOperacion{"EscalarDeUnUnoPorUno", u"Escalar(A.A)", {{u"-3"}}, {{u"x"}}, {{u"9"}}},
        CasoOperacion{"EscalarBB", u"Escalar(B.B)", {{u"x"}}, {{u"1", u"2", u"2"}}, {{u"9"}}},
        CasoOperacion{"ProductoAB", u"Producto(AB)", kA23, kB32, {{u"4", u"5"}, {u"10", u"11"}}},
        CasoOperacion{"ProductoBA",
                      u"Producto(BA)",
                      kA23,
                      kB32,
                      {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"5", u"7", u"9"}}},
        CasoOperacion{"ProductoAAConExpresiones",
                      u"Producto(AA)",
                      {{u"1+1", u"0"}, {u"0", u"-1"}},
                      {{u"x"}},
                      {{u"4", u"0"}, {u"0", u"1"}}},
        CasoOperacion{"ProductoBB",
                      u"Producto(BB)",
                      {{u"x"}},
                      {{u"0", u"1"}, {u"1", u"0"}},
                      {{u"1", u"0"}, {u"0", u"1"}}},
        CasoOperacion{"VectorialDeFilas",
                      u"Vectorial(AxB)",
                      {{u"1", u"0", u"0"}},
                      {{u"0", u"1", u"0"}},
                      {{u"0", u"0", u"1"}}},
        CasoOperacion{"VectorialDeColumnas",
                      u"Vectorial(AxB)",
                      {{u"1"}, {u"0"}, {u"0"}},
                      {{u"0"}, {u"1"}, {u"0"}},
                      {{u"0"}, {u"0"}, {u"1"}}},
        CasoOperacion{"VectorialGeneral",
                      u"Vectorial(AxB)",
                      {{u"1", u"2", u"3"}},
                      {{u"4", u"5", u"6"}},
                      {{u"-3", u"6", u"-3"}}},
        CasoOperacion{"DeterminanteDeA",
                      u"Determinante(A)",
                      {{u"1", u"2"}, {u"3", u"4"}},
                      {{u"x"}},
                      {{u"-2"}}},
        CasoOperacion{"DeterminanteDiminutoEsCero",
                      u"Determinante(B)",
                      {{u"x"}},
                      {{u"10^(-9)", u"0"}, {u"0", u"10^(-9)"}},
                      {{u"0"}}},
        CasoOperacion{"InversaDeA",
                      u"Inversa(A)",
                      {{u"2", u"0"}, {u"0", u"4"}},
                      {{u"x"}},
                      {{u"0.5", u"0"}, {u"0", u"0.25"}}},
        CasoOperacion{"InversaDeB",
                      u"Inversa(B)",
                      {{u"x"}},
                      {{u"1", u"2"}, {u"3", u"4"}},
                      {{u"-2", u"1"}, {u"1.5", u"-0.5"}}},
        CasoOperacion{"PotenciaDeA",
                      u"Potencia(A^k)",
                      {{u"1", u"1"}, {u"0", u"1"}},
                      {{u"x"}},
                      {{u"1", u"3"}, {u"0", u"1"}}},
        CasoOperacion{"PotenciaDeB", u"Potencia(B^k)", {{u"x"}}, {{u"2"}}, {{u"8"}}}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

struct CasoRechazo {
  Texto operacion;
  Filas a;
  Filas b;
  // For a malformed cell the message gives row, then column: A[1,2] is the second cell of the
  // first row. Cells and SetCells take the column first.
  Texto mensaje;
  bool cEnBlanco;  // C blank afterwards (else as it was)
};

TEST_F(ProductosTest, CadaRechazoConSuMensaje) {
  const Filas cuadrada = {{u"1", u"2"}, {u"3", u"4"}};
  // Whether C is blanked depends on the operation as well as the fault. A non-square table blanks
  // C for the determinant but leaves it alone for the inverse and the power, while a singular
  // inverse does blank it. A change in when an operation clears C shows up in the last field.
  const CasoRechazo casos[] = {
      {u"Escalar(A.B)",
       {{u"1"}, {u"2"}},
       {{u"1", u"2"}},
       u"Las Matrices deben ser del mismo orden",
       true},
      {u"Escalar(A.B)", cuadrada, cuadrada, u"El producto escalar no esta definido", true},
      {u"Escalar(B.B)", cuadrada, cuadrada, u"El producto escalar no esta definido", true},
      {u"Producto(AB)", kA23, kA23, u"El producto no est\u00E1 definido", true},
      {u"Producto(BA)", kB32, kB32, u"El producto no est\u00E1 definido", true},
      {u"Producto(AA)", kA23, kB32, u"El producto no est\u00E1 definido", true},
      {u"Producto(BB)", kA23, kB32, u"El producto no est\u00E1 definido", true},
      {u"Vectorial(AxB)",
       {{u"1"}, {u"2"}, {u"3"}},
       {{u"1", u"2", u"3"}},
       u"El producto vectorial no esta definido",
       true},
      {u"Vectorial(AxB)", cuadrada, cuadrada, u"El producto vectorial no esta definido", true},
      // Operands of no text of the list: nothing runs, C stays.
      {u"Vectorial(BxA)",
       {{u"1", u"2", u"3"}},
       {{u"1", u"2", u"3"}},
       u"Debe elegir una operaci\u00F3n de la lista",
       false},
      {u"Determinante(B)", kA23, kB32, u"La matriz debe ser cuadrada", true},
      {u"Determinante(AB)", cuadrada, cuadrada, u"Debe elegir una operaci\u00F3n de la lista",
       false},
      {u"Inversa(A)", kA23, kB32, u"La matriz debe ser cuadrada", false},
      {u"Potencia(B^k)", kA23, kB32, u"La matriz debe ser cuadrada", false},
      {u"Inversa(A)", {{u"1", u"2"}, {u"2", u"4"}}, cuadrada, u"La matriz no es invertible", true},
      {u"Inversa(B)", cuadrada, {{u"0", u"0"}, {u"0", u"0"}}, u"La matriz no es invertible", true},
      // The operands are validated A first, then B; each only once.
      {u"Producto(BA)",
       {{u"1", u"2+"}},
       {{u"1*"}, {u"2"}},
       u"Error en dato A[1,2]\ntexto mal formado",
       true},
      {u"Producto(BB)", {{u"1+"}}, {{u"1*"}}, u"Error en dato B[1,1]\ntexto mal formado", true},
      {u"Vectorial(AxB)",
       {{u"1", u"2", u"3"}},
       {{u"1", u"2", u"/"}},
       u"Error en dato B[1,3]\ntexto mal formado",
       true},
      {u"Inversa(A)",
       {{u"1", u"2"}, {u"3", u"sen("}},
       cuadrada,
       u"Error en dato A[2,2]\ntexto mal formado",
       false},
  };
  for (const CasoRechazo& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion) + " " + AUtf8(caso.mensaje));
    PonerA(caso.a);
    PonerB(caso.b);
    // The 7 is a marker, set again for every case because an earlier one may have blanked it. It
    // tells a C that was cleared from one that was never touched.
    f.C.SetCells(1, 1, u"7");
    // Forgetting the earlier messages lets the check below demand exactly one error, the one of
    // this case.
    p.OlvidarRegistro();
    Aplicar(caso.operacion);
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    // A blanked cell holds a single space, not an empty text.
    EXPECT_EQ(f.C.Cells(1, 1), caso.cEnBlanco ? u" " : u"7");
  }
}

// The second row is twice the first, so elimination leaves no second pivot. C keeps its 4 rows (5
// with the header), but Resultado holds the reduced work: 2 rows by 4 columns, twice the width of
// A, with 1 at the first pivot and 0 where the second would be.
TEST_F(ProductosTest, UnaInversaImposibleDejaCConSuTamanoYResultadoReducido) {
  PonerA({{u"1", u"2"}, {u"2", u"4"}});
  Aplicar(u"Inversa(A)");
  EXPECT_EQ(f.C.RowCount(), 5);
  EXPECT_EQ(f.CFilas.Text(), u"4");
  // The sizes are asserted, not just expected, because the lines below index into Resultado.
  ASSERT_EQ(f.Resultado.size(), 2u);
  ASSERT_EQ(f.Resultado[0].size(), 4u);
  EXPECT_EQ(f.Resultado[0][0], 1.0L);
  EXPECT_EQ(f.Resultado[1][1], 0.0L);
}

TEST_F(ProductosTest, PotenciaCeroEsLaIdentidad) {
  PonerA({{u"5", u"1", u"2"}, {u"7", u"8", u"1"}, {u"0", u"3", u"3"}});
  f.Exponente.SetValue(0);
  Aplicar(u"Potencia(A^k)");
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas of the list would otherwise split the macro's arguments.
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}}));
}

TEST_F(ProductosTest, ElProductoSoloUsaLasCeldasVisibles) {
  PonerA({{u"1", u"2", u"100"}, {u"3", u"4", u"100"}, {u"100", u"100", u"100"}});
  f.AFilas.SetText(u"2");
  f.AColumnas.SetText(u"2");
  // The table is filled at 3x3 and then shrunk, with one exit call after both size texts are set.
  // The product must be {1,2},{3,4} squared, whose first cell is 1*1 + 2*3 = 7; counting the
  // hidden 100s would make it 10007.
  f.AFilasExit();
  Aplicar(u"Producto(AA)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"7", u"10"}, {u"15", u"22"}}));
}

TEST_F(ProductosTest, ElDeterminanteSeEscribeConLosDecimales) {
  PonerA({{u"1/3"}});
  f.Decimal.SetValue(3);
  Aplicar(u"Determinante(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.333"}}));
  // Resultado must hold the rounded 0.333 and not 1/3, so it agrees with the text in C.
  EXPECT_EQ(f.Resultado, TMatrices{{0.333L}});
}

TEST_F(ProductosTest, UnDesbordamientoDejaCEnBlancoConUnAviso) {
  struct Caso {
    Texto operacion;
    Filas a;
  };
  // In the first case each square is about 7.9*10^4931, which an 80-bit extended number can hold,
  // but their sum, about 1.6*10^4932, is past its limit. In the power case 10^2000 squared still
  // fits and only the third factor overflows, so the exponent 3 is needed.
  const Caso casos[] = {
      // A running sum of finite terms that overflows.
      {u"Escalar(A.A)", {{u"8.9*10^(2465)", u"8.9*10^(2465)"}}},
      {u"Producto(AA)", {{u"1", u"1"}, {kEnorme, u"1"}}},
      // A single product that overflows.
      {u"Producto(AA)", {{u"10^(3000)"}}},
      {u"Vectorial(AxB)", {{kEnorme, kEnorme, u"0"}}},
      // Kernels that report an overflow.
      {u"Potencia(A^k)", {{u"10^(2000)"}}},
      {u"Determinante(A)", {{kEnorme, u"0"}, {u"0", kEnorme}}},
      {u"Inversa(A)", {{u"10^(-4000)", kEnorme}, {u"1", u"1"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion));
    PonerA(caso.a);
    // Only the vector product reads B. Its third component is a1*b2 - a2*b1, and the opposite
    // signs in B make both products push the same way.
    PonerB({{u"-" + kEnorme, kEnorme, u"1"}});
    f.Exponente.SetValue(3);
    // Resultado and C both get markers, because an overflow treats them differently: C must end
    // blank at its 4x3 size, while Resultado must keep the old 5.
    f.Resultado = {{5.0L}};
    f.C.SetCells(1, 1, u"7");
    p.OlvidarRegistro();
    Aplicar(caso.operacion);
    EXPECT_THAT(Errores(), ElementsAre(kExcede));
    EXPECT_EQ(Datos(f.C), Blanca(4, 3));
    EXPECT_EQ(f.Resultado, TMatrices{{5.0L}});
  }
}

}  // namespace
}  // namespace tessaru
