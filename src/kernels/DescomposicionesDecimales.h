#pragma once
// The factorisations of the course in 80-bit arithmetic, with their steps
// as data (kernels/PasosMetodo.h), for tables whose cells are not all
// rational or when the fraction view is off. Each reads the leading
// filas x columnas block of M (checked: std::invalid_argument); a failure
// leaves Matrices empty and says why in Fallo, with the exact methods' texts.
//
// What counts as zero: an entry of magnitude at most kCeroDecimal·‖A‖ (‖A‖
// the largest magnitude of an entry of A), so that rounding residue is
// never taken for a pivot.

#include <cstdint>

#include "kernels/PasosMetodo.h"
#include "numeric/Extended.h"

namespace tessaru {

inline constexpr Extended kCeroDecimal = 1e-15L;

using TMetodoDecimal = TMetodoDe<Extended>;
using TPasoMetodoDecimal = TPasoMetodoDe<Extended>;

// P·A = L·U by partial pivoting: the pivot of a column is its entry of
// largest magnitude from the current row down; each elimination sets the
// entry it clears to exactly 0. Steps as LUExacta's.
TMetodoDecimal LUDecimal(const TMatrices& M, int32_t filas, int32_t columnas);
// A = L·D·Lᵀ (the leading minors of A not 0) and A = L·Lᵀ (A symmetric
// positive definite), steps as the exact forms'.
TMetodoDecimal LDLDecimal(const TMatrices& M, int32_t n);
TMetodoDecimal CholeskyDecimal(const TMatrices& M, int32_t n);
// A = Q·R by modified Gram-Schmidt with one reorthogonalisation (so that
// QᵀQ = I to the last bits), R with positive diagonal.
TMetodoDecimal QRDecimal(const TMatrices& M, int32_t filas, int32_t columnas);
// A·P = P·D from the eigenvectors of kernels/Propios.h (order 1 to 11),
// the eigenvalues increasing on D's diagonal, each eigenvector with its
// largest entry 1. Failures as the exact form's: "La matriz no es
// diagonalizable", complex eigenvalues, or the solver's own trouble.
TMetodoDecimal DiagonalizarDecimal(const TMatrices& M, int32_t n);
// A = U·S·Vᵀ by one-sided Jacobi (Eigen's JacobiSVD on Extended): U m x m,
// S m x n with the singular values decreasing on its diagonal, V n x n.
TMetodoDecimal SVDDecimal(const TMatrices& M, int32_t filas, int32_t columnas);

}  // namespace tessaru
