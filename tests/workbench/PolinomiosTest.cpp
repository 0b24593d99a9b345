// The characteristic polynomial, the roots of a coefficient column, and the
// system (λI - A)X = 0 generated into the systems window.

#include "Banco.h"
#include "controls/Errores.h"
#include "kernels/Caracteristico.h"
#include "workbench/Catalogo.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PolinomiosTest = BancoConSistemas;

// The messages are compared whole, so a change of wording in the program has to be made here too.
const Texto kOrden = u"La matriz debe ser de orden 2x2,3x3,...,10x10";
const Texto kCuadrada = u"La matriz debe ser cuadrada";
const Texto kUnaColumna = u"La matriz debe tener 1 columnas";

// The characteristic polynomial of this table is (1 - λ)^n, so the expected coefficients are
// binomials with alternating signs, easy to check by hand.
Filas Identidad(int32_t n) {
  Filas filas(static_cast<size_t>(n), std::vector<Texto>(static_cast<size_t>(n), u"0"));
  for (size_t i = 0; i < filas.size(); ++i) filas[i][i] = u"1";
  return filas;
}

// Takes the texts by value so that they can be moved into their one-cell rows.
Filas Columna(std::vector<Texto> textos) {
  Filas filas;
  for (auto& t : textos) filas.push_back({std::move(t)});
  return filas;
}

// An n x n table of distinct fractions, whose minors are not exact.
Filas Fracciones(int32_t n) {
  Filas filas;
  for (int32_t i = 0; i < n; ++i) {
    filas.emplace_back();
    for (int32_t j = 0; j < n; ++j) {
      // With i and j from 0, the cell (0, 1) is 1/2+0.3, (1, 0) is 1/2 and (1, 1) is 1/3+0.1*1.
      // The 0.3 above the diagonal breaks the symmetry that 1/(i + j + 1) alone would have. The
      // parentheses are needed because ?: binds looser than +.
      filas.back().push_back(u"1/" + EnteroATexto(i + j + 1) + (i < j ? u"+0.3" : u"") +
                             (i == j ? u"+0.1*" + EnteroATexto(i) : u""));
    }
  }
  return filas;
}

// --- Characteristic polynomial ---

struct CasoPolinomio {
  const char* nombre;
  Filas tabla;
  // One more entry than the order of the table. The first is 1 for an even order and -1 for an odd
  // one, as in det(A - λI).
  std::vector<Texto> coeficientes;  // the column C shows, highest power first
};
void PrintTo(const CasoPolinomio& caso, std::ostream* os) { *os << caso.nombre; }

class Polinomio : public BancoConSistemas, public ::testing::WithParamInterface<CasoPolinomio> {};

TEST_P(Polinomio, EscribeLosCoeficientesEnUnaColumnaDeC) {
  const CasoPolinomio& caso = GetParam();
  // Both tables run in one fixture, so the pass for B finds C as the pass for A left it.
  for (const bool deA : {true, false}) {
    SCOPED_TRACE(deA ? "A" : "B");
    if (deA) {
      PonerA(caso.tabla);
      f.PolinomioCaracteristicodeA1Click();
    } else {
      PonerB(caso.tabla);
      f.PolinomioCaracteristicodeB1Click();
    }
    EXPECT_THAT(p.Cajas(), IsEmpty());
    // The comparison covers the size of C too: a table of order 2 must leave 3 rows and one
    // column, whatever C held before.
    EXPECT_EQ(Datos(f.C), Columna(caso.coeficientes));
    const auto n = static_cast<int32_t>(caso.coeficientes.size());
    EXPECT_EQ(f.CFilas.Text(), EnteroATexto(n));
    EXPECT_EQ(f.CColumnas.Text(), u"1");
    // Row 0 and column 0 hold the headings, so the data start at (1, 1). The blank before a column
    // or row label is part of its text.
    EXPECT_EQ(f.C.Cells(0, 0), u"C");
    EXPECT_EQ(f.C.Cells(1, 0), u" C1");
    EXPECT_EQ(f.C.Cells(0, n), u" " + EnteroATexto(n));
    // C shows the same column after either pass, so the selected entry is what tells the command
    // for A from the one for B.
    EXPECT_EQ(f.ComboBox3.Text(), deA ? kPolinomioA : kPolinomioB);
    EXPECT_EQ(f.D.size(), caso.tabla.size());
  }
}

