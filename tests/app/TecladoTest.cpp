// The keyboard in every window: one mnemonic per menu, item, button and
// label, none shared within a window; the Tab order of the main window and
// Ctrl+Tab leaving a table; the keys that run "Aplicar"; Esc on the tool
// windows.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <map>

#include "ProgramaPrueba.h"
#include "app/VistaBloque.h"
#include "app/VistaDeterminante.h"
#include "app/VistaGrafica.h"
#include "app/VistaTabla.h"
#include "controls/Mnemonicos.h"

namespace tessaru {
namespace {

// Where each mnemonic of a window leads, and what it lacks.
struct Mnemonicos {
  std::multimap<char16_t, QString> ventana;  // menu bar, buttons, labels
  QStringList sinLetra;                      // captions that need one and have none
  QStringList choques;                       // "menu: a in X and Y"
};

char16_t Letra(const QString& texto) { return LetraMnemonica(ATexto(texto)); }

// Menus and their submenus: every item lettered, no letter twice in a menu.
void RevisarMenu(const QMenu* menu, Mnemonicos& m) {
  std::map<char16_t, QString> letras;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const char16_t l = Letra(a->text());
    if (l == 0) {
      m.sinLetra << menu->title() + " > " + a->text();
      continue;
    }
    if (const auto otra = letras.find(l); otra != letras.end()) {
      m.choques << menu->title() + ": " + otra->second + " / " + a->text();
    }
    letras[l] = a->text();
    if (a->menu() != nullptr) RevisarMenu(a->menu(), m);
  }
}

Mnemonicos DeVentana(QWidget& ventana) {
  Mnemonicos m;
  if (auto* principal = qobject_cast<QMainWindow*>(&ventana);
      principal != nullptr && principal->menuWidget() != nullptr) {
    for (const QAction* a : principal->menuBar()->actions()) {
      const char16_t l = Letra(a->text());
      if (l == 0) m.sinLetra << a->text();
      if (l != 0) m.ventana.emplace(l, a->text());
      if (a->menu() != nullptr) RevisarMenu(a->menu(), m);
    }
  }
  for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
    if (b->window() != &ventana || b->text().isEmpty()) continue;
    if (const char16_t l = Letra(b->text()); l != 0) m.ventana.emplace(l, b->text());
  }
  for (const QLabel* etiqueta : ventana.findChildren<QLabel*>()) {
    if (etiqueta->window() != &ventana || etiqueta->buddy() == nullptr) continue;
    const char16_t l = Letra(etiqueta->text());
    // A label of a spin box or of the operation box must have its letter.
    if (l == 0 && (etiqueta->buddy()->inherits("QAbstractSpinBox") ||
                   etiqueta->buddy()->objectName() == "ComboBox3")) {
      m.sinLetra << etiqueta->text();
    }
    if (l != 0) m.ventana.emplace(l, etiqueta->text());
  }
  for (auto i = m.ventana.begin(); i != m.ventana.end();) {
    const auto [desde, hasta] = m.ventana.equal_range(i->first);
    if (std::next(desde) != hasta) {
      QStringList textos;
      for (auto j = desde; j != hasta; ++j) textos << j->second;
      m.choques << ventana.objectName() + ": " + textos.join(" / ");
    }
    i = hasta;
  }
  return m;
}

class Teclado : public ProgramaPrueba {
 protected:
  void Revisar(QWidget& ventana) {
    SCOPED_TRACE(ventana.objectName().toStdString());
    const Mnemonicos m = DeVentana(ventana);
    EXPECT_TRUE(m.choques.isEmpty()) << m.choques.join("; ").toStdString();
    EXPECT_TRUE(m.sinLetra.isEmpty()) << m.sinLetra.join("; ").toStdString();
  }

  // The widget with the focus, or the named control it belongs to.
  static QString Foco() {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
      if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w->objectName();
    }
    return {};
  }
};

TEST_F(Teclado, MnemonicosUnicosEnCadaVentana) {
  Revisar(Principal());
  Revisar(Sistemas());
  Revisar(programa->Graficas());
  Revisar(programa->Determinante());
  Revisar(programa->Bloque());
  // The two steps windows, with their copies, export and print.
  Revisar(*programa->plataforma.WidgetDe(M().PasosInversa));
  Revisar(*programa->plataforma.WidgetDe(S().Pasos));
  // The main window's own letters, as the manual lists them.
  const Mnemonicos m = DeVentana(Principal());
  std::map<char16_t, QString> letras(m.ventana.begin(), m.ventana.end());
  EXPECT_EQ(letras[u'a'], "&Archivo");
  EXPECT_EQ(letras[u'l'], "Ap&licar");
  EXPECT_EQ(letras[u'n'], "Operació&n");
}

