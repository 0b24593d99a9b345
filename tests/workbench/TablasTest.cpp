// The main window's tables: start-up, sizes, validation, the data editor,
// the function list, the rules that blank C, and the decimals.

#include <limits>

#include "Banco.h"
#include "systems/VentanasSistemas.h"
#include "workbench/Registro.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TablasTest = Banco;

// Row 0 and column 0 hold the labels, so 4 by 3 data cells give RowCount 5 and ColCount 4. Cells
// takes the column first: Cells(3, 0) is the label of the third column and Cells(0, 4) that of the
// fourth row.
TEST_F(TablasTest, ArrancaConTresTablasDeCuatroPorTresRotuladas) {
  struct Caso {
    TablaCeldas* T;
    Texto nombre;
  };
  for (const Caso& caso : {Caso{&f.A, u"A"}, Caso{&f.B, u"B"}, Caso{&f.C, u"C"}}) {
    SCOPED_TRACE(AUtf8(caso.nombre));
    const TablaCeldas& T = *caso.T;
    EXPECT_EQ(T.RowCount(), 5);
    EXPECT_EQ(T.ColCount(), 4);
    EXPECT_EQ(T.Cells(0, 0), caso.nombre);
    EXPECT_EQ(T.Cells(1, 0), u" " + caso.nombre + u"1");
    EXPECT_EQ(T.Cells(3, 0), u" " + caso.nombre + u"3");
    EXPECT_EQ(T.Cells(0, 1), u" 1");
    EXPECT_EQ(T.Cells(0, 4), u" 4");
    EXPECT_EQ(Datos(T), Filas(4, std::vector<Texto>(3, u"")));
  }
  EXPECT_EQ(f.CFilas.Text(), u"4");
  EXPECT_EQ(f.CColumnas.Text(), u"3");
  EXPECT_EQ(f.AFilas.Text(), u"4");
  EXPECT_EQ(f.BColumnas.Text(), u"3");
  EXPECT_TRUE(f.CFilas.ReadOnly());
  EXPECT_TRUE(f.CColumnas.ReadOnly());
  EXPECT_FALSE(f.AFilas.ReadOnly());
  EXPECT_FALSE(f.C.EdicionEnSitio());
  EXPECT_TRUE(f.A.EdicionEnSitio());
  EXPECT_EQ(f.btnNumt.Text(), u"1");
  EXPECT_EQ(f.Decimal.Value(), 16);
  EXPECT_EQ(f.Exponente.Value(), 0);
  // Seleccion tells where typed text goes: 0 nowhere, 1 a cell of A, 2 a cell of B, 3 the edit of
  // t. AColx and ARowy hold the column and row of the bound cell.
  EXPECT_EQ(f.Seleccion, 0);
  EXPECT_EQ(f.AColx, 1);
  EXPECT_EQ(f.ARowy, 1);
  // The result block starts at 3 by 3 although C shows four rows. A change of decimals before any
  // command therefore writes zeros in three rows only.
  EXPECT_EQ(f.Resultado, TMatrices(3, std::vector<Extended>(3, 0.0L)));
  EXPECT_EQ(f.D, TMatrices(3, std::vector<Extended>(3, 0.0L)));
  EXPECT_TRUE(f.Salida.Vacia());
  EXPECT_TRUE(f.Entrada.Vacia());
  EXPECT_EQ(f.Caption(), u"Tessaru B\u00E1sica");
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

TEST_F(TablasTest, ArrancaConLasListasDeOperacionesYFunciones) {
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  // The loop below only proves that the operations marked enCaja are in the box; the exact count
  // also catches an entry too many, so it changes whenever the list does.
  ASSERT_EQ(f.ComboBox3.Count(), 71);
  EXPECT_EQ(f.ComboBox3.Items().front(), u"Abre(Un Archivo)");
  EXPECT_EQ(f.ComboBox3.Items().back(), u"Vectorial(AxB)");
  for (const Operacion& op : Operaciones()) {
    if (!op.enCaja) continue;
    EXPECT_NE(std::find(f.ComboBox3.Items().begin(), f.ComboBox3.Items().end(), Texto(op.texto)),
              f.ComboBox3.Items().end());
  }
  EXPECT_EQ(f.ComboBox2.Text(), u"^");
  EXPECT_EQ(f.ComboBox2.Count(), 11);
}

// Builds its own form instead of using the fixture's, because the separator must already hold a
// comma when the constructor runs: the constructor keeps that comma in SeparadorDecimal and leaves
// a point in its place.
TEST(SeparadorDecimal, SeGuardaAlArrancarSeFuerzaElPuntoYSeRestaura) {
  PlataformaFalsa p;
  SeparadorEnMemoria separador(u',');
  TMatricialForm f(p, &separador);
  EXPECT_EQ(f.SeparadorDecimal, u',');
  EXPECT_EQ(separador.Leer(), u'.');
  f.RestaurarSeparadorDecimal();
  EXPECT_EQ(separador.Leer(), u',');
}

// --- Sizes ---

struct CasoTamano {
  // Also the suffix of the test's name, so it must be unique and made of letters and digits only.
  const char* nombre;
  bool deA;       // A's edits (else B's)
  bool columnas;  // the columns edit (else the rows edit)
  Texto escrito;  // typed into the edit before the focus leaves it
  int32_t filas;  // data rows afterwards
  int32_t cols;   // data columns afterwards
  Texto mensaje;  // the error box, or empty
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages; without it the struct would appear as a dump of bytes.
void PrintTo(const CasoTamano& caso, std::ostream* os) { *os << caso.nombre; }

class Tamanos : public Banco, public ::testing::WithParamInterface<CasoTamano> {};

TEST_P(Tamanos, AlSalirDeLaEdicion) {
  const CasoTamano& caso = GetParam();
  TablaCeldas& T = caso.deA ? f.A : f.B;
  // Both edits are kept, not just the one typed into, because after the exit each must show the
  // size that the table really has.
  Edicion& filas = caso.deA ? f.AFilas : f.BFilas;
  Edicion& columnas = caso.deA ? f.AColumnas : f.BColumnas;
  Edicion& editada = caso.columnas ? columnas : filas;
  // Typed as the user does, then the focus moves on: the exit handler runs.
  f.FocoVentana().Enfocar(editada);
  editada.UsuarioEdita(caso.escrito, static_cast<int32_t>(caso.escrito.size()));
  f.FocoVentana().Enfocar(f.Editor);

  EXPECT_EQ(T.RowCount() - 1, caso.filas);
  EXPECT_EQ(T.ColCount() - 1, caso.cols);
  // A refused number does not stay in the edit: after typing 12 over 4 rows, the edit reads 4
  // again.
  EXPECT_EQ(filas.Text(), EnteroATexto(caso.filas));
  EXPECT_EQ(columnas.Text(), EnteroATexto(caso.cols));
  if (caso.mensaje.empty()) {
    EXPECT_THAT(p.Cajas(), IsEmpty());
  } else {
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
  }
  // The headers follow the size; C is never touched.
  EXPECT_EQ(T.Cells(caso.cols, 0), u" " + T.Name() + EnteroATexto(caso.cols));
  EXPECT_EQ(f.C.RowCount(), 5);
  EXPECT_EQ(f.CFilas.Text(), u"4");
}

// The two texts differ only in the case of the X and are compared exactly, so each table needs its
// own.
const Texto kMaximoA = u"El tama\u00F1o m\u00E1ximo Permitido es: 11X11";
const Texto kMaximoB = u"El tama\u00F1o m\u00E1ximo Permitido es: 11x11";
// Expected for text that does not convert to a 32-bit integer, such as 4a or 99999999999. 0 and -2
// do convert, so they bring the old size back with no box.
const Texto kEnteros = u"El n\u00FAmero de filas y columnas deben ser enteros positivos";

// The limit is 11, so 11 and 12 test both of its sides. 2147483647 still converts to 32 bits and
// so must be stopped by the limit; adding the label row to it would overflow. An emptied rows edit
// is no error and means 2.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Tamanos,
    ::testing::Values(
        CasoTamano{"OnceFilasSeAceptan", true, false, u"11", 11, 3, u""},
        CasoTamano{"OnceColumnasSeAceptan", false, true, u"11", 4, 11, u""},
        CasoTamano{"DoceFilasDeAConXMayuscula", true, false, u"12", 4, 3, kMaximoA},
        CasoTamano{"DoceColumnasDeBConXMinuscula", false, true, u"12", 4, 3, kMaximoB},
        CasoTamano{"DoceColumnasDeA", true, true, u"12", 4, 3, kMaximoA},
        CasoTamano{"FilasVaciasSonDos", true, false, u"", 2, 3, u""},
        CasoTamano{"CeroFilasDevuelveElTamanoSinMensaje", false, false, u"0", 4, 3, u""},
        CasoTamano{"ColumnasNegativasDevuelvenElTamano", true, true, u"-2", 4, 3, u""},
        CasoTamano{"TextoNoEnteroDaMensaje", true, false, u"4a", 4, 3, kEnteros},
        CasoTamano{"EnteroFueraDeTreintaYDosBits", false, true, u"99999999999", 4, 3, kEnteros},
        CasoTamano{"EnteroEnormeNoAgrandaLaTabla", true, false, u"2147483647", 4, 3, kMaximoA},
        CasoTamano{"UnaFilaYUnaColumna", true, false, u"1", 1, 3, u""}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

TEST_F(TablasTest, ColumnasVaciasSonTres) {
  PonerA(Filas(2, std::vector<Texto>(5, u"1")));
  f.AColumnas.SetText(u"");
  // The handler named after the rows reads both edits, so it also applies the emptied columns
  // edit: the five columns become three, which is ColCount 4 with the label column.
  f.AFilasExit();
  EXPECT_EQ(f.A.ColCount(), 4);
  EXPECT_EQ(f.AColumnas.Text(), u"3");
}

TEST_F(TablasTest, EncogerYCrecerMuestraOtraVezLosTextosOcultos) {
  PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}, {u"a", u"b", u"c"}});
  // Shrinking to 2 by 2 only hides the third column and the last two rows. Datos reads the visible
  // size, so it sees four texts here and must see all twelve again once the table has grown back.
  f.AFilas.SetText(u"2");
  f.AColumnas.SetText(u"2");
  f.AFilasExit();
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}, {u"4", u"5"}}));
  f.AFilas.SetText(u"4");
  f.AColumnas.SetText(u"3");
  f.AFilasExit();
  EXPECT_EQ(
      Datos(f.A),
      (Filas{{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}, {u"a", u"b", u"c"}}));
}

