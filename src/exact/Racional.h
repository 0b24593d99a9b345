#pragma once
// An exact rational number: a thin owner of FLINT's fmpq with value
// semantics (copies are deep, a moved-from value is 0), always in lowest
// terms with a positive denominator.
//
// FLINT stops the process on a division by zero; every operation here that
// could meet one checks first and throws std::domain_error instead.

#include <flint/fmpq.h>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

class Racional {
 public:
  Racional() { fmpq_init(q_); }
  Racional(int64_t n) : Racional() { fmpq_set_si(q_, n, 1); }  // NOLINT: an integer is a rational
  // n/d, reduced; d must not be 0.
  Racional(int64_t n, int64_t d);
  // Digits with at most one "." ("0.25" is 1/4, "5." is 5, "." is 0), or an
  // integer fraction "-7/2"; anything else throws std::invalid_argument.
  static Racional DeTexto(std::string_view texto);
  static Racional DeFmpq(const fmpq_t q);
  // The exact value of a finite Extended (every binary float is a rational).
  static Racional DeExtended(Extended x);

  Racional(const Racional& o) : Racional() { fmpq_set(q_, o.q_); }
  Racional(Racional&& o) noexcept : Racional() { fmpq_swap(q_, o.q_); }
  Racional& operator=(const Racional& o) {
    if (this != &o) fmpq_set(q_, o.q_);
    return *this;
  }
  Racional& operator=(Racional&& o) noexcept {
    fmpq_swap(q_, o.q_);
    fmpq_zero(o.q_);
    return *this;
  }
  ~Racional() { fmpq_clear(q_); }

  fmpq* Puntero() { return q_; }
  const fmpq* Puntero() const { return q_; }

  bool EsCero() const { return fmpq_is_zero(q_) != 0; }
  bool EsUno() const { return fmpq_is_one(q_) != 0; }
  bool EsEntero() const { return fmpz_is_one(fmpq_denref(q_)) != 0; }
  int Signo() const { return fmpq_sgn(q_); }
  // Bits of the larger of |numerator| and denominator: the size of the value.
  uint64_t Bits() const { return fmpq_height_bits(q_); }

  Racional operator-() const;
  Racional& operator+=(const Racional& o);
  Racional& operator-=(const Racional& o);
  Racional& operator*=(const Racional& o);
  Racional& operator/=(const Racional& o);  // throws std::domain_error on 0
  friend Racional operator+(Racional a, const Racional& b) { return a += b; }
  friend Racional operator-(Racional a, const Racional& b) { return a -= b; }
  friend Racional operator*(Racional a, const Racional& b) { return a *= b; }
  friend Racional operator/(Racional a, const Racional& b) { return a /= b; }
  Racional Inverso() const;  // throws std::domain_error on 0
  Racional Abs() const;
  // this^e for an integer e; 0 to a negative power throws std::domain_error.
  Racional Potencia(int64_t e) const;

  friend bool operator==(const Racional& a, const Racional& b) {
    return fmpq_equal(a.q_, b.q_) != 0;
  }
  friend std::strong_ordering operator<=>(const Racional& a, const Racional& b) {
    const int c = fmpq_cmp(a.q_, b.q_);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }

  // The fraction the evaluator reads back: "3", "-7/2".
  Texto TextoFraccion() const;
  std::string Ascii() const;
  // The nearest Extended (ties to even); beyond the largest Extended the
  // result is infinite, which callers test.
  Extended AExtended() const;

 private:
  fmpq_t q_;
};

}  // namespace tessaru
