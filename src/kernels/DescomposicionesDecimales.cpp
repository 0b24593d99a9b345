/*
 * Factors a block of M as LU, LDL, Cholesky, QR, SVD or P·D in Extended arithmetic, and records
 * the working as a list of steps with templates, numbers and partial matrices. Sizes are checked
 * before M is read, negative ones count as 0, and the work is done on local tables, so M stays as
 * it was. The steps are appended in the order of the calculation, and the finished factors are
 * moved into the result at the end. LDL and Cholesky share one factorisation and differ in which
 * pivots they accept; SVD relies on Eigen and the diagonalisation on the eigenvector solver.
 */
#include "kernels/DescomposicionesDecimales.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kernels/Comprobaciones.h"
#include "kernels/Propios.h"

namespace tessaru {

namespace {

using Filas = TMatrices;

// The sizes must not be negative and must fit in M, so callers run RequiereTamano and NoNegativo
// first. Longer rows are cut at `columnas`, which leaves out an augmented column.
Filas Bloque(const TMatrices& M, int32_t filas, int32_t columnas) {
  Filas B(static_cast<size_t>(filas));
  for (int32_t i = 0; i < filas; ++i) {
    const auto& o = M[static_cast<size_t>(i)];
    B[static_cast<size_t>(i)].assign(o.begin(), o.begin() + columnas);
  }
  return B;
}

Filas Ceros(int32_t filas, int32_t columnas) {
  return Filas(static_cast<size_t>(filas), std::vector<Extended>(static_cast<size_t>(columnas)));
}

Filas Identidad(int32_t n) {
  Filas I = Ceros(n, n);
  for (int32_t i = 0; i < n; ++i) I[static_cast<size_t>(i)][static_cast<size_t>(i)] = 1.0L;
  return I;
}

// Gives 0 for an empty or all-zero table. The zero thresholds are scaled by this value, so
// multiplying a matrix by a constant does not change which entries count as zero, apart from
// rounding.
Extended NormaMaxima(const Filas& A) {
  Extended m = 0.0L;
  for (const auto& f : A) {
    for (const Extended x : f) m = std::max(m, std::fabs(x));
  }
  return m;
}

// Row i gets its 1 at column orden[i], so row i of P·A is row orden[i] of A. With orden = {2, 0,
// 1}, P·A lists rows 2, 0 and 1 of A.
Filas Permutacion(const std::vector<int32_t>& orden) {
  Filas P = Ceros(static_cast<int32_t>(orden.size()), static_cast<int32_t>(orden.size()));
  for (size_t i = 0; i < orden.size(); ++i) P[i][static_cast<size_t>(orden[i])] = 1.0L;
  return P;
}

// An exchange carries no number. Otherwise the factor becomes number {0}, so whatever a caller
// adds to Numeros afterwards starts at {1}.
TPasoMetodoDecimal PasoDeFila(TipoPaso tipo, int32_t fila, int32_t otra, Extended factor) {
  TPasoMetodoDecimal p;
  p.Tipo = TipoPasoMetodo::Fila;
  p.Operacion = TPaso{tipo, fila, otra, factor, false};
  p.Fila = fila;
  p.Plantilla = PlantillaFila(tipo, fila, otra);
  if (tipo != TipoPaso::Intercambio) p.Numeros.push_back(factor);
  return p;
}

TPasoMetodoDecimal PasoEntrada(int32_t i, int32_t j, Texto plantilla,
                               std::vector<Extended> numeros) {
  TPasoMetodoDecimal p;
  p.Tipo = TipoPasoMetodo::Entrada;
  p.Fila = i;
  p.Columna = j;
  p.Plantilla = std::move(plantilla);
  p.Numeros = std::move(numeros);
  return p;
}

// A must be square. Each entry below the diagonal is compared with its mirror, and a difference of
// up to `cero` is accepted as rounding.
bool EsSimetrica(const Filas& A, Extended cero) {
  for (size_t i = 0; i < A.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (std::fabs(A[i][j] - A[j][i]) > cero) return false;
    }
  }
  return true;
}

// The LDL factors of a symmetric A: false with k at the first pivot that
// fails (zero, or not positive when soloPositivos).
bool FactorizarLDL(const Filas& A, bool soloPositivos, Filas& L, std::vector<Extended>& d,
                   int32_t& k) {
  const auto n = static_cast<int32_t>(A.size());
  // The cut grows with the order as well as the entries: for n = 3 and a largest magnitude of 200
  // it is 1e-15 · 200 · 3 = 6e-13.
  const Extended cero = kCeroDecimal * NormaMaxima(A) * static_cast<Extended>(std::max(n, 1));
  L = Identidad(n);
  d.assign(static_cast<size_t>(n), 0.0L);
  for (int32_t j = 0; j < n; ++j) {
    const auto jj = static_cast<size_t>(j);
    Extended dj = A[jj][jj];
    // Only the diagonal and the entries below it are read, so symmetry has to be checked by the
    // caller. For rows (4, 2) and (2, 5): d0 = 4, l10 = 2 / 4 = 0.5, d1 = 5 − 0.5² · 4 = 4.
    for (size_t c = 0; c < jj; ++c) dj -= L[jj][c] * L[jj][c] * d[c];
    d[jj] = dj;
    // A pivot of −3 passes for LDL but stops Cholesky. The test must come before the division by
    // dj below; on failure L and d are left partly filled.
    if (soloPositivos ? dj <= cero : std::fabs(dj) <= cero) {
      k = j;
      return false;
    }
    for (int32_t i = j + 1; i < n; ++i) {
      const auto ii = static_cast<size_t>(i);
      Extended s = A[ii][jj];
      for (size_t c = 0; c < jj; ++c) s -= L[ii][c] * L[jj][c] * d[c];
      L[ii][jj] = s / dj;
    }
  }
  return true;
}

}  // namespace