TEST_F(TablasTest, PulsarEnUnaEdicionDeTamanoSeleccionaSuTextoYLeDaElFoco) {
  f.BColumnas.UsuarioClick();
  EXPECT_EQ(f.BColumnas.SelStart(), 0);
  // The edit holds the single character 3, so a length of 1 is the whole text.
  EXPECT_EQ(f.BColumnas.SelLength(), 1);
  EXPECT_TRUE(f.FocoVentana().Tiene(f.BColumnas));
}

// --- Validation and the data editor ---

TEST_F(TablasTest, ValidarSeDetieneEnLaPrimeraCeldaMalaYLaHaceActual) {
  // The box's first line names the cell; the second gives the reason.
  const std::pair<Texto, Texto> casos[] = {
      {u"3+", u"texto mal formado"},
      {u" ", u"texto mal formado"},
      {u"", u"texto mal formado"},
      {u"1/0", u"divisi\u00F3n por cero"},
      {u"raiz(-1)", u"funci\u00F3n o potencia sin valor real"},
  };
  for (const auto& [malo, motivo] : casos) {
    SCOPED_TRACE(AUtf8(malo));
    PonerA({{u"1", u"2", u"3"}, {u"4", u"5", malo}, {u"x", u"7", u"8"}});
    // Starts away from the bad cell, so that the checks on Col, Row and the editor prove that
    // validation moved there.
    f.A.UsuarioSelecciona(1, 1);
    p.OlvidarRegistro();
    f.ValidarTabla(f.A);
    EXPECT_TRUE(f.ErrorD);
    // The box gives the row before the column, [2,3], while Col and AColx hold 3 and Row and ARowy
    // hold 2. Only one box is expected, although the x of the third row is still to come.
    EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[2,3]\n" + motivo));
    EXPECT_EQ(f.A.Col(), 3);
    EXPECT_EQ(f.A.Row(), 2);
    EXPECT_EQ(f.Editor.Text(), malo);
    EXPECT_EQ(f.Seleccion, 1);
    EXPECT_EQ(f.AColx, 3);
    EXPECT_EQ(f.ARowy, 2);
    EXPECT_TRUE(f.FocoVentana().Tiene(f.Editor));
  }
}

