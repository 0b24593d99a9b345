#pragma once
// Undo and redo by snapshots. A window describes what its steps can lose (its
// tables, size edits, result...) as a value of type Estado; the history keeps,
// for every step, the state before and after it, and puts either back on
// request. Neighbouring steps share their snapshots, so a series of steps
// costs about one state each.
//
// Steps are found by difference. The window marks where each of its events
// begins and ends (Evento; an event raised inside another joins the outer
// one). An outer event that changed the window's state ends a step: from the
// state the history last settled on to the state now, under the event's
// name. A change made outside any event (a size edit being typed) so joins
// the next step, and undoing that step takes it back too; an event that
// itself changed nothing (a key that blanks nothing) records nothing.
//
//   Historial<Estado> h([&] { return Captura(); }, [&](const Estado& e) { Restaurar(e); });
//   h.Asentar();  // the state the window starts from
//   { HistorialBase::Evento ev(h, Tipo::Paso, [] { return Texto(u"Inversa(A)"); }); ... }
//   h.NombreDeshacer();  // u"Inversa(A)"
//   h.Deshacer();        // the state before it is back
//
// The history holds at most `limite` steps; the oldest go first.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "numeric/Texto.h"

namespace tessaru {

// What the views see of a window's history: the names of the steps at hand,
// undo and redo, and the events that group the user's actions.
class HistorialBase {
 public:
  // How an event's change is taken.
  enum class Tipo {
    Paso,        // one step
    Fusionable,  // the report of an edit already made (typing into a cell):
                 // one step, or joined to the last one when it has the same
                 // name and nothing came between
    SinPaso,     // no step: the change is settled (a change of decimals)
  };

  HistorialBase() = default;
  HistorialBase(const HistorialBase&) = delete;
  HistorialBase& operator=(const HistorialBase&) = delete;
  virtual ~HistorialBase() = default;

  virtual bool PuedeDeshacer() const = 0;
  virtual bool PuedeRehacer() const = 0;
  // The name of the step Deshacer / Rehacer would take; empty when none.
  virtual Texto NombreDeshacer() const = 0;
  virtual Texto NombreRehacer() const = 0;
  // Put back the state before the last step / after the last step undone.
  // Nothing happens when there is none.
  virtual void Deshacer() = 0;
  virtual void Rehacer() = 0;
  // The next Fusionable step starts a step of its own.
  virtual void CortarFusion() = 0;

  // Runs after every change of the steps at hand (for the menu items).
  std::function<void()> OnCambio;

  // Marks one event of the window from its construction to its end. The
  // name is asked for only at the end of an outer event, so it may describe
  // what the event did.
  class Evento {
   public:
    Evento(HistorialBase& historial, Tipo tipo, std::function<Texto()> nombre)
        : historial_(historial), tipo_(tipo), nombre_(std::move(nombre)) {
      exterior_ = historial_.Empezar(tipo_);
    }
    Evento(HistorialBase& historial, Tipo tipo, Texto nombre)
        : Evento(historial, tipo, [n = std::move(nombre)] { return n; }) {}
    Evento(const Evento&) = delete;
    Evento& operator=(const Evento&) = delete;
    ~Evento() { historial_.Terminar(exterior_, tipo_, nombre_); }
    // Whether this is the outer event (the one whose end may record a step).
    bool Exterior() const { return exterior_; }

   private:
    HistorialBase& historial_;
    Tipo tipo_;
    std::function<Texto()> nombre_;
    bool exterior_ = false;
  };

 protected:
  // True for an outer event; false for a nested one and while a snapshot is
  // being put back (whose own events record nothing).
  virtual bool Empezar(Tipo tipo) = 0;
  virtual void Terminar(bool exterior, Tipo tipo, const std::function<Texto()>& nombre) = 0;
};

template <typename Estado>
class Historial : public HistorialBase {
 public:
  static constexpr size_t kLimite = 200;

  Historial(std::function<Estado()> capturar, std::function<void(const Estado&)> restaurar,
            size_t limite = kLimite)
      : capturar_(std::move(capturar)), restaurar_(std::move(restaurar)), limite_(limite) {}

