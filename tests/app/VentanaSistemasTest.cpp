// The systems window and its dialogs driven through their real widgets.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include "ProgramaPrueba.h"
#include "app/VistaBloque.h"
#include "app/VistaDeterminante.h"

namespace tessaru {
namespace {

// Fixture for driving the systems window through its widgets. Tests queue file names in archivos
// before triggering an action that asks for one, set alModal to act inside a modal dialog, and
// afterwards read what was shown from cajas, dialogos and modales. Two cell conventions meet here:
// Celda, ClickCelda, SetCells and UsuarioEdita take column then row, counted from 1, while
// model()->index takes row then column, counted from 0. Celda(g, 2, 1) is therefore index(0, 1).
class VentanaSistemas : public ProgramaPrueba {
 protected:
  // Opens the window through the main window's own action, then waits for activation, since the
  // keyboard and focus checks need an active window. It returns void because the ASSERT macros
  // require that.
  void MostrarSistemas() {
    Principal().findChild<QAction*>("E1")->trigger();
    ASSERT_TRUE(Sistemas().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Sistemas()));
  }
  VistaTabla* Grid() { return En<VistaTabla>(Sistemas(), "StringGrid1"); }
  // Two equations of two variables and a " b" column, each cell edited in
  // place.
  void TeclearDosPorTres(const Texto (&textos)[2][3]) {
    // The three texts are set first and one MFilasExit() call then applies them together. SetText
    // alone does not stand for the user leaving the field, so the exit handler is called by hand
    // before any cell is written.
    S().MFilas.SetText(u"2");
    S().MVariables.SetText(u"2");
    S().MColumnas.SetText(u"3");
    S().MFilasExit();
    for (int32_t r = 1; r <= 2; ++r) {
      // The array is [row][column] from 0 and the grid is (column, row) from 1, so textos[1][2]
      // lands in UsuarioEdita(3, 2). The last edit is therefore row 2, column 3, which the undo
      // test relies on.
      for (int32_t c = 1; c <= 3; ++c) S().StringGrid1.UsuarioEdita(c, r, textos[r - 1][c - 1]);
    }
  }
  QAction* Item(const char* nombre) { return Sistemas().findChild<QAction*>(nombre); }
  // Gives an empty array both for an empty file and for one that cannot be opened, so callers
  // compare with non-empty expected bytes and a file that was not written shows up as a mismatch.
  static QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Each test gets its own fixture object and so its own directory, which QTemporaryDir removes
  // with its contents when the fixture is destroyed.
  QTemporaryDir carpeta;
};

TEST_F(VentanaSistemas, ElMenuLaMuestraYActivarLaPrincipalLaOculta) {
  MostrarSistemas();
  EXPECT_TRUE(S().Visible());
  EXPECT_EQ(Sistemas().windowTitle(), QStringLiteral("Sistemas de Ecuaciones Lineales"));
  // The activation is sent as an event rather than by raising the window, so the result does not
  // depend on the window manager. sendEvent is synchronous: the handler has run by the time the
  // next line checks visibility.
  QEvent activacion(QEvent::WindowActivate);
  QApplication::sendEvent(&Principal(), &activacion);
  EXPECT_FALSE(Sistemas().isVisible());
  EXPECT_FALSE(S().Visible());
  // Its contents survive hiding.
  EXPECT_EQ(Celda(Grid(), 1, 1), "0");
}

TEST_F(VentanaSistemas, EstadoAlArrancar) {
  VistaTabla* g = Grid();
  ASSERT_EQ(g->model()->rowCount(), 4);
  ASSERT_EQ(g->model()->columnCount(), 5);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(Celda(g, c, r), "0");
  }
  // Header sections count from 0, so section 4 is the fifth column: four variables, x1 onwards,
  // and then the independent terms.
  EXPECT_EQ(g->model()->headerData(4, Qt::Horizontal).toString(), " b");
  EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), " x1");
  EXPECT_EQ(g->horizontalHeader()->defaultSectionSize(), 66);
  EXPECT_EQ(En<QLineEdit>(Sistemas(), "MFilas")->text(), "4");
  EXPECT_EQ(En<QLineEdit>(Sistemas(), "MVariables")->text(), "4");
  EXPECT_EQ(En<QLineEdit>(Sistemas(), "MColumnas")->text(), "5");
  EXPECT_EQ(En<QWidget>(Sistemas(), "Decimal")->toolTip(), "Decimales");
  EXPECT_EQ(En<QComboBox>(Sistemas(), "ComboBox1")->currentText(), "^");
  QStringList menu;
  // Separators become "-" so that one list comparison covers the entries, their order and their
  // grouping.
  for (QAction* a : Sistemas().menuBar()->actions().first()->menu()->actions()) {
    menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(menu, (QStringList{"&Nuevo", "-", "&Abrir", "-", "&Guardar", "-", "Guardar &Bloque",
                               "-", "&Exportar solución…", "-", "&Imprimir solución…"}));
}

