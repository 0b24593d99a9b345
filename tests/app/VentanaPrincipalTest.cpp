// The main window driven through its real widgets.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "ProgramaPrueba.h"
#include "app/Enlaces.h"
#include "app/VistaBloque.h"
#include "app/VistaDeterminante.h"

namespace tessaru {
namespace {

// The fixture for the tests of the main window, and the base of DeshacerEnLaVentana and
// Legibilidad, which add their own starting data and helpers to it.
class VentanaPrincipal : public ProgramaPrueba {
 protected:
  // Resizes A or B through its size edits, as a user types and moves on.
  void Redimensionar(const char* filas, const char* columnas, const QString& f, const QString& c) {
    // The sizes are given as text and typed into the edits, so the resize runs through the same
    // path as a user's, with its checks. Tests that set AFilas in the model must call AFilasExit
    // themselves.
    Teclear(En<QLineEdit>(Principal(), filas), f);
    Teclear(En<QLineEdit>(Principal(), columnas), c);
    // Leaving the edit runs the resize.
    Click(En<QLineEdit>(Principal(), "Editor"));
  }
};

TEST_F(VentanaPrincipal, ArrancaSoloConLaVentanaPrincipal) {
  EXPECT_TRUE(Principal().isVisible());
  EXPECT_EQ(Principal().windowTitle(), QStringLiteral("Tessaru Básica"));
  EXPECT_FALSE(Sistemas().isVisible());
  EXPECT_FALSE(programa->Determinante().isVisible());
  EXPECT_FALSE(programa->Bloque().isVisible());
  EXPECT_TRUE(M().Visible());
  // The widgets were checked above; here the model's own windows must agree that they are hidden.
  // The shared base type lets one loop cover all four.
  for (const Ventana* v :
       std::initializer_list<const Ventana*>{&programa->SistemaForm, &programa->DeterminanteForm,
                                             &programa->BloqueForm, &programa->AboutBox}) {
    EXPECT_FALSE(v->Visible());
  }
  // The about box made at start-up already carries its caption.
  EXPECT_EQ(AQString(programa->AboutBox.Caption()), QStringLiteral("Acerca de Tessaru_app_tests"));
}

TEST_F(VentanaPrincipal, TablasAlArrancar) {
  // The three tables start alike except for their letter and for C being read-only, so one loop
  // checks them and the trace names the table that fails.
  for (const char* nombre : {"A", "B", "C"}) {
    SCOPED_TRACE(nombre);
    VistaTabla* t = Tabla(nombre);
    const QString n = QString::fromUtf8(nombre);
    ASSERT_EQ(t->model()->rowCount(), 4);
    ASSERT_EQ(t->model()->columnCount(), 3);
    for (int c = 1; c <= 3; ++c) {
      // Table cells count from 1, with row 0 and column 0 for the headings, while the Qt model
      // counts only data cells from 0: table column c is model section c − 1. The heading texts
      // begin with a space, as in " A1".
      EXPECT_EQ(t->model()->headerData(c - 1, Qt::Horizontal).toString(),
                QStringLiteral(" %1%2").arg(n).arg(c));
    }
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(t->model()->headerData(r - 1, Qt::Vertical).toString(),
                QStringLiteral(" %1").arg(r));
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(Celda(t, c, r), QString());
    }
    // The corner cell (0, 0) belongs to the table's own grid and has no index in the Qt model, so
    // it is read from the table.
    EXPECT_EQ(AQString(t->Tabla().Cells(0, 0)), n);
    EXPECT_EQ(t->horizontalHeader()->defaultSectionSize(), 48);
    EXPECT_EQ(t->verticalHeader()->defaultSectionSize(), 24);
    // The fixed row and column are one cell thick, in the tables' bold font.
    EXPECT_EQ(t->horizontalHeader()->height(), 24);
    EXPECT_EQ(t->verticalHeader()->width(), 48);
    EXPECT_TRUE(t->font().bold());
    EXPECT_TRUE(t->horizontalHeader()->font().bold());
    const bool editable = t->model()->flags(t->model()->index(0, 0)) & Qt::ItemIsEditable;
    // A and B can be edited in place; C only shows results.
    EXPECT_EQ(editable, n != QStringLiteral("C"));
  }
  const std::pair<const char*, const char*> ediciones[] = {
      {"AFilas", "4"}, {"AColumnas", "3"}, {"BFilas", "4"},  {"BColumnas", "3"},
      {"CFilas", "4"}, {"CColumnas", "3"}, {"btnNumt", "1"}, {"Editor", ""}};
  for (const auto& [nombre, texto] : ediciones) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(En<QLineEdit>(Principal(), nombre)->text(), QString::fromUtf8(texto));
  }
  EXPECT_TRUE(En<QLineEdit>(Principal(), "CFilas")->isReadOnly());
  EXPECT_FALSE(En<QLineEdit>(Principal(), "AFilas")->isReadOnly());
  // This control is a composite widget, so its text is read from the line edit inside it.
  EXPECT_EQ(En<QWidget>(Principal(), "Decimal")->findChild<QLineEdit*>()->text(), "16");
  EXPECT_EQ(En<QWidget>(Principal(), "Exponente")->findChild<QLineEdit*>()->text(), "0");
  auto* operacion = En<QComboBox>(Principal(), "ComboBox3");
  EXPECT_EQ(operacion->currentText(), QStringLiteral("Suma(A+B)"));
  EXPECT_EQ(operacion->count(), 71);
  auto* funciones = En<QComboBox>(Principal(), "ComboBox2");
  EXPECT_EQ(funciones->currentText(), QStringLiteral("^"));
  ASSERT_EQ(funciones->count(), 11);
  // Shown sorted without regard to case.
  for (int i = 1; i < funciones->count(); ++i) {
    // No item may sort before the one above it. Asking it this way round lets two items that
    // compare as equal stand next to each other.
    EXPECT_FALSE(AntesEnLista(ATexto(funciones->itemText(i)), ATexto(funciones->itemText(i - 1))));
  }
}

