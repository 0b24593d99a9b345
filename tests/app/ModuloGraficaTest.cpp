// The "Gráfica" window's module: where the program looks for it, what the
// user is told when it is missing, and the real module built beside the
// program, loaded into this process (which exports the program's code to it
// as the program does).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

#include "RutaDesdePrueba.h"
#include "app/Arranque.h"
#include "app/Conversion.h"
#include "app/ModuloGrafica.h"
#include "app/Programa.h"
#include "app/Proteger.h"
#include "app/VistaMatricial.h"
#include "controls/Errores.h"

namespace tessaru {
namespace {

TEST(ModuloGrafica, SeBuscaJuntoAlProgramaYLuegoEnSuCarpetaDeBibliotecas) {
  const QStringList rutas = RutasModuloGrafica(QStringLiteral("/opt/tessaru/bin"));
  ASSERT_EQ(rutas.size(), 2);
  EXPECT_EQ(rutas[0], QStringLiteral("/opt/tessaru/bin/tessaru-grafica.so"));
  EXPECT_TRUE(rutas[1].startsWith(QStringLiteral("/opt/tessaru/lib"))) << rutas[1].toStdString();
  EXPECT_TRUE(rutas[1].endsWith(QStringLiteral("/tessaru/modulos/tessaru-grafica.so")));
  EXPECT_FALSE(rutas[1].contains(QStringLiteral(".."))) << rutas[1].toStdString();
}

TEST(ModuloGrafica, SinElModuloElErrorDiceCualFaltaYDonde) {
  QTemporaryDir vacia;
  try {
    CargarModuloGrafica(vacia.path());
    FAIL() << "se cargó un módulo que no existe";
  } catch (const ErrorInesperado& e) {
    const QString mensaje = AQString(e.Mensaje());
    EXPECT_TRUE(mensaje.startsWith(
        QStringLiteral("No se pudo cargar la ventana «Gráfica» (tessaru-grafica.so): no está en ")))
        << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(vacia.path())) << mensaje.toStdString();
  }
}

TEST(ModuloGrafica, UnArchivoQueNoEsElModuloSeRechazaConElMotivoDelCargador) {
  QTemporaryDir carpeta;
  QFile falso(QDir(carpeta.path()).filePath(QStringLiteral("tessaru-grafica.so")));
  ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
  falso.write("no es una biblioteca");
  falso.close();
  try {
    CargarModuloGrafica(carpeta.path());
    FAIL() << "se cargó un módulo falso";
  } catch (const ErrorInesperado& e) {
    const QString mensaje = AQString(e.Mensaje());
    EXPECT_TRUE(mensaje.startsWith(
        QStringLiteral("No se pudo cargar la ventana «Gráfica» (tessaru-grafica.so): ")))
        << mensaje.toStdString();
    EXPECT_FALSE(mensaje.contains(QStringLiteral("no está en"))) << mensaje.toStdString();
  }
}

// A whole program that loads the window's module from its own folder, as
// the installed program does.
class ProgramaConModulo : public ::testing::Test {
 protected:
  void Iniciar() {
    programa = std::make_unique<Programa>(u"Tessaru", carpeta.path());
    PlataformaQt::Ganchos ganchos;
    ganchos.caja = [this](QMessageBox& caja) -> QAbstractButton* {
      cajas << caja.text();
      return nullptr;
    };
    programa->plataforma.PonerGanchos(ganchos);
    programa->Iniciar();
    TMatricialForm& m = programa->MatricialForm;
    m.AFilas.SetText(u"3");
    m.AColumnas.SetText(u"2");
    m.AFilasExit();
    const char16_t* puntos[3][2] = {{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}};
    for (int32_t r = 1; r <= 3; ++r) {
      for (int32_t c = 1; c <= 2; ++c) m.A.SetCells(c, r, puntos[r - 1][c - 1]);
    }
    m.AjustePolinomialdeA1Click();
    ASSERT_TRUE(m.GraficaForm.HayDibujo());
  }
  void TearDown() override {
    programa.reset();
    QCoreApplication::processEvents();
  }
  // What the menu item does: the model shows the window, through the
  // program's Plataforma. The window, when built, is the main window's child.
  QWidget* AbrirGrafica() {
    Proteger(programa->plataforma, [this] { programa->MatricialForm.Grafica1Click(); });
    return programa->Principal().findChild<QWidget*>(QStringLiteral("GraficaForm"));
  }

  QTemporaryDir carpeta;
  std::unique_ptr<Programa> programa;
  QStringList cajas;
};

TEST_F(ProgramaConModulo, SinModuloLaGraficaDiceQueFaltaYAlVolverAPedirlaSeCarga) {
  Iniciar();
  EXPECT_EQ(AbrirGrafica(), nullptr);
  ASSERT_EQ(cajas.size(), 1);
  EXPECT_TRUE(cajas[0].startsWith(QStringLiteral("No se pudo cargar la ventana «Gráfica»")));
  // The main window goes on as before.
  EXPECT_TRUE(programa->Principal().isVisible());

  // Once the module is in place, the next request builds the window.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(prueba::JuntoAlEjecutable(TESSARU_MODULO_GRAFICA)),
                          QDir(carpeta.path()).filePath(QStringLiteral("tessaru-grafica.so"))));
  QWidget* vista = AbrirGrafica();
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(cajas.size(), 1);
  EXPECT_TRUE(vista->isVisible());
  EXPECT_EQ(vista->windowTitle(), QStringLiteral("Gráfica"));
  EXPECT_EQ(vista->objectName(), QStringLiteral("GraficaForm"));
}

}  // namespace
}  // namespace tessaru
