/*
 * Exercises FLINT and GMP through small functions that return a text or a double, so no library
 * type reaches the caller. Each one initialises its FLINT or GMP variables, computes, renders the
 * result and clears what it initialised. Text that FLINT allocates goes through TomarTexto, which
 * takes ownership of it.
 */
#include "Llamadas.h"

#include <arf.h>
#include <flint/flint.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <gmp.h>

#include <array>

namespace tessaru::prueba {

namespace {

// FLINT allocates the text when it is passed a null buffer, so the copy comes first and the
// release must go through flint_free.
std::string TomarTexto(char* s) {
  std::string r(s);
  flint_free(s);
  return r;
}

}  // namespace

std::string Factorial(unsigned long n) {
  fmpz_t f;
  fmpz_init(f);
  fmpz_fac_ui(f, n);
  std::string r = TomarTexto(fmpz_get_str(nullptr, 10, f));
  fmpz_clear(f);
  return r;
}

std::string ConFormato(double x, long n, unsigned long m) {
  mpz_t z;
  mpz_init_set_ui(z, m);
  // The last number printed is m squared: m = 12 prints 144.
  mpz_mul(z, z, z);
  std::array<char, 128> texto{};
  gmp_snprintf(texto.data(), texto.size(), "%.3f %ld %Zd", x, n, z);
  mpz_clear(z);
  return texto.data();
}

double MitadComoArf(double x) {
  arf_t a;
  arf_init(a);
  arf_set_d(a, x);
  arf_mul_2exp_si(a, a, -1);
  // Halving an arf is exact, so rounding can only occur here, when the result falls among the
  // subnormal doubles.
  const double r = arf_get_d(a, ARF_RND_NEAR);
  arf_clear(a);
  return r;
}

std::string SumaDePolinomios() {
  fmpz* p = _fmpz_vec_init(2);
  fmpz* q = _fmpz_vec_init(1);
  fmpz* r = _fmpz_vec_init(2);
  fmpz_t dp, dq, dr;
  fmpz_init_set_ui(dp, 3);
  fmpz_init_set_ui(dq, 6);
  fmpz_init(dr);
  fmpz_set_ui(p, 1);
  fmpz_set_ui(p + 1, 2);
  fmpz_set_ui(q, 1);
  _fmpq_poly_add(r, dr, p, dp, 2, q, dq, 1);
  // (2 + 4x)/6 + 1/6 leaves 3 and 4 over 6, which share no factor, so the text is "3 4 / 6".
  _fmpq_poly_canonicalise(r, dr, 2);
  std::string texto = TomarTexto(fmpz_get_str(nullptr, 10, r)) + " " +
                      TomarTexto(fmpz_get_str(nullptr, 10, r + 1)) + " / " +
                      TomarTexto(fmpz_get_str(nullptr, 10, dr));
  _fmpz_vec_clear(p, 2);
  _fmpz_vec_clear(q, 1);
  _fmpz_vec_clear(r, 2);
  fmpz_clear(dp);
  fmpz_clear(dq);
  fmpz_clear(dr);
  return texto;
}

std::string InversaExacta() {
  fmpq_mat_t a, b;
  fmpq_mat_init(a, 2, 2);
  fmpq_mat_init(b, 2, 2);
  fmpq_set_si(fmpq_mat_entry(a, 0, 0), 2, 1);
  fmpq_set_si(fmpq_mat_entry(a, 0, 1), 1, 1);
  fmpq_set_si(fmpq_mat_entry(a, 1, 0), 1, 1);
  fmpq_set_si(fmpq_mat_entry(a, 1, 1), 1, 1);
  std::string texto;
  // The determinant is 1 and the text "1 -1;-1 2;"; a singular matrix would leave it empty.
  if (fmpq_mat_inv(b, a) != 0) {
    for (slong i = 0; i < 2; ++i) {
      for (slong j = 0; j < 2; ++j) {
        texto += TomarTexto(fmpq_get_str(nullptr, 10, fmpq_mat_entry(b, i, j)));
        texto += j == 0 ? " " : ";";
      }
    }
  }
  fmpq_mat_clear(a);
  fmpq_mat_clear(b);
  return texto;
}

}  // namespace tessaru::prueba
