#pragma once
// The one scalar of the kernels that can be written once for every
// arithmetic: an 80-bit value (possibly complex), an exact rational, a real
// quadratic surd, a complex number with surd parts (the eigenvalues of a
// rational 2 x 2 block), or a root isolated with certified bounds.
//
// Arithmetic stays exact while the operands allow it (rationals with
// rationals, surds of one radicand); otherwise it goes to 80 bits, and the
// result says so (EsExacto() is false). An isolated root is exact as a
// value but enters arithmetic through its 80-bit approximation.
//
// Texts: the real part and the imaginary part each under the display rule
// of exact values (exact/Decimal.h); an 80-bit value as every result cell
// writes it today (TextoEnForma, numeric/Fraccion.h).

#include <cstdint>
#include <optional>
#include <variant>

#include "exact/Aislada.h"
#include "exact/Cuadratico.h"
#include "exact/Racional.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru {

struct ComplejoCuadratico {
  Cuadratico Re;
  Cuadratico Im;  // not 0
  friend bool operator==(const ComplejoCuadratico&, const ComplejoCuadratico&) = default;
};

struct Aproximado {
  Extended Re = 0.0L;
  Extended Im = 0.0L;
  friend bool operator==(const Aproximado&, const Aproximado&) = default;
};

class Escalar {
 public:
  enum class Clase : uint8_t { Aproximado, Racional, Cuadratico, CuadraticoComplejo, Aislado };

  Escalar() : v_(Racional()) {}
  Escalar(Extended x) : v_(Aproximado{x, 0.0L}) {}  // NOLINT: every value converts
  Escalar(Aproximado z) : v_(z) {}                  // NOLINT
  Escalar(Racional q) : v_(std::move(q)) {}         // NOLINT
  Escalar(const Cuadratico& c);                     // NOLINT
  Escalar(const ComplejoCuadratico& z);             // NOLINT
  Escalar(RaizAislada r) : v_(std::move(r)) {}      // NOLINT

  Clase Tipo() const { return static_cast<Clase>(v_.index()); }
  bool EsExacto() const { return Tipo() != Clase::Aproximado; }
  bool EsReal() const;
  // The rational, when the value is one.
  const Racional* ComoRacional() const { return std::get_if<Racional>(&v_); }
  // A rational, a surd or a complex surd as a complex surd; nothing else.
  std::optional<ComplejoCuadratico> ComoSurds() const;

  Extended Real() const;
  Extended Imaginaria() const;

  Escalar operator-() const;
  friend Escalar operator+(const Escalar& a, const Escalar& b);
  friend Escalar operator-(const Escalar& a, const Escalar& b) { return a + (-b); }
  friend Escalar operator*(const Escalar& a, const Escalar& b);
  // An exact 0 divisor throws std::domain_error.
  friend Escalar operator/(const Escalar& a, const Escalar& b);
  friend bool operator==(const Escalar& a, const Escalar& b) { return a.v_ == b.v_; }

  // The real part's text in a window's form, and the imaginary part's ("0"
  // for a real value).
  Texto TextoEnForma(const FormaNumero& forma) const;
  Texto TextoImaginaria(const FormaNumero& forma) const;
  // The full exact texts for a tooltip, of the real and the imaginary part:
  // the fraction or surd of any length, the 16-decimal text of an isolated
  // root or an 80-bit value.
  Texto TextoCompleto() const;
  Texto TextoImaginariaCompleta() const;

 private:
  std::variant<Aproximado, Racional, Cuadratico, ComplejoCuadratico, RaizAislada> v_;
};

}  // namespace tessaru