TEST_F(TablasTest, ElEditorSeleccionaLaCeldaElegidaYLaSigue) {
  PonerA({{u"2", u"5"}, {u"8", u"13"}});
  f.A.UsuarioSelecciona(2, 1);
  // The whole text selected, so that typing replaces it.
  EXPECT_EQ(f.Editor.Text(), u"5");
  EXPECT_EQ(f.Editor.SelStart(), 0);
  EXPECT_EQ(f.Editor.SelLength(), 1);
  // The selected 5 is replaced, not extended, and the cell receives the text at once, with no need
  // to leave the editor.
  f.Editor.UsuarioTecla(u'7');
  EXPECT_EQ(f.A.Cells(2, 1), u"7");

  // Whatever writes the cell afterwards, the editor shows it.
  f.A.UsuarioEdita(2, 1, u"4+x");  // in place
  EXPECT_EQ(f.Editor.Text(), u"4+x");
  f.A.SetCells(1, 1, u"99");  // another cell: the editor keeps its own
  EXPECT_EQ(f.Editor.Text(), u"4+x");
  f.ComboBox3.SetText(u"Cero(A)");
  f.btnAplicarClick();  // a command
  EXPECT_EQ(f.Editor.Text(), u"0");
  // Typing in the editor then writes on from the present text.
  f.Editor.UsuarioTecla(u'1');
  // The result is 01, not 1: after the command rewrote the cell, the editor's new text is not
  // selected and the caret stands after it.
  EXPECT_EQ(f.A.Cells(2, 1), u"01");
  // B's cells are not the editor's.
  f.B.SetCells(2, 1, u"b");
  EXPECT_EQ(f.Editor.Text(), u"01");
}

