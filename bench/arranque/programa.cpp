// The desktop program's start-up, step for step as its main() runs it (the
// Spanish translations, style, font, icon and names, the five windows and
// the main view, the settings of the last run, the main window shown),
// ending as soon as the main window is shown.
// With --pasos it also prints how long each step took (to stderr), to see
// where start-up time goes.

#include "app/Programa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "AlMostrar.h"
#include "app/AlmacenPreferencias.h"
#include "app/Arranque.h"
#include "app/VistaMatricial.h"

namespace {

// Prints the time since the last mark when asked to.
class Pasos {
 public:
  explicit Pasos(bool activos) : activos_(activos) { reloj_.start(); }
  void Marcar(const char* paso) {
    if (activos_)
      std::fprintf(stderr, "%-28s %7.2f ms\n", paso,
                   static_cast<double>(reloj_.nsecsElapsed()) / 1e6);
    reloj_.restart();
  }

 private:
  bool activos_;
  QElapsedTimer reloj_;
};

}  // namespace

int main(int argc, char** argv) {
  Pasos pasos(argc > 1 && QByteArray(argv[1]) == "--pasos");
  QApplication app(argc, argv);
  pasos.Marcar("QApplication");
  tessaru::PrepararAplicacion(app);
  pasos.Marcar("PrepararAplicacion");
  tessaru::Programa programa(tessaru::TituloDeEsteEjecutable(),
                             QCoreApplication::applicationDirPath());
  pasos.Marcar("Programa (ventanas y vistas)");
  programa.AplicarPreferencias(tessaru::AlmacenPreferencias().Leer());
  pasos.Marcar("AplicarPreferencias");
  programa.Iniciar();
  pasos.Marcar("Iniciar (mostrar)");
  tessaru::SalirAlMostrar(programa.Principal());
  return QApplication::exec();
}