// Goes the whole way by mouse and keyboard. By hand: row 1 halved is 1 2 3; row 2 minus row 1 is 0
// 1 1; row 1 minus twice row 2 is 1 0 1. The expected table is thus 1 0 1 / 0 1 1, that is x1 = 1
// and x2 = 1.
TEST_F(VentanaSistemas, ReduccionDeUnSistemaTecleado) {
  MostrarSistemas();
  Teclear(En<QLineEdit>(Sistemas(), "MFilas"), "2");
  Teclear(En<QLineEdit>(Sistemas(), "MVariables"), "2");
  Teclear(En<QLineEdit>(Sistemas(), "MColumnas"), "3");
  VistaTabla* g = Grid();
  ClickCelda(g, 1, 1);  // leaving the size edit runs the size update
  ASSERT_EQ(g->model()->rowCount(), 2);
  ASSERT_EQ(g->model()->columnCount(), 3);
  auto* editor = En<QLineEdit>(Sistemas(), "Editor");
  const char* textos[2][3] = {{"2", "4", "6"}, {"1", "3", "4"}};
  // (1, 1) is current already; each click below moves the current cell.
  const std::pair<int, int> orden[] = {{1, 2}, {2, 2}, {3, 2}, {1, 1}, {2, 1}, {3, 1}};
  for (const auto& [c, r] : orden) {
    ClickCelda(g, c, r);
    EXPECT_TRUE(editor->hasFocus());
    Teclear(editor, QString::fromUtf8(textos[r - 1][c - 1]));
  }
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  EXPECT_TRUE(cajas.empty());
  const char* esperado[2][3] = {{"1", "0", "1"}, {"0", "1", "1"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(Celda(g, c, r), QString::fromUtf8(esperado[r - 1][c - 1]));
  }
  // The editor shows the reduced text of its cell (3, 1), not the typed one.
  EXPECT_EQ(editor->text(), "1");
}

// The clicked cell gives focus to the Editor line without selecting its text, yet the first key
// must replace the old value. Starting from "0", typing 7 and 5 has to give "75", not "075".
TEST_F(VentanaSistemas, ClicYTeclearSustituyeLaCeldaSinSeleccionarElEditor) {
  MostrarSistemas();
  VistaTabla* g = Grid();
  auto* editor = En<QLineEdit>(Sistemas(), "Editor");
  Click(En<QLineEdit>(Sistemas(), "MFilas"));  // the user is in this window
  ClickCelda(g, 2, 1);                         // it holds "0"
  ASSERT_TRUE(editor->hasFocus());
  EXPECT_FALSE(editor->hasSelectedText());
  // focusWidget() is asked again for each key instead of sending to a fixed widget, because focus
  // may move to the cell's in-place editor after the first one. Keys then go where a user's would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QTest::keyClicks(QApplication::focusWidget(), "5");
  EXPECT_EQ(Celda(g, 2, 1), "75");
  EXPECT_EQ(editor->text(), "75");
  // Enter moves down; the data editor follows, and the next key again
  // replaces the cell.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // index(1, 1) is row 2, column 2 counted from 1: one below the (2, 1) just edited, in the same
  // column.
  EXPECT_EQ(g->currentIndex(), g->model()->index(1, 1));
  ASSERT_TRUE(editor->hasFocus());
  QTest::keyClicks(editor, "3");
  EXPECT_EQ(Celda(g, 2, 2), "3");
  // The cell's own editor takes the keys that follow.
  QTest::keyClicks(QApplication::focusWidget(), "1");
  EXPECT_EQ(Celda(g, 2, 2), "31");
  // A click in the editor first: the key goes on from its text.
  ClickCelda(g, 3, 3);
  Click(editor);
  QTest::keyClicks(editor, "2");
  EXPECT_EQ(Celda(g, 3, 3), "02");
  // Tab goes right.
  QTest::keyClick(editor, Qt::Key_Tab);
  // index(2, 3) is row 3, column 4 counted from 1, the right-hand neighbour of (3, 3).
  EXPECT_EQ(g->currentIndex(), g->model()->index(2, 3));
  EXPECT_EQ(editor->text(), "0");
}

// The key goes to the one-line editor, but text with several cells has to spread over the grid
// from the current cell. Semicolons part columns and line breaks part rows, so from (2, 2) the
// block fills columns 2 to 4 of rows 2 and 3.
TEST_F(VentanaSistemas, CtrlVDeUnRangoDesdeElEditor) {
  MostrarSistemas();
  VistaTabla* g = Grid();
  auto* editor = En<QLineEdit>(Sistemas(), "Editor");
  ClickCelda(g, 2, 2);
  QApplication::clipboard()->setText(QStringLiteral("1;2;3\n4;5;6"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  const char* esperado[2][3] = {{"1", "2", "3"}, {"4", "5", "6"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Celda(g, 2 + c, 2 + r), esperado[r][c]);
  }
  // The cell left of the starting one keeps its value, which shows that the paste begins at the
  // current cell and not at the start of the row.
  EXPECT_EQ(Celda(g, 1, 2), "0");
  EXPECT_EQ(editor->text(), "1");
}

// "Fracciones" beside the decimals: one click and another show the
// last reduction as fractions and back as decimals, without reducing again.
TEST_F(VentanaSistemas, FraccionesReescribeLaUltimaReduccion) {
  MostrarSistemas();
  S().MFilas.SetText(u"1");
  S().MVariables.SetText(u"1");
  S().MColumnas.SetText(u"2");
  // Applies the size 1 by 2, the single equation 3·x1 = 1. Its reduction is 1 | 1/3, a value that
  // decimals cannot write in full, so the two notations are easy to tell apart.
  S().MFilasExit();
  S().StringGrid1.SetCells(1, 1, u"3");
  S().StringGrid1.SetCells(2, 1, u"1");
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  VistaTabla* g = Grid();
  ASSERT_EQ(Celda(g, 2, 1), QStringLiteral("0.3333333333333333"));
  auto* fracciones = En<QCheckBox>(Sistemas(), "Fracciones");
  EXPECT_EQ(fracciones->text(), QStringLiteral("&Fracciones"));
  EXPECT_FALSE(fracciones->isChecked());
  Click(fracciones);
  EXPECT_TRUE(S().Fracciones.Checked());
  EXPECT_EQ(Celda(g, 2, 1), QStringLiteral("1/3"));
  Click(fracciones);
  EXPECT_FALSE(S().Fracciones.Checked());
  EXPECT_FALSE(fracciones->isChecked());
  EXPECT_EQ(Celda(g, 2, 1), QStringLiteral("0.3333333333333333"));
  // The main window keeps its own switch.
  EXPECT_FALSE(En<QCheckBox>(Principal(), "Fracciones")->isChecked());
}

// The undo text names cells as [row,column]. Once the reduction is undone, the next step to undo
// is the last cell typed by TeclearDosPorTres, row 2 and column 3, hence [2,3]. Celda(g, 3, 2) is
// that same cell in column-first order.
TEST_F(VentanaSistemas, CtrlZDeshaceLaReduccionEnSuPropiaHistoria) {
  MostrarSistemas();
  TeclearDosPorTres({{u"2", u"4", u"6"}, {u"1", u"3", u"4"}});
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  VistaTabla* g = Grid();
  ASSERT_EQ(Celda(g, 2, 1), "0");
  QAction* deshacer = Sistemas().menuBar()->findChild<QAction*>("Deshacer1");
  ASSERT_NE(deshacer, nullptr);
  EXPECT_EQ(deshacer->text(), "&Deshacer Escalonada Reducida");
  // The main window's history has none of these steps.
  EXPECT_FALSE(Principal().menuBar()->findChild<QAction*>("Deshacer1")->isEnabled());
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Celda(g, 2, 1), "4");
  EXPECT_EQ(Celda(g, 3, 2), "4");
  EXPECT_EQ(deshacer->text(), "&Deshacer edición de [2,3]");
  // Redo brings back the reduced table, where row 1 is 1 0 1, so its second cell goes from 4 to 0
  // again.
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Celda(g, 2, 1), "0");
  EXPECT_TRUE(cajas.empty());
}

TEST_F(VentanaSistemas, GuardarYAbrirConDialogosGuionados) {
  MostrarSistemas();
  const QString base = carpeta.filePath(QStringLiteral("sistema"));
  // The name has to be queued before the action is triggered, because the file dialog is answered
  // while trigger() is still running.
  archivos.push_back(base);  // typed without an extension
  Item("Guardar")->trigger();
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].modo, QFileDialog::AcceptSave);
  EXPECT_EQ(dialogos[0].filtros,
            (QStringList{"Archivo de Datos (*.dat)", "Archivo de Datos (*.txt)"}));
  const QString ruta = base + QStringLiteral(".dat");
  // The file opens with the UTF-8 byte order mark and a header line, followed by one value per
  // line with CRLF endings. The starting table of 4 rows by 5 columns gives the 20 zeros.
  QByteArray esperado = "\xEF\xBB\xBF-4;5;4;16;*SisLin**\r\n";
  for (int i = 0; i < 20; ++i) esperado += "0\r\n";
  EXPECT_EQ(Leer(ruta), esperado);

  // Saving over it asks first; closing the question answers No.
  S().StringGrid1.SetCells(1, 1, u"5");
  archivos.push_back(ruta);
  Item("Guardar")->trigger();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Question);
  EXPECT_EQ(cajas[0].texto,
            QStringLiteral("El archivo sistema.dat ya existe, lo quiere reemplazar? "));
  ASSERT_EQ(cajas[0].botones.size(), 2);
  EXPECT_EQ(cajas[0].defecto, QMessageBox::No);
  // Still the first contents: the 5 put in the grid after the first save was not written, because
  // the replacement was not confirmed.
  EXPECT_EQ(Leer(ruta), esperado);

  // Emptying the table first makes the load visible: cell (1, 1) goes from "" to the "0" kept in
  // the file. Had the second save gone through, it would read "5".
  Item("Nuevo1")->trigger();
  EXPECT_EQ(Celda(Grid(), 1, 1), "");
  archivos.push_back(ruta);
  Item("Abrir")->trigger();
  // Two save dialogs and one open dialog so far, so the open one is at index 2.
  ASSERT_EQ(dialogos.size(), 3u);
  EXPECT_EQ(dialogos[2].modo, QFileDialog::AcceptOpen);
  EXPECT_EQ(dialogos[2].filtros.size(), 3);
  ASSERT_EQ(Grid()->model()->rowCount(), 4);
  ASSERT_EQ(Grid()->model()->columnCount(), 5);
  EXPECT_EQ(Celda(Grid(), 1, 1), "0");
  EXPECT_EQ(Celda(Grid(), 5, 4), "0");
  // Still the single replacement question from before: opening the file raised no box.
  EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(VentanaSistemas, TamanoQueNoEsEnteroTerminaEnCajaDeError) {
  MostrarSistemas();
  // All digits, yet above 2147483647, the largest 32-bit signed integer. The text is thus refused
  // for its size, not for its characters.
  Teclear(En<QLineEdit>(Sistemas(), "MFilas"), "99999999999");
  // Clicking a cell takes focus from the size edit, which runs the size update and so the failing
  // conversion.
  ClickCelda(Grid(), 1, 1);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  EXPECT_EQ(cajas[0].texto, QStringLiteral("'99999999999' no es un valor entero válido"));
  // The handler ended; the program goes on with the table as it was.
  EXPECT_TRUE(Sistemas().isVisible());
  EXPECT_EQ(Grid()->model()->rowCount(), 4);
}

