#pragma once
// The keyboard focus of one window, decided by the model.
//
// The window's logic moves the focus with Enfocar ("the focus moves to
// Editor"); the view calls the same Enfocar when the user moves it (a click
// or Tab into a widget). Moving the focus raises the exit event of the
// control that had it, then the enter event of the new one, and then asks
// the Plataforma to move the real focus. Enfocar on the control that already
// has the focus does nothing at all, so the focus-in echo that Qt sends back
// after Plataforma::Enfocar is harmless.

#include "controls/Control.h"
#include "controls/Plataforma.h"

namespace tessaru {

class Foco {
 public:
  explicit Foco(Plataforma& plataforma) : plataforma_(plataforma) {}
  Foco(const Foco&) = delete;
  Foco& operator=(const Foco&) = delete;

  // The control that has the focus, or nullptr before any control got it.
  Control* Actual() const { return actual_; }
  bool Tiene(const Control& control) const { return actual_ == &control; }

  // Gives the focus to the control (see above). If an exit handler moves the
  // focus elsewhere itself, that move wins and this one stops there.
  void Enfocar(Control& control);

  // Forgets the focused control without raising any event (the control is
  // going away, or the window lost every focusable widget).
  void Olvidar() { actual_ = nullptr; }

 private:
  Plataforma& plataforma_;
  Control* actual_ = nullptr;
};

}  // namespace tessaru