TEST_F(TablasTest, TabYEnterEnElEditorLlevanALaCeldaSiguiente) {
  PonerB({{u"1", u"2"}, {u"3", u"4"}});
  f.B.UsuarioSelecciona(1, 1);
  f.Editor.UsuarioTecla(u'9');
  // The arguments are the steps in column and in row. From column 1, row 1 the calls go to (2, 1),
  // then (2, 2), then back to (1, 2), and each one loads the cell it reaches into the editor.
  f.EditorAvanza(1, 0);  // Tab
  EXPECT_EQ(f.B.Cells(1, 1), u"9");
  EXPECT_EQ(std::make_pair(f.B.Col(), f.B.Row()), std::make_pair(2, 1));
  EXPECT_EQ(f.Editor.Text(), u"2");
  EXPECT_EQ(f.Editor.SelLength(), 1);
  EXPECT_EQ(f.Seleccion, 2);
  EXPECT_EQ(std::make_pair(f.AColx, f.ARowy), std::make_pair(2, 1));
  f.EditorAvanza(0, 1);  // Enter
  EXPECT_EQ(std::make_pair(f.B.Col(), f.B.Row()), std::make_pair(2, 2));
  EXPECT_EQ(f.Editor.Text(), u"4");
  f.EditorAvanza(-1, 0);  // Shift+Tab
  EXPECT_EQ(f.Editor.Text(), u"3");
  EXPECT_TRUE(f.FocoVentana().Tiene(f.Editor));
  // An editor that writes no table moves nothing.
  f.Seleccion = 0;
  f.EditorAvanza(1, 0);
  EXPECT_EQ(std::make_pair(f.B.Col(), f.B.Row()), std::make_pair(1, 2));
}

