#pragma once
// Coefficients of the characteristic polynomial det(A - λI) from sums of
// principal minors.
//
// Both kernels:
// - read the leading n x n block of A (checked: std::invalid_argument), never
//   change it;
// - resize R to n+1 rows and 1 column; R(k, 0) is the coefficient of
//   λ^(n-k), highest power first, i.e. (-1)^(n-k) times the sum E_k of the
//   determinants of all k x k principal submatrices (E_0 = 1, E_n = det A).
//   This is the layout RaicesPolinomio reads.
//
// CaracteristicoHasta5: orders 2 to 5 (std::out_of_range otherwise). Every
// minor of order 2 .. n-1 and A itself go through CalcularDeterminante, so a
// minor of magnitude at most 1e-17 adds 0.
//
// CaracteristicoDesde6: orders 2 to 10 (std::out_of_range otherwise); the
// workbench uses it from order 6 on. The 2 x 2 minors are formed directly and
// the larger ones by DeterminantePivoteo, with no threshold, on a work area
// allocated once per call. For order 10 that is 968 determinants.
//
// R may be the same variable as A.

#include <cstddef>
#include <cstdint>

#include "numeric/Extended.h"

namespace tessaru {

void CaracteristicoHasta5(const TMatrices& A, TMatrices& R, int32_t n);
void CaracteristicoDesde6(const TMatrices& A, TMatrices& R, int32_t n);

}  // namespace tessaru