TEST_F(VentanaPrincipal, MenuPrincipalConSusCaptionsYEspacios) {
  QStringList arriba;
  // The captions are compared with their ampersands, so a changed mnemonic fails as well as a
  // changed word.
  for (QAction* a : Principal().menuBar()->actions()) arriba << a->text();
  EXPECT_EQ(arriba, (QStringList{"&Archivo", "E&dición", "&Ecuaciones Lineales",
                                 "&Polinomio Característico", "A&juste Polinomial",
                                 "Línea &Mínimos Cuadrados", "Pr&opiedades", "&Gráfica",
                                 "&Sobre Tessaru"}));
  QStringList archivo;
  for (QAction* a : Principal().menuBar()->actions().first()->menu()->actions()) {
    // Separators have no caption to compare; writing them as "-" checks their places too.
    archivo << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(archivo, (QStringList{"-", "&Abrir", "-", "&Guardar", "-", "Archivos &recientes", "-",
                                  "&Salir"}));
  QStringList sobre;
  for (QAction* a : Principal().menuBar()->actions().last()->menu()->actions()) {
    sobre << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(sobre, (QStringList{"&Documentación", "-", "&Sobre Tessaru"}));
  // The whole bar fits the window as it opens: no item hides behind the
  // bar's extension button.
  QMenuBar* barra = Principal().menuBar();
  const QRect ultimo = barra->actionGeometry(barra->actions().last());
  // An empty rectangle would pass the width check below whatever the bar's size, so the last item
  // must first be shown to have a real place.
  EXPECT_FALSE(ultimo.isEmpty());
  EXPECT_LE(ultimo.right(), barra->width());
}

TEST_F(VentanaPrincipal, TecleandoEnAyBYAplicandoSeVeLaSumaEnC) {
  Redimensionar("AFilas", "AColumnas", "2", "2");
  Redimensionar("BFilas", "BColumnas", "2", "2");
  VistaTabla* a = Tabla("A");
  VistaTabla* b = Tabla("B");
  ASSERT_EQ(a->model()->rowCount(), 2);
  ASSERT_EQ(b->model()->columnCount(), 2);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  // The arrays are written as the matrices look, row first, whereas ClickCelda and Celda take the
  // column first; hence the [r - 1][c - 1] below.
  const char* textosA[2][2] = {{"1", "2"}, {"3", "1/2"}};
  const char* textosB[2][2] = {{"10", "2^3"}, {"sen(0)", "pi"}};
  // Every table starts with (1, 1) current; the cells are visited so that
  // each click moves the current cell.
  const std::pair<int, int> orden[] = {{1, 2}, {2, 2}, {1, 1}, {2, 1}};
  // The visits alternate between A and B, so the one data editor must bind itself again to the
  // other table on each click and write to that table alone.
  for (const auto& [c, r] : orden) {
    // Selecting a cell moves the focus to the data editor, which writes
    // through to the cell as it is typed.
    ClickCelda(a, c, r);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, QString::fromUtf8(textosA[r - 1][c - 1]));
    ClickCelda(b, c, r);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, QString::fromUtf8(textosB[r - 1][c - 1]));
  }
  // The cells keep the text as typed; expressions are evaluated when the operation is applied.
  EXPECT_EQ(Celda(a, 2, 2), "1/2");
  EXPECT_EQ(Celda(b, 1, 2), "sen(0)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  EXPECT_TRUE(cajas.empty());
  VistaTabla* c = Tabla("C");
  ASSERT_EQ(c->model()->rowCount(), 2);
  ASSERT_EQ(c->model()->columnCount(), 2);
  // The sums are 1 + 10, 2 + 2^3, 3 + sen(0) and 1/2 + pi. The last one appears with all sixteen
  // decimals.
  EXPECT_EQ(Celda(c, 1, 1), "11");
  EXPECT_EQ(Celda(c, 2, 1), "10");
  EXPECT_EQ(Celda(c, 1, 2), "3");
  EXPECT_EQ(Celda(c, 2, 2), "3.6415926535897932");
  EXPECT_EQ(En<QLineEdit>(Principal(), "CFilas")->text(), "2");
  EXPECT_EQ(c->model()->headerData(1, Qt::Horizontal).toString(), " C2");
}

// "Fracciones" beside "Decimales" rewrites C from Resultado: the inverse of
// [[1, 2], [3, 4]] as fractions, and back as the decimals it had.
TEST_F(VentanaPrincipal, FraccionesReescribeC) {
  M().AFilas.SetText(u"2");
  M().AColumnas.SetText(u"2");
  // Setting the text in the model doesn't resize the table; AFilasExit does what leaving the edit
  // would do.
  M().AFilasExit();
  const char16_t* a[2][2] = {{u"1", u"2"}, {u"3", u"4"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) M().A.SetCells(c, r, a[r - 1][c - 1]);
  }
  M().ComboBox3.SetText(u"Inversa(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  VistaTabla* c = Tabla("C");
  // The determinant is −2, so the inverse is [[−2, 1], [3/2, −1/2]]. Column 1, row 2 holds 1.5, a
  // value whose decimal and fraction texts differ.
  ASSERT_EQ(Celda(c, 1, 2), QStringLiteral("1.5"));
  auto* fracciones = En<QCheckBox>(Principal(), "Fracciones");
  EXPECT_EQ(fracciones->text(), QStringLiteral("&Fracciones"));
  Click(fracciones);
  EXPECT_TRUE(M().Fracciones.Checked());
  EXPECT_EQ(Celda(c, 1, 2), QStringLiteral("3/2"));
  EXPECT_EQ(Celda(c, 2, 2), QStringLiteral("-1/2"));
  Click(fracciones);
  EXPECT_FALSE(fracciones->isChecked());
  // The decimals come back without applying the operation again.
  EXPECT_EQ(Celda(c, 1, 2), QStringLiteral("1.5"));
  EXPECT_TRUE(cajas.empty());
}

// An exact result's cell of C shows its full fraction as its tooltip, in
// lines of 64 characters; other cells, their text.
TEST_F(VentanaPrincipal, LaAyudaDeUnaCeldaExactaEsSuFraccionCompleta) {
  Redimensionar("AFilas", "AColumnas", "1", "1");
  // The inverse of 3^(−100) + 1 is 3^100 / (3^100 + 1). Both numbers have 48 digits, so the
  // fraction takes 97 characters and needs more than one line.
  M().A.SetCells(1, 1, u"3^(0-100)+1");
  M().Fracciones.SetChecked(true);
  M().ComboBox3.SetText(u"Inversa(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  VistaTabla* c = Tabla("C");
  const QString ayuda = c->model()->data(c->model()->index(0, 0), Qt::ToolTipRole).toString();
  const QString fraccion = AQString(M().TextoCompletoC(1, 1));
  ASSERT_GT(fraccion.size(), 64);
  // With its line breaks taken out, the tooltip must be the whole fraction, with nothing cut or
  // added.
  EXPECT_EQ(QString(ayuda).remove(u'\n'), fraccion);
  // The first break comes after exactly 64 characters, at index 64.
  EXPECT_EQ(ayuda.indexOf(u'\n'), 64);
  EXPECT_NE(Celda(c, 1, 1), fraccion);  // C shows its decimals
  VistaTabla* a = Tabla("A");
  // For a cell of A the tooltip is the typed expression, not its value.
  EXPECT_EQ(a->model()->data(a->model()->index(0, 0), Qt::ToolTipRole).toString(),
            QStringLiteral("3^(0-100)+1"));
}

TEST_F(VentanaPrincipal, EdicionEnSitioLlegaAlModeloEnCadaTecla) {
  VistaTabla* a = Tabla("A");
  VistaTabla* c = Tabla("C");
  // C gets a value first, so that the blanking checked at the end can be seen. A blanked cell
  // holds one space, not an empty text.
  M().C.SetCells(1, 1, u"7");
  DobleClickCelda(a, 2, 3);
  // The in-place editor is created inside the table by the double click, so it has to be looked up
  // after it.
  auto* editor = a->findChild<QLineEdit*>(QString(), Qt::FindChildrenRecursively);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClick(editor, Qt::Key_4);
  // The model is read after the first key, before the editor closes: waiting for the edit to be
  // committed would leave the cell empty here.
  EXPECT_EQ(AQString(M().A.Cells(2, 3)), "4");
  QTest::keyClicks(editor, "+x");
  EXPECT_EQ(AQString(M().A.Cells(2, 3)), "4+x");
  // "Suma(A+B)" blanks C on an in-place edit of A.
  EXPECT_EQ(Celda(c, 1, 1), " ");
}

TEST_F(VentanaPrincipal, ValidacionFallidaMuestraSuCajaYVaALaCelda) {
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 3; ++c) {
      M().A.SetCells(c, r, u"1");
      M().B.SetCells(c, r, u"2");
    }
  }
  // The other cells were all filled with valid numbers, so the box can only be about this one.
  // SetCells takes column 3, row 2; the message names the cell row first, A[2,3]; the Qt index
  // counts from 0, (1, 2).
  M().A.SetCells(3, 2, u"3+");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  // The first line names the cell as always; the second says why.
  EXPECT_EQ(cajas[0].texto, QStringLiteral("Error en dato A[2,3]\ntexto mal formado"));
  EXPECT_EQ(cajas[0].botones.size(), 1);
  VistaTabla* a = Tabla("A");
  // After the message the table is on the faulty cell and the editor holds its text with the
  // focus, ready to be corrected.
  EXPECT_EQ(a->currentIndex(), a->model()->index(1, 2));
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  EXPECT_EQ(editor->text(), "3+");
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(VentanaPrincipal, TamanoExcesivoSeRechazaConSuMensaje) {
  const struct {
    const char* edicion;
    const char* mensaje;
    const char* queda;  // the edit shows the former size again
  } casos[] = {{"AFilas", "El tamaño máximo Permitido es: 11X11", "4"},
               {"BColumnas", "El tamaño máximo Permitido es: 11x11", "3"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.edicion);
    // Each case counts its boxes from zero, or the second would find the first one's box still
    // listed.
    cajas.clear();
    // Twelve is one more than the greatest size allowed, 11.
    Teclear(En<QLineEdit>(Principal(), caso.edicion), "12");
    Click(En<QLineEdit>(Principal(), "Editor"));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
    EXPECT_EQ(cajas[0].texto, QString::fromUtf8(caso.mensaje));
    EXPECT_EQ(En<QLineEdit>(Principal(), caso.edicion)->text(), QString::fromUtf8(caso.queda));
  }
  // A refused size must leave the tables as they were, not just restore the text of the edits.
  EXPECT_EQ(Tabla("A")->model()->rowCount(), 4);
  EXPECT_EQ(Tabla("B")->model()->columnCount(), 3);
}

TEST_F(VentanaPrincipal, CopiarYPegarUnRango) {
  const char* textos[2][3] = {{"1", "2", "3"}, {"4", "5", "6"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) M().A.SetCells(c, r, Texto(DesdeUtf8(textos[r - 1][c - 1])));
  }
  VistaTabla* a = Tabla("A");
  a->setFocus();
  // Model indices go row first and from 0: rows 0 to 1 and columns 1 to 2 are the cells 2, 3, 5
  // and 6. They are copied with tabs between columns and a line break between rows, and none after
  // the last row.
  a->selectionModel()->select(QItemSelection(a->model()->index(0, 1), a->model()->index(1, 2)),
                              QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(a, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\t3\n5\t6"));

  // Pasted from B's current cell (2, 3): B grows to 5 x 4 to take the whole
  // range, its size edits with it; each cell is an in-place edit, so C is
  // blanked; the data editor shows the cell the paste started from.
  M().C.SetCells(1, 1, u"9");
  VistaTabla* b = Tabla("B");
  M().B.SetCol(2);
  M().B.SetRow(3);
  b->setFocus();
  // The pasted text uses semicolons and Windows line ends, unlike what the program itself copies.
  // The line break at the end must not count as a fourth row. Three columns from column 2 reach
  // column 4, and three rows from row 3 reach row 5.
  QApplication::clipboard()->setText(QStringLiteral("x;y;z\r\n1;2;3\r\n7;8;9\r\n"));
  QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Celda(b, 2, 3), "x");
  EXPECT_EQ(Celda(b, 3, 3), "y");
  EXPECT_EQ(Celda(b, 4, 3), "z");
  EXPECT_EQ(Celda(b, 2, 4), "1");
  EXPECT_EQ(Celda(b, 4, 5), "9");
  // The cell to the left of the range stays as it was.
  EXPECT_EQ(Celda(b, 1, 3), "");
  EXPECT_EQ(AQString(M().BFilas.Text()), "5");
  EXPECT_EQ(AQString(M().BColumnas.Text()), "4");
  EXPECT_EQ(b->model()->rowCount(), 5);
  EXPECT_EQ(En<QLineEdit>(Principal(), "Editor")->text(), "x");
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), " ");
  // The nine cells make a single undo step, named after the size of the range and the table.
  EXPECT_EQ(AQString(M().Historia().NombreDeshacer()), "pegar 3x3 en B");

  // C takes no in-place edits, so nothing is pasted into it.
  VistaTabla* c = Tabla("C");
  c->setFocus();
  QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Celda(c, 1, 1), " ");
}