// Clearing the first column of row 2 means subtracting 10^4931 times row 1, which leaves 1 −
// 10^9862 in row 2, column 2. That is the cell the message names, [2,2]. The grid must still hold
// the typed texts, with no half-reduced rows.
TEST_F(VentanaSistemas, UnaReduccionQueDesbordaLoDiceYDejaLaTabla) {
  MostrarSistemas();
  const Texto textos[2][3] = {{u"1", u"10^4931", u"1"}, {u"10^4931", u"1", u"1"}};
  TeclearDosPorTres(textos);
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  EXPECT_EQ(cajas[0].texto, QStringLiteral("Error en la reducción [2,2]\ndesbordamiento: el valor "
                                           "excede el rango numérico"));
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Celda(Grid(), c, r), AQString(textos[r - 1][c - 1]));
  }
  // The cells are rational: the advice the command line writes after the
  // box is on the reading line.
  const auto* lectura = En<QLabel>(Sistemas(), "Lectura");
  EXPECT_TRUE(lectura->isVisible());
  EXPECT_EQ(lectura->text(),
            QStringLiteral("resultado aproximado; con «Fracciones» se calcula el exacto"));
}

// For 2 1 | 1 and 1 3 | 0, det(A) = 2·3 − 1·1 = 5, x1 = (1·3 − 1·0) / 5 = 3/5 and x2 = (2·0 − 1·1)
// / 5 = −1/5. The same results are checked first as decimals and then as fractions.
TEST_F(VentanaSistemas, ReglaDeCramerEnLaLineaYSuCaja) {
  MostrarSistemas();
  TeclearDosPorTres({{u"2", u"1", u"1"}, {u"1", u"3", u"0"}});
  auto* boton = En<QPushButton>(Sistemas(), "btnCramer");
  EXPECT_EQ(boton->text(), QStringLiteral("Re&gla de Cramer"));
  Click(boton);
  const auto* lectura = En<QLabel>(Sistemas(), "Lectura");
  EXPECT_EQ(lectura->text(), QStringLiteral("Regla de Cramer: x1 = 0.6, x2 = -0.2"));
  // «Fracciones» writes the values held again.
  Click(En<QCheckBox>(Sistemas(), "Fracciones"));
  EXPECT_EQ(lectura->text(), QStringLiteral("Regla de Cramer: x1 = 3/5, x2 = -1/5"));
  // Row 2 has twice the coefficients of row 1 but 3 instead of 2 as its term, so det(A) = 4 − 4 =
  // 0 and the system has no solution. The box must tell this apart from a plain zero determinant.
  TeclearDosPorTres({{u"1", u"2", u"1"}, {u"2", u"4", u"3"}});
  Click(boton);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  EXPECT_EQ(
      cajas[0].texto,
      QStringLiteral("La regla de Cramer no se aplica: det(A) = 0, el sistema es incompatible"));
  // Column 3 still holds the typed terms: the refused rule changes nothing in the grid.
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(Celda(Grid(), 3, r), r == 1 ? "1" : "3");
}

