#pragma once
// Failures that no command anticipates: a size text that is no integer, an
// unreadable file, a failed write, an index that is not in a table. They are
// thrown as typed exceptions; the view's event entry (or the command-line
// tool) catches ErrorInesperado and turns its Spanish message into a report.
// Expected failures are not exceptions: they are the boxes a window shows.

#include <stdexcept>

#include "numeric/Texto.h"

namespace tessaru {

// Base of every unexpected failure. Mensaje() is the Spanish text for the
// user; what() is the same text in UTF-8.
class ErrorInesperado : public std::runtime_error {
 public:
  explicit ErrorInesperado(Texto mensaje);
  const Texto& Mensaje() const noexcept { return mensaje_; }

 private:
  Texto mensaje_;
};

// A text that should hold an integer does not ("'4a' no es un valor entero
// válido").
class ErrorConversion : public ErrorInesperado {
 public:
  using ErrorInesperado::ErrorInesperado;
};

// A file could not be read or written, or it is too large or too long to be
// one of ours. Nothing was loaded and no former file was touched.
class ErrorArchivo : public ErrorInesperado {
 public:
  using ErrorInesperado::ErrorInesperado;
};

// A cell or an entry was addressed outside the control (a negative index, a
// current cell that is not a data cell). This is a fault of the caller.
class ErrorIndice : public ErrorInesperado {
 public:
  using ErrorInesperado::ErrorInesperado;
};

}  // namespace tessaru
