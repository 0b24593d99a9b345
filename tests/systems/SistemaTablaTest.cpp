// The systems window's table: creation, the size update, labels and editing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Ayudas.h"
#include "controls/Errores.h"

namespace tessaru::prueba {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(SistemaTest, AlCrearseMuestraCuatroEcuacionesDeCuatroVariablesEnCero) {
  EXPECT_EQ(s.Caption(), u"Sistemas de Ecuaciones Lineales");
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(s.NEcuaciones, 4);
  EXPECT_EQ(s.NVariables, 4);
  EXPECT_EQ(s.NColumnas, 5);
  EXPECT_EQ(s.MFilas.Text(), u"4");
  EXPECT_EQ(s.MVariables.Text(), u"4");
  EXPECT_EQ(s.MColumnas.Text(), u"5");
  // The counts leave out the labels: the grid has one heading row and one label column besides the
  // data, so 4 equations and 5 columns make a table of 5 rows by 6 columns.
  EXPECT_EQ(s.StringGrid1.RowCount(), 5);
  EXPECT_EQ(s.StringGrid1.ColCount(), 6);
  EXPECT_EQ(Tabla(), Filas(4, std::vector<Texto>(5, u"0")));
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" x3", u" x4", u" b"));
  // Cells takes the column first and the row second, so column 0 holds the row labels, each with a
  // leading space like the x headings.
  for (int32_t r = 1; r <= 4; ++r) {
    EXPECT_EQ(s.StringGrid1.Cells(0, r), u" " + DesdeAscii(std::to_string(r)));
  }
  EXPECT_EQ(s.Decimal.Value(), 16);
  EXPECT_EQ(s.Decimal.MinValue(), 0);
  EXPECT_EQ(s.Decimal.MaxValue(), 16);
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_EQ(s.AColx, 1);
  EXPECT_EQ(s.ARowy, 1);
  EXPECT_TRUE(s.Salida.Vacia());
  EXPECT_TRUE(s.Entrada.Vacia());
  EXPECT_EQ(s.ComboBox1.Text(), u"^");
  EXPECT_THAT(s.ComboBox1.Items(), ElementsAre(u"(", u")", u"*", u"^", u"cos(", u"e", u"pi",
                                               u"rad(", u"Raiz(", u"sen(", u"π"));
  EXPECT_EQ(bloque.Inicio.Text(), u"1");
  EXPECT_EQ(bloque.Termina.Text(), u"1");
  EXPECT_EQ(determinante.Caption(), u"Información");
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

TEST_F(SistemaTest, FormActivateMuestraLaVentanaSinTocarSuContenido) {
  s.StringGrid1.SetCells(2, 3, u"7");
  s.FormActivate();
  EXPECT_TRUE(s.Visible());
  EXPECT_EQ(s.StringGrid1.Cells(2, 3), u"7");
  s.Cerrar();  // the main window hides it on activation
  EXPECT_FALSE(s.Visible());
  s.FormActivate();
  EXPECT_EQ(s.StringGrid1.Cells(2, 3), u"7");
}

// --- The size update ---

struct CasoTamano {
  // Becomes part of the test's name once its spaces turn into underscores, since GoogleTest takes
  // no spaces there; it must be unique and hold only letters, digits and spaces.
  const char* nombre;
  Texto filas, variables, columnas;           // what the user leaves in the edits
  int32_t ecuaciones, nVariables, nColumnas;  // the counts afterwards
  Texto filasDespues, variablesDespues, columnasDespues;
  // Kept apart from the counts because the two can differ: 11 equations, 3 variables and 4 columns
  // end with nColumnas 4, while the grid keeps its earlier 6 columns instead of 5.
  int32_t rowCount, colCount;  // the table afterwards
  std::vector<Texto> errores;
};
// The instance's name already says which case; this gives the counts it ends with.
void PrintTo(const CasoTamano& caso, std::ostream* os) {
  *os << caso.ecuaciones << " x " << caso.nVariables << " x " << caso.nColumnas;
}