TEST_F(VentanaSistemas, DeterminanteEnSuDialogo) {
  MostrarSistemas();
  // Puts 2, 1, 1, 1 on the diagonal and leaves the other cells at 0, so the determinant is 2. The
  // fifth column, the independent terms, takes no part.
  S().StringGrid1.SetCells(1, 1, u"2");
  for (int i = 2; i <= 4; ++i) S().StringGrid1.SetCells(i, i, u"1");
  QString visto;
  bool siguioAbiertoTrasEsc = false;
  // Runs while the dialog is open, inside the Click on Deter below. What it sees is kept in locals
  // and checked after the dialog closes. Escape must leave the dialog open, so btnOk is what ends
  // it.
  alModal = [&](Ventana&, QWidget& dialogo) {
    visto = dialogo.findChild<QLineEdit*>("Determinante")->text();
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    siguioAbiertoTrasEsc = dialogo.isVisible();
    Click(dialogo.findChild<QPushButton*>("btnOk"));
  };
  Click(En<QPushButton>(Sistemas(), "Deter"));
  ASSERT_EQ(modales.size(), 1u);
  EXPECT_EQ(modales[0], QStringLiteral("Información"));
  EXPECT_EQ(visto, "2");
  EXPECT_TRUE(siguioAbiertoTrasEsc);
  EXPECT_FALSE(programa->DeterminanteForm.Visible());
  EXPECT_TRUE(Sistemas().isVisible());
}

