/*
 * Makes exact rationals from integers, decimal or fraction texts and Extended values, does
 * arithmetic on them through FLINT, and turns them back into text or the nearest Extended. The
 * paths that write a numerator and denominator directly must reduce them before returning, since
 * comparison and EsEntero rely on lowest terms. Bad input and zero divisors are reported by
 * exceptions before FLINT is called.
 */
#include "exact/Racional.h"

#include <flint/fmpz.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace tessaru {

namespace {

void ExigirNoCero(const fmpq_t q, const char* que) {
  if (fmpq_is_zero(q)) throw std::domain_error(que);
}

// FLINT's text of an fmpz or fmpq, freed with FLINT's own allocator.
std::string TomarTexto(char* s) {
  std::string r(s);
  flint_free(s);
  return r;
}

}  // namespace

Racional::Racional(int64_t n, int64_t d) : Racional() {
  if (d == 0) throw std::domain_error("Racional: denominador 0");
  // Dividing by d as an fmpz both reduces and moves the sign to the numerator: 3 and -6 give -1/2.
  // The smallest int64_t also works as d, since it is never negated in 64 bits.
  fmpq_set_si(q_, n, 1);
  fmpz_t den;
  fmpz_init_set_si(den, d);
  fmpq_div_fmpz(q_, q_, den);
  fmpz_clear(den);
}

Racional Racional::DeFmpq(const fmpq_t q) {
  Racional r;
  fmpq_set(r.q_, q);
  return r;
}

Racional Racional::DeTexto(std::string_view texto) {
  const size_t barra = texto.find('/');
  if (barra != std::string_view::npos) {
    const Racional n = DeTexto(texto.substr(0, barra));
    const Racional d = DeTexto(texto.substr(barra + 1));
    // "2." is an integer by value, so a point in the denominator has to be looked for in the text.
    if (!n.EsEntero() || !d.EsEntero() || texto.substr(barra + 1).find('.') != texto.npos) {
      throw std::invalid_argument("Racional: fracción no entera");
    }
    if (d.EsCero()) throw std::domain_error("Racional: denominador 0");
    return n / d;
  }
  bool negativo = false;
  if (!texto.empty() && texto.front() == '-') {
    negativo = true;
    texto.remove_prefix(1);
  }
  std::string cifras;
  size_t decimales = 0;
  bool punto = false;
  for (char c : texto) {
    if (c == '.' && !punto) {
      punto = true;
    } else if (c >= '0' && c <= '9') {
      cifras.push_back(c);
      if (punto) ++decimales;
    } else {
      throw std::invalid_argument("Racional: numeral mal formado");
    }
  }
  // Digits may be missing only if there was a point: "" and "-" are refused, while "." goes on as
  // 0.
  if (cifras.empty() && !punto) throw std::invalid_argument("Racional: numeral vacío");
  if (cifras.empty()) cifras.push_back('0');
  Racional r;
  // Up to 18 digits the value and its power of ten fit in 64 bits: reduced
  // there, it is set by FLINT's inline functions alone, which is what most
  // cells hold and what lets a start that reads only such cells leave FLINT
  // unloaded.
  if (cifras.size() <= 18 && decimales <= 18) {
    uint64_t n = 0;
    for (char c : cifras) n = n * 10 + static_cast<uint64_t>(c - '0');
    uint64_t d = 1;
    for (size_t i = 0; i < decimales; ++i) d *= 10;
    // "0.25" gives n = 25 and d = 100, with gcd 25, so 1/4. For zero the gcd is d itself, which
    // leaves 0/1.
    const uint64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    fmpz_set_si(fmpq_numref(r.q_), negativo ? -static_cast<int64_t>(n) : static_cast<int64_t>(n));
    fmpz_set_ui(fmpq_denref(r.q_), d);
    return r;
  }
  // The same value with big integers: all the digits over 10^decimales, here reduced by FLINT.
  fmpz_set_str(fmpq_numref(r.q_), cifras.c_str(), 10);
  fmpz_set_ui(fmpq_denref(r.q_), 10);
  fmpz_pow_ui(fmpq_denref(r.q_), fmpq_denref(r.q_), decimales);
  fmpq_canonicalise(r.q_);
  if (negativo) fmpq_neg(r.q_, r.q_);
  return r;
}

Racional Racional::DeExtended(Extended x) {
  if (!std::isfinite(x)) throw std::domain_error("Racional: valor no finito");
  Racional r;
  if (x == 0.0L) return r;
  int exponente = 0;
  const Extended m = std::frexp(x, &exponente);  // x = m * 2^exponente, 0.5 <= |m| < 1
  // The 64 bits of the significand as an integer.
  const auto entero = static_cast<uint64_t>(std::ldexp(std::fabs(m), 64));
  // For 1.5, m is 0.75 and exponente 1, so entero is 3*2^62 and potencia is -63; reducing 3*2^62 /
  // 2^63 gives 3/2. The sign is put back at the end because entero comes from |m|.
  fmpz_set_ui(fmpq_numref(r.q_), entero);
  const int potencia = exponente - 64;
  if (potencia >= 0) {
    fmpz_mul_2exp(fmpq_numref(r.q_), fmpq_numref(r.q_), static_cast<uint64_t>(potencia));
  } else {
    fmpz_one(fmpq_denref(r.q_));
    fmpz_mul_2exp(fmpq_denref(r.q_), fmpq_denref(r.q_), static_cast<uint64_t>(-potencia));
  }
  fmpq_canonicalise(r.q_);
  if (x < 0.0L) fmpq_neg(r.q_, r.q_);
  return r;
}

Racional Racional::operator-() const {
  Racional r;
  fmpq_neg(r.q_, q_);
  return r;
}

Racional& Racional::operator+=(const Racional& o) {
  // FLINT allows the result to be one of the operands, so x += x is also correct.
  fmpq_add(q_, q_, o.q_);
  return *this;
}

Racional& Racional::operator-=(const Racional& o) {
  fmpq_sub(q_, q_, o.q_);
  return *this;
}

Racional& Racional::operator*=(const Racional& o) {
  fmpq_mul(q_, q_, o.q_);
  return *this;
}

Racional& Racional::operator/=(const Racional& o) {
  ExigirNoCero(o.q_, "Racional: división por 0");
  fmpq_div(q_, q_, o.q_);
  return *this;
}

Racional Racional::Inverso() const {
  ExigirNoCero(q_, "Racional: inverso de 0");
  Racional r;
  fmpq_inv(r.q_, q_);
  return r;
}

Racional Racional::Abs() const {
  Racional r;
  fmpq_abs(r.q_, q_);
  return r;
}

Racional Racional::Potencia(int64_t e) const {
  // Only negative exponents need a nonzero base, since they invert it.
  if (e < 0) ExigirNoCero(q_, "Racional: 0 elevado a un exponente negativo");
  Racional r;
  fmpq_pow_si(r.q_, q_, e);
  return r;
}

std::string Racional::Ascii() const { return TomarTexto(fmpq_get_str(nullptr, 10, q_)); }

Texto Racional::TextoFraccion() const { return DesdeAscii(Ascii()); }

Extended Racional::AExtended() const {
  mpfr_t r;
  // With the precision of Extended the rounding happens in fmpq_get_mpfr, and in the normal range
  // the conversion that follows is exact.
  mpfr_init2(r, std::numeric_limits<Extended>::digits);
  fmpq_get_mpfr(r, q_, MPFR_RNDN);
  const Extended x = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(r);
  return x;
}

}  // namespace tessaru
