// The yardstick of start-up: a Qt Widgets program that shows one empty
// window and ends as soon as it is shown.

#include <QApplication>
#include <QWidget>

#include "AlMostrar.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget ventana;
  ventana.show();
  tessaru::SalirAlMostrar(ventana);
  return QApplication::exec();
}
