// Tessaru Básica, the desktop program.
//   tessaru           starts with the main window
//   tessaru --demo    the same, with a sum of two example matrices computed

#include <QApplication>
#include <QTimer>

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
  return QApplication::exec();
}