  // Takes the window's present state as settled (at start-up).
  void Asentar() { asentado_ = std::make_shared<const Estado>(capturar_()); }

  // Forgets every step and takes the present state as settled (a window
  // that starts over on other data).
  void Vaciar() {
    hechos_.clear();
    deshechos_.clear();
    fusionAbierta_ = false;
    Asentar();
    Avisar();
  }

  bool PuedeDeshacer() const override { return !hechos_.empty(); }
  bool PuedeRehacer() const override { return !deshechos_.empty(); }
  Texto NombreDeshacer() const override {
    return hechos_.empty() ? Texto() : hechos_.back().nombre;
  }
  Texto NombreRehacer() const override {
    return deshechos_.empty() ? Texto() : deshechos_.back().nombre;
  }
  size_t Pasos() const { return hechos_.size(); }

  void Deshacer() override {
    if (hechos_.empty() || profundidad_ > 0) return;
    Paso paso = std::move(hechos_.back());
    hechos_.pop_back();
    Poner(paso.antes);
    deshechos_.push_back(std::move(paso));
    Avisar();
  }

  void Rehacer() override {
    if (deshechos_.empty() || profundidad_ > 0) return;
    Paso paso = std::move(deshechos_.back());
    deshechos_.pop_back();
    Poner(paso.despues);
    hechos_.push_back(std::move(paso));
    Avisar();
  }

  void CortarFusion() override { fusionAbierta_ = false; }

 protected:
  bool Empezar(Tipo tipo) override {
    if (restaurando_ || profundidad_++ > 0) return false;
    if (!asentado_) Asentar();
    // The report of an edit is measured from the settled state: its start
    // need not be captured (typing into a cell costs one capture, not two).
    if (tipo != Tipo::Fusionable) inicio_ = std::make_shared<const Estado>(capturar_());
    return true;
  }

  void Terminar(bool exterior, Tipo tipo, const std::function<Texto()>& nombre) override {
    if (restaurando_) return;
    --profundidad_;
    if (!exterior) return;
    auto ahora = std::make_shared<const Estado>(capturar_());
    // The report of an edit comes once the edit is made: what it changed is
    // measured from the settled state, not from the event's start.
    const Foto& desde = tipo == Tipo::Fusionable ? asentado_ : inicio_;
    const bool cambio = !(*ahora == *desde);
    inicio_.reset();
    if (!cambio || *ahora == *asentado_) return;
    if (tipo == Tipo::SinPaso) {
      asentado_ = std::move(ahora);
      return;
    }
    Registrar(nombre(), std::move(ahora), tipo == Tipo::Fusionable);
  }

 private:
  using Foto = std::shared_ptr<const Estado>;
  struct Paso {
    Texto nombre;
    Foto antes;
    Foto despues;
    bool fusionable = false;
  };

  void Registrar(Texto nombre, Foto ahora, bool fusionable) {
    deshechos_.clear();
    if (fusionable && fusionAbierta_ && !hechos_.empty() && hechos_.back().fusionable &&
        hechos_.back().nombre == nombre) {
      hechos_.back().despues = ahora;
    } else {
      hechos_.push_back(Paso{std::move(nombre), asentado_, ahora, fusionable});
      while (hechos_.size() > limite_) hechos_.pop_front();
    }
    fusionAbierta_ = fusionable;
    asentado_ = std::move(ahora);
    Avisar();
  }

  void Poner(const Foto& foto) {
    restaurando_ = true;
    try {
      restaurar_(*foto);
    } catch (...) {
      restaurando_ = false;
      throw;
    }
    restaurando_ = false;
    asentado_ = foto;
    fusionAbierta_ = false;
  }

  void Avisar() const {
    if (OnCambio) OnCambio();
  }

  std::function<Estado()> capturar_;
  std::function<void(const Estado&)> restaurar_;
  size_t limite_;
  std::deque<Paso> hechos_;
  std::deque<Paso> deshechos_;
  Foto asentado_;
  Foto inicio_;  // the state at the start of the outer event
  int profundidad_ = 0;
  bool restaurando_ = false;
  bool fusionAbierta_ = false;
};

}  // namespace tessaru
