// Tessaru Básica, the desktop program.
//   tessaru           starts with the main window
//   tessaru --demo    the same, with the inverse of an example matrix computed
//   tessaru --demo-sistemas   the systems window shown with an example system
//                     reduced
//   tessaru --version prints the version and ends, without a display
//   tessaru --demo-grafica   a polynomial fit of five points, and its "Gráfica"
//                     window
//   tessaru ARCHIVO...  opens each file as "&Abrir" would (a system file in
//                     the systems window)
// The settings of the last run (decimals, «Fracciones», window places, the
// last folder, recent files) are read before the main window shows and
// written when the program ends.
// With TESSARU_SALIR_AL_MOSTRAR set, the program ends as soon as the event loop
// runs with the main window shown: scripts/arranque times start-up that way.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Version.h"
#include "app/AlmacenPreferencias.h"
#include "app/Arranque.h"
#include "app/Programa.h"
#include "workbench/ArchivoDado.h"

int main(int argc, char** argv) {
  // Answered before QApplication exists, which needs a display.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      // stdio rather than iostream: the iostream objects' set-up would run at
      // every start.
      std::printf("tessaru %.*s\n", static_cast<int>(tessaru::kVersion.size()),
                  tessaru::kVersion.data());
      return 0;
    }
  }
  QApplication app(argc, argv);
  tessaru::PrepararAplicacion(app);
  tessaru::Programa programa(tessaru::TituloDeEsteEjecutable(),
                             QCoreApplication::applicationDirPath());
  // What the user left last time; written back when the program ends.
  const tessaru::AlmacenPreferencias preferencias;
  programa.AplicarPreferencias(preferencias.Leer());
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&programa, &preferencias] {
    preferencias.Escribir(programa.PreferenciasActuales());
  });
  programa.Iniciar();
  // QApplication took its own options out of argv; the names stay the bytes
  // they were given as.
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  const auto archivos = tessaru::ArchivosDeArgumentos(argumentos);
  if (!archivos.empty()) {
    QTimer::singleShot(0, &app, [&programa, archivos] { programa.AbrirArchivos(archivos); });
  }
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo"))) {
    QTimer::singleShot(0, &app, [&programa] { programa.Demostracion(); });
  }
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo-sistemas"))) {
    // After the main window has been activated, which hides the systems
    // window.
    QTimer::singleShot(500, &app, [&programa] { programa.DemostracionSistemas(); });
  }
  if (QCoreApplication::arguments().contains(QStringLiteral("--demo-grafica"))) {
    QTimer::singleShot(0, &app, [&programa] { programa.DemostracionGrafica(); });
  }
  if (qEnvironmentVariableIsSet("TESSARU_SALIR_AL_MOSTRAR")) {
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
  }
  return QApplication::exec();
}