TEST_F(TablasTest, ValidarUnaTablaSanaDejaErrorDEnFalso) {
  PonerB({{u"2*pi", u"sen(1)"}, {u"1/3", u"-2^2"}});
  // Set beforehand to show that ValidarTabla itself clears the flag; a caller need not reset it
  // between validations.
  f.ErrorD = true;
  f.ValidarTabla(f.B);
  EXPECT_FALSE(f.ErrorD);
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

TEST_F(TablasTest, SeleccionarUnaCeldaLaLigaAlEditorDeDatos) {
  PonerB({{u"1", u"7"}, {u"3", u"4"}});
  f.FocoVentana().Enfocar(f.B);
  f.B.UsuarioSelecciona(2, 1);
  EXPECT_EQ(f.Editor.Text(), u"7");
  EXPECT_EQ(f.Seleccion, 2);
  EXPECT_EQ(f.AColx, 2);
  EXPECT_EQ(f.ARowy, 1);
  EXPECT_TRUE(f.FocoVentana().Tiene(f.Editor));

  // What is typed into the editor goes to the cell, without blanking C.
  f.C.SetCells(1, 1, u"9");
  f.Editor.UsuarioEdita(u"7+1", 3);
  EXPECT_EQ(f.B.Cells(2, 1), u"7+1");
  EXPECT_EQ(f.C.Cells(1, 1), u"9");

  // Leaving the table unbinds the editor.
  f.FocoVentana().Enfocar(f.B);
  // Selecting the cell had moved the focus to the editor, so it was first put back on B to make
  // this a true exit from the table. Moving on to the editor keeps the binding, as the selection
  // above shows; moving to another control drops it.
  f.FocoVentana().Enfocar(f.btnNumt);
  EXPECT_EQ(f.Seleccion, 0);
  f.Editor.UsuarioEdita(u"5", 1);
  EXPECT_EQ(f.B.Cells(2, 1), u"7+1");
}

TEST_F(TablasTest, LaListaDeFuncionesPegaEnElEditorYDejaLaEntradaEnElPortapapeles) {
  PonerB({{u"1", u"2"}});
  f.B.UsuarioSelecciona(2, 1);
  f.Editor.UsuarioEdita(u"2*", 2);
  const auto& items = f.ComboBox2.Items();
  const auto sen = std::find(items.begin(), items.end(), Texto(u"sen("));
  // Must stop the test here: the index passed below is the distance from the start of the list,
  // which for a missing entry would point past its last item.
  ASSERT_NE(sen, items.end());
  f.ComboBox2.UsuarioElige(static_cast<int32_t>(sen - items.begin()));
  // The entry is added to the 2* already in the editor and reaches the cell like typed text, while
  // the clipboard gets the entry alone.
  EXPECT_EQ(f.B.Cells(2, 1), u"2*sen(");
  EXPECT_EQ(f.Editor.Text(), u"2*sen(");
  EXPECT_EQ(p.Portapapeles(), u"sen(");
  EXPECT_TRUE(f.FocoVentana().Tiene(f.Editor));
}

TEST_F(TablasTest, LaListaDeFuncionesPegaEnTSiEsElDestino) {
  f.btnNumt.UsuarioClick();
  EXPECT_EQ(f.Seleccion, 3);
  // With its text selected, the initial 1 is replaced by the pasted entry; otherwise the two would
  // be joined.
  f.btnNumt.SelectAll();
  const auto& items = f.ComboBox2.Items();
  f.ComboBox2.UsuarioElige(
      static_cast<int32_t>(std::find(items.begin(), items.end(), Texto(u"pi")) - items.begin()));
  EXPECT_EQ(f.btnNumt.Text(), u"pi");
  EXPECT_TRUE(f.FocoVentana().Tiene(f.btnNumt));
}

TEST_F(TablasTest, SinDestinoLaListaDeFuncionesSoloLlenaElPortapapeles) {
  const auto& items = f.ComboBox2.Items();
  f.ComboBox2.UsuarioElige(
      static_cast<int32_t>(std::find(items.begin(), items.end(), Texto(u"cos(")) - items.begin()));
  EXPECT_EQ(p.Portapapeles(), u"cos(");
  EXPECT_EQ(f.Editor.Text(), u"");
  EXPECT_EQ(f.btnNumt.Text(), u"1");
}

TEST_F(TablasTest, DobleClicCopiaLaCeldaActualOElEditor) {
  PonerA({{u"1", u"2+x"}});
  f.A.UsuarioSelecciona(2, 1);
  f.A.UsuarioDobleClick();
  EXPECT_EQ(p.Portapapeles(), u"2+x");
  f.C.SetCells(1, 1, u"42");
  f.C.UsuarioDobleClick();
  EXPECT_EQ(p.Portapapeles(), u"42");
  f.Editor.SetText(u"todo el texto");
  f.Editor.UsuarioDobleClick();
  EXPECT_EQ(p.Portapapeles(), u"todo el texto");
}

// --- Blanking C ---

struct CasoEdicion {
  Texto operacion;
  bool enA;  // the edit is made in A (else in B)
  bool borraC;
};

TEST_F(TablasTest, UnaEdicionEnSitioBorraCSiLosOperandosNombranLaTabla) {
  // The table's letter counts only as an operand inside the parentheses. The A of Archivo is part
  // of a word, and the polynomial's A stands outside any parentheses, so neither blanks C.
  // Asignar(B=C) blanks it for an edit in B, even though B is the side assigned to.
  const CasoEdicion casos[] = {
      {u"Suma(A+B)", true, true},
      {u"Suma(A+B)", false, true},
      {u"Asignar(A=C)", false, false},
      {u"Asignar(B=C)", false, true},
      {u"Asignar(B=C)", true, false},
      {u"Abre(Un Archivo)", true, false},
      {u"Inversa(A)", true, true},
      {u"Potencia(B^k)", false, true},
      {u"Polinomio Caracter\u00EDstico de A", true, false},
  };
  for (const CasoEdicion& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion) + (caso.enA ? " en A" : " en B"));
    f.C.SetCells(1, 1, u"5");
    f.ComboBox3.SetText(caso.operacion);
    (caso.enA ? f.A : f.B).UsuarioEdita(1, 1, u"2");
    // A blanked cell holds one space, not an empty text.
    EXPECT_EQ(f.C.Cells(1, 1), caso.borraC ? u" " : u"5");
  }
}

