#pragma once
// An integer of FLINT's, freed on leaving: the working integers of the
// exact layer's own algorithms (a factoring, an integer elimination), where
// Racional would reduce a fraction at every step. Copies are deep.

#include <flint/fmpz.h>

#include "exact/Racional.h"

namespace tessaru::detail {

class Entero {
 public:
  Entero() { fmpz_init(z_); }
  Entero(const Entero& o) { fmpz_init_set(z_, o.z_); }
  Entero& operator=(const Entero& o) {
    fmpz_set(z_, o.z_);
    return *this;
  }
  ~Entero() { fmpz_clear(z_); }

  fmpz* Puntero() { return z_; }
  const fmpz* Puntero() const { return z_; }

 private:
  fmpz_t z_;
};

// The integer z as a rational.
inline Racional DeEntero(const fmpz_t z) {
  Racional q;
  fmpz_set(fmpq_numref(q.Puntero()), z);
  return q;
}

}  // namespace tessaru::detail
