#include "kernels/Determinante.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "kernels/Comprobaciones.h"

namespace tessaru {

namespace {

// A determinant this small is rounding residue of a singular matrix.
constexpr Extended kCeroDeterminante = 1e-17L;

Extended Umbral(Extended d) { return std::fabs(d) <= kCeroDeterminante ? 0.0L : d; }

Extended Orden3(const TMatrices& a) {
  return a[0][0] * (a[1][1] * a[2][2] - a[2][1] * a[1][2]) -
         a[0][1] * (a[1][0] * a[2][2] - a[2][0] * a[1][2]) +
         a[0][2] * (a[1][0] * a[2][1] - a[2][0] * a[1][1]);
}

Extended Cofactores(const TMatrices& a, int32_t n) {
  TMatrices menor;
  Extended t = 0.0L;
  for (int32_t k = 1; k <= n; ++k) {
    ExtraerMenor(a, menor, n, k);
    const Extended termino = CalcularDeterminante(menor, n - 1) * a[0][k - 1];
    t = (k == 1) ? termino : (k % 2 == 0 ? t - termino : t + termino);
  }
  return t;
}

Extended PorPivoteo(const TMatrices& a, int32_t n) {
  TAreaPivoteo K(n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) K(i, j) = a[i][j];
  }
  return DeterminantePivoteo(K, n);
}

Extended SinUmbral(const TMatrices& a, int32_t n) {
  switch (n) {
    case 1:
      return a[0][0];
    case 2:
      return a[0][0] * a[1][1] - a[1][0] * a[0][1];
    case 3:
      return Orden3(a);
    case 4:
    case 5:
      return Cofactores(a, n);
    default:
      return PorPivoteo(a, n);
  }
}

}  // namespace

TAreaPivoteo::TAreaPivoteo(int32_t orden)
    : orden_(detail::NoNegativo(orden)),
      datos_(static_cast<size_t>(orden_) * static_cast<size_t>(orden_), 0.0L) {}

Extended CalcularDeterminante(const TMatrices& M, int32_t n) {
  if (n <= 0) return 1.0L;
  detail::RequiereTamano(M, n, n, "CalcularDeterminante");
  return Umbral(SinUmbral(M, n));
}

void ExtraerMenor(const TMatrices& M, TMatrices& menor, int32_t n, int32_t k) {
  if (n < 1 || k < 1 || k > n) {
    throw std::invalid_argument("ExtraerMenor: columna fuera de la matriz");
  }
  detail::RequiereTamano(M, n, n, "ExtraerMenor");
  Redimensionar(menor, n - 1, n - 1);
  for (int32_t i = 1; i < n; ++i) {
    auto& destino = menor[i - 1];
    const auto& fuente = M[i];
    for (int32_t j = 0; j < n - 1; ++j) destino[j] = fuente[j < k - 1 ? j : j + 1];
  }
}

Extended DeterminantePivoteo(TAreaPivoteo& K, int32_t m) {
  if (m > K.Orden()) throw std::invalid_argument("DeterminantePivoteo: orden mayor que el area");
  Extended signo = 1.0L;
  for (int32_t j = 0; j < m; ++j) {
    int32_t p = j;
    for (int32_t r = j + 1; r < m; ++r) {
      if (std::fabs(K(r, j)) > std::fabs(K(p, j))) p = r;
    }
    if (p != j) {
      // Columns left of j are no longer read, so they are not exchanged.
      for (int32_t c = j; c < m; ++c) std::swap(K(p, c), K(j, c));
      signo = -signo;
    }
    const Extended pivote = K(j, j);
    if (pivote == 0.0L) return 0.0L;
    for (int32_t r = j + 1; r < m; ++r) {
      const Extended q = K(r, j) / pivote;
      for (int32_t c = j; c < m; ++c) K(r, c) = K(r, c) - q * K(j, c);
    }
  }
  Extended producto = 1.0L;
  for (int32_t i = 0; i < m; ++i) producto = producto * K(i, i);
  return signo * producto;
}

}  // namespace tessaru