TEST_F(TablasTest, UnaTeclaBorraCSoloConLosTextosDeMenuQueLeenLasTablas) {
  // The key is always typed in B, yet texts that name A blank C too, so here the operation's text
  // decides and not the table. Suma(A+B), which blanks C on an edit in place, does not on a key,
  // and the word Sistema before Ajuste is enough to prevent it.
  const std::pair<Texto, bool> casos[] = {
      {u"M\u00EDnimos cuadrados de B", true},
      {u"Raices de Polinomio A", true},
      {u"Polinomio Caracter\u00EDstico de B", true},
      {u"Sistema Ajuste Polinomial de A", false},
      {u"Ajuste Polinomial de A", true},
      {u"Generar el sistema (\u03BBI - B)X=0", false},
      {u"Suma(A+B)", false},
  };
  for (const auto& [operacion, borra] : casos) {
    SCOPED_TRACE(AUtf8(operacion));
    f.C.SetCells(2, 2, u"5");
    f.ComboBox3.SetText(operacion);
    // The key comes back unchanged: the handler may blank C but does not swallow what was typed.
    EXPECT_EQ(f.B.UsuarioTecla(u'7'), u'7');
    EXPECT_EQ(f.C.Cells(2, 2), borra ? u" " : u"5");
  }
}

