// The tab bar above C: hidden for a result of one matrix; for LU, QR...
// one tab per named matrix, switched with the mouse or the keyboard; copy
// and "Asignar(B=C)" take the matrix shown, and undo puts the tab back.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "ProgramaPrueba.h"

namespace tessaru {
namespace {

class PestanasC : public ProgramaPrueba {
 protected:
  // A 3 x 3 table whose LU needs a row exchange: P, L and U all differ.
  void PonerA() {
    const char* textos[3][3] = {{"0", "1", "2"}, {"2", "3", "4"}, {"4", "5", "8"}};
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) M().A.SetCells(c, r, DesdeUtf8(textos[r - 1][c - 1]));
    }
    M().AFilas.SetText(u"3");
    M().AFilasExit();
  }
  void Aplicar(const QString& operacion) {
    M().ComboBox3.SetText(ATexto(operacion));
    Click(En<QPushButton>(Principal(), "btnAplicar"));
  }
  QTabBar* Barra() { return En<QTabBar>(Principal(), "PestanasC"); }
  QStringList Pestanas() {
    QStringList t;
    for (int i = 0; i < Barra()->count(); ++i) t << Barra()->tabText(i);
    return t;
  }
  void ClickPestana(int i) {
    QTest::mouseClick(Barra(), Qt::LeftButton, {}, Barra()->tabRect(i).center());
    QCoreApplication::processEvents();
  }
  // C's cells as the view shows them, a row a line.
  QString FilasDeC() {
    VistaTabla* c = Tabla("C");
    QStringList filas;
    for (int r = 1; r <= c->model()->rowCount(); ++r) {
      QStringList fila;
      for (int k = 1; k <= c->model()->columnCount(); ++k) fila << Celda(c, k, r);
      filas << fila.join(QLatin1Char(' '));
    }
    return filas.join(QLatin1Char('/'));
  }
};

TEST_F(PestanasC, UnResultadoDeUnaMatrizNoMuestraPestanas) {
  PonerA();
  EXPECT_FALSE(Barra()->isVisible());
  Aplicar(QStringLiteral("Traza(A)"));
  EXPECT_FALSE(Barra()->isVisible());
  Aplicar(QStringLiteral("LU(A)"));
  EXPECT_TRUE(Barra()->isVisible());
  // Any other result, or C blanked, takes the tabs away.
  Aplicar(QStringLiteral("Traza(A)"));
  EXPECT_FALSE(Barra()->isVisible());
  EXPECT_TRUE(cajas.empty()) << (cajas.empty() ? "" : cajas.front().texto.toStdString());
}

TEST_F(PestanasC, LasPestanasCambianCConElRatonYElTeclado) {
  PonerA();
  Aplicar(QStringLiteral("LU(A)"));
  ASSERT_TRUE(Barra()->isVisible());
  EXPECT_EQ(Pestanas(), (QStringList{"P", "L", "U"}));
  EXPECT_EQ(Barra()->currentIndex(), 0);
  EXPECT_EQ(FilasDeC(), "0 0 1/1 0 0/0 1 0");
  ClickPestana(2);
  EXPECT_EQ(M().MatrizC(), 2);
  EXPECT_EQ(FilasDeC(), "4 5 8/0 1 2/0 0 -1");
  Barra()->setFocus();
  QTest::keyClick(Barra(), Qt::Key_Left);
  EXPECT_EQ(Barra()->currentIndex(), 1);
  EXPECT_EQ(FilasDeC(), "1 0 0/0 1 0/0.5 0.5 1");
  EXPECT_TRUE(cajas.empty());
}

TEST_F(PestanasC, CopiarYAsignarTomanLaMatrizMostradaYDeshacerVuelveAtras) {
  PonerA();
  Aplicar(QStringLiteral("LU(A)"));
  ClickPestana(2);
  VistaTabla* c = Tabla("C");
  c->setFocus();
  c->selectAll();
  QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4\t5\t8\n0\t1\t2\n0\t0\t-1"));
  Aplicar(QStringLiteral("Asignar(B=C)"));
  VistaTabla* b = Tabla("B");
  EXPECT_EQ(Celda(b, 3, 1), "8");
  EXPECT_EQ(Celda(b, 3, 3), "-1");
  // The tab shown stays through the assignment, and undo goes back one step at a time.
  EXPECT_EQ(Barra()->currentIndex(), 2);
  M().Deshacer1Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Celda(b, 1, 1), "");
  EXPECT_EQ(Barra()->currentIndex(), 2);
  M().Deshacer1Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Barra()->currentIndex(), 0);
  EXPECT_EQ(FilasDeC(), "0 0 1/1 0 0/0 1 0");
  M().Deshacer1Click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Barra()->isVisible());
  M().Rehacer1Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Barra()->isVisible());
  EXPECT_TRUE(cajas.empty());
}

TEST_F(PestanasC, ElBotonDePasosMuestraLosDelMetodo) {
  PonerA();
  Aplicar(QStringLiteral("LU(A)"));
  Click(En<QPushButton>(Principal(), "btnPasosMetodo"));
  EXPECT_TRUE(M().PasosMetodo.Visible());
  QWidget* pasos = programa->plataforma.WidgetDe(M().PasosMetodo);
  ASSERT_NE(pasos, nullptr);
  EXPECT_TRUE(pasos->isVisible());
  EXPECT_EQ(pasos->windowTitle(), QStringLiteral("Pasos del método"));
  // A method offers no choice; a determinant, how its steps are made.
  auto* opciones = pasos->findChild<QComboBox*>("Opciones");
  ASSERT_NE(opciones, nullptr);
  EXPECT_FALSE(opciones->isVisible());
  Aplicar(QStringLiteral("Determinante(A)"));
  ASSERT_TRUE(opciones->isVisible());
  ASSERT_EQ(opciones->count(), 2);
  EXPECT_EQ(opciones->currentIndex(), 0);
  opciones->activated(1);
  EXPECT_EQ(M().ComoPasosDeterminante, PasosDeDeterminante::Eliminacion);
  EXPECT_EQ(opciones->currentIndex(), 1);
  EXPECT_TRUE(cajas.empty());
}

}  // namespace
}  // namespace tessaru