// DosPorDos has trace 1 + 4 = 5 and determinant 1*4 - 2*3 = -2, which gives λ² - 5λ - 2.
// Expresiones evaluates to the rows 2, 0 and 3, 3, with trace 5 and determinant 6. Identidad5 and
// Identidad6 lie on either side of the change of kernel, and Diez is the largest order the command
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Casos, Polinomio,
    ::testing::Values(
        CasoPolinomio{"DosPorDos", {{u"1", u"2"}, {u"3", u"4"}}, {u"1", u"-5", u"-2"}},
        CasoPolinomio{"Identidad3", Identidad(3), {u"-1", u"3", u"-3", u"1"}},
        CasoPolinomio{"Identidad5", Identidad(5), {u"-1", u"5", u"-10", u"10", u"-5", u"1"}},
        CasoPolinomio{"Identidad6", Identidad(6), {u"1", u"-6", u"15", u"-20", u"15", u"-6", u"1"}},
        CasoPolinomio{"Expresiones", {{u"4/2", u"0"}, {u"Raiz(9)", u"3"}}, {u"1", u"-5", u"6"}},
        CasoPolinomio{
            "Diez",
            Identidad(10),
            {u"1", u"-10", u"45", u"-120", u"210", u"-252", u"210", u"-120", u"45", u"-10", u"1"}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Order 5 goes through the cofactor kernel, order 6 through the pivoting one;
// on these fractions the two differ in the last bits.
TEST_F(PolinomiosTest, ElNucleoCambiaEntreLosOrdenes5Y6) {
  PonerA(Fracciones(5));
  f.PolinomioCaracteristicodeA1Click();
  TMatrices hasta5;
  TMatrices desde6;
  // The kernels are run again on D, the numeric table the command left behind, so that they start
  // from the same values, bit for bit, and an exact comparison makes sense.
  CaracteristicoHasta5(f.D, hasta5, 5);
  CaracteristicoDesde6(f.D, desde6, 5);
  // Asserted because, if both kernels gave the same bits, the next check could not tell which of
  // them the command had used.
  ASSERT_NE(hasta5, desde6);
  EXPECT_EQ(f.Resultado, hasta5);

  // One order higher, the same kind of table must give the other kernel's bits.
  PonerA(Fracciones(6));
  f.PolinomioCaracteristicodeA1Click();
  CaracteristicoDesde6(f.D, desde6, 6);
  EXPECT_EQ(f.Resultado, desde6);
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// Resultado keeps the kernel's values, so more decimals show more digits.
TEST_F(PolinomiosTest, ResultadoGuardaLaPrecisionCompleta) {
  // The trace is 1/3 + 1 = 4/3 and the determinant 1/3, so two of the coefficients have no finite
  // decimal form and show where they are cut.
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  f.Decimal.SetValue(2);
  f.PolinomioCaracteristicodeA1Click();
  EXPECT_EQ(Datos(f.C), Columna({u"1", u"-1.33", u"0.33"}));
  // Changing the decimals alone rewrites C, with no new run of the command. The digits after 1.33
  // can come only from Resultado.
  f.Decimal.SetValue(16);
  EXPECT_EQ(Datos(f.C), Columna({u"1", u"-1.3333333333333333", u"0.3333333333333333"}));
}

TEST_F(PolinomiosTest, ElPolinomioRechazaElOrdenAntesQueLaFormaYLuegoValida) {
  struct Caso {
    const char* nombre;
    Filas tabla;
    Texto mensaje;
  };
  // The 1 x 3 table breaks both rules and must get the message about the order, which fixes which
  // check comes first. The 2 x 3 table has sizes within range and fails only for its shape. The
  // last case passes both checks and stops at a cell.
  const Caso casos[] = {
      {"1x1", {{u"5"}}, kOrden},
      {"1x3", {{u"1", u"2", u"3"}}, kOrden},
      {"11x11", Identidad(11), kOrden},
      {"2x3", {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}}, kCuadrada},
      {"celda", {{u"1", u"2"}, {u"3+", u"4"}}, u"Error en dato A[2,1]\ntexto mal formado"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA(caso.tabla);
    // The current cell is put in the last column, so that the command's move to (1, 1) can be seen
    // where the table has more than one column.
    f.A.SetCol(static_cast<int32_t>(caso.tabla[0].size()));
    // A known entry here and a known text in C below: a refused command must leave both as they
    // are.
    f.ComboBox3.SetText(u"Suma(A+B)");
    f.C.SetCells(1, 1, u"7");
    p.OlvidarRegistro();
    f.PolinomioCaracteristicodeA1Click();
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
    EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
    // The cell (1, 1) became current first; a bad cell after that.
    const bool celda = caso.mensaje.starts_with(u"Error en dato");
    // The bad cell [2,1] is in row 2, column 1, since messages name the row first. The column is
    // therefore 1 in all the cases and only the row differs.
    EXPECT_EQ(f.A.Col(), 1);
    EXPECT_EQ(f.A.Row(), celda ? 2 : 1);
    // A 1 x 1 table's only cell was current already: nothing moved.
    if (caso.tabla.size() > 1 || caso.tabla[0].size() > 1) {
      EXPECT_EQ(f.Editor.Text(), celda ? u"3+" : caso.tabla[0][0]);
    }
  }
}

TEST_F(PolinomiosTest, UnCoeficienteQueDesbordaNoLlegaAC) {
  // For a diagonal table the last coefficient is the product of the two entries and the middle one
  // their sum with its sign changed.
  PonerA({{kEnorme, u"0"}, {u"0", kEnorme}});
  // Planted so that the last check can show that a failed run does not replace the previous
  // result.
  f.Resultado = {{9.0L}};
  f.PolinomioCaracteristicodeA1Click();
  EXPECT_THAT(Errores(), ElementsAre(kExcede));
  // C is a blank 4 x 3 table, not the 3 x 1 column the result would need: not even the leading
  // coefficient, which is 1, may be written.
  EXPECT_EQ(Datos(f.C), Blanca(4, 3));
  EXPECT_EQ(f.Resultado, TMatrices{{9.0L}});
}

// --- Roots ---

struct CasoRaices {
  const char* nombre;
  // Highest power first, the same order in which the characteristic polynomial is written to C.
  std::vector<Texto> coeficientes;
  Filas raices;  // (real, imaginary) per row, in the order found
};
void PrintTo(const CasoRaices& caso, std::ostream* os) { *os << caso.nombre; }

class Raices : public BancoConSistemas, public ::testing::WithParamInterface<CasoRaices> {};

// Roots are compared as text and in the order in which they are found, so a change in the finder's
// starting point or deflation may break these cases even if the roots are right.
TEST_P(Raices, EscribeParteRealEImaginariaEnC) {
  const CasoRaices& caso = GetParam();
  for (const bool deA : {true, false}) {
    SCOPED_TRACE(deA ? "A" : "B");
    if (deA) {
      PonerA(Columna(caso.coeficientes));
      f.RaicesdePolinomioA1Click();
    } else {
      PonerB(Columna(caso.coeficientes));
      f.RaicesdePolinomioB1Click();
    }
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), caso.raices);
    EXPECT_EQ(f.CFilas.Text(), EnteroATexto(static_cast<int64_t>(caso.raices.size())));
    EXPECT_EQ(f.CColumnas.Text(), u"2");
    EXPECT_EQ(f.C.Cells(0, 0), u"C");
    // Here the column headings are names, unlike the numbered ones the polynomial leaves, while
    // the rows keep their numbers.
    EXPECT_EQ(f.C.Cells(1, 0), u"Real");
    EXPECT_EQ(f.C.Cells(2, 0), u"Imag");
    EXPECT_EQ(f.C.Cells(0, 1), u" 1");
    EXPECT_EQ(f.ComboBox3.Text(), deA ? kRaicesA : kRaicesB);
    // Asserted because the next line reads the first row.
    ASSERT_EQ(f.Resultado.size(), caso.raices.size());
    EXPECT_EQ(f.Resultado[0].size(), 2u);
  }
}

// Lineal is 2x - 1 = 0, so x = 0.5. ParComplejo is x² + 2x + 5, with roots -1 ± 2i, and lists the
// positive imaginary part first, while CuboMenosUno lists the negative one first: the pairs are
// not sorted. RaizCero ends in a zero coefficient, and 0 must come out as a root like the others.
INSTANTIATE_TEST_SUITE_P(
    Casos, Raices,
    ::testing::Values(
        CasoRaices{"Lineal", {u"2", u"-1"}, {{u"0.5", u"0"}}},
        CasoRaices{"DosReales", {u"1", u"-3", u"2"}, {{u"2", u"0"}, {u"1", u"0"}}},
        CasoRaices{"ParComplejo", {u"1", u"2", u"5"}, {{u"-1", u"2"}, {u"-1", u"-2"}}},
        CasoRaices{
            "CuboMenosUno",
            {u"1", u"0", u"0", u"-1"},
            {{u"1", u"0"}, {u"-0.5", u"-0.8660254037844386"}, {u"-0.5", u"0.8660254037844386"}}},
        CasoRaices{"RaizCero", {u"1", u"-1", u"0"}, {{u"1", u"0"}, {u"0", u"0"}}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Resultado is read back from C: the decimals dropped stay dropped.
TEST_F(PolinomiosTest, LasRaicesSeLeenDeVueltaDeC) {
  PonerA(Columna({u"1", u"0", u"-2"}));
  // Set before the command, because the roots are rounded when they are written to C: the square
  // root of 2, 1.4142..., is stored as 1.41.
  f.Decimal.SetValue(2);
  f.RaicesdePolinomioA1Click();
  EXPECT_EQ(Datos(f.C), (Filas{{u"1.41", u"0"}, {u"-1.41", u"0"}}));
  f.Decimal.SetValue(16);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1.41", u"0"}, {u"-1.41", u"0"}}));
}

TEST_F(PolinomiosTest, LosFallosDelBuscadorDejanCEnBlancoYLosCoeficientes) {
  struct Caso {
    const char* nombre;
    std::vector<Texto> coeficientes;
    Texto mensaje;
    // What Resultado must hold afterwards, one value per coefficient. Left empty where only the
    // number of rows is checked.
    std::vector<Extended> resultado;
  };
  // A single coefficient means degree 0, which gets the message about the maximum degree. In
  // PrimeroCero the coefficient of the highest power is 0, so the degree would not be the one the
  // column states.
  const Caso casos[] = {
      {"Grado0", {u"4"}, u"El Grado debe ser menor o igual a 20", {4}},
      {"PrimeroCero", {u"0", u"1", u"2"}, u"Error en los Coeficientes", {0, 1, 2}},
      {"Enorme", {u"1", kEnorme, kEnorme}, u"Error en los Coeficientes", {}},
      // (x - 1)^7: near the sevenfold root the values are rounding noise.
      {"SinConvergencia",
       {u"1", u"-7", u"21", u"-35", u"35", u"-21", u"7", u"-1"},
       u"No se ha loclizado raiz en 500 iteraciones",
       {1, -7, 21, -35, 35, -21, 7, -1}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Three rows are the heading and two of data, in agreement with the 2 written to the edit
    // below. The 7 makes the blanking visible.
    f.C.SetRowCount(3);
    f.C.SetCells(1, 1, u"7");
    f.CFilas.SetText(u"2");
    PonerA(Columna(caso.coeficientes));
    p.OlvidarRegistro();
    f.RaicesdePolinomioA1Click();
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    // C blanked at its former size, its edits unchanged.
    EXPECT_EQ(f.C.RowCount(), 3);
    // A blanked cell holds one space, not an empty text.
    EXPECT_EQ(f.C.Cells(1, 1), u" ");
    EXPECT_EQ(f.CFilas.Text(), u"2");
    // These failures come after the column has been accepted, so the entry has already changed. A
    // table refused earlier, for its columns or for a bad cell, leaves the entry alone.
    EXPECT_EQ(f.ComboBox3.Text(), kRaicesA);
    // One row per coefficient: Resultado is left with the input column, not with roots. Asserted
    // because the loop indexes it.
    ASSERT_EQ(f.Resultado.size(), caso.coeficientes.size());
    for (size_t i = 0; i < caso.resultado.size(); ++i) {
      EXPECT_EQ(f.Resultado[i], std::vector<Extended>{caso.resultado[i]});
    }
  }
}

TEST_F(PolinomiosTest, LasRaicesPidenUnaColumnaEnLaEdicionDeColumnas) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  // Away from (1, 1), because the command moves there even when it then refuses the table.
  f.A.SetCol(2);
  f.A.SetRow(2);
  f.C.SetCells(1, 1, u"7");
  f.RaicesdePolinomioA1Click();
  EXPECT_THAT(Errores(), ElementsAre(kUnaColumna));
  // The heading column counts, so 3 means that the table still has its two data columns.
  EXPECT_EQ(f.A.ColCount(), 3);
  EXPECT_EQ(f.C.Cells(1, 1), u"7");
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  EXPECT_EQ(f.A.Col(), 1);
  EXPECT_EQ(f.A.Row(), 1);
}

// "1" typed into the columns edit without leaving it: the command takes it
// and narrows the table; the other column's texts are only hidden.
TEST_F(PolinomiosTest, LasRaicesAplicanLaColumnaEscritaEnLaEdicion) {
  PonerB({{u"1", u"x"}, {u"-3", u"x"}, {u"2", u"x"}});
  // Only the text changes here. The table keeps two columns until the command applies the edit.
  f.BColumnas.SetText(u"1");
  f.RaicesdePolinomioB1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.B.ColCount(), 2);
  // Column 2 now lies beyond ColCount, yet its text can still be read and would show again if the
  // table were widened.
  EXPECT_EQ(f.B.Cells(2, 1), u"x");
  EXPECT_EQ(Datos(f.C), (Filas{{u"2", u"0"}, {u"1", u"0"}}));
}

// A count typed into the rows edit and not yet applied cannot make the root
// finder read rows the table does not have.
TEST_F(PolinomiosTest, ElGradoEsElDeLaTablaAunqueLaEdicionDigaOtro) {
  // One count above the table's three rows and one below. Both must give the roots of x² - 3x + 2,
  // so the degree is the table's rows less one.
  for (const Texto& filas : {Texto(u"9"), Texto(u"2")}) {
    SCOPED_TRACE(AUtf8(filas));
    PonerA(Columna({u"1", u"-3", u"2"}));
    // Written after PonerA, so that the edit and the table disagree when the command runs.
    f.AFilas.SetText(filas);
    p.OlvidarRegistro();
    f.RaicesdePolinomioA1Click();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), (Filas{{u"2", u"0"}, {u"1", u"0"}}));
  }
  // The text of the rows edit is still converted, though its value does not set the degree. This
  // number is beyond 32 bits, so the conversion throws and no box is shown for it.
  f.AFilas.SetText(u"99999999999");
  EXPECT_THROW(f.RaicesdePolinomioA1Click(), ErrorConversion);
}

TEST_F(PolinomiosTest, LasRaicesValidanLaColumna) {
  // An empty cell is an error and is not read as 0: a missing power has to be written as 0.
  PonerA(Columna({u"1", u"", u"2"}));
  f.RaicesdePolinomioA1Click();
  EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[2,1]\ntexto mal formado"));
  EXPECT_EQ(f.A.Row(), 2);
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
}

// The column the characteristic polynomial leaves in C is what the roots
// command reads once assigned to A.
TEST_F(PolinomiosTest, ElPolinomioDeCAsignadoAALeDaSusRaices) {
  // The polynomial is λ² - 5λ + 6, so C holds 1, -5, 6. The assignment also gives A the single
  // column that the roots command demands, and the roots are the diagonal entries.
  PonerA({{u"2", u"0"}, {u"0", u"3"}});
  f.PolinomioCaracteristicodeA1Click();
  Aplicar(u"Asignar(A=C)");
  f.RaicesdePolinomioA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), (Filas{{u"3", u"0"}, {u"2", u"0"}}));
}

