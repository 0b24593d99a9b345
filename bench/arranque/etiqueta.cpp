// A reference for start-up: the minimal program with one line of text. The
// first text a Qt program shows costs the font set-up (fontconfig reads its
// configuration, Qt lists the system's fonts, one font is opened and
// shaped), so this is the least any window that shows text can take.

#include <QApplication>
#include <QLabel>

#include "AlMostrar.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel ventana(QStringLiteral("Tessaru Básica"));
  ventana.show();
  tessaru::SalirAlMostrar(ventana);
  return QApplication::exec();
}
