/*
 * The new state is stored first, so view and OnClick see it.
 */
#include "controls/Casilla.h"

namespace tessaru {

void Casilla::SetChecked(bool marcada) {
  if (marcada == marcada_) return;
  marcada_ = marcada;
  Notificar(Aspecto::Marca);
  if (OnClick) OnClick();
}

}  // namespace tessaru
