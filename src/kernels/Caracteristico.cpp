#include "kernels/Caracteristico.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "kernels/Comprobaciones.h"
#include "kernels/Determinante.h"

namespace tessaru {

namespace {

constexpr int32_t kOrdenMaximo = 10;

using TIndices = std::array<int32_t, kOrdenMaximo>;

void RequiereOrden(int32_t n, int32_t minimo, int32_t maximo, const char* quien) {
  if (n < minimo || n > maximo) {
    throw std::out_of_range(std::string(quien) + ": orden " + std::to_string(n) + " fuera de " +
                            std::to_string(minimo) + ".." + std::to_string(maximo));
  }
}

// (-1)^p, formed as 1 multiplied p times by -1.
Extended Signo(int32_t p) {
  Extended s = 1.0L;
  for (int32_t i = 0; i < p; ++i) s = s * -1.0L;
  return s;
}

Extended Traza(const TMatrices& A, int32_t n) {
  Extended s = 0.0L;
  for (int32_t i = 0; i < n; ++i) s = s + A[i][i];
  return s;
}

// First index set {0, 1, ..., k-1} of k indices out of n.
void PrimerConjunto(TIndices& s, int32_t k) {
  for (int32_t p = 0; p < k; ++p) s[p] = p;
}

// Next set of k indices out of n in lexicographic order; false after the last.
bool SiguienteConjunto(TIndices& s, int32_t k, int32_t n) {
  int32_t p = k - 1;
  while (p >= 0 && s[p] == n - k + p) --p;
  if (p < 0) return false;
  ++s[p];
  for (int32_t q = p + 1; q < k; ++q) s[q] = s[q - 1] + 1;
  return true;
}

// Sum of the k x k principal minors of A, each by CalcularDeterminante.
Extended SumaMenoresConUmbral(const TMatrices& A, int32_t n, int32_t k) {
  TMatrices W;
  Redimensionar(W, k, k);
  TIndices s{};
  PrimerConjunto(s, k);
  Extended S = 0.0L;
  do {
    for (int32_t p = 0; p < k; ++p) {
      for (int32_t q = 0; q < k; ++q) W[p][q] = A[s[p]][s[q]];
    }
    S = S + CalcularDeterminante(W, k);
  } while (SiguienteConjunto(s, k, n));
  return S;
}

// Sum of the 2 x 2 principal minors, formed directly.
Extended SumaMenores2(const TMatrices& W, int32_t n) {
  Extended S = 0.0L;
  for (int32_t j = 0; j < n - 1; ++j) {
    for (int32_t k = j + 1; k < n; ++k) S = (W[j][j] * W[k][k] + S) - W[j][k] * W[k][j];
  }
  return S;
}

// Sum of the i x i principal minors, each by DeterminantePivoteo in K.
Extended SumaMenoresPivoteo(const TAreaPivoteo& W, int32_t n, int32_t i, TAreaPivoteo& K) {
  TIndices s{};
  PrimerConjunto(s, i);
  Extended S = 0.0L;
  do {
    S = DeterminantePrincipal(W, s.data(), i, K) + S;
  } while (SiguienteConjunto(s, i, n));
  return S;
}

}  // namespace

void CaracteristicoHasta5(const TMatrices& A, TMatrices& R, int32_t n) {
  RequiereOrden(n, 2, 5, "CaracteristicoHasta5");
  detail::RequiereTamano(A, n, n, "CaracteristicoHasta5");
  TMatrices C;
  Redimensionar(C, n + 1, 1);
  C[0][0] = (n % 2 == 0) ? 1.0L : -1.0L;
  C[1][0] = Signo(n - 1) * Traza(A, n);
  for (int32_t k = 2; k <= n - 1; ++k) C[k][0] = Signo(n - k) * SumaMenoresConUmbral(A, n, k);
  C[n][0] = CalcularDeterminante(A, n);
  R = std::move(C);
}

void CaracteristicoDesde6(const TMatrices& A, TMatrices& R, int32_t n) {
  RequiereOrden(n, 2, kOrdenMaximo, "CaracteristicoDesde6");
  detail::RequiereTamano(A, n, n, "CaracteristicoDesde6");
  // c[p] is the coefficient of λ^p.
  std::array<Extended, kOrdenMaximo + 1> c{};
  c[n] = Signo(n);
  c[n - 1] = Signo(n - 1) * Traza(A, n);
  c[n - 2] = Signo(n - 2) * SumaMenores2(A, n);
  TAreaPivoteo W(n);  // the copy of A the minors are read from
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) W(i, j) = A[i][j];
  }
  TAreaPivoteo K(kOrdenMaximo);
  for (int32_t i = 3; i <= n; ++i) c[n - i] = Signo(n - i) * SumaMenoresPivoteo(W, n, i, K);
  TMatrices C;
  Redimensionar(C, n + 1, 1);
  for (int32_t k = 0; k <= n; ++k) C[k][0] = c[n - k];
  R = std::move(C);
}

}  // namespace tessaru
