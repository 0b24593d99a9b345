#include "controls/Foco.h"

namespace tessaru {

void Foco::Enfocar(Control& control) {
  if (actual_ == &control) return;
  Control* anterior = actual_;
  actual_ = &control;
  if (anterior != nullptr) {
    anterior->Salir();
    // The exit handler moved the focus somewhere else: that move has run
    // completely already.
    if (actual_ != &control) return;
  }
  control.Entrar();
  if (actual_ != &control) return;
  plataforma_.Enfocar(control);
}

}  // namespace tessaru