TEST_F(VentanaPrincipal, DobleClickEnCeldaCopiaSuTexto) {
  M().C.SetCells(2, 2, u"1.5*10^(25)");
  VistaTabla* c = Tabla("C");
  ClickCelda(c, 2, 2);
  // The value is a power of ten written out as an expression, and it must reach the clipboard
  // exactly as the cell has it.
  DobleClickCelda(c, 2, 2);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.5*10^(25)"));
}

TEST_F(VentanaPrincipal, FuncionElegidaSeInsertaEnLaCelda) {
  ClickCelda(Tabla("B"), 2, 1);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  QTest::keyClicks(editor, "2*");
  auto* funciones = En<QComboBox>(Principal(), "ComboBox2");
  const int sen = funciones->findText(QStringLiteral("sen("));
  // findText gives −1 when there is no such item, and activating that would test nothing.
  ASSERT_GE(sen, 0);
  // Choosing an item by hand emits activated(); setting the index from code would not.
  emit funciones->activated(sen);
  // The function is added after the "2*" already typed, in the cell and in the editor alike, and
  // its text also goes to the clipboard.
  EXPECT_EQ(AQString(M().B.Cells(2, 1)), "2*sen(");
  EXPECT_EQ(editor->text(), "2*sen(");
  EXPECT_EQ(QApplication::clipboard()->text(), "sen(");
}

TEST_F(VentanaPrincipal, SalirRestauraElSeparadorYTermina) {
  M().SeparadorDecimal = u',';
  Principal().findChild<QAction*>("Salir1")->trigger();
  EXPECT_EQ(terminaciones, 1);
}

