#pragma once
// A real quadratic surd a + b·raiz(r): a and b rational, r a square-free
// integer of at least 2 (r is 1 and b is 0 for a rational). Sums, products
// and quotients with the same r (or a rational) stay surds exactly.
//
// Its text is in the evaluator's own syntax, so that it reads back to the
// same value: "raiz(2)", "-3raiz(2)/4", "1+raiz(2)", "(5-raiz(5))/2".
//
// A radicand is made square-free by factoring it within a bound
// (exact/Radicando.h): past it a radicand may keep the square of a large
// prime, so that one value may have two texts; == compares values, and sums
// and products meet such a surd over its smaller radicand, so that nothing
// else depends on the form.

#include <optional>

#include "exact/Racional.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru {

class Cuadratico {
 public:
  Cuadratico() = default;
  Cuadratico(Racional a) : a_(std::move(a)) {}  // NOLINT: a rational is a surd with b = 0
  // a + b·raiz(n), n a non-negative integer in any form (raiz(8) becomes 2raiz(2)).
  Cuadratico(Racional a, Racional b, const Racional& n);
  // raiz(q) for q >= 0: raiz(p/q) = raiz(pq)/q.
  static Cuadratico Raiz(const Racional& q);

  const Racional& A() const { return a_; }
  const Racional& B() const { return b_; }
  const Racional& R() const { return r_; }
  bool EsRacional() const { return b_.EsCero(); }
  bool EsCero() const { return a_.EsCero() && b_.EsCero(); }
  int Signo() const;

  Cuadratico operator-() const;
  // Nothing when the radicands differ (and neither is rational).
  std::optional<Cuadratico> Sumar(const Cuadratico& o) const;
  std::optional<Cuadratico> Multiplicar(const Cuadratico& o) const;
  // Throws std::domain_error when o is 0.
  std::optional<Cuadratico> Dividir(const Cuadratico& o) const;
  // Equal values, whatever their radicands.
  friend bool operator==(const Cuadratico& x, const Cuadratico& y);

  // The text the evaluator reads, of any length.
  Texto TextoExacto() const;
  // The decimal text under the display rule of exact values (exact/Decimal.h).
  Texto TextoDecimal(uint8_t N) const;
  // The surd text when the fraction view is on and it has at most 40
  // characters, else the decimal text.
  Texto TextoEnForma(const FormaNumero& forma) const;
  Extended AExtended() const;

 private:
  // a + b·raiz(r) for an r already square-free (a surd's own radicand): no
  // factoring again.
  static Cuadratico DeRadicandoLibre(Racional a, Racional b, Racional r);
  // This surd with the radicand r, when raiz(r_/r) is rational.
  std::optional<Cuadratico> SobreRadicando(const Racional& r) const;

  Racional a_;
  Racional b_;
  Racional r_{1};
};

}  // namespace tessaru