// --- The system (λI - A)X = 0 ---

TEST_F(PolinomiosTest, GenerarEscribeElSistemaCaracteristico) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.GenerardetA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_TRUE(s.Visible());
  // Each cell is copied as text between parentheses, so that a sign or a sum inside it stays
  // together after the minus. Diagonal cells get λ in front, and the last column is the zero
  // right-hand side.
  EXPECT_EQ(Datos(s.StringGrid1),
            (Filas{{u"\u03BB-(1)", u"-(2)", u"0"}, {u"-(3)", u"\u03BB-(4)", u"0"}}));
  // For order n there are n equations, n unknowns and n + 1 columns. The counts and the edits that
  // show them are checked separately because both have to change.
  EXPECT_EQ(s.NEcuaciones, 2);
  EXPECT_EQ(s.NVariables, 2);
  EXPECT_EQ(s.NColumnas, 3);
  EXPECT_EQ(s.MFilas.Text(), u"2");
  EXPECT_EQ(s.MVariables.Text(), u"2");
  EXPECT_EQ(s.MColumnas.Text(), u"3");
  EXPECT_EQ(s.StringGrid1.Cells(0, 0), u"Ecuaci\u00F3n");
  EXPECT_EQ(s.StringGrid1.Cells(1, 0), u" x1");
  EXPECT_EQ(s.StringGrid1.Cells(2, 0), u" x2");
  EXPECT_EQ(s.StringGrid1.Cells(3, 0), u" b");
  EXPECT_FALSE(s.AjusteDecimal);
  // Column 1, then row 2; each move loads the cell into the data editor.
  EXPECT_EQ(s.StringGrid1.Col(), 1);
  EXPECT_EQ(s.StringGrid1.Row(), 2);
  EXPECT_EQ(s.Editor.Text(), u"-(3)");
  EXPECT_EQ(f.ComboBox3.Text(), kGenerarA);
  // The source table is only read: its texts must be the same afterwards.
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}, {u"3", u"4"}}));
}

