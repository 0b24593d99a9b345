// The desktop program's start-up, step for step as its main() runs it (the
// Spanish translations, icon and names, the five windows and their views,
// the main window shown), ending as soon as the main window is shown.

#include <QApplication>

#include "AlMostrar.h"
#include "app/Arranque.h"
#include "app/Programa.h"
#include "app/VistaMatricial.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tessaru::PrepararAplicacion(app);
  tessaru::Programa programa(tessaru::TituloDeEsteEjecutable(),
                             QCoreApplication::applicationDirPath());
  programa.Iniciar();
  tessaru::SalirAlMostrar(programa.Principal());
  return QApplication::exec();
}
