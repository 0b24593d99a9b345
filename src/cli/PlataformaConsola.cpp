/*
 * Answers the windows' dialogs from queues filled beforehand and keeps a record of the boxes and
 * modal windows shown.
 */
#include "cli/PlataformaConsola.h"

#include <algorithm>

namespace tessaru::cli {

// Questions don't count. Boxes are never removed from the record, so once this is true it stays
// true for the life of the object.
bool PlataformaConsola::HuboAviso() const {
  return std::any_of(cajas_.begin(), cajas_.end(),
                     [](const CajaMostrada& c) { return c.tipo != CajaMostrada::Tipo::Pregunta; });
}

void PlataformaConsola::Avisar(CajaMostrada::Tipo tipo, const Texto& texto) {
  cajas_.push_back({tipo, texto});
  errores_ << AUtf8(texto) << "\n";
}

Respuesta PlataformaConsola::Preguntar(const Texto& texto) {
  cajas_.push_back({CajaMostrada::Tipo::Pregunta, texto});
  if (respuestas_.empty()) return Respuesta::No;  // as a closed box answers
  const Respuesta r = respuestas_.front();
  respuestas_.pop_front();
  return r;
}

std::optional<RutaArchivo> PlataformaConsola::Archivo() {
  if (archivos_.empty()) return std::nullopt;  // as a cancelled dialog
  RutaArchivo ruta = std::move(archivos_.front());
  archivos_.pop_front();
  return ruta;
}

void PlataformaConsola::MostrarModal(Ventana& ventana) {
  modales_.push_back(&ventana);
  // Without a handler the modal window counts as closed at once; calling an empty std::function
  // would throw.
  if (AlMostrarModal) AlMostrarModal(ventana);
}

}  // namespace tessaru::cli