// Each case starts from 4 equations, 4 variables and 5 columns, so a refused count shows as its
// old number coming back. The limits are tried on both sides, 10 against 11 equations and 1000
// against 1001 columns. With 1001 variables and 3 columns the message is about columns, since the
// columns have to rise to the variables, and the blank equations edit goes back to 4 instead of
// becoming 2.
const CasoTamano kCasosTamano[] = {
    {"vacios toman 2 2 y 3", u"", u"", u"", 2, 2, 3, u"2", u"2", u"3", 3, 4, {}},
    {"cero toma 1", u"0", u"0", u"0", 1, 1, 1, u"1", u"1", u"1", 2, 2, {}},
    {"diez ecuaciones se aceptan", u"10", u"3", u"4", 10, 3, 4, u"10", u"3", u"4", 11, 5, {}},
    {"once ecuaciones se rechazan",
     u"11",
     u"3",
     u"4",
     4,
     3,
     4,
     u"4",
     u"3",
     u"4",
     5,
     6,
     {u"El máximo número de ecuaciones es: 10"}},
    {"mas variables que columnas", u"3", u"5", u"3", 3, 5, 5, u"3", u"5", u"5", 4, 6, {}},
    {"mil columnas se aceptan", u"2", u"2", u"1000", 2, 2, 1000, u"2", u"2", u"1000", 3, 1001, {}},
    {"mil y una columnas se rechazan",
     u"2",
     u"2",
     u"1001",
     4,
     4,
     5,
     u"4",
     u"4",
     u"5",
     5,
     6,
     {u"El máximo número de columnas es: 1000"}},
    {"mil y una variables se rechazan",
     u"",
     u"1001",
     u"3",
     4,
     4,
     5,
     u"4",
     u"4",
     u"5",
     5,
     6,
     {u"El máximo número de columnas es: 1000"}},
    // The refused equation count keeps the new columns and variables, and the
    // columns still rise to the variables so that the counts stay consistent.
    {"ecuaciones rechazadas con mas variables",
     u"11",
     u"6",
     u"2",
     4,
     6,
     6,
     u"4",
     u"6",
     u"6",
     5,
     6,
     {u"El máximo número de ecuaciones es: 10"}},
};

class TamanoTest : public SistemaTest, public ::testing::WithParamInterface<CasoTamano> {};

TEST_P(TamanoTest, LaActualizacionDeTamanoSigueSusReglas) {
  const CasoTamano& k = GetParam();
  s.MFilas.SetText(k.filas);
  s.MVariables.SetText(k.variables);
  s.MColumnas.SetText(k.columnas);
  // One handler reads the three edits together, so it runs once, after all the texts are in place;
  // a call between them would apply a half-entered size.
  s.MFilasExit();
  EXPECT_EQ(s.NEcuaciones, k.ecuaciones);
  EXPECT_EQ(s.NVariables, k.nVariables);
  EXPECT_EQ(s.NColumnas, k.nColumnas);
  EXPECT_EQ(s.MFilas.Text(), k.filasDespues);
  EXPECT_EQ(s.MVariables.Text(), k.variablesDespues);
  EXPECT_EQ(s.MColumnas.Text(), k.columnasDespues);
  EXPECT_EQ(s.StringGrid1.RowCount(), k.rowCount);
  EXPECT_EQ(s.StringGrid1.ColCount(), k.colCount);
  EXPECT_EQ(p.Errores(), k.errores);
}

INSTANTIATE_TEST_SUITE_P(Reglas, TamanoTest, ::testing::ValuesIn(kCasosTamano),
                         [](const auto& caso) {
                           std::string n = caso.param.nombre;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST_F(SistemaTest, UnTamanoQueNoEsEnteroNoCambiaNada) {
  // A valid count set beside the bad one: it must not be applied either, so the equations stay at
  // 4, not 3.
  s.MFilas.SetText(u"3");
  s.MColumnas.SetText(u"99999999999");  // digits only, but beyond 32 bits
  // The value exceeds 2147483647, so its conversion throws out of the handler before the counts or
  // the grid have changed.
  EXPECT_THROW(s.MFilasExit(), ErrorConversion);
  EXPECT_EQ(s.NEcuaciones, 4);
  EXPECT_EQ(s.NColumnas, 5);
  EXPECT_EQ(s.StringGrid1.RowCount(), 5);
  EXPECT_EQ(s.StringGrid1.ColCount(), 6);
}

TEST_F(SistemaTest, LaActualizacionCorreAlSalirDeCualquieraDeLasTresEdiciones) {
  for (Edicion* e : {&s.MFilas, &s.MVariables, &s.MColumnas}) {
    SCOPED_TRACE(AUtf8(e->Name()));
    // The edit needs the focus first, because the update runs on losing it; the text is cleared
    // meanwhile, and moving to the editor triggers the exit.
    s.FocoVentana().Enfocar(*e);
    e->SetText(u"");
    s.FocoVentana().Enfocar(s.Editor);
    EXPECT_FALSE(e->Text().empty());
  }
  EXPECT_EQ(s.NEcuaciones, 2);
  EXPECT_EQ(s.NVariables, 2);
  EXPECT_EQ(s.NColumnas, 3);
}

TEST_F(SistemaTest, RotulaVariablesYLadosDerechos) {
  // The first argument is the number of variables and the row gives the columns: 4 columns less 2
  // variables leave two right-hand sides, b and b1.
  Poner(2, {{u"1", u"2", u"3", u"4"}});
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" b", u" b1"));
  Poner(5, {{u"1", u"2", u"3"}});  // all columns are variables: no " b"
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" x3", u" x4", u" x5"));
}

