#include "systems/TPasosForm.h"

namespace tessaru {

void TPasosForm::Poner(Texto titulo, std::vector<Texto> columnas, std::vector<TPasoVista> pasos) {
  titulo_ = std::move(titulo);
  columnas_ = std::move(columnas);
  pasos_ = std::move(pasos);
  Notificar(Aspecto::Contenido);
}

}  // namespace tessaru