TEST_F(TablasTest, CambiarTBorraCConElMultiploYVaciarloDevuelveUno) {
  f.C.SetCells(1, 1, u"5");
  f.btnNumt.UsuarioEdita(u"3", 1);
  // The operation is still Suma(A+B), which does not use t, so C keeps its 5.
  EXPECT_EQ(f.C.Cells(1, 1), u"5");
  f.ComboBox3.SetText(u"MultiploEscalar(tA)");
  f.btnNumt.UsuarioEdita(u"", 0);
  // C is blanked as soon as the text changes; the 1 that replaces an empty t is only written when
  // the focus leaves the edit.
  EXPECT_EQ(f.C.Cells(1, 1), u" ");
  f.FocoVentana().Enfocar(f.btnNumt);
  f.FocoVentana().Enfocar(f.Editor);
  EXPECT_EQ(f.btnNumt.Text(), u"1");
}

// --- Decimals ---

TEST_F(TablasTest, CambiarLosDecimalesAlArrancarEscribeCeroEnElBloqueDeResultado) {
  // Column 1, row 4 lies just below the 3 by 3 result block, so this text must survive the
  // rewriting.
  f.C.SetCells(1, 4, u"x");
  f.Decimal.UsuarioBaja();
  EXPECT_EQ(Datos(f.C),
            (Filas{{u"0", u"0", u"0"}, {u"0", u"0", u"0"}, {u"0", u"0", u"0"}, {u"x", u"", u""}}));
}

TEST_F(TablasTest, ResultadoSeLeeDeCYNoRecuperaLosDigitosPerdidos) {
  PonerA({{u"1/3"}});
  f.Decimal.SetValue(2);
  Aplicar(u"Suma(A+A)");
  EXPECT_EQ(f.C.Cells(1, 1), u"0.67");
  // C shows 2/3 rounded to 0.67, and Resultado is read back from that text. With 16 decimals the
  // cell thus stays at 0.67. Going to 1 decimal shows 0.7 but leaves Resultado at 0.67, since a
  // change of decimals writes C without reading it back.
  EXPECT_EQ(f.Resultado[0][0], 0.67L);
  f.Decimal.SetValue(16);
  EXPECT_EQ(f.C.Cells(1, 1), u"0.67");
  f.Decimal.SetValue(1);
  EXPECT_EQ(f.C.Cells(1, 1), u"0.7");
  EXPECT_EQ(f.Resultado[0][0], 0.67L);
}

// A negative residue that rounds to zero reads "0" in C, as the same value
// typed alone does: an elimination's leftover is no negative number. Also
// after the decimals change, which writes C again.
TEST_F(TablasTest, NingunaCeldaDeResultadoMuestraMenosCero) {
  // Each case yields a negative value too small for 16 decimals. The first matrix has determinant
  // 0, and its vector for the eigenvalue 0 is (-10^(-2000), 1), whose first component must read 0.
  // In the second, t = -1 turns 10^(-30) into -10^(-30).
  const CasoOperacion casos[] = {
      {"vector_propio_con_residuo",
       u"VectoresPropios(A)",
       {{u"10^2000", u"1"}, {u"1", u"10^(-2000)"}},
       {},
       {{u"1", u"0"}, {u"0", u"1"}}},
      {"multiplo_diminuto", u"MultiploEscalar(tA)", {{u"10^(-30)", u"1"}}, {}, {{u"0", u"-1"}}},
      {"suma_diminuta", u"Suma(A+B)", {{u"-10^(-30)", u"-1"}}, {{u"0", u"0"}}, {{u"0", u"-1"}}},
  };
  f.btnNumt.SetText(u"-1");
  for (const CasoOperacion& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA(caso.a);
    if (!caso.b.empty()) PonerB(caso.b);
    Aplicar(caso.operacion);
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), caso.c);
    f.Decimal.SetValue(4);
    EXPECT_EQ(Datos(f.C), caso.c);
    // Back to the starting decimals, so that the next case is again computed and shown with 16.
    f.Decimal.SetValue(16);
  }
}