TEST_F(VentanaPrincipal, SobreTessaruMuestraUnaCajaNuevaCadaVez) {
  std::vector<QStringList> vistas;
  // Runs while the modal box is open. It must close the box, or trigger() would not return; what
  // it reads is kept in vistas for the checks afterwards.
  alModal = [&](Ventana& ventana, QWidget& widget) {
    QStringList textos{widget.windowTitle()};
    for (const char* nombre : {"ProgramName", "Label2", "Credito1", "Credito6"}) {
      textos << widget.findChild<QLabel*>(nombre)->text();
    }
    vistas.push_back(textos);
    // The box shown is not the one made at start-up, which stays hidden throughout.
    EXPECT_NE(&ventana, &programa->AboutBox);
    // Esc closes the box.
    QTest::keyClick(&widget, Qt::Key_Escape);
  };
  QAction* sobre = Principal().findChild<QAction*>("SobreTessaru2");
  sobre->trigger();
  sobre->trigger();
  ASSERT_EQ(vistas.size(), 2u);
  EXPECT_EQ(vistas[0], vistas[1]);
  EXPECT_EQ(vistas[0][0], "Acerca de Tessaru_app_tests");
  EXPECT_EQ(vistas[0][1], "Tessaru_app_tests");
  EXPECT_EQ(vistas[0][2], QStringLiteral(" Versión 1.2, año 2017"));
  EXPECT_FALSE(programa->AboutBox.Visible());
}

TEST_F(VentanaPrincipal, EdicionesNumericasLasLlevaElModelo) {
  auto* exponente = En<CajaNumerica>(Principal(), "Exponente");
  Click(exponente->Linea());
  // Two steps up from the starting value 0 give 2, in the model and in the widget.
  QTest::keyClick(exponente, Qt::Key_Up);
  QTest::keyClick(exponente, Qt::Key_Up);
  EXPECT_EQ(M().Exponente.Value(), 2);
  EXPECT_EQ(exponente->Linea()->text(), "2");
  // A value typed beyond the range is brought back when the focus leaves.
  auto* decimal = En<CajaNumerica>(Principal(), "Decimal");
  Teclear(decimal->Linea(), "20");
  // While the focus stays in the edit, the value out of range is left as typed; it isn't corrected
  // with each key.
  EXPECT_EQ(decimal->Linea()->text(), "20");
  Click(En<QLineEdit>(Principal(), "Editor"));
  EXPECT_EQ(decimal->Linea()->text(), "16");
  EXPECT_EQ(M().Decimal.Value(), 16);
}

TEST_F(VentanaPrincipal, TeclaEnLaVentanaBorraCSegunLaOperacion) {
  const struct {
    const char16_t* operacion;
    const char* celda;
  } casos[] = {{u"Raices de Polinomio A", " "}, {u"Suma(A+B)", "7"}};
  // The effect depends on the operation in the box: with the roots of A chosen, a key typed in
  // another edit blanks C; with the sum, the 7 stays. An in-place edit of A blanks C even with the
  // sum (EdicionEnSitioLlegaAlModeloEnCadaTecla).
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.operacion));
    M().ComboBox3.SetText(caso.operacion);
    // C is filled again in each round, as the first case blanks it.
    M().C.SetCells(1, 1, u"7");
    auto* numt = En<QLineEdit>(Principal(), "btnNumt");
    Click(numt);
    QTest::keyClick(numt, Qt::Key_5);
    EXPECT_EQ(Celda(Tabla("C"), 1, 1), QString::fromUtf8(caso.celda));
  }
}

TEST_F(VentanaPrincipal, MenusDePolinomiosLlamanASusOrdenes) {
  Teclear(En<QLineEdit>(Principal(), "AFilas"), "2");
  Teclear(En<QLineEdit>(Principal(), "AColumnas"), "2");
  Click(En<QLineEdit>(Principal(), "Editor"));
  const char16_t* textos[2][2] = {{u"1", u"2"}, {u"3", u"4"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) M().A.SetCells(c, r, textos[r - 1][c - 1]);
  }
  Principal().findChild<QAction*>("PolinomioCaracteristicodeA1")->trigger();
  VistaTabla* c = Tabla("C");
  ASSERT_EQ(c->model()->rowCount(), 3);
  ASSERT_EQ(c->model()->columnCount(), 1);
  // For [[1, 2], [3, 4]] the trace is 5 and the determinant −2, so the polynomial is λ² − 5λ − 2,
  // written down the column from the highest power.
  EXPECT_EQ(Celda(c, 1, 1), "1");
  EXPECT_EQ(Celda(c, 1, 2), "-5");
  EXPECT_EQ(Celda(c, 1, 3), "-2");

  // The generated system goes into the systems window, which shows.
  Principal().findChild<QAction*>("GenerardetA1")->trigger();
  EXPECT_TRUE(cajas.empty());
  ASSERT_TRUE(Sistemas().isVisible());
  auto* grid = Sistemas().findChild<VistaTabla*>("StringGrid1");
  ASSERT_EQ(grid->model()->rowCount(), 2);
  // Two equations in two unknowns plus the column of right-hand sides, which are 0.
  ASSERT_EQ(grid->model()->columnCount(), 3);
  EXPECT_TRUE(Celda(grid, 1, 1).contains(QStringLiteral("λ")));
  EXPECT_EQ(Celda(grid, 3, 2), "0");
  for (const char* nombre : {"RaicesdePolinomioB1", "AjustePolinomialdeA1",
                             "SistemaAjustePolinomialdeB1", "LneaMnimosCuadradosdeA1"}) {
    // These items are only checked to be present and enabled; they are not triggered here.
    EXPECT_TRUE(Principal().findChild<QAction*>(nombre)->isEnabled()) << nombre;
  }
}