TMetodoDecimal LUDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  detail::RequiereTamano(M, filas, columnas, "LUDecimal");
  const int32_t m = detail::NoNegativo(filas);
  const int32_t n = detail::NoNegativo(columnas);
  Filas U = Bloque(M, m, n);
  Filas L = Identidad(m);
  // Taken once from the input, so the cut does not move while the elimination changes the entries
  // of U.
  const Extended cero = kCeroDecimal * NormaMaxima(U) * static_cast<Extended>(std::max(m, n));
  std::vector<int32_t> orden(static_cast<size_t>(m));
  std::iota(orden.begin(), orden.end(), 0);
  TMetodoDecimal r;
  // Expects U, L and orden to be already updated, since the step shows the matrices after its
  // operation. P is added for exchanges alone, as row operations leave it unchanged. The step is
  // moved from, so its template and numbers must be complete before the call.
  const auto foto = [&](TPasoMetodoDecimal& paso) {
    if (paso.Operacion.Tipo == TipoPaso::Intercambio) paso.Matrices = {{u"P", Permutacion(orden)}};
    paso.Matrices.push_back({u"L", L});
    paso.Matrices.push_back({u"U", U});
    r.Pasos.push_back(std::move(paso));
  };
  // k is the next pivot row and j the column searched. They part when a column has no pivot: j
  // advances and k stays, which gives U its echelon shape for rectangular or singular blocks.
  int32_t k = 0;
  for (int32_t j = 0; j < n && k < m; ++j) {
    const auto jj = static_cast<size_t>(j);
    int32_t p = k;
    for (int32_t f = k + 1; f < m; ++f) {
      // The strict comparison keeps the upper row on a tie, which avoids a needless exchange.
      if (std::fabs(U[static_cast<size_t>(f)][jj]) > std::fabs(U[static_cast<size_t>(p)][jj]))
        p = f;
    }
    if (std::fabs(U[static_cast<size_t>(p)][jj]) <= cero) {
      // What is left here is at most the cut, so it is cleared without recording a step or a
      // multiplier.
      for (int32_t f = k; f < m; ++f) U[static_cast<size_t>(f)][jj] = 0.0L;
      continue;
    }
    const auto kk = static_cast<size_t>(k);
    if (p != k) {
      const auto pp = static_cast<size_t>(p);
      std::swap(U[kk], U[pp]);
      std::swap(orden[kk], orden[pp]);
      // The multipliers found so far belong to their rows and must move with them, or P·A = L·U
      // would fail. Stopping before column k keeps the unit diagonal of L in place.
      for (size_t c = 0; c < kk; ++c) std::swap(L[kk][c], L[pp][c]);
      auto paso = PasoDeFila(TipoPaso::Intercambio, k, p, 0.0L);
      foto(paso);
    }
    for (int32_t f = k + 1; f < m; ++f) {
      auto& fila = U[static_cast<size_t>(f)];
      // An entry already exactly 0 needs no operation, so no step is recorded and L keeps its 0
      // there.
      if (fila[jj] == 0.0L) continue;
      const Extended mult = fila[jj] / U[kk][jj];
      fila[jj] = 0.0L;
      for (size_t c = jj + 1; c < static_cast<size_t>(n); ++c) fila[c] -= mult * U[kk][c];
      // The column of L is the pivot number k, not j, because the two differ once a column has
      // been skipped.
      L[static_cast<size_t>(f)][kk] = mult;
      // The step adds a multiple of the pivot row, hence the opposite sign to L. With pivot 4 and
      // entry 2, mult is 0.5: the row operation uses −0.5 as {0} and L stores 0.5 as {1}.
      auto paso = PasoDeFila(TipoPaso::Suma, f, k, -mult);
      paso.Plantilla += u";  " + NombreEntrada(u"L", f, k) + u" = {1}";
      paso.Numeros.push_back(mult);
      foto(paso);
    }
    ++k;
  }
  r.Matrices = {{u"P", Permutacion(orden)}, {u"L", std::move(L)}, {u"U", std::move(U)}};
  return r;
}

