/*
 * Stands in for the user and the desktop by logging each call and answering from queues filled
 * beforehand. Questions, option boxes and file dialogs each take the front of their own queue.
 * When it is empty they count the call in sinGuion_ and answer No or nullopt, so a run never
 * waits.
 */
#include "controls/PlataformaFalsa.h"

#include "controls/Ventana.h"

namespace tessaru {

std::vector<Texto> PlataformaFalsa::Errores() const {
  std::vector<Texto> textos;
  for (const auto& caja : cajas_) {
    if (caja.tipo == TipoCaja::Error) textos.push_back(caja.texto);
  }
  return textos;
}

// Clears the logs and the sinGuion_ count only; answers still queued in respuestas_, opciones_ and
// archivos_ remain for later calls.
void PlataformaFalsa::OlvidarRegistro() {
  cajas_.clear();
  dialogos_.clear();
  focos_.clear();
  ventanas_.clear();
  documentos_.clear();
  recientes_.clear();
  elecciones_.clear();
  sinGuion_ = 0;
}

void PlataformaFalsa::MostrarError(const Texto& texto) {
  cajas_.push_back({TipoCaja::Error, texto});
}

void PlataformaFalsa::MostrarInformacion(const Texto& texto) {
  cajas_.push_back({TipoCaja::Informacion, texto});
}

Respuesta PlataformaFalsa::Preguntar(const Texto& texto) {
  cajas_.push_back({TipoCaja::Pregunta, texto});
  if (respuestas_.empty()) {
    ++sinGuion_;
    return Respuesta::No;  // as when the box is closed
  }
  const Respuesta r = respuestas_.front();
  respuestas_.pop_front();
  return r;
}

std::optional<size_t> PlataformaFalsa::ElegirOpcion(const Texto& pregunta,
                                                    const std::vector<Texto>& opciones) {
  cajas_.push_back({TipoCaja::Pregunta, pregunta});
  // The options offered are logged apart from the question, which shares cajas_ with the other
  // boxes.
  elecciones_.push_back(opciones);
  if (opciones_.empty()) {
    ++sinGuion_;
    return std::nullopt;  // as when the box is closed
  }
  const auto indice = opciones_.front();
  opciones_.pop_front();
  return indice;
}

// Open and save dialogs draw on the same queue, so file answers must be queued in the order of the
// calls, whichever kind they are.
std::optional<RutaArchivo> PlataformaFalsa::Dialogo(TipoDialogo tipo, const PedidoArchivo& pedido) {
  dialogos_.push_back({tipo, pedido});
  if (archivos_.empty()) {
    ++sinGuion_;
    return std::nullopt;
  }
  auto r = std::move(archivos_.front());
  archivos_.pop_front();
  return r;
}

std::optional<RutaArchivo> PlataformaFalsa::ElegirArchivoAbrir(const PedidoArchivo& pedido) {
  return Dialogo(TipoDialogo::Abrir, pedido);
}

std::optional<RutaArchivo> PlataformaFalsa::ElegirArchivoGuardar(const PedidoArchivo& pedido) {
  return Dialogo(TipoDialogo::Guardar, pedido);
}

void PlataformaFalsa::MostrarVentana(Ventana& ventana) {
  ventanas_.push_back({TipoMovimiento::Mostrar, &ventana});
}

void PlataformaFalsa::OcultarVentana(Ventana& ventana) {
  ventanas_.push_back({TipoMovimiento::Ocultar, &ventana});
}

void PlataformaFalsa::MostrarModal(Ventana& ventana) {
  // The entry is logged before the callback runs, so windows shown or hidden inside it appear
  // after this one. Without a callback the call returns at once.
  ventanas_.push_back({TipoMovimiento::Modal, &ventana});
  if (AlMostrarModal) AlMostrarModal(ventana);
}

}  // namespace tessaru