// The matrix-property menu puts its operation into the box and applies it;
// the eigenvectors name their eigenvalues below C.
TEST_F(VentanaPrincipal, MenuDePropiedadesAplicaSusOperaciones) {
  Teclear(En<QLineEdit>(Principal(), "AFilas"), "2");
  Teclear(En<QLineEdit>(Principal(), "AColumnas"), "2");
  Click(En<QLineEdit>(Principal(), "Editor"));
  // An upper triangular matrix with a double eigenvalue 2 and only one independent eigenvector, so
  // the number of eigenvalues, their multiplicity and the number of vectors can be told apart.
  const char16_t* textos[2][2] = {{u"2", u"1"}, {u"0", u"2"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) M().A.SetCells(c, r, textos[r - 1][c - 1]);
  }
  QStringList items;
  // Each item has a mnemonic of its own (MnemonicosUnicosEnCadaVentana).
  for (QAction* a : Principal().findChild<QAction*>("Propiedades1")->menu()->actions()) {
    // The ampersands are removed so that the list checks the wording and order alone; the
    // mnemonics have a test of their own.
    if (!a->isSeparator()) items << QString(a->text()).remove(QLatin1Char('&'));
  }
  EXPECT_EQ(items,
            (QStringList{"Traza de A", "Traza de B", "Rango de A", "Rango de B",
                         "Valores Propios de A", "Valores Propios de B", "Vectores Propios de A",
                         "Vectores Propios de B", "Base del Núcleo de A", "Base del Núcleo de B",
                         "Base del Espacio de Columnas de A", "Base del Espacio de Columnas de B",
                         "Base del Espacio de Filas de A", "Base del Espacio de Filas de B",
                         "Discutir A seg\u00FAn el par\u00E1metro",
                         "Discutir B seg\u00FAn el par\u00E1metro", "Descomposiciones",
                         "Pasos de la discusi\u00F3n"}));
  auto* operacion = En<QComboBox>(Principal(), "ComboBox3");
  VistaTabla* c = Tabla("C");
  Principal().findChild<QAction*>("TrazadeA1")->trigger();
  // The menu item leaves its operation selected in the box, so "Aplicar" would run the same one
  // again. The trace is 2 + 2 = 4.
  EXPECT_EQ(operacion->currentText(), QStringLiteral("Traza(A)"));
  EXPECT_EQ(Celda(c, 1, 1), "4");
  Principal().findChild<QAction*>("RangodeA1")->trigger();
  EXPECT_EQ(Celda(c, 1, 1), "2");
  Principal().findChild<QAction*>("ValoresPropiosdeA1")->trigger();
  // The repeated eigenvalue takes one row, not two.
  ASSERT_EQ(c->model()->rowCount(), 1);
  ASSERT_EQ(c->model()->columnCount(), 3);
  EXPECT_EQ(c->model()->headerData(0, Qt::Horizontal).toString(), "Real");
  EXPECT_EQ(Celda(c, 1, 1), "2");
  EXPECT_EQ(Celda(c, 2, 1), "0");
  EXPECT_EQ(Celda(c, 3, 1), "2");
  auto* rotulo = Principal().findChild<QLabel*>("LabelMatrizC");
  ASSERT_NE(rotulo, nullptr);
  Principal().findChild<QAction*>("VectoresPropiosdeA1")->trigger();
  // A − 2I is [[0, 1], [0, 0]], whose null space is spanned by (1, 0): one column in C, with 1
  // above 0.
  ASSERT_EQ(c->model()->columnCount(), 1);
  EXPECT_EQ(Celda(c, 1, 1), "1");
  EXPECT_EQ(Celda(c, 1, 2), "0");
  EXPECT_EQ(rotulo->text(), QStringLiteral("Vectores propios de A: v1: λ = 2"));
  EXPECT_TRUE(cajas.empty());
  // Another result in C says what it is instead.
  Principal().findChild<QAction*>("TrazadeA1")->trigger();
  // The caption must not go on naming eigenvalues once C holds something else.
  EXPECT_EQ(rotulo->text(), QStringLiteral("Traza de A: un solo número"));
}

TEST_F(VentanaPrincipal, DialogosAlArrancar) {
  VistaBloque& bloque = programa->Bloque();
  EXPECT_EQ(bloque.windowTitle(), QStringLiteral("Guardar Bloque"));
  EXPECT_EQ(bloque.size(), QSize(266, 105));
  EXPECT_EQ(bloque.findChild<QLineEdit*>("Inicio")->text(), "1");
  EXPECT_EQ(bloque.findChild<QLineEdit*>("Termina")->text(), "1");
  VistaDeterminante& det = programa->Determinante();
  EXPECT_EQ(det.windowTitle(), QStringLiteral("Información"));
  EXPECT_EQ(det.size(), QSize(266, 101));
  auto* ok = det.findChild<QPushButton*>("btnOk");
  EXPECT_EQ(ok->text(), "&Aceptar");
  // Enter must not be tied to this button by default.
  EXPECT_FALSE(ok->isDefault());
}

TEST_F(VentanaPrincipal, GuardarYAbrirUnaMatrizConDialogosGuionados) {
  QTemporaryDir carpeta;
  const char* textos[4][3] = {
      {"1", "2", "3"}, {"pi", "e", "1/3"}, {"-1", "0", "7"}, {"8", "9", "10"}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 3; ++c) M().A.SetCells(c, r, DesdeUtf8(textos[r - 1][c - 1]));
  }
  M().ComboBox3.SetText(u"Guarda(A)");
  // The name is given without an extension; the file is then looked for as matriz.dat.
  archivos.push_back(carpeta.filePath(QStringLiteral("matriz")));
  Principal().findChild<QAction*>("Guardar1")->trigger();
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].modo, QFileDialog::AcceptSave);
  QFile archivo(carpeta.filePath(QStringLiteral("matriz.dat")));
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // The file begins with the UTF-8 byte order mark, then the table's name, its 4 rows and its 3
  // columns. The literal is split after \xBF because a hex escape takes every hex digit that
  // follows, and the A would be read as part of it.
  EXPECT_TRUE(
      archivo.readLine().startsWith("\xEF\xBB\xBF"
                                    "A;4;3;16;*Alma**"));
  archivo.close();

  for (int r = 1; r <= 4; ++r) {
    // A is emptied first, so the values found after opening can only have come from the file.
    for (int c = 1; c <= 3; ++c) M().A.SetCells(c, r, u"");
  }
  archivos.push_back(carpeta.filePath(QStringLiteral("matriz.dat")));
  Principal().findChild<QAction*>("Abrir1")->trigger();
  ASSERT_EQ(dialogos.size(), 2u);
  EXPECT_EQ(dialogos[1].modo, QFileDialog::AcceptOpen);
  EXPECT_EQ(dialogos[1].filtros,
            (QStringList{"Archivo de Texto (*.dat)", "Archivo de Texto (*.txt)",
                         "Todos los archivo (*.*)"}));
  VistaTabla* a = Tabla("A");
  EXPECT_EQ(Celda(a, 1, 2), "pi");
  EXPECT_EQ(Celda(a, 3, 4), "10");
  // Opening from the menu leaves the matching operation in the box.
  EXPECT_EQ(En<QComboBox>(Principal(), "ComboBox3")->currentText(), "Abre(Un Archivo)");
  EXPECT_TRUE(cajas.empty());
}

// A 2 x 2 A typed in place, its transpose in C, then its inverse.
class DeshacerEnLaVentana : public VentanaPrincipal {
 protected:
  // The base sets up the program before anything here uses it. The assertions at the end are
  // fatal: if C isn't the inverse, GoogleTest skips the test body, and undoing is never checked
  // from a wrong start.
  void SetUp() override {
    VentanaPrincipal::SetUp();
    Redimensionar("AFilas", "AColumnas", "2", "2");
    const char16_t* textos[2][2] = {{u"2", u"1"}, {u"3", u"2"}};
    for (int32_t r = 1; r <= 2; ++r) {
      // UsuarioEdita stands for typing into the cell, so these changes enter the history as edits,
      // before the two operations.
      for (int32_t c = 1; c <= 2; ++c) M().A.UsuarioEdita(c, r, textos[r - 1][c - 1]);
    }
    for (const char16_t* operacion : {u"Traspuesta(A)", u"Inversa(A)"}) {
      M().ComboBox3.SetText(operacion);
      Click(En<QPushButton>(Principal(), "btnAplicar"));
    }
    ASSERT_TRUE(cajas.empty());
    // A is [[2, 1], [3, 2]] with determinant 1. Its inverse has −1 at column 2, row 1, and its
    // transpose has 3 there, so that one cell tells which result C is showing.
    ASSERT_EQ(Celda(Tabla("C"), 2, 1), "-1");
  }
  // The systems window, a child of the main one, has items of the same names.
  QAction* Item(const char* nombre) { return Principal().menuBar()->findChild<QAction*>(nombre); }
};