TEST_F(VentanaSistemas, GuardarBloqueEscribeLasColumnasElegidas) {
  MostrarSistemas();
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 5; ++c) {
      // Each cell holds ten times its row plus its column, so a value tells where it came from: 34
      // is row 3, column 4. A wrong column or a transposed order would show in the file.
      S().StringGrid1.SetCells(c, r, DesdeAscii(std::to_string(10 * r + c)));
    }
  }
  const QString ruta = carpeta.filePath(QStringLiteral("bloque.dat"));
  // Queued before the dialog opens, because btnAplicar leads to the file dialog within the same
  // trigger() call.
  archivos.push_back(ruta);
  alModal = [&](Ventana&, QWidget& dialogo) {
    // Typed backwards: the dialog puts them in order.
    Teclear(dialogo.findChild<QLineEdit*>("Inicio"), "5");
    Teclear(dialogo.findChild<QLineEdit*>("Termina"), "4");
    Click(dialogo.findChild<QPushButton*>("btnAplicar"));
  };
  Item("GuardarBloque1")->trigger();
  ASSERT_EQ(modales.size(), 1u);
  EXPECT_EQ(modales[0], QStringLiteral("Guardar Bloque"));
  // The limits 5 and 4 were put in order, so columns 4 and 5 are written row by row: 14, 15, 24,
  // 25 and so on to 45. The 4 and 2 in the header match the four rows and two columns of the
  // block.
  EXPECT_EQ(Leer(ruta),
            QByteArray("\xEF\xBB\xBF"
                       "C;4;2;16;*Alma**\r\n14\r\n15\r\n24\r\n25\r\n34\r\n35\r\n44\r\n45\r\n"));
  EXPECT_EQ(programa->BloqueForm.Inicial, 0);
  EXPECT_FALSE(programa->Bloque().isVisible());
}

