#pragma once
// A check box ("Fracciones"): a control with two states. OnClick runs after
// every change of the state, whether the user made it or the program, as a
// check box's click does; giving it the state it has already does nothing.
//
//   Casilla Fracciones{u"Fracciones"};
//   Fracciones.OnClick = [this] { FraccionesClick(); };
//   Fracciones.UsuarioMarca(true);   // checked, OnClick runs

#include <functional>

#include "controls/Control.h"

namespace tessaru {

class Casilla : public Control {
 public:
  using Control::Control;

  bool Checked() const { return marcada_; }
  void SetChecked(bool marcada);

  // The user checks or clears the box (a click, its mnemonic or the space
  // bar); the view passes the state the box shows now.
  void UsuarioMarca(bool marcada) { SetChecked(marcada); }

  std::function<void()> OnClick;

 private:
  bool marcada_ = false;
};

}  // namespace tessaru
