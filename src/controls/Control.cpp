/*
 * Derived classes' focus hooks finish before an optional outside handler runs.
 */
#include "controls/Control.h"

namespace tessaru {

void Control::Entrar() {
  AlRecibirFoco();
  if (OnEnter) OnEnter();
}

void Control::Salir() {
  AlPerderFoco();
  if (OnExit) OnExit();
}

}  // namespace tessaru