TEST_F(TablasTest, UnDecimalQueNoEsNumeroCuentaComoCero) {
  f.Decimal.SetText(u"abc");
  EXPECT_EQ(f.Decimales(), 0);
  // With no decimals, 2.5 gives 3, so this half is rounded up and not to the even digit.
  EXPECT_EQ(f.NumeroTexto(2.5L), u"3");
}

TEST_F(TablasTest, EscribirUnValorSinTextoMuestraErrorDesconocidoYSeDetiene) {
  TMatrices M = {{1.0L, std::numeric_limits<Extended>::infinity()}, {3.0L, 4.0L}};
  f.C.SetCells(1, 2, u"viejo");
  // The matrix is indexed by row, so the infinity belongs to column 2, row 1. Writing goes row by
  // row: the 1 before it stays written, and the 3 of the second row never replaces the old text.
  // On false, the table may be partly written.
  EXPECT_FALSE(f.CopyMatrizATabla(f.C, M, 2, 2));
  EXPECT_THAT(Errores(), ElementsAre(u"Error desconocido"));
  EXPECT_EQ(f.C.Cells(1, 1), u"1");
  EXPECT_EQ(f.C.Cells(1, 2), u"viejo");
}

TEST_F(TablasTest, CopiarAMatrizUsaElValorDelEvaluadorSinMirarElError) {
  PonerA({{u"2+3", u"2,5"}, {u"", u"1e"}});
  f.CopiarAMatriz(f.A, f.D);
  // D starts at 3 by 3 and takes the size of the table copied. This must hold before the elements
  // below are indexed.
  ASSERT_EQ(f.D.size(), 2u);
  EXPECT_EQ(f.D[0][0], 5.0L);
  EXPECT_EQ(f.D[0][1], 2.0L);  // text left over: the value read before it
  // An empty cell gives 0 and shows no error, so a caller that must refuse bad cells has to
  // validate the table first.
  EXPECT_EQ(f.D[1][0], 0.0L);
}

// --- The systems window ---

TEST_F(TablasTest, ElMenuMuestraLaVentanaDeSistemasYActivarLaPrincipalLaCierra) {
  f.E1Click();  // no systems window yet: nothing happens
  f.FormActivate();
  VentanasSistemas ventanas(p);
  TSistemaForm& sistemas = ventanas.Sistema;
  f.SetVentanaSistemas(&sistemas);
  f.E1Click();
  EXPECT_TRUE(sistemas.Visible());
  f.FormActivate();
  EXPECT_FALSE(sistemas.Visible());
  // Exactly two movements: the calls made before SetVentanaSistemas left no trace, and activating
  // the main window hides the other one without showing anything else.
  EXPECT_THAT(p.Ventanas(), ElementsAre(MovimientoVentana{TipoMovimiento::Mostrar, &sistemas},
                                        MovimientoVentana{TipoMovimiento::Ocultar, &sistemas}));
  // Showing it does not touch its contents.
  EXPECT_EQ(sistemas.NEcuaciones, 4);
  EXPECT_EQ(sistemas.StringGrid1.Cells(1, 1), u"0");
}

}  // namespace
}  // namespace tessaru