TMetodoDecimal LDLDecimal(const TMatrices& M, int32_t n) {
  detail::RequiereTamano(M, n, n, "LDLDecimal");
  n = detail::NoNegativo(n);
  if (n == 0) return MetodoFallido<Extended>(u"La matriz no es cuadrada");
  const Filas A = Bloque(M, n, n);
  // Must precede FactorizarLDL, which never looks above the diagonal and would factor a
  // non-symmetric matrix as if it were symmetric.
  if (!EsSimetrica(A, kCeroDecimal * NormaMaxima(A)))
    return MetodoFallido<Extended>(u"La matriz no es simétrica");
  Filas L;
  std::vector<Extended> d;
  int32_t k = 0;
  if (!FactorizarLDL(A, false, L, d, k)) {
    // The leading minor of order k+1 is the product d0 · … · dk, so the first zero pivot marks the
    // first zero minor. For rows (1, 1) and (1, 1), d1 = 1 − 1 = 0 and the order reported is 2.
    return MetodoFallido<Extended>(u"El menor principal de orden " + TextoEntero(k + 1) +
                                   u" es 0: la matriz no tiene factorización LDL");
  }
  TMetodoDecimal r;
  // The factors are already known; Lp and D are refilled entry by entry so that each step shows
  // what has been found up to then.
  Filas Lp = Identidad(n);
  Filas D = Ceros(n, n);
  for (int32_t j = 0; j < n; ++j) {
    const auto jj = static_cast<size_t>(j);
    D[jj][jj] = d[jj];
    auto paso = PasoEntrada(j, j, NombreEntrada(u"D", j, j) + u" = {0}", {d[jj]});
    paso.Matrices = {{u"D", D}};
    r.Pasos.push_back(std::move(paso));
    for (int32_t i = j + 1; i < n; ++i) {
      const auto ii = static_cast<size_t>(i);
      Lp[ii][jj] = L[ii][jj];
      auto pl = PasoEntrada(i, j, NombreEntrada(u"L", i, j) + u" = {0}", {L[ii][jj]});
      pl.Matrices = {{u"L", Lp}};
      r.Pasos.push_back(std::move(pl));
    }
  }
  r.Matrices = {{u"L", std::move(L)}, {u"D", std::move(D)}};
  return r;
}

