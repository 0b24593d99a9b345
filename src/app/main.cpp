// Tessaru Básica, the desktop program.
//   tessaru           starts with the main window
//   tessaru --demo    the same, with a sum of two example matrices computed
//   tessaru --demo-grafica   a polynomial fit of five points, and its "Gráfica"
// With TESSARU_SALIR_AL_MOSTRAR set, the program ends as soon as the event loop
// runs with the main window shown: scripts/arranque times start-up that way.

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/Arranque.h"
#include "app/Programa.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tessaru::PrepararAplicacion(app);
  tessaru::Programa programa(tessaru::TituloDeEsteEjecutable(),
                             QCoreApplication::applicationDirPath());
  programa.Iniciar();
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo"))) {
    QTimer::singleShot(0, &app, [&programa] { programa.Demostracion(); });
  }
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo-grafica"))) {
    QTimer::singleShot(0, &app, [&programa] { programa.DemostracionGrafica(); });
  }
  if (qEnvironmentVariableIsSet("TESSARU_SALIR_AL_MOSTRAR")) {
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
  }
  return QApplication::exec();
}
