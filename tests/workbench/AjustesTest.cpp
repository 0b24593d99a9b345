// Curve fitting: the polynomial through points, its system in the systems
// window, and the least-squares line.

#include "Banco.h"
#include "workbench/Catalogo.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AjustesTest = BancoConSistemas;

// Runs the main window's fitting commands through their click handlers and checks what they leave
// in C, Resultado, the operation box and the systems window. A test fills A or B with one point
// per row, x in column 1 and y in column 2, runs a command, then reads the recorded boxes and the
// tables. The fit and the least-squares line write to C; the system commands write the equations
// as text into the systems window. The window and the record last for the whole test, so loops
// that expect errors clear the record before each command.
const Texto kDosColumnas = u"La matriz debe tener 2 columnas";

// Turns a list into one-cell rows, the shape Datos gives for a table with one data column, so the
// two compare directly. The list must not be empty when the result goes to PonerA or PonerB,
// because they take the width from row 0.
Filas Columna(std::vector<Texto> textos) {
  Filas filas;
  for (auto& t : textos) filas.push_back({std::move(t)});
  return filas;
}

// Points (k, 0) for k = 1 .. n.
Filas Puntos(int32_t n) {
  // The x values are distinct, so a refusal of Puntos(11) can come from the count alone and not
  // from a repeated x.
  Filas filas;
  for (int32_t k = 1; k <= n; ++k) filas.push_back({EnteroATexto(k), u"0"});
  return filas;
}

// --- Polynomial fit ---

struct CasoAjuste {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores but
  // no spaces.
  const char* nombre;
  Filas puntos;
  std::vector<Texto> coeficientes;  // C's column, highest power first
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoAjuste.
void PrintTo(const CasoAjuste& caso, std::ostream* os) { *os << caso.nombre; }

// The systems window is linked in so that the test can prove the plain fit leaves it alone.
class Ajuste : public BancoConSistemas, public ::testing::WithParamInterface<CasoAjuste> {};

TEST_P(Ajuste, EscribeLosCoeficientesEnC) {
  const CasoAjuste& caso = GetParam();
  // Both passes share one window: the pass for B starts with the results of A still in C.
  for (const bool deA : {true, false}) {
    SCOPED_TRACE(deA ? "A" : "B");
    if (deA) {
      PonerA(caso.puntos);
      f.AjustePolinomialdeA1Click();
    } else {
      PonerB(caso.puntos);
      f.AjustePolinomialdeB1Click();
    }
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), Columna(caso.coeficientes));
    // m points fix a polynomial of degree m - 1, which has m coefficients: three points give a C
    // of 3 x 1.
    EXPECT_EQ(f.CFilas.Text(), EnteroATexto(static_cast<int64_t>(caso.coeficientes.size())));
    EXPECT_EQ(f.CColumnas.Text(), u"1");
    EXPECT_EQ(f.C.Cells(1, 0), u" C1");
    EXPECT_EQ(f.ComboBox3.Text(), deA ? kAjusteA : kAjusteB);
    EXPECT_EQ(f.Resultado.size(), caso.coeficientes.size());
    // Nothing is written into the systems window.
    EXPECT_FALSE(s.Visible());
    // Four is the size the window starts with. The case Cubica has four points too, so there it is
    // the visibility check that tells the two apart.
    EXPECT_EQ(s.NEcuaciones, 4);
  }
}