TMetodoDecimal CholeskyDecimal(const TMatrices& M, int32_t n) {
  detail::RequiereTamano(M, n, n, "CholeskyDecimal");
  n = detail::NoNegativo(n);
  const Texto mensaje = u"La matriz no es simétrica definida positiva";
  if (n == 0) return MetodoFallido<Extended>(mensaje);
  const Filas A = Bloque(M, n, n);
  Filas L;
  std::vector<Extended> d;
  int32_t k = 0;
  // The order of the two tests matters, as the factorisation assumes symmetry. Either failure
  // gives the same message.
  if (!EsSimetrica(A, kCeroDecimal * NormaMaxima(A)) || !FactorizarLDL(A, true, L, d, k)) {
    return MetodoFallido<Extended>(mensaje);
  }
  TMetodoDecimal r;
  Filas C = Ceros(n, n);
  for (int32_t j = 0; j < n; ++j) {
    const auto jj = static_cast<size_t>(j);
    // FactorizarLDL accepted only pivots above a cut that is not negative, so the root is real and
    // the division shown in the steps is by a positive number.
    const Extended raiz = std::sqrt(d[jj]);
    C[jj][jj] = raiz;
    auto paso = PasoEntrada(j, j, NombreEntrada(u"L", j, j) + u" = raiz({0}) = {1}", {d[jj], raiz});
    paso.Matrices = {{u"L", C}};
    r.Pasos.push_back(std::move(paso));
    for (int32_t i = j + 1; i < n; ++i) {
      const auto ii = static_cast<size_t>(i);
      // Scaling column j of the unit factor by the root of its pivot turns L·D·Lᵀ into C·Cᵀ. The
      // step shows the same value as a quotient: with l = 0.5 and d = 4, the entry is 0.5 · 2 = 1,
      // written as (2) / (2) = 1.
      C[ii][jj] = L[ii][jj] * raiz;
      auto pl = PasoEntrada(i, j, NombreEntrada(u"L", i, j) + u" = ({0}) / ({1}) = {2}",
                            {L[ii][jj] * d[jj], raiz, C[ii][jj]});
      pl.Matrices = {{u"L", C}};
      r.Pasos.push_back(std::move(pl));
    }
  }
  r.Matrices = {{u"L", std::move(C)}};
  return r;
}

