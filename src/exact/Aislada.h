#pragma once
// A root of an irreducible integer polynomial of degree 3 or more, known by
// certified enclosures (Arb's root isolation, never an 80-bit iteration):
// its decimal digits are computed from balls fine enough that every digit
// shown is right, refined on demand.
//
// A real part that is rational is known exactly: it can only be the mean of
// the roots, and only when the polynomial is symmetric about it, so that
// case is decided algebraically (the roots on the symmetry line are the
// imaginary roots of the shifted polynomial, counted through a gcd) and its
// text is the fraction's. An imaginary part that is rational and lies on a
// rounding boundary cannot be settled this way; its text then fails with
// std::runtime_error after 16384 bits.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exact/PolinomioRacional.h"
#include "exact/Racional.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru {

class RaizAislada {
 public:
  struct Datos;

  // Every root of p, which must be irreducible over the rationals and of
  // degree 3 or more: the real ones in increasing order, then the others in
  // conjugate pairs (positive imaginary part first).
  static std::vector<RaizAislada> Raices(const PolinomioRacional& p);

  bool EsReal() const;
  Extended Real() const;
  Extended Imaginaria() const;
  // The exact real part, when it is rational.
  const std::optional<Racional>& RealExacta() const;

  // The decimal texts of each part under the display rule (exact/Decimal.h).
  Texto TextoReal(uint8_t N) const;
  Texto TextoImaginaria(uint8_t N) const;

  friend bool operator==(const RaizAislada& a, const RaizAislada& b) {
    return a.datos_ == b.datos_ && a.indice_ == b.indice_;
  }

 private:
  RaizAislada(std::shared_ptr<const Datos> d, size_t indice)
      : datos_(std::move(d)), indice_(indice) {}
  std::shared_ptr<const Datos> datos_;
  size_t indice_ = 0;
};

}  // namespace tessaru
