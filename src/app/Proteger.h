#pragma once
// Every event that a widget passes into a window model goes through Proteger:
// a failure no command anticipates (ErrorInesperado, or any other
// std::exception) ends the handler with an error box instead of unwinding
// through Qt's event loop, which would end the program.

#include <functional>

#include "controls/Plataforma.h"

namespace tessaru {

// Runs accion; an exception becomes an error box with its message. Returns
// whether accion ran to its end.
bool Proteger(Plataforma& plataforma, const std::function<void()>& accion);

}  // namespace tessaru