TEST_F(SistemaTest, EncogerYAgrandarDevuelveLosTextosOcultos) {
  s.StringGrid1.SetCells(5, 4, u"pi");
  // One equation of 3 columns makes a grid of 2 rows by 4 columns, which leaves cell (5, 4)
  // outside it.
  Poner(2, {{u"1", u"2", u"3"}});
  EXPECT_EQ(s.StringGrid1.ColCount(), 4);
  // The size grows back through the edits, with no cell set again, so the texts found below were
  // kept while hidden.
  s.MFilas.SetText(u"4");
  s.MVariables.SetText(u"4");
  s.MColumnas.SetText(u"5");
  s.MFilasExit();
  EXPECT_EQ(s.StringGrid1.Cells(5, 4), u"pi");
  EXPECT_EQ(s.StringGrid1.Cells(3, 1), u"3");
}

TEST_F(SistemaTest, LaActualizacionTerminaElAjusteDeDecimales) {
  s.AjusteDecimal = true;
  s.MFilasExit();
  EXPECT_FALSE(s.AjusteDecimal);
}

// --- Editing ---

TEST_F(SistemaTest, SeleccionarUnaCeldaLaLlevaAlEditorYLeDaElFoco) {
  s.StringGrid1.SetCells(3, 2, u"2*x");
  ASSERT_TRUE(s.StringGrid1.UsuarioSelecciona(3, 2));
  EXPECT_EQ(s.AColx, 3);
  EXPECT_EQ(s.ARowy, 2);
  EXPECT_EQ(s.Editor.Text(), u"2*x");
  EXPECT_TRUE(s.FocoVentana().Tiene(s.Editor));
  // Typing in the editor writes the cell as it goes.
  s.Editor.UsuarioTecla(u'5');
  EXPECT_EQ(s.StringGrid1.Cells(3, 2), u"2*x5");
}

TEST_F(SistemaTest, ElEditorSigueASuCeldaYAvanzaConTabYEnter) {
  Poner(2, {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}});
  ASSERT_TRUE(s.StringGrid1.UsuarioSelecciona(1, 1));
  // Its text is not selected, as the window's editor never selects it.
  EXPECT_EQ(s.Editor.Text(), u"2");
  EXPECT_EQ(s.Editor.SelLength(), 0);
  // A reduction writes the cell: the editor shows the new text, and typing
  // goes on from it.
  s.EscalonReducidaClick();
  // The system has one solution, x1 = 1 and x2 = 1, so the reduced matrix has a 1 where cell (1,
  // 1) held 2.
  EXPECT_EQ(s.Editor.Text(), u"1");
  s.StringGrid1.UsuarioEdita(1, 1, u"5");  // in place
  EXPECT_EQ(s.Editor.Text(), u"5");
  s.Editor.UsuarioTecla(u'0');
  EXPECT_EQ(s.StringGrid1.Cells(1, 1), u"50");
  // The arguments are steps in columns and rows: from (1, 1), a step of (1, 0) leads to (2, 1),
  // and (0, 1) then leads to (2, 2).
  s.EditorAvanza(1, 0);  // Tab
  EXPECT_EQ(std::make_pair(s.AColx, s.ARowy), std::make_pair(2, 1));
  EXPECT_EQ(s.Editor.Text(), s.StringGrid1.Cells(2, 1));
  s.EditorAvanza(0, 1);  // Enter
  EXPECT_EQ(std::make_pair(s.StringGrid1.Col(), s.StringGrid1.Row()), std::make_pair(2, 2));
  EXPECT_EQ(s.Editor.Text(), s.StringGrid1.Cells(2, 2));
  EXPECT_TRUE(s.FocoVentana().Tiene(s.Editor));
}

TEST_F(SistemaTest, UnaCeldaFueraDeLosDatosSeTomaComoLaPrimera) {
  // Starts as false so that the true checked below must come from the handler. Column 0 is the
  // labels and row -2 does not exist, yet the selection is accepted and taken as (1, 1).
  bool permitir = false;
  s.StringGrid1SelectCell(0, -2, permitir);
  EXPECT_TRUE(permitir);
  EXPECT_EQ(s.AColx, 1);
  EXPECT_EQ(s.ARowy, 1);
}