TEST_F(PolinomiosTest, GenerarDeBCopiaLosTextosTalCual) {
  PonerB({{u"a", u"2*pi", u"0"}, {u"1", u"Raiz(2)", u" 3"}, {u"", u"e", u"-1"}});
  f.GenerarelsistemadetBI01Click();
  // Cells are checked before they are copied. Only the first bad one is reported, although the
  // empty cell in row 3 would fail as well.
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error,
                                          u"Error en dato B[1,1]\ncontiene el par\u00E1metro a: "
                                          u"solo \u00ABDiscutir(B)\u00BB lee celdas con "
                                          u"par\u00E1metro"}));
  // SetCells takes the column first: this replaces the parameter in [1,1], and the next line fills
  // the empty cell [3,1].
  f.B.SetCells(1, 1, u"5");
  f.B.SetCells(1, 3, u"7");
  p.OlvidarRegistro();
  f.GenerarelsistemadetBI01Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  // Nothing is evaluated or trimmed: 2*pi stays an expression and the blank before 3 is kept
  // inside its parentheses. For -1 the parentheses give λ-(-1).
  EXPECT_EQ(Datos(s.StringGrid1), (Filas{{u"\u03BB-(5)", u"-(2*pi)", u"-(0)", u"0"},
                                         {u"-(1)", u"\u03BB-(Raiz(2))", u"-( 3)", u"0"},
                                         {u"-(7)", u"-(e)", u"\u03BB-(-1)", u"0"}}));
  EXPECT_EQ(f.ComboBox3.Text(), kGenerarB);
}

