// The entry of the module tessaru-grafica.so: the factory of the "Gráfica"
// window's view, found by name when the module is loaded.

#include <type_traits>

#include "app/ModuloGrafica.h"
#include "app/VistaGrafica.h"

extern "C" Q_DECL_EXPORT QWidget* tessaru_crear_vista_grafica(tessaru::TGraficaForm& modelo,
                                                              tessaru::TMatricialForm& principal,
                                                              tessaru::PlataformaQt& plataforma,
                                                              QWidget* padre) {
  return new tessaru::VistaGrafica(modelo, principal, plataforma, padre);
}

namespace tessaru {
// The module's entry and the program's type for it agree.
static_assert(std::is_same_v<decltype(&tessaru_crear_vista_grafica), FabricaVistaGrafica>);
}  // namespace tessaru