// The reading line comes and goes with undo and redo; the window makes room
// for it once, so that no row of the system hides, and does not grow again
// at each reduction.
TEST_F(VentanaSistemas, LaLecturaNoAgrandaLaVentanaEnCadaReduccion) {
  MostrarSistemas();
  VistaTabla* g = Grid();
  QLabel* lectura = En<QLabel>(Sistemas(), "Lectura");
  // True when the bottom edge of the last row lies inside the viewport, so the last equation can
  // be read without scrolling. The row count is read at each call.
  const auto filasVisibles = [g] {
    return g->visualRect(g->model()->index(g->model()->rowCount() - 1, 0)).bottom() <
           g->viewport()->height();
  };
  ASSERT_TRUE(filasVisibles());
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  // Lets the event loop run so that pending layout and resize events are handled before any height
  // is measured.
  QTest::qWait(20);
  ASSERT_TRUE(lectura->isVisible());
  // Taken after the first reduction, when the window has already made room for the reading line.
  // Later reductions must give exactly this height.
  const int alto = Sistemas().height();
  EXPECT_TRUE(filasVisibles());
  for (int vez = 0; vez < 3; ++vez) {
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_FALSE(lectura->isVisible());
    Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
    QTest::qWait(20);
    EXPECT_TRUE(lectura->isVisible());
    // The first reduction happened before the loop, so pass 0 is reported as number 2.
    EXPECT_EQ(Sistemas().height(), alto) << "reducción " << vez + 2;
    EXPECT_TRUE(filasVisibles());
  }
}