TEST_F(PolinomiosTest, GenerarDeUnaTablaDeUnaCelda) {
  PonerA({{u"a"}});
  f.A.SetCells(1, 1, u"7");
  f.GenerardetA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  // Order 1 is accepted here, while the polynomial command refuses it.
  EXPECT_EQ(Datos(s.StringGrid1), (Filas{{u"\u03BB-(7)", u"0"}}));
  EXPECT_EQ(s.NEcuaciones, 1);
  EXPECT_EQ(s.NVariables, 1);
  EXPECT_EQ(s.NColumnas, 2);
  EXPECT_EQ(s.StringGrid1.Row(), 1);
}

// The moves are made at the table's former size: a systems table of one
// row has no row 2 to move to.
TEST_F(PolinomiosTest, UnaFilaQueLaTablaDeSistemasNoTieneSeSalta) {
  // The exit handler applies the count, which leaves the systems table with one data row before
  // the generation.
  s.MFilas.SetText(u"1");
  s.MFilasExit();
  // Away from column 1, so that the move back to it can be seen.
  s.StringGrid1.SetCol(3);
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.GenerardetA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.StringGrid1.Col(), 1);
  // The table has two equations in the end, but the move to row 2 was skipped, so row 1 stays
  // current.
  EXPECT_EQ(s.StringGrid1.Row(), 1);
  // The editor shows the text just generated, not what the cell held before.
  EXPECT_EQ(s.Editor.Text(), u"\u03BB-(1)");
  EXPECT_EQ(s.NEcuaciones, 2);
}

