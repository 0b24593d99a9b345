#pragma once
// Cofactors and Cramer's rule in 80-bit arithmetic, with the steps of the
// exact forms (exact/Cofactores.h, exact/Cramer.h): each minor's
// determinant by CalcularDeterminante (kernels/Determinante.h).

#include <cstdint>

#include "kernels/PasosMetodo.h"
#include "numeric/Extended.h"

namespace tessaru {

// Adj and AdjT of the leading n x n block of M; the inverse AdjT / det A
// (matrix "A⁻¹") in the steps when det A is not 0.
TMetodoDe<Extended> AdjuntosDecimal(const TMatrices& M, int32_t n);
// x ("x", n x 1) of A·x = b, A the leading n x n block of M and b column n
// of M (the augmented matrix of the system). When det A is 0 as
// CalcularDeterminante gives it, the failure says so and whether the system
// is incompatible or indeterminate, as its reduction reads it.
TMetodoDe<Extended> CramerDecimal(const TMatrices& M, int32_t n);

}  // namespace tessaru