TEST_F(Teclado, ElOrdenDeTabulacionSigueLaVentana) {
  const QStringList esperado = {"AFilas",     "AColumnas",       "BFilas",     "BColumnas",
                                "CFilas",     "CColumnas",       "A",          "B",
                                "Editor",     "ComboBox2",       "btnNumt",    "Exponente",
                                "ComboBox3",  "Decimal",         "Fracciones", "btnAplicar",
                                "btnGrafica", "btnPasosInversa", "C"};
  QStringList visto;
  QWidget* w = En<QWidget>(Principal(), "AFilas");
  for (int i = 0; i < 200 && visto.size() < esperado.size(); ++i) {
    QWidget* control = w;
    // A composite widget's parts belong to it.
    for (QWidget* p = w; p != nullptr && p != &Principal(); p = p->parentWidget()) {
      if (esperado.contains(p->objectName())) control = p;
    }
    if ((w->focusPolicy() & Qt::TabFocus) && w->window() == &Principal() &&
        esperado.contains(control->objectName()) &&
        (visto.isEmpty() || visto.last() != control->objectName())) {
      visto << control->objectName();
    }
    w = w->nextInFocusChain();
  }
  EXPECT_EQ(visto, esperado);
}

TEST_F(Teclado, CtrlTabSaleDeLaTablaYEntraEnLaSiguiente) {
  VistaTabla* a = Tabla("A");
  a->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(Foco(), "A");
  // Into B: the data editor takes B's current cell, as a click would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(M().TablaDelEditor(), &M().B);
  EXPECT_EQ(Foco(), "Editor");
  // The editor writing B stands for B: on to the editor's own place, then on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Foco(), "Editor");
  M().Seleccion = 0;  // the editor writes no table: it is a stop of its own
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Foco(), "ComboBox2");
  // Backwards from the size edits: round to C, the result, last of all.
  En<QLineEdit>(Principal(), "AFilas")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Foco(), "C");
}

// In the systems window too Tab walks the cells, and Ctrl+Tab leaves the
// table for the controls around it, so that the buttons, the decimals and
// "Fracciones" are reached from the keyboard.
TEST_F(Teclado, CtrlTabSaleDeLaTablaDeSistemas) {
  Principal().findChild<QAction*>("E1")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Sistemas()));
  En<QLineEdit>(Sistemas(), "Editor")->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(Foco(), "Editor");
  const int32_t columna = S().StringGrid1.Col();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Foco(), "Editor");  // Tab moves the table's current cell
  EXPECT_EQ(S().StringGrid1.Col(), columna + 1);
  // Ctrl+Tab walks every control of the window, the editor standing for the table.
  QStringList vistos;
  for (int i = 0; i < 30 && !vistos.contains(Foco()); ++i) {
    vistos << Foco();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  }
  for (const char* control :
       {"Editor", "ComboBox1", "MatrizEscalonada", "EscalonReducida", "Deter", "btnAgregaIn",
        "btnPasos", "Decimal", "Fracciones", "MFilas", "MVariables", "MColumnas"}) {
    EXPECT_TRUE(vistos.contains(control))
        << control << " no se alcanza: " << vistos.join(", ").toStdString();
  }
  EXPECT_FALSE(vistos.contains("StringGrid1"));
  // And back with Ctrl+Shift+Tab.
  En<QLineEdit>(Sistemas(), "Editor")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Foco(), "MColumnas");
}

// Alt+L, the button's own letter, is replayed on a real display by
// scripts/teclado (the offscreen platform shows no mnemonics).
TEST_F(Teclado, AplicarConCtrlIntroDesdeCualquierSitio) {
  M().A.SetCells(1, 1, u"2");
  M().ComboBox3.SetText(u"Traspuesta(A)");
  En<QLineEdit>(Principal(), "btnNumt")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::ControlModifier);
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), "2");
  EXPECT_EQ(AQString(M().Historia().NombreDeshacer()), "Traspuesta(A)");
  M().ComboBox3.SetText(u"Cero(C)");
  Tabla("B")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), "0");
  // Alt+A is the menu "&Archivo" alone.
  EXPECT_EQ(En<QPushButton>(Principal(), "btnAplicar")->text(), "Ap&licar");
}

TEST_F(Teclado, IntroEnLaCajaAplicaYLaCajaCompletaLoTecleado) {
  auto* operacion = En<QComboBox>(Principal(), "ComboBox3");
  QLineEdit* linea = operacion->lineEdit();
  M().AFilas.SetText(u"1");
  M().AColumnas.SetText(u"1");
  M().AFilasExit();
  M().A.SetCells(1, 1, u"3");
  Teclear(linea, "producto(aa");
  EXPECT_EQ(linea->text(), "Producto(AA)");
  QTest::keyClick(linea, Qt::Key_Return);
  EXPECT_TRUE(cajas.empty());
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), "9");
  // Backspace deletes one character, also after End.
  QTest::keyClick(linea, Qt::Key_End);
  QTest::keyClick(linea, Qt::Key_Backspace);
  EXPECT_EQ(linea->text(), "Producto(AA");
  // A text of no entry: the list's message, and C stays as it is.
  M().C.SetCells(1, 1, u"5");
  QTest::keyClick(linea, Qt::Key_Return);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].texto, "Debe elegir una operación de la lista");
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), "5");
}

}  // namespace
}  // namespace tessaru