// The checks come before the first write: sizes, edits, cells and visibility must be those the
// systems window starts with. The cases share one window, so a change made by one would also show
// in the next.
TEST_F(PolinomiosTest, GenerarRechazaSinTocarLaVentanaDeSistemas) {
  struct Caso {
    const char* nombre;
    Filas tabla;
    Texto mensaje;
  };
  const Caso casos[] = {
      {"2x3", {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}}, kCuadrada},
      {"celda", {{u"1", u"2"}, {u"3", u"4)"}}, u"Error en dato A[2,2]\ntexto mal formado"},
      // Order 11 fits the main tables but not the systems window.
      {"11x11", Identidad(11), kMaximoEcuaciones},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA(caso.tabla);
    p.OlvidarRegistro();
    f.GenerardetA1Click();
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(s.NEcuaciones, 4);
    EXPECT_EQ(s.NVariables, 4);
    EXPECT_EQ(s.NColumnas, 5);
    EXPECT_EQ(s.MFilas.Text(), u"4");
    EXPECT_EQ(s.MColumnas.Text(), u"5");
    // Four equations by five columns of 0 are the contents the window starts with.
    EXPECT_EQ(Datos(s.StringGrid1), Filas(4, std::vector<Texto>(5, u"0")));
    EXPECT_EQ(s.StringGrid1.Cells(1, 5), u"");  // nothing written beyond it
    EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  }
  // A table of order 10 fits.
  PonerA(Identidad(10));
  p.OlvidarRegistro();
  f.GenerardetA1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  // Order 10 needs ten rows and the heading row. The next line looks at the last diagonal cell, to
  // see that the copy reached the end.
  EXPECT_EQ(s.StringGrid1.RowCount(), 11);
  EXPECT_EQ(s.StringGrid1.Cells(10, 10), u"\u03BB-(1)");
}