TEST_F(VentanaSistemas, LaReduccionMuestraLaLecturaYLosPasos) {
  MostrarSistemas();
  QLabel* lectura = En<QLabel>(Sistemas(), "Lectura");
  EXPECT_FALSE(lectura->isVisible());
  S().MFilas.SetText(u"2");
  S().MVariables.SetText(u"2");
  S().MColumnas.SetText(u"3");
  S().MFilasExit();
  // The 0 in the first position forces a row swap, which gives step 1. Row 1, now 2 4 6, is halved
  // to 1 2 3, and step 3 subtracts twice row 2 (0 1 2), leaving 1 0 −1. Hence x1 = −1, x2 = 2 and
  // rank 2.
  const char16_t* textos[2][3] = {{u"0", u"1", u"2"}, {u"2", u"4", u"6"}};
  for (int32_t r = 1; r <= 2; ++r) {
    for (int32_t c = 1; c <= 3; ++c) S().StringGrid1.SetCells(c, r, textos[r - 1][c - 1]);
  }
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  EXPECT_TRUE(cajas.empty());
  EXPECT_TRUE(lectura->isVisible());
  EXPECT_EQ(lectura->text(), QStringLiteral("Sistema compatible determinado (rango 2, rango de la "
                                            "ampliada 2): x1 = -1, x2 = 2"));

  auto* pasos = En<QPushButton>(Sistemas(), "btnPasos");
  EXPECT_EQ(pasos->text(), QStringLiteral("&Pasos"));
  Click(pasos);
  // The steps window is a separate top-level widget, so it is reached through the platform from
  // its form and not by a search in the systems window.
  auto* ventana = programa->plataforma.WidgetDe(S().Pasos);
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  // It must not be modal: the rest of the test edits cells and reduces again while it stays open.
  EXPECT_FALSE(ventana->isModal());
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Pasos"));
  EXPECT_EQ(En<QLabel>(*ventana, "Titulo")->text(),
            QStringLiteral("Pasos de «Escalonada Reducida»"));
  const QString lista = En<QTextBrowser>(*ventana, "Lista")->toPlainText();
  EXPECT_TRUE(lista.contains(QStringLiteral("1. F1 ↔ F2"))) << lista.toStdString();
  EXPECT_TRUE(lista.contains(QStringLiteral("3. F1 ← F1 − 2·F2"))) << lista.toStdString();
  Click(En<QPushButton>(*ventana, "btnCopiar"));
  // The copied text has tabs between cells, and its initial matrix is the one typed, 0 1 2 first,
  // not the reduced one.
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
      QStringLiteral("Pasos de «Escalonada Reducida»\n\nMatriz inicial\n  0\t1\t2\n")));

  // Fewer decimals rewrite both the reading and the open steps window.
  S().StringGrid1.SetCells(1, 1, u"3");
  S().StringGrid1.SetCells(2, 1, u"1");
  S().StringGrid1.SetCells(3, 1, u"1");
  S().StringGrid1.SetCells(1, 2, u"2");
  S().StringGrid1.SetCells(2, 2, u"4");
  S().StringGrid1.SetCells(3, 2, u"6");
  // For 3 1 | 1 and 2 4 | 6 the determinant is 10, so x1 = (4 − 6) / 10 = −0.2 and x2 = (18 − 2) /
  // 10 = 1.6. Row 2 is cleared with the factor 2/3, shown as 0.67 once two decimals are set. The
  // decimals change after the reduction, so the texts already shown have to be rewritten.
  Click(En<QPushButton>(Sistemas(), "MatrizEscalonada"));
  S().Decimal.SetValue(2);
  EXPECT_TRUE(lectura->text().contains(QStringLiteral("x1 = -0.2, x2 = 1.6")))
      << lectura->text().toStdString();
  EXPECT_TRUE(En<QTextBrowser>(*ventana, "Lista")
                  ->toPlainText()
                  .contains(QStringLiteral("F2 ← F2 − 0.67·F1")));

  Click(En<QPushButton>(*ventana, "btnCerrar"));
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_FALSE(S().Pasos.Visible());
}

