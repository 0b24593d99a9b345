/*
 * Runs a callback inside a ladder of handlers that turn whatever was thrown into one text for the
 * platform's error box, and tells the caller whether the callback finished.
 */
#include "app/Proteger.h"

#include <exception>
#include <new>

#include "controls/Errores.h"

namespace tessaru {

namespace {
// The box itself must not throw out of the handler either.
void Informar(Plataforma& plataforma, const Texto& texto) {
  try {
    plataforma.MostrarError(texto);
  } catch (...) {
  }
}
}  // namespace

bool Proteger(Plataforma& plataforma, const std::function<void()>& accion) {
  try {
    accion();
    return true;
  } catch (const ErrorInesperado& e) {
    Informar(plataforma, e.Mensaje());
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler must stand before that one for this
    // text to be used.
    Informar(plataforma, u"No hay memoria suficiente para completar la operación");
  } catch (const std::exception& e) {
    Informar(plataforma, DesdeUtf8(e.what()));
  } catch (...) {
    Informar(plataforma, u"Error desconocido");
  }
  return false;
}

}  // namespace tessaru
