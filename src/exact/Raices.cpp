/*
 * Finds the exact roots of a rational polynomial by factoring it over the integers and solving
 * each irreducible factor by its degree, then sorts the roots into one fixed order. Eigenvalues
 * reuse this path through the characteristic polynomial, while eigenvectors for a rational λ come
 * from a null space read off the reduced form. The factors keep their multiplicity, so a repeated
 * root is one entry with a count and not several entries.
 */
#include "exact/Raices.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <stdexcept>

#include "exact/Algebra.h"

namespace tessaru {

namespace {

Racional Coeficiente(const fmpz_poly_t f, slong k) {
  // Only the numerator is written, so this relies on a default Racional having denominator 1.
  Racional c;
  fmpz_poly_get_coeff_fmpz(fmpq_numref(c.Puntero()), f, k);
  return c;
}

// The roots of an irreducible quadratic a x^2 + b x + c: (-b ± raiz(D))/(2a).
void RaicesCuadraticas(const fmpz_poly_t f, int32_t m, std::vector<RaizExacta>& r) {
  const Racional a = Coeficiente(f, 2);
  const Racional b = Coeficiente(f, 1);
  const Racional c = Coeficiente(f, 0);
  // D is never 0 here, since a zero discriminant would make the quadratic reducible. For x² - 5x +
  // 5, D = 5, centro = 5/2 and paso = 1/2, which gives (5 ± raiz(5))/2.
  const Racional D = b * b - Racional(4) * a * c;
  const Racional centro = -b / (Racional(2) * a);
  // The absolute value keeps paso positive whatever the sign of a, so the first root pushed has
  // the larger real value or the positive imaginary part.
  const Racional paso = Racional(1) / (Racional(2) * a).Abs();
  if (D.Signo() > 0) {
    r.push_back({Escalar(Cuadratico(centro, paso, D)), m});
    r.push_back({Escalar(Cuadratico(centro, -paso, D)), m});
  } else {
    // With D < 0 the surd is taken of -D and becomes the imaginary part: x² + x + 1 has D = -3 and
    // roots -1/2 ± raiz(3)/2·i.
    r.push_back(
        {Escalar(ComplejoCuadratico{Cuadratico(centro), Cuadratico(Racional(), paso, -D)}), m});
    r.push_back(
        {Escalar(ComplejoCuadratico{Cuadratico(centro), Cuadratico(Racional(), -paso, -D)}), m});
  }
}

void RaicesDeFactor(const fmpz_poly_t f, int32_t m, std::vector<RaizExacta>& r) {
  const slong grado = fmpz_poly_degree(f);
  if (grado == 1) {
    r.push_back({Escalar(-Coeficiente(f, 0) / Coeficiente(f, 1)), m});
  } else if (grado == 2) {
    RaicesCuadraticas(f, m, r);
  } else {
    PolinomioRacional p;
    fmpq_poly_set_fmpz_poly(p.Puntero(), f);
    for (auto& raiz : RaizAislada::Raices(p)) r.push_back({Escalar(std::move(raiz)), m});
  }
}

// Real roots first, increasing; then complex ones by real part, the positive
// imaginary part first.
bool Antes(const RaizExacta& x, const RaizExacta& y) {
  const bool rx = x.Valor.EsReal();
  const bool ry = y.Valor.EsReal();
  if (rx != ry) return rx;
  if (x.Valor.Real() != y.Valor.Real()) return x.Valor.Real() < y.Valor.Real();
  return x.Valor.Imaginaria() > y.Valor.Imaginaria();
}

}  // namespace

std::vector<RaizExacta> RaicesExactas(const PolinomioRacional& p) {
  if (p.Grado() < 1) throw std::invalid_argument("RaicesExactas: grado menor que 1");
  fmpz_poly_t entero;
  fmpz_poly_init(entero);
  // Dropping the common denominator leaves the roots unchanged: x²/2 - 1/2 becomes x² - 1. FLINT
  // keeps the integer content apart from the factors, so a constant never reaches RaicesDeFactor.
  fmpq_poly_get_numerator(entero, p.Puntero());
  fmpz_poly_factor_t factores;
  fmpz_poly_factor_init(factores);
  fmpz_poly_factor(factores, entero);
  std::vector<RaizExacta> r;
  try {
    for (slong i = 0; i < factores->num; ++i) {
      RaicesDeFactor(factores->p + i, static_cast<int32_t>(factores->exp[i]), r);
    }
  } catch (...) {
    // FLINT's C structures have no destructors, so they are released by hand before the exception
    // goes on.
    fmpz_poly_factor_clear(factores);
    fmpz_poly_clear(entero);
    throw;
  }
  fmpz_poly_factor_clear(factores);
  fmpz_poly_clear(entero);
  std::stable_sort(r.begin(), r.end(), Antes);
  return r;
}

std::vector<Escalar> ListaDeRaices(const std::vector<RaizExacta>& raices) {
  std::vector<Escalar> r;
  for (const auto& x : raices) {
    for (int32_t k = 0; k < x.Multiplicidad; ++k) r.push_back(x.Valor);
  }
  return r;
}

std::vector<RaizExacta> ValoresPropiosExactos(const MatrizRacional& A) {
  return RaicesExactas(CaracteristicoExacto(A));
}

MatrizRacional NucleoExacto(const MatrizRacional& M) {
  const MatrizRacional R = ReducidaExacta(M);
  const int32_t n = M.Columnas();
  std::vector<int32_t> pivote;  // pivot column of each nonzero row
  for (int32_t i = 0; i < R.Filas(); ++i) {
    for (int32_t j = 0; j < n; ++j) {
      if (!R.En(i, j).EsCero()) {
        pivote.push_back(j);
        break;
      }
    }
  }
  std::vector<int32_t> libres;
  for (int32_t j = 0; j < n; ++j) {
    if (std::find(pivote.begin(), pivote.end(), j) == pivote.end()) libres.push_back(j);
  }
  // Each free column gives one solution of M·x = 0, with that variable 1 and the other free ones
  // 0. For R = [1 2 0; 0 0 1] the pivots are 0 and 2, column 1 is free, and the vector is (-2, 1,
  // 0).
  MatrizRacional N(n, static_cast<int32_t>(libres.size()));
  for (size_t k = 0; k < libres.size(); ++k) {
    const auto col = static_cast<int32_t>(k);
    N.Poner(libres[k], col, Racional(1));
    for (size_t i = 0; i < pivote.size(); ++i) {
      // pivote[i] belongs to row i because a reduced form has its nonzero rows first.
      N.Poner(pivote[i], col, -R.En(static_cast<int32_t>(i), libres[k]));
    }
  }
  return N;
}

MatrizRacional VectoresPropiosExactos(const MatrizRacional& A, const Racional& lambda) {
  if (!A.EsCuadrada()) throw std::invalid_argument("VectoresPropiosExactos: no es cuadrada");
  return NucleoExacto(A - MatrizRacional::Identidad(A.Filas()).PorEscalar(lambda));
}

}  // namespace tessaru