// Sixteen decimals in five columns do not fit the window's width: each number
// stays on one line (the view scrolls sideways) instead of being broken into
// pieces such as "0." / "333333333333" / "3333".
TEST_F(VentanaSistemas, LosPasosNoPartenUnNumeroEnVariasLineas) {
  MostrarSistemas();
  for (int32_t r = 1; r <= 4; ++r) {
    for (int32_t c = 1; c <= 5; ++c) {
      // Fills the grid with 1/(r + c − 1), from 1 at (1, 1) to 1/8 at (5, 4). Reducing such
      // fractions gives many values with long decimal tails.
      S().StringGrid1.UsuarioEdita(c, r, u"1/" + DesdeAscii(std::to_string(r + c - 1)));
    }
  }
  Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
  ASSERT_TRUE(cajas.empty());
  Click(En<QPushButton>(Sistemas(), "btnPasos"));
  QWidget* ventana = programa->plataforma.WidgetDe(S().Pasos);
  ASSERT_NE(ventana, nullptr);
  auto* lista = En<QTextBrowser>(*ventana, "Lista");
  QTextDocument* documento = lista->document();
  // Fixes the layout width to what the view really shows, so that the line counts below are those
  // of a window this wide.
  documento->setTextWidth(lista->viewport()->width());
  int celdasLargas = 0;
  for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
    // Each table cell is a text block of its own. Those that begin with "0." and have 16
    // characters or more are the long decimals; titles, short numbers and negative ones are passed
    // over.
    if (!b.text().startsWith(QStringLiteral("0.")) || b.text().size() < 16) continue;
    ++celdasLargas;
    ASSERT_NE(b.layout(), nullptr);
    EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
  }
  // Guards against an empty pass: if the format changed and no block matched, the loop would check
  // nothing.
  EXPECT_GT(celdasLargas, 10);
}

TEST_F(VentanaSistemas, LaVentanaPrincipalMuestraLosPasosDeLaInversa) {
  M().A.UsuarioEdita(1, 1, u"2");
  for (int32_t r = 1; r <= 4; ++r) {
    // Twos on the diagonal and zeros elsewhere, in the first three columns. After the cut to 2 by
    // 2 the matrix is 2 0 / 0 2.
    for (int32_t c = 1; c <= 3; ++c) M().A.UsuarioEdita(c, r, c == r ? u"2" : u"0");
  }
  M().AFilas.SetText(u"2");
  M().AColumnas.SetText(u"2");
  M().AFilasExit();
  M().ComboBox3.UsuarioEdita(u"Inversa(A)", 10);
  M().btnAplicarClick();
  ASSERT_TRUE(cajas.empty());
  auto* boton = En<QPushButton>(Principal(), "btnPasosInversa");
  EXPECT_EQ(boton->text(), QStringLiteral("Pasos de la &inversa"));
  Click(boton);
  QWidget* ventana = programa->plataforma.WidgetDe(M().PasosInversa);
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Pasos de la inversa"));
  EXPECT_EQ(En<QLabel>(*ventana, "Titulo")->text(), QStringLiteral("Pasos de «Inversa(A)»"));
  const QString lista = En<QTextBrowser>(*ventana, "Lista")->toPlainText();
  // With zeros off the diagonal nothing has to be eliminated, so the steps looked for are the two
  // scalings that turn each 2 into 1, numbered 1 and 2.
  EXPECT_TRUE(lista.contains(QStringLiteral("1. F1 ← 0.5·F1"))) << lista.toStdString();
  EXPECT_TRUE(lista.contains(QStringLiteral("2. F2 ← 0.5·F2"))) << lista.toStdString();
}

}  // namespace
}  // namespace tessaru
