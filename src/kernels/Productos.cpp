/*
 * Builds matrix results with plain loops over a local matrix that is moved into the output as the
 * last act. Sizes are clamped first, then the inputs are checked, then the loops run on the
 * clamped values. The power reuses the identity and the product.
 */
#include "kernels/Productos.h"

#include <utility>

#include "kernels/Comprobaciones.h"

namespace tessaru {

using detail::NoNegativo;

void CrearIdentidad(int32_t n, TMatrices& M) {
  TMatrices I;
  Redimensionar(I, n, n);
  // Just the diagonal is written, so the zeros elsewhere have to come from Redimensionar.
  for (int32_t i = 0; i < n; ++i) I[i][i] = 1.0L;
  M = std::move(I);
}

bool MultiplicarMatrices(const TMatrices& A, const TMatrices& B, int32_t filasA, int32_t interior,
                         int32_t columnasB, TMatrices& R) {
  filasA = NoNegativo(filasA);
  interior = NoNegativo(interior);
  columnasB = NoNegativo(columnasB);
  detail::RequiereTamano(A, filasA, interior, "MultiplicarMatrices");
  detail::RequiereTamano(B, interior, columnasB, "MultiplicarMatrices");
  TMatrices P;
  Redimensionar(P, filasA, columnasB);
  for (int32_t i = 0; i < filasA; ++i) {
    for (int32_t j = 0; j < columnasB; ++j) {
      Extended s = 0.0L;
      // With interior 0 the sum stays 0, giving a filasA x columnasB matrix of zeros.
      for (int32_t k = 0; k < interior; ++k) s = s + A[i][k] * B[k][j];
      // An overflow leaves inf or nan in the sum: it cannot come back finite.
      if (!detail::EsFinito(s)) return false;
      P[i][j] = s;
    }
  }
  R = std::move(P);
  return true;
}

bool PotenciaMatriz(const TMatrices& A, int32_t n, int32_t k, TMatrices& R) {
  n = NoNegativo(n);
  detail::RequiereTamano(A, n, n, "PotenciaMatriz");
  TMatrices P;
  CrearIdentidad(n, P);
  for (int32_t vez = 0; vez < k; ++vez) {
    // P is both left factor and output, which works because the product moves its result only
    // after its last read. For k = 3 the values of P are I, A, A^2, A^3. R stays unwritten until
    // the end, since it may be A itself.
    if (!MultiplicarMatrices(P, A, n, n, n, P)) return false;
  }
  R = std::move(P);
  return true;
}

void TransponerMatriz(const TMatrices& A, int32_t filas, int32_t columnas, TMatrices& R) {
  filas = NoNegativo(filas);
  columnas = NoNegativo(columnas);
  detail::RequiereTamano(A, filas, columnas, "TransponerMatriz");
  TMatrices T;
  Redimensionar(T, columnas, filas);
  for (int32_t i = 0; i < filas; ++i) {
    // A 2 x 3 input gives 3 x 2, with entry (0, 2) landing at (2, 0).
    for (int32_t j = 0; j < columnas; ++j) T[j][i] = A[i][j];
  }
  R = std::move(T);
}

bool MultiplicarEscalar(const TMatrices& A, int32_t filas, int32_t columnas, const Extended& c,
                        TMatrices& R) {
  filas = NoNegativo(filas);
  columnas = NoNegativo(columnas);
  detail::RequiereTamano(A, filas, columnas, "MultiplicarEscalar");
  TMatrices E;
  Redimensionar(E, filas, columnas);
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) {
      const Extended v = c * A[i][j];
      // c = 0 does not hide an infinite entry: 0 times inf is nan, which is refused here.
      if (!detail::EsFinito(v)) return false;
      E[i][j] = v;
    }
  }
  R = std::move(E);
  return true;
}

}  // namespace tessaru
