/*
 * Answers questions about a real number known through enclosing balls: its sign, its size against
 * a power of ten, its rounded digits. Each of these hands Decidir a step that returns 0 while the
 * ball is too wide to tell, and Decidir repeats it at doubled precision, taking its balls from the
 * one-entry cache in Bola.
 */
#include "exact/Bolas.h"

#include <mpfr.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "exact/Racional.h"

namespace tessaru::detail {

namespace {

// 10^k, also for k < 0.
void Diez(arb_t p, int64_t k, slong prec) {
  arb_ui_pow_ui(p, 10, static_cast<ulong>(k < 0 ? -k : k), prec);
  if (k < 0) arb_inv(p, p, prec);
}

}  // namespace

const arb_struct* FuenteEncerrada::Bola(slong prec) const {
  // precision_ starts at 0, which Decidir does not ask for, so the first question fills the ball.
  if (precision_ != prec) {
    encerrar_(bola_, prec);
    precision_ = prec;
  }
  return bola_;
}

int FuenteEncerrada::Decidir(const std::function<int(arb_t x, slong prec)>& paso) const {
  for (slong prec = 128; prec <= kPrecisionMaxima; prec *= 2) {
    arb_t x;
    arb_init(x);
    // The steps overwrite x, so they get a copy and the cached ball stays intact.
    arb_set(x, Bola(prec));
    const int r = paso(x, prec);
    arb_clear(x);
    if (r != 0) return r;
  }
  throw std::runtime_error("no se puede decidir con la precisión disponible");
}

int FuenteEncerrada::Signo() const {
  return Decidir(
      [](arb_t x, slong) { return arb_is_positive(x) ? 1 : (arb_is_negative(x) ? -1 : 0); });
}

int FuenteEncerrada::Comparar10(int64_t k) const {
  return Decidir([k](arb_t x, slong prec) {
    arb_t p;
    arb_init(p);
    Diez(p, k, prec);
    arb_abs(x, x);
    arb_sub(x, x, p, prec);
    arb_clear(p);
    return arb_is_positive(x) ? 1 : (arb_is_negative(x) ? -1 : 0);
  });
}

double FuenteEncerrada::Log10Aproximado() const {
  arb_t x;
  arb_init(x);
  arb_abs(x, Bola(128));
  arb_log(x, x, 128);
  const double l = arf_get_d(arb_midref(x), ARF_RND_NEAR) / std::log(10.0);
  arb_clear(x);
  // A ball that reaches zero has no finite logarithm; 0 stands in for the estimate.
  return std::isfinite(l) ? l : 0.0;
}

std::string FuenteEncerrada::Redondeo(int64_t s) const {
  std::string r;
  Decidir([&](arb_t x, slong prec) {
    arb_t p;
    arb_init(p);
    Diez(p, s, prec);
    arb_abs(x, x);
    arb_mul(x, x, p, prec);
    arb_set_d(p, 0.5);
    arb_add(x, x, p, prec);
    // Computes floor(|x|·10^s + 1/2), dropping the sign: -3.14159 with s = 2 gives 314.659 and
    // then "314". If the ball straddles an integer, two floors remain possible, unico is 0 and a
    // finer ball is tried.
    arb_floor(x, x, prec);
    fmpz_t z;
    fmpz_init(z);
    const int unico = arb_get_unique_fmpz(z, x);
    if (unico != 0) {
      char* t = fmpz_get_str(nullptr, 10, z);
      r = t;
      flint_free(t);
    }
    fmpz_clear(z);
    arb_clear(p);
    return unico;
  });
  return r;
}

Extended CentroExtended(const arb_t x) {
  // The midpoint rounded once to Extended's 64 bits, as from its exact fraction.
  mpfr_t r;
  mpfr_init2(r, std::numeric_limits<Extended>::digits);
  arf_get_mpfr(r, arb_midref(x), MPFR_RNDN);
  const Extended v = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(r);
  return v;
}

}  // namespace tessaru::detail
