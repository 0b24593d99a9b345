#pragma once
// Base of every toolkit-free control: a name, change notification for the
// view, and the focus events that the window's Foco raises.

#include <functional>

#include "controls/Observable.h"
#include "numeric/Texto.h"

namespace tessaru {

class Control : public Observable {
 public:
  explicit Control(Texto nombre) : name_(std::move(nombre)) {}

  // The control's name ("AFilas", "Editor"; for a cell table also the name
  // shown in its corner and in validation messages, "A").
  const Texto& Name() const { return name_; }
  void SetName(Texto nombre) { name_ = std::move(nombre); }

  // Raised by Foco when the control receives / loses the focus.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // Called by Foco only. Entrar runs AlRecibirFoco and then OnEnter; Salir
  // runs AlPerderFoco and then OnExit (a spin edit brings its value into
  // range before the window hears of the exit).
  void Entrar();
  void Salir();

 protected:
  virtual void AlRecibirFoco() {}
  virtual void AlPerderFoco() {}

 private:
  Texto name_;
};

}  // namespace tessaru
