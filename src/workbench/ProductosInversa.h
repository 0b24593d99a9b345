#pragma once
// The products of the main window on cell values: scalar, matrix and
// vector products. A term (a)(b) is the evaluator's product of the two
// values and the sums of terms run in Extended with an overflow check, as
// the commands always summed them; the components of the vector product,
// (xa)(yb)-(xb)(ya), follow the evaluator's rule for a difference (within
// 1E-16 of zero it is 0). nullopt: a term or a sum overflowed.
//
//   ProductoDeValores({{1, 2}}, {{3}, {4}})             // {{11}}
//   VectorialDeValores({1, 0, 0}, {0, 1, 0})            // {0, 0, 1}

#include <array>
#include <optional>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

// The sum of x[k] y[k] over two vectors of one length.
std::optional<Extended> EscalarDeValores(const std::vector<Extended>& x,
                                         const std::vector<Extended>& y);
// X (m x p) times Y (p x q).
std::optional<TMatrices> ProductoDeValores(const TMatrices& X, const TMatrices& Y);
// x × y of two vectors of three components.
std::optional<std::array<Extended, 3>> VectorialDeValores(const std::array<Extended, 3>& x,
                                                          const std::array<Extended, 3>& y);

}  // namespace tessaru