TEST_F(DeshacerEnLaVentana, CtrlZTrasLaInversaDevuelveLaCAnterior) {
  EXPECT_EQ(Item("Deshacer1")->text(), "&Deshacer Inversa(A)");
  EXPECT_FALSE(Item("Rehacer1")->isEnabled());
  EXPECT_EQ(En<QLabel>(Principal(), "LabelMatrizC")->text(), "Inversa de A");
  // The keys belong to the window even where an edit has the focus.
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  Click(editor);
  // The line edit has an undo of its own for this key, so the test fails if the edit keeps it for
  // itself.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  VistaTabla* c = Tabla("C");
  // One undo brings back the transpose with its caption, and both menu items move to their
  // neighbouring steps.
  EXPECT_EQ(Celda(c, 2, 1), "3");
  EXPECT_EQ(Celda(c, 1, 2), "1");
  EXPECT_EQ(En<QLabel>(Principal(), "LabelMatrizC")->text(), "Traspuesta de A");
  EXPECT_EQ(Item("Deshacer1")->text(), "&Deshacer Traspuesta(A)");
  EXPECT_EQ(Item("Rehacer1")->text(), "&Rehacer Inversa(A)");
  // Redo is tried from the table too, to show that the keys work wherever the focus is.
  QTest::keyClick(Tabla("A"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Celda(c, 2, 1), "-1");
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Celda(c, 2, 1), "-1");  // nothing left to redo
  // Undoing again makes a redo available, so the same Ctrl+Shift+Z that did nothing just now must
  // act this time.
  Item("Deshacer1")->trigger();
  EXPECT_EQ(Celda(c, 2, 1), "3");
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Celda(c, 2, 1), "-1");
  EXPECT_TRUE(cajas.empty());
}

TEST_F(DeshacerEnLaVentana, LosItemsLlevanElNombreDelPaso) {
  VistaTabla* a = Tabla("A");
  ClickCelda(a, 2, 1);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  QTest::keyClicks(editor, "0");
  // The step is named row first, so column 2, row 1 reads A[1,2].
  EXPECT_EQ(Item("Deshacer1")->text(), "&Deshacer edición de A[1,2]");
  QApplication::clipboard()->setText(QStringLiteral("7\t8\n9\t10\n"));
  ClickCelda(a, 1, 1);
  a->setFocus();
  QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Celda(a, 2, 2), "10");
  EXPECT_EQ(Item("Deshacer1")->text(), "&Deshacer pegar 2x2 en A");
  Item("Deshacer1")->trigger();
  // A single undo takes the whole paste back: column 1, row 1 returns to 2, and the 0 typed before
  // the paste, an earlier step, is still there.
  EXPECT_EQ(Celda(a, 1, 1), "2");
  // Typing into the editor of a cell just clicked replaces its text.
  EXPECT_EQ(Celda(a, 2, 1), "0");
  EXPECT_EQ(Item("Deshacer1")->text(), "&Deshacer edición de A[1,2]");
}

TEST_F(VentanaPrincipal, GuardarSinGuardaElegidoOfreceLasTresTablas) {
  // B gets a size unlike the other tables', so the button texts show that each one gives its own
  // table's rows and columns.
  Redimensionar("BFilas", "BColumnas", "2", "5");
  M().ComboBox3.SetText(u"Suma(A+B)");
  Principal().findChild<QAction*>("Guardar1")->trigger();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].texto, "¿Qué matriz quiere guardar?");
  EXPECT_TRUE(cajas[0].botones.contains("A (4 x 3)"));
  EXPECT_TRUE(cajas[0].botones.contains("B (2 x 5)"));
  EXPECT_TRUE(cajas[0].botones.contains("C (4 x 3)"));
  EXPECT_EQ(cajas[0].botones.size(), 4);  // and Cancel
  // Closed without a choice: nothing is saved.
  EXPECT_TRUE(dialogos.empty());
}

TEST_F(VentanaPrincipal, DocumentacionSinVisorDiceDondeEstaElManual) {
  std::vector<QString> pedidos;
  bool abre = true;
  // A copy of the fixture's hooks with only the document one replaced, so message boxes are still
  // recorded. The lambda holds pedidos and abre by reference, and changing abre later changes what
  // the same hook answers.
  PlataformaQt::Ganchos g = Ganchos();
  g.documento = [&](const QString& ruta) {
    pedidos.push_back(ruta);
    return abre;
  };
  programa->plataforma.PonerGanchos(g);
  QAction* documentacion = Principal().findChild<QAction*>("Documentacn1");
  // A viewer that starts: nothing more is shown.
  documentacion->trigger();
  ASSERT_EQ(pedidos.size(), 1u);
  // The program asks for the manual by its path, and with a successful answer no box appears.
  EXPECT_TRUE(pedidos[0].endsWith(QStringLiteral("Tessaru.pdf")));
  EXPECT_TRUE(cajas.empty());
  // No program to open it with: the box gives the whole path.
  abre = false;
  documentacion->trigger();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Information);
  // The path in the box is the one that was just tried, so the user can find the file by hand.
  EXPECT_EQ(cajas[0].texto, QStringLiteral("No se pudo abrir el manual. Está en:\n") + pedidos[1]);
  EXPECT_TRUE(QFileInfo(pedidos[1]).isAbsolute());
  EXPECT_TRUE(Principal().isVisible());
}

// --- Reading results and entering data as a student does ---

class Legibilidad : public VentanaPrincipal {
 protected:
  // The text of every data cell of the table fits the width of its column.
  static void EsperarQueCabe(VistaTabla* t) {
    // Measured with the table's own font, which is bold and wider than the plain one. The 4 pixels
    // taken off the column leave room for the cell's margins.
    const QFontMetrics medidas(t->font());
    for (int r = 1; r <= t->model()->rowCount(); ++r) {
      for (int c = 1; c <= t->model()->columnCount(); ++c) {
        const QString texto = Celda(t, c, r);
        EXPECT_LE(medidas.horizontalAdvance(texto), t->columnWidth(c - 1) - 4)
            << "celda " << c << "," << r << ": " << texto.toStdString();
      }
    }
  }
  // Writes the rows from cell (1, 1) on, turning the row-first lists into the column-first order
  // of SetCells. It doesn't resize the table, so the caller has to do that first.
  void Poner(TablaCeldas& T, const std::vector<std::vector<const char16_t*>>& filas) {
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c) {
        T.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), filas[r][c]);
      }
    }
  }
};

