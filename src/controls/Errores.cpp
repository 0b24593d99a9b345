/*
 * Converts mensaje to UTF-8 for the base, which is initialized before the member takes mensaje by
 * move.
 */
#include "controls/Errores.h"

namespace tessaru {

ErrorInesperado::ErrorInesperado(Texto mensaje)
    : std::runtime_error(AUtf8(mensaje)), mensaje_(std::move(mensaje)) {}

}  // namespace tessaru
