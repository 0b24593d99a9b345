/*
 * Maps the failure kind held by the exception to a fixed message, with a generic text after the
 * switch.
 */
#include "numeric/Aritmetica.h"

namespace tessaru {

const char* FalloNumerico::what() const noexcept {
  switch (tipo_) {
    case TipoFallo::OperacionInvalida:
      return "Operación no válida";
    case TipoFallo::DivisionPorCero:
      return "División por cero";
    case TipoFallo::Desbordamiento:
      return "Desbordamiento";
  }
  return "Fallo numérico";
}

}  // namespace tessaru
