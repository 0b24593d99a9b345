#pragma once
// Determinant of a square matrix, and the elimination with partial pivoting
// that serves both the large orders and the characteristic polynomial.
//
// CalcularDeterminante(M, n):
// - reads only the leading n x n block of M, which must exist (checked:
//   std::invalid_argument); M is never changed;
// - orders 1 to 3 by closed formulas, 4 and 5 by cofactors along row 0
//   (recursing down to order 3), 6 and more by elimination with partial
//   pivoting on a working copy (DeterminantePivoteo);
// - at every level a result of magnitude at most 1e-17 is returned as exactly
//   0, so a minor's residue never reaches the sum above it;
// - n <= 0 gives 1, the empty product;
// - with absurdly large entries the result can overflow: it is then not
//   finite, and the caller must test it (std::isfinite) before showing it.
//
// ExtraerMenor(M, menor, n, k): menor becomes the (n-1) x (n-1) matrix left
// after deleting row 0 and column k-1 (k counts from 1, 1 <= k <= n) from the
// leading n x n block of M.
//
// DeterminantePivoteo(K, m): determinant of the leading m x m block of the
// work area K (m <= K.Orden()), which it destroys. The pivot of a column is the
// entry of largest magnitude from the diagonal down (the upper row wins a
// tie); a column that is zero from the diagonal down gives 0 at once. No
// threshold is applied to entries or to the result.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

// Square scratch area for DeterminantePivoteo, stored flat. Allocated once by
// its owner and reused for every determinant taken in it.
class TAreaPivoteo {
 public:
  explicit TAreaPivoteo(int32_t orden);

  Extended& operator()(int32_t i, int32_t j) { return datos_[Indice(i, j)]; }
  Extended operator()(int32_t i, int32_t j) const { return datos_[Indice(i, j)]; }
  int32_t Orden() const { return orden_; }

 private:
  size_t Indice(int32_t i, int32_t j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(orden_) + static_cast<size_t>(j);
  }

  int32_t orden_;
  std::vector<Extended> datos_;
};

Extended CalcularDeterminante(const TMatrices& M, int32_t n);
void ExtraerMenor(const TMatrices& M, TMatrices& menor, int32_t n, int32_t k);
Extended DeterminantePivoteo(TAreaPivoteo& K, int32_t m);

}  // namespace tessaru
