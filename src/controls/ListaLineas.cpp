/*
 * Bounds-checked access to a list of lines, with file reading and writing handed to LeerLineas and
 * EscribirLineas.
 */
#include "controls/ListaLineas.h"

#include "controls/Entero.h"
#include "controls/Errores.h"

namespace tessaru {

const Texto& ListaLineas::operator[](int32_t i) const {
  // A negative i must stop here, before the cast to size_t makes it huge.
  if (i < 0 || i >= Count()) {
    throw ErrorIndice(u"La lista de líneas no tiene la línea " + EnteroATexto(i));
  }
  return lineas_[static_cast<size_t>(i)];
}

void ListaLineas::CargarDeArchivo(const RutaArchivo& ruta, const LimitesLectura& limites) {
  lineas_ = LeerLineas(ruta, limites);
}

void ListaLineas::GuardarEnArchivo(const RutaArchivo& ruta) const { EscribirLineas(ruta, lineas_); }

}  // namespace tessaru
