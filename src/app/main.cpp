// Tessaru Básica, the desktop program.
//   tessaru           starts with the main window
//   tessaru --demo    the same, with the inverse of an example matrix computed
//   tessaru --demo-sistemas   the systems window shown with an example system
//                     reduced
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
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo-sistemas"))) {
    // After the main window has been activated, which hides the systems
    // window.
    QTimer::singleShot(500, &app, [&programa] { programa.DemostracionSistemas(); });
  }
  if (qEnvironmentVariableIsSet("TESSARU_SALIR_AL_MOSTRAR")) {
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
  }
  return QApplication::exec();
}
