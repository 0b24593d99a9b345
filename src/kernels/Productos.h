#pragma once
// Identity, product, power, transpose and scalar multiple of matrices.
//
// Shared rules:
// - inputs are only read; each kernel builds its result in a new matrix and
//   then moves it into the output, so the output may be the same variable as
//   an input;
// - the input matrices must hold at least the sizes given (checked:
//   std::invalid_argument); negative sizes count as 0, and a zero size gives
//   a result with no rows or no columns;
// - sums of products are accumulated in Extended from zero, k in increasing
//   order, with no blocking or reordering;
// - the kernels that compute return false when an entry of the result
//   overflows or is not a number (inf or nan among the inputs included); the
//   output is then left exactly as it was, so no inf or nan is ever stored.

#include <cstddef>
#include <cstdint>

#include "numeric/Extended.h"

namespace tessaru {

// n <= 0: M becomes empty (no rows). Otherwise the n x n identity.
void CrearIdentidad(int32_t n, TMatrices& M);

// R (filasA x columnasB) = A (filasA x interior) times B (interior x columnasB).
[[nodiscard]] bool MultiplicarMatrices(const TMatrices& A, const TMatrices& B, int32_t filasA,
                                       int32_t interior, int32_t columnasB, TMatrices& R);

// R = A^k for the n x n matrix A, formed by k right multiplications starting
// from the identity (A^1 is I x A). k <= 0 gives the identity; a negative
// exponent never gives an inverse.
[[nodiscard]] bool PotenciaMatriz(const TMatrices& A, int32_t n, int32_t k, TMatrices& R);

// R (columnas x filas) is the transpose of A (filas x columnas).
void TransponerMatriz(const TMatrices& A, int32_t filas, int32_t columnas, TMatrices& R);

// R (filas x columnas) = c * A.
[[nodiscard]] bool MultiplicarEscalar(const TMatrices& A, int32_t filas, int32_t columnas,
                                      const Extended& c, TMatrices& R);

}  // namespace tessaru
