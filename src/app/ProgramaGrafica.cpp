// Programa::Graficas lives with the view it returns, in the library that the
// tests link; the program itself reaches that view only through its module.

#include "app/Programa.h"
#include "app/VistaGrafica.h"

namespace tessaru {

VistaGrafica& Programa::Graficas() {
  return *static_cast<VistaGrafica*>(plataforma.WidgetDe(MatricialForm.GraficaForm));
}

}  // namespace tessaru
