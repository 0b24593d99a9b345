#include "exact/Radicando.h"

#include <flint/fmpz_factor.h>
#include <flint/ulong_extras.h>

namespace tessaru {

namespace {

// The first primes divide a radicand of a hundred bits in about 5 µs, the
// rest of them in about 25 µs more, spent only when something is left.
constexpr ulong kPrimosBaratos = 564;    // the primes below 2^12
constexpr ulong kPrimosDePrueba = 3512;  // the primes below 2^15
constexpr ulong kMayorPrimoProbado = 32749;

class Entero {
 public:
  Entero() { fmpz_init(z_); }
  Entero(const Entero&) = delete;
  Entero& operator=(const Entero&) = delete;
  ~Entero() { fmpz_clear(z_); }
  fmpz* operator*() { return z_; }

 private:
  fmpz_t z_;
};

// c and libre as they grow: p^e gives p^(e/2) to c and p to libre when e is odd.
struct Separacion {
  fmpz* c;
  fmpz* libre;

  void Anadir(const fmpz_t p, ulong e) {
    Entero t;
    fmpz_pow_ui(*t, p, e / 2);
    fmpz_mul(c, c, *t);
    if (e % 2 == 1) fmpz_mul(libre, libre, p);
  }
  void Anadir(ulong p, ulong e) {
    Entero t;
    fmpz_set_ui(*t, p);
    Anadir(*t, e);
  }
  void Anadir(const fmpz_factor_t f) {
    for (slong i = 0; i < f->num; ++i) Anadir(f->p + i, f->exp[i]);
  }
  void Anadir(const n_factor_t& f) {
    for (int i = 0; i < f.num; ++i) Anadir(f.p[i], static_cast<ulong>(f.exp[i]));
  }

  // m >= 1 with no prime factor up to kMayorPrimoProbado.
  void Resto(const fmpz_t m) {
    if (fmpz_is_one(m)) return;
    Entero raiz;
    const int e = fmpz_is_perfect_power(*raiz, m);
    if (e > 1) {
      // m = t^e: the square-free part of t, e times over.
      if (e % 2 == 0) {
        fmpz_pow_ui(*raiz, *raiz, static_cast<ulong>(e / 2));
        fmpz_mul(c, c, *raiz);
        return;
      }
      Entero ct;
      Entero lt;
      fmpz_one(*ct);
      fmpz_one(*lt);
      Separacion{*ct, *lt}.Resto(*raiz);  // t is smaller than m
      // t = ct²·lt, so t^e = (ct^e · lt^((e-1)/2))² · lt.
      fmpz_pow_ui(*ct, *ct, static_cast<ulong>(e));
      fmpz_mul(c, c, *ct);
      fmpz_pow_ui(*ct, *lt, static_cast<ulong>(e / 2));
      fmpz_mul(c, c, *ct);
      fmpz_mul(libre, libre, *lt);
      return;
    }
    Entero cubo;
    fmpz_set_ui(*cubo, kMayorPrimoProbado);
    fmpz_pow_ui(*cubo, *cubo, 3);
    // Below P³ with no prime up to P: one prime or two distinct ones.
    if (fmpz_cmp(m, *cubo) < 0 || !fmpz_abs_fits_ui(m) || n_is_prime(fmpz_get_ui(m)) != 0) {
      fmpz_mul(libre, libre, m);
      return;
    }
    n_factor_t f;
    n_factor_init(&f);
    n_factor(&f, fmpz_get_ui(m), 0);
    Anadir(f);
  }
};

}  // namespace

void SepararCuadrados(const fmpz_t n, fmpz_t c, fmpz_t libre) {
  fmpz_one(c);
  fmpz_one(libre);
  if (fmpz_is_zero(n)) {
    fmpz_zero(libre);
    return;
  }
  Separacion s{c, libre};
  Entero resto;
  if (fmpz_abs_fits_ui(n)) {
    n_factor_t f;
    n_factor_init(&f);
    fmpz_set_ui(*resto, n_factor_trial(&f, fmpz_get_ui(n), kPrimosDePrueba));
    s.Anadir(f);
    s.Resto(*resto);
    return;
  }
  fmpz_factor_t f;
  fmpz_factor_init(f);
  fmpz_factor_trial_range(f, n, 0, kPrimosBaratos);
  fmpz_set(*resto, n);
  for (slong i = 0; i < f->num; ++i) {
    for (ulong e = 0; e < f->exp[i]; ++e) fmpz_divexact(*resto, *resto, f->p + i);
  }
  s.Anadir(f);
  fmpz_factor_clear(f);
  if (!fmpz_is_one(*resto)) {
    fmpz_factor_t g;
    fmpz_factor_init(g);
    fmpz_factor_trial_range(g, *resto, kPrimosBaratos, kPrimosDePrueba - kPrimosBaratos);
    for (slong i = 0; i < g->num; ++i) {
      for (ulong e = 0; e < g->exp[i]; ++e) fmpz_divexact(*resto, *resto, g->p + i);
    }
    s.Anadir(g);
    fmpz_factor_clear(g);
  }
  s.Resto(*resto);
}

}  // namespace tessaru
