#pragma once
// Change notification from a model to whoever draws it. A Qt view subscribes
// to its control, and on every Cambio it re-reads what it needs from the
// model; it never keeps a second copy of texts or cells.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tessaru {

// What part of a control's or window's state changed.
enum class Aspecto {
  Text,            // the text of an edit or a drop-down box
  Seleccion,       // selection start/length or caret of a text control
  SoloLectura,     // the read-only flag
  Elementos,       // the entries of a drop-down box
  Celda,           // one cell of a table (col, row in the Cambio)
  Tamano,          // RowCount or ColCount of a table
  CeldaActual,     // the current cell of a table
  EdicionEnSitio,  // whether a table accepts in-place editing
  Visible,         // a window was shown or hidden
  Titulo,          // a window's caption
  Contenido,       // what a window lists (the steps window's steps)
  Marca,           // whether a check box is checked
  Dibujo,          // what a plot window draws
};

struct Cambio {
  Aspecto aspecto;
  // For Aspecto::Celda: the cell that changed; -1 in both means that any
  // cell may have changed (re-read them all).
  int32_t col = -1;
  int32_t row = -1;
};

using Observador = std::function<void(const Cambio&)>;

// Holds any number of observers. Observers are called in subscription order,
// synchronously, after the state has changed. An observer may subscribe or
// unsubscribe others (or itself) while being called.
class Observable {
 public:
  Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;
  virtual ~Observable() = default;

  // Returns a handle for DejarDeObservar.
  int Observar(Observador observador);
  void DejarDeObservar(int handle);

 protected:
  void Notificar(const Cambio& cambio) const;
  void Notificar(Aspecto aspecto) const { Notificar(Cambio{aspecto}); }

 private:
  std::vector<std::pair<int, Observador>> observadores_;
  int siguiente_ = 1;
};

}  // namespace tessaru
