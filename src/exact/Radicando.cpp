#include "exact/Radicando.h"

#include <flint/fmpz_factor.h>
#include <flint/ulong_extras.h>

#include "exact/Entero.h"

namespace tessaru {

namespace {

// The first primes divide a radicand of a hundred bits in about 5 µs, the
// rest of them in about 12 µs more, spent only when something is left.
constexpr ulong kPrimosBaratos = 564;    // the primes below 2^12
constexpr ulong kPrimosDePrueba = 1900;  // the primes below 2^14
constexpr ulong kMayorPrimoBarato = 4093;
constexpr ulong kMayorPrimoProbado = 16381;
constexpr ulong kPasosRho = 8192;

using detail::Entero;

// c and libre as they grow: p^e gives p^(e/2) to c and p to libre when e is odd.
struct Separacion {
  fmpz* c;
  fmpz* libre;

  void Anadir(const fmpz_t p, ulong e) {
    Entero t;
    fmpz_pow_ui(t.Puntero(), p, e / 2);
    fmpz_mul(c, c, t.Puntero());
    if (e % 2 == 1) fmpz_mul(libre, libre, p);
  }
  void Anadir(ulong p, ulong e) {
    Entero t;
    fmpz_set_ui(t.Puntero(), p);
    Anadir(t.Puntero(), e);
  }
  void Anadir(const fmpz_factor_t f) {
    for (slong i = 0; i < f->num; ++i) Anadir(f->p + i, f->exp[i]);
  }
  void Anadir(const n_factor_t& f) {
    for (int i = 0; i < f.num; ++i) Anadir(f.p[i], static_cast<ulong>(f.exp[i]));
  }

  // m >= 1 with no prime factor up to p, the last prime divided out.
  void Resto(const fmpz_t m, ulong p) {
    if (fmpz_is_one(m)) return;
    Entero raiz;
    if (const int e = fmpz_is_perfect_power(raiz.Puntero(), m); e > 1) {
      Potencia(raiz.Puntero(), static_cast<ulong>(e), p);
      return;
    }
    // Below p³: one prime or two distinct ones (a square was seen above).
    Entero cubo;
    fmpz_set_ui(cubo.Puntero(), p);
    fmpz_pow_ui(cubo.Puntero(), cubo.Puntero(), 3);
    // A prime is sought only once the last primes are divided out.
    if (fmpz_cmp(m, cubo.Puntero()) < 0 ||
        (p == kMayorPrimoProbado && fmpz_is_probabprime(m) != 0)) {
      fmpz_mul(libre, libre, m);
      return;
    }
    if (p < kMayorPrimoProbado) {
      Entero resto;
      fmpz_set(resto.Puntero(), m);
      Dividir(resto.Puntero(), kPrimosBaratos, kPrimosDePrueba - kPrimosBaratos);
      Resto(resto.Puntero(), kMayorPrimoProbado);
    } else if (fmpz_abs_fits_ui(m)) {
      Palabra(fmpz_get_ui(m));
    } else {
      fmpz_mul(libre, libre, m);  // past the bound
    }
  }

  // m of one word, composite, with no prime factor below 2^14 and not a
  // power. A square factor p² has p < 2^25 (m / p² > 2^14): Pollard's rho
  // finds such a p in a few thousand steps, and then m / p^e is settled
  // alike; when it finds none, the complete factoring (at worst a few ms).
  void Palabra(ulong m) {
    flint_rand_t estado;
    flint_randinit(estado);
    ulong p = 0;
    const int hallado = n_factor_pollard_brent(&p, estado, m, 2, kPasosRho);
    flint_randclear(estado);
    if (hallado != 0 && p > 1 && p < m && n_is_prime(p) != 0) {
      ulong e = 0;
      while (m % p == 0) {
        m /= p;
        ++e;
      }
      Anadir(p, e);
      Entero resto;
      fmpz_set_ui(resto.Puntero(), m);
      Resto(resto.Puntero(), kMayorPrimoProbado);
      return;
    }
    n_factor_t f;
    n_factor_init(&f);
    n_factor(&f, m, 0);
    Anadir(f);
  }

  // m = t^e: the square-free part of t, e times over.
  void Potencia(const fmpz_t t, ulong e, ulong p) {
    Entero ct;
    Entero lt;
    fmpz_one(ct.Puntero());
    fmpz_one(lt.Puntero());
    Separacion{ct.Puntero(), lt.Puntero()}.Resto(t, p);  // t is smaller than m
    // t = ct²·lt, so t^e = (ct^e · lt^(e div 2))² · lt^(e mod 2).
    fmpz_pow_ui(ct.Puntero(), ct.Puntero(), e);
    fmpz_mul(c, c, ct.Puntero());
    fmpz_pow_ui(ct.Puntero(), lt.Puntero(), e / 2);
    fmpz_mul(c, c, ct.Puntero());
    if (e % 2 == 1) fmpz_mul(libre, libre, lt.Puntero());
  }

  // Divides the primes of indices [desde, desde + cuantos) out of m.
  void Dividir(fmpz_t m, ulong desde, ulong cuantos) {
    if (fmpz_abs_fits_ui(m)) {
      // FLINT's trial division of a one-word fmpz factors it completely.
      n_factor_t f;
      n_factor_init(&f);
      fmpz_set_ui(m, n_factor_trial_range(&f, fmpz_get_ui(m), desde, cuantos));
      Anadir(f);
      return;
    }
    fmpz_factor_t f;
    fmpz_factor_init(f);
    fmpz_factor_trial_range(f, m, desde, cuantos);
    for (slong i = 0; i < f->num; ++i) {
      for (ulong e = 0; e < f->exp[i]; ++e) fmpz_divexact(m, m, f->p + i);
    }
    Anadir(f);
    fmpz_factor_clear(f);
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
    fmpz_set_ui(resto.Puntero(), n_factor_trial(&f, fmpz_get_ui(n), kPrimosBaratos));
    s.Anadir(f);
  } else {
    fmpz_set(resto.Puntero(), n);
    s.Dividir(resto.Puntero(), 0, kPrimosBaratos);
  }
  s.Resto(resto.Puntero(), kMayorPrimoBarato);
}

}  // namespace tessaru
