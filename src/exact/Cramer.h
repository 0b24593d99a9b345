#pragma once
// Cramer's rule for a square system A·x = b, exactly.

#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"

namespace tessaru {

// x ("x", n x 1) with xI = det(A_I) / det(A), A_I being A with column I
// replaced by b (n x 1). Steps: det(A) with A, then each det(A_I) with A_I
// and the quotient. Failures say why the rule does not apply: the system is
// not square, or det(A) = 0 (and then whether the system is indeterminate
// or incompatible).
TMetodoExacto CramerExacta(const MatrizRacional& A, const MatrizRacional& b);

}  // namespace tessaru