TMetodoDecimal QRDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  detail::RequiereTamano(M, filas, columnas, "QRDecimal");
  const int32_t m = detail::NoNegativo(filas);
  const int32_t n = detail::NoNegativo(columnas);
  if (m == 0 || n == 0) return MetodoFallido<Extended>(u"La matriz está vacía");
  const Filas A = Bloque(M, m, n);
  // Q has the shape of the block and R is n x n. With more columns than rows the columns must be
  // dependent, so no full set of n directions exists.
  Filas Q = Ceros(m, n);
  Filas R = Ceros(n, n);
  TMetodoDecimal r;
  const auto mm = static_cast<size_t>(m);
  for (int32_t k = 0; k < n; ++k) {
    const auto kk = static_cast<size_t>(k);
    std::vector<Extended> v(mm);
    Extended normaA = 0.0L;
    for (size_t i = 0; i < mm; ++i) {
      v[i] = A[i][kk];
      normaA += v[i] * v[i];
    }
    TPasoMetodoDecimal proy;
    proy.Tipo = TipoPasoMetodo::Proyeccion;
    proy.Columna = k;
    const Texto vk = u"v" + TextoEntero(k + 1);
    proy.Plantilla = vk + u" = a" + TextoEntero(k + 1);
    // Two passes of projections: the second removes what rounding left of the first.
    for (int pasada = 0; pasada < 2; ++pasada) {
      for (size_t j = 0; j < kk; ++j) {
        Extended c = 0.0L;
        // The coefficient is taken from v as already reduced, not from the original column; this
        // is what makes the method the modified form.
        for (size_t i = 0; i < mm; ++i) c += Q[i][j] * v[i];
        for (size_t i = 0; i < mm; ++i) v[i] -= c * Q[i][j];
        // Added rather than assigned, so R keeps the sum of both passes and A = Q·R still holds.
        R[j][kk] += c;
      }
    }
    // Written after both passes so the step shows the final coefficients. The third column reads
    // v3 = a3 − ({0})·q1 − ({1})·q2.
    for (size_t j = 0; j < kk; ++j) {
      proy.Plantilla += u" − ({" + TextoEntero(static_cast<int64_t>(j)) + u"})·q" +
                        TextoEntero(static_cast<int64_t>(j) + 1);
      proy.Numeros.push_back(R[j][kk]);
    }
    Extended norma = 0.0L;
    for (const Extended x : v) norma += x * x;
    norma = std::sqrt(norma);
    // The remainder is measured against the length of the original column: one of length 1000
    // counts as dependent when 1e-9 or less is left. This must come before the division by norma.
    if (norma <= 1e-12L * std::sqrt(normaA) || norma == 0.0L) {
      return MetodoFallido<Extended>(
          u"Las columnas de A son linealmente dependientes: la columna " + TextoEntero(k + 1) +
          u" es combinación lineal de las anteriores");
    }
    Filas columna(mm);
    for (size_t i = 0; i < mm; ++i) columna[i] = {v[i]};
    proy.Matrices = {{vk, std::move(columna)}};
    r.Pasos.push_back(std::move(proy));
    for (size_t i = 0; i < mm; ++i) Q[i][kk] = v[i] / norma;
    R[kk][kk] = norma;
    TPasoMetodoDecimal normal;
    normal.Tipo = TipoPasoMetodo::Valor;
    normal.Columna = k;
    normal.Plantilla = Normalizacion(k, u"{0}");
    normal.Numeros = {norma};
    normal.Matrices = {{u"Q", Q}, {u"R", R}};
    r.Pasos.push_back(std::move(normal));
  }
  r.Matrices = {{u"Q", std::move(Q)}, {u"R", std::move(R)}};
  return r;
}

TMetodoDecimal SVDDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  detail::RequiereTamano(M, filas, columnas, "SVDDecimal");
  const int32_t m = detail::NoNegativo(filas);
  const int32_t n = detail::NoNegativo(columnas);
  if (m == 0 || n == 0) return MetodoFallido<Extended>(u"La matriz está vacía");
  using MatrizE = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
  MatrizE A(m, n);
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < n; ++j) A(i, j) = M[static_cast<size_t>(i)][static_cast<size_t>(j)];
  }
  // Full U and V are requested, so both are square even when the block is not.
  const Eigen::JacobiSVD<MatrizE> svd(A, Eigen::ComputeFullU | Eigen::ComputeFullV);
  const auto tabla = [](const MatrizE& X) {
    Filas T = Ceros(static_cast<int32_t>(X.rows()), static_cast<int32_t>(X.cols()));
    for (Eigen::Index i = 0; i < X.rows(); ++i) {
      for (Eigen::Index j = 0; j < X.cols(); ++j) {
        T[static_cast<size_t>(i)][static_cast<size_t>(j)] = X(i, j);
      }
    }
    return T;
  };
  Filas S = Ceros(m, n);
  TMetodoDecimal r;
  // There are min(m, n) singular values, so index k fits both the rows and the columns of S; the
  // rest of S stays 0.
  for (Eigen::Index k = 0; k < svd.singularValues().size(); ++k) {
    const Extended s = svd.singularValues()(k);
    S[static_cast<size_t>(k)][static_cast<size_t>(k)] = s;
    TPasoMetodoDecimal paso;
    paso.Tipo = TipoPasoMetodo::Valor;
    paso.Fila = static_cast<int32_t>(k);
    paso.Columna = static_cast<int32_t>(k);
    paso.Plantilla = u"σ" + TextoEntero(k + 1) + u" = {0}";
    paso.Numeros = {s};
    r.Pasos.push_back(std::move(paso));
  }
  // Runs before the factors are stored, so a value that is infinite or not a number ends in a
  // failure and not in a result.
  for (const Extended x : svd.singularValues()) {
    if (!std::isfinite(x)) return MetodoFallido<Extended>(u"Desbordamiento en el cálculo");
  }
  r.Matrices = {{u"U", tabla(svd.matrixU())}, {u"S", std::move(S)}, {u"V", tabla(svd.matrixV())}};
  return r;
}

