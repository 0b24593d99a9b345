// "Discutir(A)" and "Discutir(B)": the rank of a table by its parameter, in
// C and under it; the cells it refuses; the other operations on such cells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Banco.h"
#include "exact/Parametro.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DiscusionMatrizTest = Banco;

// Checks that "Discutir" finds the rank of a table whose cells hold one parameter, and that a
// refused table leaves no discussion behind. The tests fill A or B, run a command by its text and
// look at the places the answer reaches: C with one rank per row, the label under it, the current
// discussion and the steps window. A refusal is judged by its message box and, when one cell is to
// blame, by the cell left selected. Boxes pile up in the fixture's record, so the loops clear it
// before each case.
const Filas kClasica = {{u"1", u"1", u"a"}, {u"1", u"a", u"1"}, {u"a", u"1", u"1"}};

// The general rank comes first, then a row for each value of a that lowers it. With a = 1 the
// three rows of the table are equal, so the rank is 1; with a = -2 they add up to zero and it is
// 2; otherwise the determinant is not zero and it is 3.
TEST_F(DiscusionMatrizTest, DiscutirAEscribeElRangoDeCadaCasoEnCYLoExplicaDebajo) {
  PonerA(kClasica);
  Aplicar(u"Discutir(A)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), (Filas{{u"3"}, {u"2"}, {u"1"}}));
  // Cells takes the column before the row: (1, 0) heads the column of ranks, and (0, 1) to (0, 3)
  // head the cases.
  EXPECT_EQ(f.C.Cells(1, 0), u" rango");
  EXPECT_EQ(f.C.Cells(0, 1), u" general");
  EXPECT_EQ(f.C.Cells(0, 2), u" a = -2");
  EXPECT_EQ(f.C.Cells(0, 3), u" a = 1");
  EXPECT_EQ(f.RotuloC.Text(),
            u"Rango de A seg\u00FAn a: det = -(a-1)^2*(a+2)\nSi a \u2260 1 y a \u2260 -2: rango 3\n"
            u"Si a = -2: rango 2\nSi a = 1: rango 1\nInvertible si a \u2260 1 y a \u2260 -2");
  EXPECT_EQ(Datos(f.A), kClasica);
  ASSERT_NE(f.DiscusionActual(), nullptr);
  // Another command replaces C, and the discussion with it.
  PonerB({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Traspuesta(B)");
  EXPECT_EQ(f.DiscusionActual(), nullptr);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"3"}, {u"2", u"4"}}));
}

// With k = 1 both rows are 1 1 1 and the rank is 1; otherwise the minor of columns 1 and 2, k-1,
// is not zero and the rank is 2. The label gives no determinant, since the table is not square.
TEST_F(DiscusionMatrizTest, DiscutirBDeUnaTablaNoCuadrada) {
  PonerB({{u"1", u"1", u"k"}, {u"1", u"k", u"1"}});
  Aplicar(u"Discutir(B)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), (Filas{{u"2"}, {u"1"}}));
  EXPECT_EQ(f.RotuloC.Text(),
            u"Rango de B seg\u00FAn k: Si k \u2260 1: rango 2\nSi k = 1: rango 1\n"
            u"No es invertible para ning\u00FAn valor de k");
}

// A table that "Discutir(B)" refuses, the box expected and the cell to be selected. The box writes
// row then column, so B[1,2] goes with col 2 and row 1.
struct CeldaMala {
  const char* nombre;
  Filas celdas;
  const char16_t* caja;
  int32_t col;
  int32_t row;
};

// The cell named is the one that breaks the rule: a at [1,1] sets the parameter, so m at [1,2] is
// blamed. The degree 21 is the first one past the limit of 20.
TEST_F(DiscusionMatrizTest, DiscutirNombraLaCeldaQueNoPuedeLeer) {
  const std::vector<CeldaMala> casos = {
      {"dos parametros",
       {{u"a", u"m"}, {u"1", u"1"}},
       u"Error en dato B[1,2]\nusa el par\u00E1metro m y otra celda usa a: un solo "
       u"par\u00E1metro por tabla",
       2,
       1},
      {"en una funcion",
       {{u"a", u"1"}, {u"cos(a)", u"1"}},
       u"Error en dato B[2,1]\nel par\u00E1metro a est\u00E1 dentro de una funci\u00F3n",
       1,
       2},
      {"en un denominador",
       {{u"a", u"1"}, {u"1", u"2/a"}},
       u"Error en dato B[2,2]\nel par\u00E1metro a est\u00E1 en un denominador",
       2,
       2},
      {"grado 21",
       {{u"t^21", u"1"}, {u"1", u"1"}},
       u"Error en dato B[1,1]\ntiene grado mayor que 20",
       1,
       1},
  };
  for (const CeldaMala& c : casos) {
    SCOPED_TRACE(c.nombre);
    p.OlvidarRegistro();
    PonerB(c.celdas);
    Aplicar(u"Discutir(B)");
    EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error, c.caja}));
    EXPECT_EQ(f.B.Col(), c.col);
    EXPECT_EQ(f.B.Row(), c.row);
    // The selection moves to the bad cell, but the texts stay as typed for the user to correct.
    EXPECT_EQ(Datos(f.B), c.celdas);
    EXPECT_EQ(f.DiscusionActual(), nullptr);
    EXPECT_EQ(f.RotuloC.Text(), Texto());
  }
}