TEST_F(SistemaTest, LaListaDeFuncionesPegaEnElEditorYLaCeldaLaSigue) {
  s.StringGrid1.UsuarioSelecciona(2, 1);
  s.Editor.SetText(u"2*");
  const auto& items = s.ComboBox1.Items();
  const auto sen = std::find(items.begin(), items.end(), u"sen(") - items.begin();
  s.ComboBox1.UsuarioElige(static_cast<int32_t>(sen));
  EXPECT_EQ(s.StringGrid1.Cells(2, 1), u"2*sen(");
  EXPECT_EQ(s.Editor.Text(), u"2*sen(");
  EXPECT_EQ(p.Portapapeles(), u"sen(");
  EXPECT_TRUE(s.FocoVentana().Tiene(s.Editor));
}

TEST_F(SistemaTest, DobleClicCopiaLaCeldaActualOElEditor) {
  s.StringGrid1.SetCells(2, 3, u"raiz(2)");
  s.StringGrid1.UsuarioSelecciona(2, 3);
  s.StringGrid1.UsuarioDobleClick();
  EXPECT_EQ(p.Portapapeles(), u"raiz(2)");
  s.Editor.SetText(u"1/3");
  s.Editor.UsuarioDobleClick();
  EXPECT_EQ(p.Portapapeles(), u"1/3");
}

TEST_F(SistemaTest, ClicEnUnaEdicionDeTamanoLaSeleccionaEntera) {
  for (Edicion* e : {&s.MFilas, &s.MVariables, &s.MColumnas}) {
    SCOPED_TRACE(AUtf8(e->Name()));
    e->UsuarioClick();
    EXPECT_TRUE(s.FocoVentana().Tiene(*e));
    EXPECT_EQ(e->SelStart(), 0);
    // A selection from 0 over the full length lets the next key replace the old count.
    EXPECT_EQ(e->SelLength(), static_cast<int32_t>(e->Text().size()));
  }
}

TEST_F(SistemaTest, LasEdicionesDeTamanoSoloAceptanDigitos) {
  s.MFilas.SetText(u"");
  // The letter and the sign are dropped while the digits pass, so a negative size cannot be typed.
  for (char16_t tecla : {u'1', u'a', u'-', u'2'}) s.MFilas.UsuarioTecla(tecla);
  EXPECT_EQ(s.MFilas.Text(), u"12");
}

// A range pasted into the system: it grows to take it (one step), decimal
// commas become points, and beyond 10 equations nothing is pasted.
TEST_F(SistemaTest, PegarUnRangoHaceCrecerElSistema) {
  // A 3 x 3 range pasted at column 4, row 3 reaches column 6 and row 5, so the system goes from 4
  // equations and 5 columns to 5 and 6.
  s.StringGrid1.SetCol(4);
  s.StringGrid1.SetRow(3);
  // Tabs separate cells and line ends separate rows; the final line end adds no fourth row, as the
  // step's name, 3x3, shows.
  s.PegarRango(u"1,5\t2\t3\n4\t5\t6,25\n7\t8\t9\n");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.NEcuaciones, 5);
  EXPECT_EQ(s.NColumnas, 6);
  EXPECT_EQ(s.MColumnas.Text(), u"6");
  EXPECT_EQ(s.StringGrid1.Cells(4, 3), u"1.5");
  EXPECT_EQ(s.StringGrid1.Cells(6, 4), u"6.25");
  EXPECT_EQ(s.StringGrid1.Cells(6, 5), u"9");
  EXPECT_EQ(s.Historia().NombreDeshacer(), u"pegar 3x3 en el sistema");
  s.Historia().Deshacer();
  EXPECT_EQ(s.NEcuaciones, 4);
  EXPECT_EQ(s.NColumnas, 5);
  // From row 1, eleven rows need 11 equations, one more than the limit.
  s.StringGrid1.SetRow(1);
  s.StringGrid1.SetCol(1);
  s.PegarRango(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
  EXPECT_THAT(
      p.Errores(),
      ElementsAre(u"No se peg\u00F3 nada: el rango copiado es de 11 x 1 (filas x columnas) y, "
                  u"pegado desde [1,1], el sistema tendr\u00EDa que ser de 11 x 1. El "
                  u"m\u00E1ximo n\u00FAmero de ecuaciones es: 10"));
  EXPECT_EQ(s.NEcuaciones, 4);
}

}  // namespace
}  // namespace tessaru::prueba