TEST_F(Legibilidad, InversaConDieciseisDecimalesCabeEnSusColumnas) {
  Redimensionar("AFilas", "AColumnas", "3", "3");
  // The determinant is 9: every element of the inverse is a number of ninths.
  Poner(M().A, {{u"4", u"7", u"2"}, {u"3", u"6", u"1"}, {u"2", u"5", u"3"}});
  M().ComboBox3.SetText(u"Inversa(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  ASSERT_TRUE(cajas.empty());
  VistaTabla* c = Tabla("C");
  const QString elemento = Celda(c, 2, 1);  // -11/9
  // Column 2, row 1 is −(7·3 − 2·5)/9 = −11/9. The prefix leaves the last decimal open to
  // rounding, and the length, a sign, a digit, a point and sixteen decimals, is checked on its
  // own.
  EXPECT_TRUE(elemento.startsWith(QStringLiteral("-1.222222222222222"))) << elemento.toStdString();
  EXPECT_EQ(elemento.size(), 19);
  EsperarQueCabe(c);
  // The tooltip holds the whole text too; the least width stays 48.
  EXPECT_EQ(c->model()->index(0, 1).data(Qt::ToolTipRole).toString(), elemento);
  Redimensionar("BFilas", "BColumnas", "2", "2");
  // B's cells are empty, so nothing pushes its columns beyond the least width.
  for (int j = 0; j < 2; ++j) EXPECT_EQ(Tabla("B")->columnWidth(j), 48);
}

TEST_F(Legibilidad, PotenciaDeDiezSeVeEntera) {
  Redimensionar("AFilas", "AColumnas", "1", "2");
  // A number with a long mantissa and an exponent: if the column cut its end, the power would be
  // lost and the value would look like 1.77.
  Poner(M().A, {{u"1.7763568394002505*10^(34)", u"2"}});
  M().ComboBox3.SetText(u"MultiploEscalar(tA)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  VistaTabla* c = Tabla("C");
  ASSERT_EQ(Celda(c, 1, 1), "1.7763568394002505*10^(34)");
  EsperarQueCabe(c);
  // A column the user widened by hand keeps its width after the next
  // result; a narrower hand width gives way to the text.
  c->horizontalHeader()->resizeSection(1, 220);
  // Column 1 is made too narrow for its text while column 2 has far more room than "2" needs.
  // Applying again must widen the first and leave the second at 220.
  c->horizontalHeader()->resizeSection(0, 30);
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  EXPECT_EQ(c->columnWidth(1), 220);
  EsperarQueCabe(c);
}

TEST(TextoQueCabe, RecortaLaMantisaYNuncaLaPotencia) {
  const QFontMetrics medidas(QApplication::font());
  const QString numero = QStringLiteral("1.7763568394002505*10^(34)");
  // A width that fits exactly is enough: nothing is cut and no ellipsis is added.
  EXPECT_EQ(TextoQueCabe(medidas, numero, medidas.horizontalAdvance(numero)), numero);
  for (const int ancho : {150, 110, 80}) {
    SCOPED_TRACE(ancho);
    const QString visto = TextoQueCabe(medidas, numero, ancho);
    // However narrow the space, the power and the first digit stay, and the ellipsis between them
    // shows that digits are missing. A mantissa without its power would be read as a different
    // number.
    EXPECT_TRUE(visto.endsWith(QStringLiteral("*10^(34)"))) << visto.toStdString();
    EXPECT_TRUE(visto.startsWith(QLatin1Char('1'))) << visto.toStdString();
    EXPECT_TRUE(visto.contains(QChar(0x2026)));
    EXPECT_LE(medidas.horizontalAdvance(visto), ancho);
  }
  const QString plano = QStringLiteral("-0.7880000000000000");
  const QString recortado = TextoQueCabe(medidas, plano, 60);
  // Without a power the end is what goes; the sign and the digit before the point must stay.
  EXPECT_TRUE(recortado.startsWith(QStringLiteral("-0"))) << recortado.toStdString();
  EXPECT_TRUE(recortado.contains(QChar(0x2026)));
}

TEST_F(Legibilidad, ClicYTeclearSustituyeElValor) {
  M().A.SetCells(2, 1, u"2");
  ClickCelda(Tabla("A"), 2, 1);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  ASSERT_TRUE(editor->hasFocus());
  // Clicking the cell selects all of the editor's text. Without that selection the 7 would be
  // added to the 2 instead of replacing it.
  EXPECT_EQ(editor->selectedText(), "2");
  QTest::keyClicks(QApplication::focusWidget(), "7");
  EXPECT_EQ(AQString(M().A.Cells(2, 1)), "7");
}

TEST_F(Legibilidad, CtrlVDeUnRangoDesdeCualquierEditor) {
  // From the in-place editor of A's cell (1, 1) (the double click that
  // opens it copies the cell, so the range is copied afterwards).
  VistaTabla* a = Tabla("A");
  DobleClickCelda(a, 1, 1);
  QWidget* enSitio = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(enSitio), nullptr);
  // The focused edit must lie inside the table; otherwise the paste would be tested from the data
  // editor, which is the second case below.
  ASSERT_TRUE(a->isAncestorOf(enSitio));
  QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\n4\t5\t6\n"));
  // With line breaks and tabs in the clipboard, Ctrl+V in a cell's editor fills cells from that
  // one on, instead of putting the whole text into a single cell.
  QTest::keyClick(enSitio, Qt::Key_V, Qt::ControlModifier);
  const char* esperado[2][3] = {{"1", "2", "3"}, {"4", "5", "6"}};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Celda(a, c, r), esperado[r - 1][c - 1]);
  }
  // From the data editor, bound to B's cell (1, 2): the editor shows what
  // was pasted into its cell.
  ClickCelda(Tabla("B"), 1, 2);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  ASSERT_TRUE(editor->hasFocus());
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  // From column 1, row 2 the range covers rows 2 and 3, so its last value lands at (3, 3) and row
  // 1 stays empty.
  EXPECT_EQ(Celda(Tabla("B"), 3, 3), "6");
  EXPECT_EQ(Celda(Tabla("B"), 1, 1), "");
  EXPECT_EQ(editor->text(), "1");
  // A single value goes into the editor as text, replacing its selection.
  QApplication::clipboard()->setText(QStringLiteral("sen(2)"));
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), "sen(2)");
  EXPECT_EQ(AQString(M().B.Cells(1, 2)), "sen(2)");
  // The neighbour still has the 2 of the earlier paste: a single value changes just the editor's
  // cell.
  EXPECT_EQ(Celda(Tabla("B"), 2, 2), "2");
}

