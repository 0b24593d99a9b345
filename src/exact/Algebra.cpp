/*
 * Works over the rationals, so singularity and rank are decided by exact comparison with zero.
 * FLINT does the linear algebra behind the determinant, inverse, rank and polynomial fit, writing
 * through Puntero() into a result object made beforehand, while ResolverExacto reduces rows with
 * EscalonarReducidaExacta and reads the solution off them. The functions share no state. A shape
 * that does not fit throws, and a singular inverse or fit comes back as an empty optional.
 */
#include "exact/Algebra.h"

#include <stdexcept>

#include "exact/Escalonar.h"

namespace tessaru {

namespace {

void ExigirCuadrada(const MatrizRacional& A, const char* que) {
  if (!A.EsCuadrada()) throw std::invalid_argument(que);
}

}  // namespace

Racional DeterminanteExacto(const MatrizRacional& A) {
  ExigirCuadrada(A, "DeterminanteExacto: la matriz no es cuadrada");
  Racional d;
  fmpq_mat_det(d.Puntero(), A.Puntero());
  return d;
}

std::optional<MatrizRacional> InversaExacta(const MatrizRacional& A) {
  ExigirCuadrada(A, "InversaExacta: la matriz no es cuadrada");
  MatrizRacional B(A.Filas(), A.Columnas());
  if (fmpq_mat_inv(B.Puntero(), A.Puntero()) == 0) return std::nullopt;
  return B;
}

PolinomioRacional CaracteristicoExacto(const MatrizRacional& A) {
  ExigirCuadrada(A, "CaracteristicoExacto: la matriz no es cuadrada");
  PolinomioRacional p;
  fmpq_mat_charpoly(p.Puntero(), A.Puntero());  // det(λI - A)
  // The factor (-1)^n turns det(λI - A) into det(A - λI): for the 1x1 matrix (5), λ - 5 becomes 5
  // - λ.
  return A.Filas() % 2 == 0 ? p : p * Racional(-1);
}

Racional TrazaExacta(const MatrizRacional& A) {
  ExigirCuadrada(A, "TrazaExacta: la matriz no es cuadrada");
  Racional t;
  fmpq_mat_trace(t.Puntero(), A.Puntero());
  return t;
}

int32_t RangoExacto(const MatrizRacional& A) {
  MatrizRacional R(A.Filas(), A.Columnas());
  return static_cast<int32_t>(fmpq_mat_rref(R.Puntero(), A.Puntero()));
}

MatrizRacional ReducidaExacta(const MatrizRacional& A) {
  MatrizRacional R(A.Filas(), A.Columnas());
  fmpq_mat_rref(R.Puntero(), A.Puntero());
  return R;
}

MatrizRacional PotenciaExacta(const MatrizRacional& A, int64_t k) {
  ExigirCuadrada(A, "PotenciaExacta: la matriz no es cuadrada");
  MatrizRacional r = MatrizRacional::Identidad(A.Filas());
  MatrizRacional base = A;
  for (; k > 0; k >>= 1) {
    if ((k & 1) != 0) r = r * base;
    // The squaring after the top bit is skipped, since its large entries would go unused. For k =
    // 5, r becomes A, base goes to A^2 and then A^4, and r ends as A·A^4.
    if (k > 1) base = base * base;
  }
  return r;
}

TSolucionExacta ResolverExacto(const MatrizRacional& A, const MatrizRacional& b) {
  if (A.Filas() != b.Filas() || b.Columnas() != 1) {
    throw std::invalid_argument("ResolverExacto: el término independiente no encaja");
  }
  const int32_t n = A.Columnas();
  TMatricesRacionales M = A.Junto(b).ComoFilas();
  EscalonarReducidaExacta(M, A.Filas(), n + 1, n);
  TSolucionExacta s;
  std::vector<int32_t> pivoteDeFila;
  for (int32_t i = 0; i < A.Filas(); ++i) {
    const auto& fila = M[static_cast<size_t>(i)];
    // The pivot is sought among the n coefficients alone; a row without one but with a non-zero
    // last entry reads 0 = c, which no x satisfies.
    int32_t p = -1;
    for (int32_t j = 0; j < n && p < 0; ++j) {
      if (!fila[static_cast<size_t>(j)].EsCero()) p = j;
    }
    if (p >= 0) {
      pivoteDeFila.push_back(p);
    } else if (!fila[static_cast<size_t>(n)].EsCero() && s.FilaIncompatible < 0) {
      s.FilaIncompatible = i;
    }
  }
  s.Rango = static_cast<int32_t>(pivoteDeFila.size());
  s.RangoAumentada = s.Rango + (s.FilaIncompatible >= 0 ? 1 : 0);
  if (s.FilaIncompatible >= 0) {
    s.Tipo = TipoSistemaExacto::Incompatible;
    return s;
  }
  s.Tipo = s.Rango == n ? TipoSistemaExacto::Determinado : TipoSistemaExacto::Indeterminado;
  s.Variables.assign(static_cast<size_t>(n), TVariableExacta{true, Racional(), {}});
  std::vector<bool> esPivote(static_cast<size_t>(n), false);
  for (int32_t p : pivoteDeFila) esPivote[static_cast<size_t>(p)] = true;
  // In reduced form the row of pivot p reads x_p + sum a·x_free = c.
  for (size_t r = 0; r < pivoteDeFila.size(); ++r) {
    // Row r matches pivoteDeFila[r] only while the rows without a pivot come last, and the pivot
    // must be 1 because nothing is divided here. The single row (1 2 | 3) gives variable 0 the
    // constant 3 and the term (1, -2), and variable 1 stays free.
    const auto& fila = M[r];
    TVariableExacta& v = s.Variables[static_cast<size_t>(pivoteDeFila[r])];
    v.Libre = false;
    v.Constante = fila[static_cast<size_t>(n)];
    for (int32_t j = 0; j < n; ++j) {
      if (!esPivote[static_cast<size_t>(j)] && !fila[static_cast<size_t>(j)].EsCero()) {
        v.Terminos.emplace_back(j, -fila[static_cast<size_t>(j)]);
      }
    }
  }
  return s;
}

std::optional<std::vector<Racional>> AjustePolinomicoExacto(const MatrizRacional& puntos) {
  if (puntos.Columnas() != 2) throw std::invalid_argument("AjustePolinomicoExacto: dos columnas");
  const int32_t m = puntos.Filas();
  MatrizRacional V(m, m);
  MatrizRacional y(m, 1);
  for (int32_t i = 0; i < m; ++i) {
    const Racional x = puntos.En(i, 0);
    Racional potencia(1);
    for (int32_t k = 0; k < m; ++k) {
      V.Poner(i, k, potencia);
      potencia *= x;
    }
    y.Poner(i, 0, puntos.En(i, 1));
  }
  MatrizRacional c(m, 1);
  // The Vandermonde matrix V is singular exactly when two points share their x.
  if (m == 0 || fmpq_mat_solve(c.Puntero(), V.Puntero(), y.Puntero()) == 0) return std::nullopt;
  std::vector<Racional> r;
  // c holds the lowest power first, so it is read backwards: points (0,1) and (1,3) give c = (1,
  // 2) and r = {2, 1}, that is 2x + 1.
  for (int32_t k = m - 1; k >= 0; --k) r.push_back(c.En(k, 0));
  return r;
}

std::optional<TRectaExacta> RectaMinimosCuadradosExacta(const MatrizRacional& puntos) {
  if (puntos.Columnas() != 2)
    throw std::invalid_argument("RectaMinimosCuadradosExacta: dos columnas");
  const Racional m(puntos.Filas());
  Racional sx, sy, sxx, sxy;
  for (int32_t i = 0; i < puntos.Filas(); ++i) {
    const Racional x = puntos.En(i, 0);
    const Racional y = puntos.En(i, 1);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const Racional d = m * sxx - sx * sx;
  // d is also zero for a single point or an empty table. Points (0,1) and (1,3) give d = 2·1 - 1·1
  // = 1, slope 2 and intercept 1.
  if (d.EsCero()) return std::nullopt;
  return TRectaExacta{(m * sxy - sx * sy) / d, (sxx * sy - sx * sxy) / d};
}

}  // namespace tessaru
