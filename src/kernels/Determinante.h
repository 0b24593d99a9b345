#pragma once
// Determinant of a square matrix, and the elimination with partial pivoting
// that serves both the large orders and the characteristic polynomial.
//
// CalcularDeterminante(M, n):
// - reads only the leading n x n block of M, which must exist (checked:
//   std::invalid_argument); M is never changed;
// - orders 1 to 3 by closed formulas, 4 and 5 by cofactors along row 0
//   (recursing down to order 3), 6 and more by elimination with partial
//   pivoting on a working copy (DeterminantePivoteo); an observer, when
//   given, hears its row exchanges and row operations (kernels/Pasos.h) and
//   the result is the same, bit for bit;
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
// work area K (m <= K.Orden(); checked), whose contents are undefined
// afterwards. At step j the pivot is the entry of largest magnitude in column
// j from row j down (the upper row wins a tie); it is exchanged into row j
// (sign negated), a zero pivot gives 0 at once, and every row r below gets
// x(r, c) = x(r, c) - (x(r, j) / pivot) * x(j, c). The result is the sign times
// 1 * x(0,0) * x(1,1) * ..., formed left to right. No threshold is applied to
// entries or to the result. Orders up to 10 are computed by a column-wise
// arrangement of the same operations, bit for bit.
//
// DeterminantePrincipal(W, s, m, K): what DeterminantePivoteo(K, m) gives after
// K(p, q) = W(s[p], s[q]) for p, q < m, bit for bit, without the copy (the
// characteristic polynomial takes 968 of these for order 10). s holds m
// distinct indices below W.Orden(); W and K must be different areas.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernels/Pasos.h"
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
  const Extended* Fila(int32_t i) const { return &datos_[Indice(i, 0)]; }

 private:
  size_t Indice(int32_t i, int32_t j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(orden_) + static_cast<size_t>(j);
  }

  int32_t orden_;
  std::vector<Extended> datos_;
};

Extended CalcularDeterminante(const TMatrices& M, int32_t n,
                              TObservadorPasos* observador = nullptr);
void ExtraerMenor(const TMatrices& M, TMatrices& menor, int32_t n, int32_t k);
Extended DeterminantePivoteo(TAreaPivoteo& K, int32_t m);
Extended DeterminantePrincipal(const TAreaPivoteo& W, const int32_t* s, int32_t m, TAreaPivoteo& K);

}  // namespace tessaru