// Generation does not move A's current cell.
TEST_F(PolinomiosTest, GenerarNoMueveLaCeldaDeLaTabla) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  // Set away from (1, 1) so that a move would show. The polynomial command does move it there.
  f.A.SetCol(2);
  f.A.SetRow(2);
  f.GenerardetA1Click();
  EXPECT_EQ(f.A.Col(), 2);
  EXPECT_EQ(f.A.Row(), 2);
}

// λ is no name the evaluator knows: the systems window reports the first
// cell until λ is replaced by a number.
TEST_F(PolinomiosTest, ElSistemaGeneradoNoSeEvaluaHastaSustituirLambda) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.GenerardetA1Click();
  // Clears the record so that the single error counted below comes from the systems window.
  p.OlvidarRegistro();
  s.MatrizEscalonadaClick();
  ASSERT_EQ(Errores().size(), 1u);
  // The cell holds λ-(1). The message names no table, and the other diagonal cell, which has λ
  // too, gets no box of its own.
  EXPECT_EQ(Errores()[0], u"Error en dato [1,1]\ntexto mal formado");
}

// Without a systems window the main window alone works; generating then
// does nothing at all.
TEST(PolinomiosSinSistemas, GenerarSinVentanaDeSistemasNoHaceNada) {
  // A plain TEST, because the fixture used above brings a systems window. The platform is declared
  // first so that it outlives the form, which is built on it.
  PlataformaFalsa p;
  TMatricialForm f(p);
  f.A.SetCells(1, 1, u"1");
  // All four commands that write to the systems window go through the same checks: no box, not
  // even an error, and no change of the selected entry.
  for (auto orden :
       {&TMatricialForm::GenerardetA1Click, &TMatricialForm::GenerarelsistemadetBI01Click,
        &TMatricialForm::SistemaAjustePolinomialdeA1Click,
        &TMatricialForm::SistemaAjustePolinomialdeB1Click}) {
    (f.*orden)();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  }
  // The return value tells the caller that no system was generated.
  EXPECT_FALSE(f.SistemaCaracteristico(f.A));
}

}  // namespace
}  // namespace tessaru