// A table of plain numbers is not an error: the box is an information one, and no discussion is
// created.
TEST_F(DiscusionMatrizTest, DiscutirSinParametroLoDice) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Discutir(A)");
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Informacion, kSinParametro}));
  EXPECT_EQ(f.DiscusionActual(), nullptr);
}

// Every other operation meets a parameter cell as a text without a value:
// no result, and the box names the cell and says which command reads it, as
// the systems window does. A text that is no parameter polynomial keeps the
// reason of the evaluator.
TEST_F(DiscusionMatrizTest, LasOtrasOperacionesNombranLaCeldaYQuienLeeElParametro) {
  for (const char16_t* operacion :
       {u"Inversa(A)", u"Determinante(A)", u"Rango(A)", u"Suma(A+A)", u"Producto(AA)"}) {
    SCOPED_TRACE(AUtf8(operacion));
    p.OlvidarRegistro();
    PonerA({{u"1", u"2a+1"}, {u"3", u"4"}});
    Aplicar(operacion);
    EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error,
                                            u"Error en dato A[1,2]\ncontiene el par\u00E1metro a: "
                                            u"solo \u00ABDiscutir(A)\u00BB lee celdas con "
                                            u"par\u00E1metro"}));
    EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2a+1"}, {u"3", u"4"}}));
  }
  p.OlvidarRegistro();
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  // Only B has a parameter here, and the command that the box suggests must follow the table:
  // "Discutir(B)", not "Discutir(A)".
  PonerB({{u"k", u"0"}, {u"0", u"1"}});
  Aplicar(u"Inversa(B)");
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error,
                                          u"Error en dato B[1,1]\ncontiene el par\u00E1metro k: "
                                          u"solo \u00ABDiscutir(B)\u00BB lee celdas con "
                                          u"par\u00E1metro"}));
  for (const char16_t* celda : {u"sen(a)", u"1/a", u"ab"}) {
    SCOPED_TRACE(AUtf8(celda));
    p.OlvidarRegistro();
    PonerA({{u"1", celda}, {u"3", u"4"}});
    Aplicar(u"Inversa(A)");
    EXPECT_THAT(p.Cajas(),
                ElementsAre(Caja{TipoCaja::Error, u"Error en dato A[1,2]\ntexto mal formado"}));
  }
}

TEST_F(DiscusionMatrizTest, PasosDeLaDiscusionListaLaEliminacion) {
  // Opened before any discussion, the window still shows, with no steps and a title that says so.
  f.btnPasosDiscusionClick();
  EXPECT_TRUE(f.PasosDiscusion.Visible());
  EXPECT_TRUE(f.PasosDiscusion.Pasos().empty());
  EXPECT_TRUE(f.PasosDiscusion.Titulo().starts_with(u"A\u00FAn no hay una discusi\u00F3n"));
  PonerA(kClasica);
  Aplicar(u"Discutir(A)");  // the open window follows
  EXPECT_EQ(f.PasosDiscusion.Titulo(), u"Pasos de la discusi\u00F3n seg\u00FAn a");
  EXPECT_EQ(f.PasosDiscusion.Columnas(), (std::vector<Texto>{u" A1", u" A2", u" A3"}));
  const auto& pasos = f.PasosDiscusion.Pasos();
  // Entry 0 comes before the numbered operations, so operation 1 is at index 1 and the three
  // operations make four entries.
  ASSERT_EQ(pasos.size(), 4U);
  EXPECT_EQ(pasos[1].Linea, u"1. F2 \u2190 F2 + (-1)*F1");
  // The last pivot, up to the sign of the row swaps, is the determinant.
  EXPECT_EQ(pasos.back().Celdas[2][2], u"-a^3+3*a-2");
}

TEST_F(DiscusionMatrizTest, DeshacerQuitaLaDiscusionDeC) {
  PonerA(kClasica);
  Orden(u"Discutir(A)");
  const Texto rotulo = f.RotuloC.Text();
  // Without this check an empty label would make the comparison after the undo pass for nothing.
  ASSERT_FALSE(rotulo.empty());
  f.Deshacer1Click();
  EXPECT_EQ(f.RotuloC.Text(), Texto());
  f.Rehacer1Click();
  EXPECT_EQ(f.RotuloC.Text(), rotulo);
  EXPECT_EQ(Datos(f.C), (Filas{{u"3"}, {u"2"}, {u"1"}}));
}

}  // namespace
}  // namespace tessaru