// Parabola is x^2 + x + 1, which gives 1, 3 and 7 at x = 0, 1 and 2. Recta and Cubica have zero
// coefficients, which must still be written as "0" to keep the column's length. UnPunto has degree
// 0, so its y is the whole answer.
INSTANTIATE_TEST_SUITE_P(
    Casos, Ajuste,
    ::testing::Values(
        CasoAjuste{"Parabola", {{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}}, {u"1", u"1", u"1"}},
        CasoAjuste{"Recta", {{u"1", u"2"}, {u"2", u"4"}}, {u"2", u"0"}},
        CasoAjuste{"UnPunto", {{u"5", u"7"}}, {u"7"}},
        // x as an expression is raised as a whole: (1+1)^2 is 4.
        CasoAjuste{"Expresion", {{u"0", u"1"}, {u"1+1", u"5"}, {u"1", u"2"}}, {u"1", u"0", u"1"}},
        CasoAjuste{"Cubica",
                   {{u"-1", u"-1"}, {u"0", u"0"}, {u"1", u"1"}, {u"2", u"8"}},
                   {u"1", u"0", u"0", u"0"}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Subtracting row (1, 1, 2) from (1, 1, 3) leaves (0, 0, 1): the second unknown has no pivot, so
// no coefficients exist.
TEST_F(AjustesTest, UnaXRepetidaDaErrorEnLosDatosSinTocarC) {
  PonerA({{u"1", u"2"}, {u"1", u"3"}});
  // A mark in C: blanking or rewriting the table would lose it.
  f.C.SetCells(1, 1, u"7");
  f.AjustePolinomialdeA1Click();
  EXPECT_THAT(Errores(), ElementsAre(u"Hay error en los datos"));
  EXPECT_EQ(f.C.Cells(1, 1), u"7");
  EXPECT_EQ(f.C.RowCount(), 5);
  // Resultado holds the reduced system: rows (1, 1, 2) and (0, 0, 1).
  EXPECT_EQ(f.Resultado, (TMatrices{{1, 1, 2}, {0, 0, 1}}));
  // The operation text is written although the fit fails, because the points themselves were
  // valid. Points refused by validation leave the box as it was.
  EXPECT_EQ(f.ComboBox3.Text(), kAjusteA);
}

TEST_F(AjustesTest, ElAjusteMiraLaEdicionDeColumnasYMueveLaCelda) {
  PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
  f.A.SetCol(3);
  f.C.SetCells(1, 1, u"7");
  // Both commands share the column check, so they are called through member pointers and held to
  // the same results.
  for (auto orden : {&TMatricialForm::AjustePolinomialdeA1Click,
                     &TMatricialForm::LneaMnimosCuadradosdeA1Click}) {
    p.OlvidarRegistro();
    // The previous pass left the cell in column 1; without moving it back, the check after the
    // second command would prove nothing.
    f.A.SetCol(3);
    (f.*orden)();
    EXPECT_THAT(Errores(), ElementsAre(kDosColumnas));
    EXPECT_EQ(f.A.Col(), 1);
    // Counts include the heading column, so 4 means the three data columns are still there.
    EXPECT_EQ(f.A.ColCount(), 4);
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
    EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  }
}

// "2" typed into the columns edit without leaving it: the fit narrows the
// table to the two columns it reads.
TEST_F(AjustesTest, ElAjusteAplicaLasDosColumnasEscritasEnLaEdicion) {
  PonerB({{u"0", u"1", u"x"}, {u"1", u"3", u"x"}, {u"2", u"7", u"x"}});
  f.BColumnas.SetText(u"2");
  f.AjustePolinomialdeB1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.B.ColCount(), 3);
  // The same points as the case Parabola, so the dropped third column had no part in the result.
  EXPECT_EQ(Datos(f.C), Columna({u"1", u"1", u"1"}));
}

TEST_F(AjustesTest, ElAjusteValidaLosPuntos) {
  PonerA({{u"0", u"1"}, {u"1", u"3*"}});
  f.AjustePolinomialdeA1Click();
  // The message gives row, then column, while Cells and SetCells take the column first. The
  // current cell moves to the bad datum so that the user can correct it.
  EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[2,2]\ntexto mal formado"));
  EXPECT_EQ(f.A.Col(), 2);
  EXPECT_EQ(f.A.Row(), 2);
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
}

// Large x raised to high powers overflow: no stand-in value reaches the
// reduction or C.
TEST_F(AjustesTest, UnaPotenciaQueDesbordaNoLlegaAC) {
  Filas puntos;
  // Six points need powers up to x^5. Even the smallest x, 10^1000, gives 10^5000 there, past the
  // largest Extended of about 1.19*10^4932, while its fourth power still fits.
  for (int32_t k = 1; k <= 6; ++k) puntos.push_back({EnteroATexto(k) + u"*10^(1000)", u"0"});
  PonerA(puntos);
  // A value no fit of these points would leave, so finding it afterwards shows that Resultado was
  // not assigned.
  f.Resultado = {{9.0L}};
  f.AjustePolinomialdeA1Click();
  EXPECT_THAT(Errores(), ElementsAre(kExcede));
  EXPECT_EQ(f.Resultado, TMatrices{{9.0L}});
}

// --- Polynomial-fit system ---

TEST_F(AjustesTest, ElSistemaDeAjusteSeEscribeEnLaVentanaDeSistemas) {
  struct Caso {
    const char* nombre;
    Filas puntos;
    Filas sistema;
  };
  // A row is 1, x, (x)^2 and so on, then y. The texts are copied and not evaluated, so pi and e
  // survive. The parentheses matter: 1+1^2 would be 2, while (1+1)^2 is 4.
  const Caso casos[] = {
      {"TresPuntos",
       {{u"1", u"2"}, {u"2", u"3"}, {u"3", u"5"}},
       {{u"1", u"1", u"(1)^2", u"2"}, {u"1", u"2", u"(2)^2", u"3"}, {u"1", u"3", u"(3)^2", u"5"}}},
      {"DosPuntos", {{u"1", u"2"}, {u"pi", u"e"}}, {{u"1", u"1", u"2"}, {u"1", u"pi", u"e"}}},
      {"UnPunto", {{u"5", u"7"}}, {{u"1", u"7"}}},
      {"Expresion",
       {{u"1+1", u"0"}, {u"0", u"1"}, {u"-1", u"1"}, {u"2", u"3"}},
       {{u"1", u"1+1", u"(1+1)^2", u"(1+1)^3", u"0"},
        {u"1", u"0", u"(0)^2", u"(0)^3", u"1"},
        {u"1", u"-1", u"(-1)^2", u"(-1)^3", u"1"},
        {u"1", u"2", u"(2)^2", u"(2)^3", u"3"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerB(caso.puntos);
    // Moves away from the first column, so the later check shows that the command brings the cell
    // back.
    s.StringGrid1.SetCol(2);
    p.OlvidarRegistro();
    f.SistemaAjustePolinomialdeB1Click();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(Datos(s.StringGrid1), caso.sistema);
    const auto m = static_cast<int32_t>(caso.puntos.size());
    EXPECT_EQ(s.NEcuaciones, m);
    EXPECT_EQ(s.NVariables, m);
    // One column per unknown plus the one for b: three points give 3 equations, 3 unknowns and 4
    // columns.
    EXPECT_EQ(s.NColumnas, m + 1);
    EXPECT_EQ(s.MFilas.Text(), EnteroATexto(m));
    EXPECT_EQ(s.MVariables.Text(), EnteroATexto(m));
    EXPECT_EQ(s.MColumnas.Text(), EnteroATexto(m + 1));
    EXPECT_EQ(s.StringGrid1.Cells(m, 0), u" x" + EnteroATexto(m));
    EXPECT_EQ(s.StringGrid1.Cells(m + 1, 0), u" b");
    EXPECT_EQ(s.StringGrid1.Col(), 1);
    EXPECT_EQ(s.StringGrid1.Row(), 1);
    // The editor shows the current cell. Cell (1, 1) is the zeroth power of the first x, so it is
    // "1" in every case.
    EXPECT_EQ(s.Editor.Text(), u"1");
    EXPECT_EQ(f.ComboBox3.Text(), kSistemaAjusteB);
    // Closed so that the visibility check of the next case depends on its own command.
    s.Cerrar();
  }
}

// Reduced in the systems window, the fitting system gives the coefficients
// of the fit, lowest power first, in its " b" column.
TEST_F(AjustesTest, ElSistemaReducidoDaLosCoeficientesDelAjuste) {
  PonerA({{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}});
  f.SistemaAjustePolinomialdeA1Click();
  // The rows (1, 0, 0, 1), (1, 1, 1, 3) and (1, 2, 4, 7) reduce to the identity. Elimination turns
  // the last into (0, 0, 2, 2), so the coefficient of x^2 is 1, and substituting back gives 1 for
  // the others.
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(s.StringGrid1),
            (Filas{{u"1", u"0", u"0", u"1"}, {u"0", u"1", u"0", u"1"}, {u"0", u"0", u"1", u"1"}}));
}

TEST_F(AjustesTest, ElSistemaDeAjusteRechazaSinTocarLaVentanaDeSistemas) {
  struct Caso {
    const char* nombre;
    Filas puntos;
    Texto columnasEdicion;  // the columns edit, changed after the table
    Texto mensaje;
  };
  const Caso casos[] = {
      // The table's columns count, not the edit's.
      {"TresColumnas", {{u"1", u"2", u"3"}}, u"2", u"La matriz debe tener dos columnas"},
      {"UnaColumna", {{u"1"}, {u"2"}}, u"2", u"La matriz debe tener dos columnas"},
      {"Celda", {{u"1", u"2"}, {u"sen(", u"3"}}, u"2", u"Error en dato A[2,1]\ntexto mal formado"},
      {"OncePuntos", Puntos(11), u"2", kMaximoEcuaciones},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA(caso.puntos);
    // Set without running the exit handler, so the edit says 2 while the table keeps its own
    // width. This command goes by the table, unlike the fit, which first applies the edit.
    f.AColumnas.SetText(caso.columnasEdicion);
    f.A.SetCol(1);
    f.A.SetRow(static_cast<int32_t>(caso.puntos.size()));
    p.OlvidarRegistro();
    f.SistemaAjustePolinomialdeA1Click();
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(s.NEcuaciones, 4);
    EXPECT_EQ(s.NColumnas, 5);
    EXPECT_EQ(s.MFilas.Text(), u"4");
    // The window's starting state: 4 equations by 5 columns of "0".
    EXPECT_EQ(Datos(s.StringGrid1), Filas(4, std::vector<Texto>(5, u"0")));
    EXPECT_EQ(s.StringGrid1.Cells(1, 5), u"");
    EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
    // A bad datum makes the command select its cell, so the position check below does not apply to
    // that case.
    if (caso.mensaje.starts_with(u"Error en dato")) continue;
    // The current cell stays where it was.
    EXPECT_EQ(f.A.Row(), static_cast<int32_t>(caso.puntos.size()));
  }
  // Ten points fit.
  PonerA(Puntos(10));
  p.OlvidarRegistro();
  f.SistemaAjustePolinomialdeA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.StringGrid1.RowCount(), 11);
  // Column k holds the power k - 1, so column 10 of the row for x = 10 is the ninth power.
  EXPECT_EQ(s.StringGrid1.Cells(10, 10), u"(10)^9");
}

// --- Least-squares line ---

TEST_F(AjustesTest, LaRectaDeMinimosCuadrados) {
  struct Caso {
    const char* nombre;
    Filas puntos;
    int32_t decimales;
    std::vector<Texto> recta;  // slope, intercept
  };
  // For Sexto, n = 3 and the sums are x 3, y 2, xy 3 and x^2 5. The determinant is 3*5 - 3*3 = 6,
  // the slope (3*3 - 3*2)/6 = 0.5 and the intercept (5*2 - 3*3)/6 = 1/6, shown as 0.167 with three
  // decimals.
  const Caso casos[] = {
      {"Exacta", {{u"0", u"1"}, {u"1", u"3"}, {u"2", u"5"}}, 16, {u"2", u"1"}},
      {"Sexto", {{u"0", u"0"}, {u"1", u"1"}, {u"2", u"1"}}, 16, {u"0.5", u"0.1666666666666667"}},
      {"SextoTresDecimales", {{u"0", u"0"}, {u"1", u"1"}, {u"2", u"1"}}, 3, {u"0.5", u"0.167"}},
      {"DosPuntos", {{u"-1", u"4"}, {u"1", u"0"}}, 16, {u"-2", u"2"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Set before the command, because the decimals decide the texts written to C.
    f.Decimal.SetValue(caso.decimales);
    PonerA(caso.puntos);
    p.OlvidarRegistro();
    f.LneaMnimosCuadradosdeA1Click();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), Columna(caso.recta));
    EXPECT_EQ(f.CFilas.Text(), u"2");
    EXPECT_EQ(f.CColumnas.Text(), u"1");
    EXPECT_EQ(f.C.Cells(0, 2), u" 2");
    EXPECT_EQ(f.ComboBox3.Text(), kMinimosA);
    // Read back from C.
    ASSERT_EQ(f.Resultado.size(), 2u);
    EXPECT_EQ(f.C.Cells(1, 1), f.NumeroTexto(f.Resultado[0][0]));
  }
  PonerB({{u"0", u"1"}, {u"1", u"3"}, {u"2", u"5"}});
  f.LneaMnimosCuadradosdeB1Click();
  EXPECT_EQ(Datos(f.C), Columna({u"2", u"1"}));
  EXPECT_EQ(f.ComboBox3.Text(), kMinimosB);
}

TEST_F(AjustesTest, SinDispersionEnXLaRectaDaErrorEnDatos) {
  // The determinant n*sum(x^2) - sum(x)^2 is zero when all x agree: 1*25 - 25 for the single point
  // and 3*12 - 36 for the three with x = 2.
  const Filas casos[] = {
      {{u"5", u"7"}},
      {{u"2", u"1"}, {u"2", u"3"}, {u"2", u"4"}},
      // d = 1e-18: below the cut of the determinant.
      {{u"0", u"1"}, {u"10^(-9)", u"2"}},
  };
  for (const Filas& puntos : casos) {
    SCOPED_TRACE(AUtf8(puntos[0][0]));
    PonerA(puntos);
    f.C.SetCells(1, 1, u"7");
    p.OlvidarRegistro();
    f.LneaMnimosCuadradosdeA1Click();
    EXPECT_THAT(Errores(), ElementsAre(u"Error en datos"));
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
    // Resultado holds the points.
    EXPECT_EQ(f.Resultado.size(), puntos.size());
    EXPECT_EQ(f.Resultado[0].size(), 2u);
    // The points passed validation, so the box already names the command when the determinant
    // stops it.
    EXPECT_EQ(f.ComboBox3.Text(), kMinimosA);
  }
}

TEST_F(AjustesTest, UnaSumaQueDesbordaNoLlegaAC) {
  // Both x fit in Extended and their sum cancels to 0, but a square is about 8.1*10^9863, far out
  // of range.
  PonerA({{u"9*10^(4931)", u"1"}, {u"-9*10^(4931)", u"2"}});
  f.LneaMnimosCuadradosdeA1Click();
  EXPECT_THAT(Errores(), ElementsAre(kExcede));
  EXPECT_EQ(Datos(f.C), Blanca(4, 3));
}

// "2" typed into the columns edit of a one-column table: the y column the
// line needs is taken into the table, and its empty cells are reported.
TEST_F(AjustesTest, LaRectaNoLeeUnaColumnaQueLaTablaNoTiene) {
  PonerA(Columna({u"1", u"2"}));
  f.AColumnas.SetText(u"2");
  f.LneaMnimosCuadradosdeA1Click();
  // An empty cell counts as malformed text and not as zero. The first one met is row 1, column 2.
  EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[1,2]\ntexto mal formado"));
  EXPECT_EQ(f.A.ColCount(), 3);
}

}  // namespace
}  // namespace tessaru
