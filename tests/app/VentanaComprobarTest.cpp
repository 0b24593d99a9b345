// «Comprobar mi respuesta» and «Comprobar mis pasos» through their real
// widgets.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ProgramaPrueba.h"
#include "app/VistaComprobar.h"
#include "app/VistaPractica.h"
#include "app/VistaSistema.h"

namespace tessaru {
namespace {

// Each case drives a dialog through its real widgets in a freshly started program. The matrices go
// in through the form objects, a click on a window's button opens the dialog, and the dialog is
// then looked up among that window's children. What the user would see is read back from line
// edits, labels and table models, while message boxes land in the fixture's list instead of
// waiting for an answer. The matrix and the operation are set before the click that opens the
// dialog.
class VentanaComprobar : public ProgramaPrueba {};

TEST_F(VentanaComprobar, ElBotonAbreLaRespuestaYLaCeldaMalSeMarcaTrasLaSolucion) {
  PonerA({{u"2", u"1"}, {u"1", u"1"}});
  M().ComboBox3.SetText(u"Inversa(A)");
  // Taken before the dialog opens, so the comparison at the end covers opening, checking and
  // showing the solution.
  const TablaCeldas::Textos textosC = M().C.TodosLosTextos();
  Click(En<QPushButton>(Principal(), "btnComprobar"));
  auto* dialogo = Principal().findChild<VistaComprobar*>();
  ASSERT_NE(dialogo, nullptr);
  EXPECT_TRUE(dialogo->isVisible());
  auto* tabla = En<VistaTabla>(*dialogo, "Respuesta");
  ASSERT_EQ(tabla->model()->rowCount(), 2);
  ASSERT_EQ(tabla->model()->columnCount(), 2);
  // The inverse of (2 1; 1 1) is (1 -1; -1 2), so only the last cell, 3 instead of 2, is wrong.
  const Texto mia[2][2] = {{u"1", u"-1"}, {u"-1", u"3"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      tabla->model()->setData(tabla->model()->index(r, c), AQString(mia[r][c]), Qt::EditRole);
    }
  }
  // Both the main window and the dialog have a button of this name; the root given to En decides
  // which one is clicked.
  Click(En<QPushButton>(*dialogo, "btnComprobar"));
  EXPECT_EQ(En<QLineEdit>(*dialogo, "Veredicto")->text(),
            QStringLiteral("Incorrecto: 1 celda errónea"));
  const QModelIndex mala = tabla->model()->index(1, 1);
  // The verdict counts the wrong cell but does not give its place away: no background until the
  // solution is asked for.
  EXPECT_FALSE(tabla->model()->data(mala, Qt::BackgroundRole).isValid());
  Click(En<QPushButton>(*dialogo, "btnSolucion"));
  EXPECT_TRUE(tabla->model()->data(mala, Qt::BackgroundRole).isValid());
  EXPECT_EQ(tabla->model()->data(mala, Qt::ToolTipRole).toString(), QStringLiteral("esperado 2"));
  // C never showed the answer.
  EXPECT_EQ(M().C.TodosLosTextos(), textosC);
}

// Ctrl+V of a spreadsheet range in «Mi respuesta» grows the table to the
// range; a range beyond 11 x 11 pastes nothing and says so.
TEST_F(VentanaComprobar, PegarEnLaRespuestaAgrandaLaTablaORehusaUnRangoDemasiadoGrande) {
  PonerA({{u"1", u"0"}, {u"0", u"1"}});
  M().ComboBox3.SetText(u"Traspuesta(A)");
  Click(En<QPushButton>(Principal(), "btnComprobar"));
  auto* dialogo = Principal().findChild<VistaComprobar*>();
  ASSERT_NE(dialogo, nullptr);
  auto* tabla = En<VistaTabla>(*dialogo, "Respuesta");
  ASSERT_EQ(tabla->model()->rowCount(), 2);
  tabla->setCurrentIndex(tabla->model()->index(0, 0));
  tabla->setFocus();
  // Tabs part the cells and line ends the rows; the last line end must not add a fourth row.
  QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9\n"));
  QTest::keyClick(tabla, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(cajas.empty());
  ASSERT_EQ(tabla->model()->rowCount(), 3);
  ASSERT_EQ(tabla->model()->columnCount(), 3);
  EXPECT_EQ(tabla->model()->data(tabla->model()->index(2, 2)).toString(), QStringLiteral("9"));
  QString grande;
  // Nineteen cells with a tab and a last one with the line end make 20 columns, repeated for 20
  // rows.
  for (int i = 0; i < 20; ++i) grande += QStringLiteral("1\t").repeated(19) + QStringLiteral("1\n");
  QApplication::clipboard()->setText(grande);
  QTest::keyClick(tabla, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(cajas.size(), 1U);
  EXPECT_TRUE(
      cajas[0].texto.startsWith(QStringLiteral("No se pegó nada: el rango copiado es de 20 x 20")))
      << cajas[0].texto.toStdString();
  EXPECT_EQ(tabla->model()->rowCount(), 3);
  EXPECT_EQ(tabla->model()->data(tabla->model()->index(0, 0)).toString(), QStringLiteral("1"));
}

TEST_F(VentanaComprobar, ElMenuEdicionTieneLaOrdenConSuAtajo) {
  auto* item = Principal().findChild<QAction*>(QStringLiteral("ComprobarRespuesta1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
}

TEST_F(VentanaComprobar, LaPracticaAplicaUnaOperacionConIntro) {
  M().E1Click();
  S().MFilas.SetText(u"2");
  S().MVariables.SetText(u"2");
  S().MColumnas.SetText(u"3");
  S().MFilasExit();
  const Texto s[2][3] = {{u"1", u"1", u"3"}, {u"2", u"-1", u"0"}};
  for (int r = 0; r < 2; ++r) {
    // SetCells takes the column first and counts from 1: s[1][0], the 2, goes to column 1, row 2.
    for (int c = 0; c < 3; ++c) S().StringGrid1.SetCells(c + 1, r + 1, s[r][c]);
  }
  Click(En<QPushButton>(Sistemas(), "btnPractica"));
  auto* dialogo = Sistemas().findChild<VistaPractica*>();
  ASSERT_NE(dialogo, nullptr);
  auto* edicion = En<QLineEdit>(*dialogo, "Operacion");
  Teclear(edicion, QStringLiteral("F2 <- F2 - 2F1"));
  QTest::keyClick(edicion, Qt::Key_Return);
  // The subtraction typed is reported as adding a negative multiple.
  EXPECT_EQ(En<QLabel>(*dialogo, "Veredicto")->text(),
            QStringLiteral("Aplicado: F2 <- F2 + (-2)*F1"));
  auto* matriz = En<VistaTabla>(*dialogo, "Matriz");
  // F2 becomes (2, -1, 0) - 2*(1, 1, 3) = (0, -3, -6); model index (1, 1) is its second cell.
  EXPECT_EQ(matriz->model()->data(matriz->model()->index(1, 1)).toString(), QStringLiteral("-3"));
}

// The caption of the classification sits right above its box, however tall
// the solution table beside it is.
TEST_F(VentanaComprobar, LaEtiquetaDeLaClaseEstaJuntoASuCaja) {
  M().E1Click();
  Click(En<QPushButton>(Sistemas(), "btnPractica"));
  auto* dialogo = Sistemas().findChild<VistaPractica*>();
  ASSERT_NE(dialogo, nullptr);
  dialogo->resize(640, 600);
  // Lets the layout settle at the new size before any geometry is read.
  QApplication::processEvents();
  auto* caja = En<QWidget>(*dialogo, "Clasificacion");
  QLabel* rotulo = nullptr;
  for (QLabel* l : dialogo->findChildren<QLabel*>()) {
    if (l->buddy() == caja) rotulo = l;
  }
  ASSERT_NE(rotulo, nullptr);
  // The label is not stretched to the row's height (its text would float
  // halfway down, far from its box).
  EXPECT_LE(rotulo->height(), rotulo->sizeHint().height() + 2);
  // Both edges are mapped to the dialog, since positions relative to different parents could not
  // be compared.
  const int bajoRotulo = rotulo->mapTo(dialogo, QPoint(0, rotulo->height())).y();
  const int sobreCaja = caja->mapTo(dialogo, QPoint(0, 0)).y();
  EXPECT_GE(sobreCaja, bajoRotulo);
  EXPECT_LE(sobreCaja - bajoRotulo, 6);
}

}  // namespace
}  // namespace tessaru
