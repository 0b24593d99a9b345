#include "systems/TPasosForm.h"

namespace tessaru {

void TPasosForm::Poner(Texto titulo, std::vector<Texto> columnas, std::vector<TPasoVista> pasos) {
  titulo_ = std::move(titulo);
  columnas_ = std::move(columnas);
  pasos_ = std::move(pasos);
  Notificar(Aspecto::Contenido);
}

void TPasosForm::PonerRegistro(const Texto& nombre, const Texto& sinPasos,
                               std::vector<Texto> columnas, const TRegistroPasos& registro,
                               const TextoDeNumero& numero) {
  if (nombre.empty()) {
    Poner(sinPasos, {}, {});
  } else {
    Poner(u"Pasos de \u00AB" + nombre + u"\u00BB", std::move(columnas),
          VistaDePasos(registro, numero));
  }
}

void TPasosForm::PonerOpciones(std::vector<Texto> opciones, int32_t elegida,
                               std::function<void(int32_t)> alElegir) {
  opciones_ = std::move(opciones);
  elegida_ = elegida;
  alElegir_ = std::move(alElegir);
}

void TPasosForm::OpcionClick(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= opciones_.size() || i == elegida_) return;
  elegida_ = i;
  if (alElegir_) alElegir_(i);
}

}  // namespace tessaru