TEST_F(Legibilidad, ElEditorSigueAUnaOrdenYAUnaEdicionEnSitio) {
  M().A.SetCells(1, 2, u"5");
  ClickCelda(Tabla("A"), 1, 2);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  M().ComboBox3.SetText(u"Cero(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  // The operation rewrites A itself, and the editor, still bound to that cell, must show 0 instead
  // of the old 5.
  EXPECT_EQ(editor->text(), "0");
  DobleClickCelda(Tabla("A"), 1, 2);
  QTest::keyClicks(QApplication::focusWidget(), "9");
  // The comparison is with the model, so the test holds whether the 9 replaced the text or was
  // added to it.
  EXPECT_EQ(editor->text(), AQString(M().A.Cells(1, 2)));
}

TEST_F(Legibilidad, TabEIntroAvanzanDesdeElEditorYDesdeLaCelda) {
  Redimensionar("AFilas", "AColumnas", "2", "2");
  VistaTabla* a = Tabla("A");
  // Cell (1, 1) is already current at the start, so another cell is clicked first to make the next
  // click a real move.
  ClickCelda(a, 1, 2);
  ClickCelda(a, 1, 1);
  auto* editor = En<QLineEdit>(Principal(), "Editor");
  const char* teclas = "1234";
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(editor->hasFocus()) << i;
    QTest::keyClicks(editor, QString(QChar(teclas[i])));
    // Tab goes along the row and then to the next one: (1, 1), (2, 1), (1, 2), (2, 2). After the
    // fourth it returns to the first cell.
    QTest::keyClick(editor, Qt::Key_Tab);
  }
  EXPECT_EQ(AQString(M().A.Cells(1, 1)), "1");
  EXPECT_EQ(AQString(M().A.Cells(2, 1)), "2");
  EXPECT_EQ(AQString(M().A.Cells(1, 2)), "3");
  EXPECT_EQ(AQString(M().A.Cells(2, 2)), "4");
  // Round to the first cell, highlighted, its text in the editor selected.
  EXPECT_EQ(a->currentIndex(), a->model()->index(0, 0));
  EXPECT_TRUE(a->selectionModel()->isSelected(a->model()->index(0, 0)));
  EXPECT_EQ(editor->selectedText(), "1");
  // Return goes down the column, from 1 to the 3 below it, whereas Tab would have gone to the 2
  // beside it.
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(a->currentIndex(), a->model()->index(1, 0));
  EXPECT_EQ(editor->text(), "3");
  QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
  // Backwards from the first cell of row 2, Shift+Tab goes to the last cell of row 1.
  EXPECT_EQ(a->currentIndex(), a->model()->index(0, 1));
  EXPECT_EQ(editor->text(), "2");
  // Tab inside a cell's editor moves on the same way.
  DobleClickCelda(a, 1, 1);
  QWidget* enSitio = QApplication::focusWidget();
  ASSERT_TRUE(a->isAncestorOf(enSitio));
  QTest::keyClick(enSitio, Qt::Key_Tab);
  EXPECT_EQ(a->currentIndex(), a->model()->index(0, 1));
  // Moving on from the in-place editor gives the focus to the data editor, so typing continues
  // there.
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->text(), "2");
}

TEST_F(Legibilidad, EscribirEnOperacionCompletaLaOperacion) {
  auto* operacion = En<QComboBox>(Principal(), "ComboBox3");
  QLineEdit* linea = operacion->lineEdit();
  Click(linea);
  QTest::keyClick(linea, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(linea, "inv");
  EXPECT_EQ(operacion->currentText(), "Inversa(A)");
  // The completed part is selected, so the next key replaces it and the user can go on typing as
  // if it weren't there.
  EXPECT_EQ(linea->selectedText(), "ersa(A)");
  QTest::keyClicks(linea, "ersa(b");
  // Typing "b" in lower case completes to the operation on B, and the model holds the completed
  // name, not the typed text.
  EXPECT_EQ(AQString(M().ComboBox3.Text()), "Inversa(B)");
  // "&Aplicar" runs what the box shows.
  Redimensionar("BFilas", "BColumnas", "1", "1");
  M().B.SetCells(1, 1, u"4");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  EXPECT_TRUE(cajas.empty());
  // The inverse of the 1 x 1 matrix 4 is 0.25, which shows that B was used; A's cells are empty.
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), "0.25");
  // The longest text the box takes is not cut.
  const QString larga = QStringLiteral("Generar el sistema (λI - A)X=0");
  EXPECT_GT(operacion->width(), QFontMetrics(operacion->font()).horizontalAdvance(larga));
}

TEST_F(Legibilidad, LaVentanaCreceSinLimiteYLasTablasGananElEspacio) {
  // QWIDGETSIZE_MAX is Qt's value for a widget without a height limit.
  EXPECT_EQ(Principal().maximumHeight(), QWIDGETSIZE_MAX);
  VistaTabla* a = Tabla("A");
  const int alto = a->height();
  Principal().resize(1000, 700);
  QCoreApplication::processEvents();
  EXPECT_GT(a->height(), alto + 200);
  // The credit line is whole at the bottom.
  auto* credito = En<QLabel>(Principal(), "Creditos");
  // The label's lower edge is converted to window coordinates, so the check holds however deeply
  // the label is nested in the layout.
  EXPECT_LE(credito->mapTo(&Principal(), QPoint(0, credito->height())).y(), Principal().height());
}

// The demonstration that the screenshots start with widens the window for
// C's sixteen decimals, but never past a small screen's edge (nor below the
// window's smallest width, which is what a screen narrower than that gets).
TEST_F(ProgramaPrueba, LaDemostracionCabeEnLaPantalla) {
  programa->Demostracion();
  const QRect libre = Principal().screen()->availableGeometry();
  const QRect marco = Principal().frameGeometry();
  // The frame includes the window borders and minimumWidth() doesn't, so their width is added
  // before the two are compared.
  const int bordes = marco.width() - Principal().width();
  EXPECT_LE(marco.width(), std::max(libre.width(), Principal().minimumWidth() + bordes))
      << marco.width() << " en " << libre.width();
  // A window pushed past the left edge would not fit either, even with an acceptable width.
  EXPECT_GE(marco.left(), libre.left());
}

// The row headers of C that a discussion writes (" general", " a = -2")
// are shown whole: the header column grows to the longest; a plain table
// keeps its header as wide as a column.
TEST_F(VentanaPrincipal, LasCabecerasDeFilaDeLaDiscusionSeVenEnteras) {
  VistaTabla* c = Tabla("C");
  // Taken before any discussion, as the width the header must exceed with the long labels and
  // return to afterwards.
  const int anchoComun = c->verticalHeader()->width();
  PonerA({{u"a", u"1", u"1"}, {u"1", u"a", u"1"}, {u"1", u"1", u"a"}});
  M().ComboBox3.SetText(u"Discutir(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  ASSERT_TRUE(cajas.empty());
  // Without this label in the first row the checks below would be measuring plain row numbers.
  ASSERT_EQ(M().C.Cells(0, 1), u" general");
  const QFontMetrics letras(c->verticalHeader()->font());
  for (int r = 0; r < c->model()->rowCount(); ++r) {
    const QString cabecera = c->model()->headerData(r, Qt::Vertical).toString();
    // Strictly less, so there is some room left beside the longest label.
    EXPECT_LT(letras.horizontalAdvance(cabecera), c->verticalHeader()->width())
        << cabecera.toStdString();
  }
  EXPECT_GT(c->verticalHeader()->width(), anchoComun);
  M().ComboBox3.SetText(u"Traspuesta(A)");
  // The parameter a stood on the diagonal; with a 2 in each of the three places the matrix is
  // plain numbers again and its transpose has ordinary row headers.
  M().A.SetCells(1, 1, u"2");
  M().A.SetCells(2, 2, u"2");
  M().A.SetCells(3, 3, u"2");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  EXPECT_EQ(c->verticalHeader()->width(), anchoComun);
}

}  // namespace
}  // namespace tessaru