TMetodoDecimal DiagonalizarDecimal(const TMatrices& M, int32_t n) {
  detail::RequiereTamano(M, n, n, "DiagonalizarDecimal");
  n = detail::NoNegativo(n);
  if (n == 0) return MetodoFallido<Extended>(u"La matriz no es cuadrada");
  if (n > kOrdenMaximoPropios)
    throw std::invalid_argument("DiagonalizarDecimal: orden mayor que 11");
  std::vector<VectorPropio> vectores;
  switch (VectoresPropiosDe(M, n, vectores)) {
    case EstadoPropios::Bien:
      break;
    case EstadoPropios::Desbordamiento:
      return MetodoFallido<Extended>(u"Desbordamiento en el cálculo");
    case EstadoPropios::NoConverge:
    case EstadoPropios::Impreciso:
      return MetodoFallido<Extended>(u"No se pudieron calcular los vectores propios con precisión");
  }
  // Tested before the count of vectors, so complex eigenvalues get their own message. An
  // eigenvalue counts as real only if its imaginary part is exactly 0.
  for (const VectorPropio& v : vectores) {
    if (v.valor.imag() != 0.0L) {
      return MetodoFallido<Extended>(
          u"La matriz tiene valores propios complejos: no es diagonalizable en los "
          u"reales");
    }
  }
  // Diagonalising needs n independent eigenvectors. Rows (1, 1) and (0, 1) have the double
  // eigenvalue 1 but a single independent eigenvector, so they end here.
  if (std::ssize(vectores) < n) return MetodoFallido<Extended>(u"La matriz no es diagonalizable");
  // The solver lists eigenvalues decreasing; D shows them increasing.
  std::stable_sort(
      vectores.begin(), vectores.end(),
      [](const VectorPropio& a, const VectorPropio& b) { return a.valor.real() < b.valor.real(); });
  TMetodoDecimal r;
  Filas P = Ceros(n, n);
  Filas D = Ceros(n, n);
  // Column k of P and D[k][k] come from the same element of the sorted list; this pairing is what
  // makes A·P = P·D, so the sort has to come first.
  for (size_t k = 0; k < vectores.size(); ++k) {
    D[k][k] = vectores[k].valor.real();
    Filas columna(static_cast<size_t>(n));
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
      P[i][k] = vectores[k].v[i].real();
      columna[i] = {P[i][k]};
    }
    TPasoMetodoDecimal paso;
    paso.Tipo = TipoPasoMetodo::Valor;
    paso.Columna = static_cast<int32_t>(k);
    paso.Plantilla = u"λ = {0}: vector propio v" + TextoEntero(static_cast<int64_t>(k) + 1);
    paso.Numeros = {D[k][k]};
    paso.Matrices = {{u"v" + TextoEntero(static_cast<int64_t>(k) + 1), std::move(columna)}};
    r.Pasos.push_back(std::move(paso));
  }
  r.Matrices = {{u"P", std::move(P)}, {u"D", std::move(D)}};
  return r;
}

}  // namespace tessaru
