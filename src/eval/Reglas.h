#pragma once
// The evaluator's arithmetic on two values, shared by the evaluator and by
// the commands that add and multiply cell values, so that a sum of two cells
// is bit for bit what the evaluator gives for "(a)+(b)".
//
// Each returns false on an overflow (the result is not finite) and leaves
// the running value as it was then; operands are finite.

#include <cmath>

#include "numeric/Extended.h"

namespace tessaru {

// Sums and differences this close to zero are rounding residue of an exact
// zero: 0.1+0.2-0.3 is 0.
inline constexpr Extended kCasiCero = 1E-16L;

// suma := suma + b, or suma - b; a result within kCasiCero of zero becomes 0.
inline bool SumarSegunEvaluador(Extended& suma, Extended b, bool restar = false) {
  const Extended s = restar ? suma - b : suma + b;
  if (!std::isfinite(s)) return false;
  suma = std::fabs(s) <= kCasiCero ? 0.0L : s;
  return true;
}

inline bool RestarSegunEvaluador(Extended& suma, Extended b) {
  return SumarSegunEvaluador(suma, b, true);
}

// v := v * b.
inline bool MultiplicarSegunEvaluador(Extended& v, Extended b) {
  const Extended p = v * b;
  if (!std::isfinite(p)) return false;
  v = p;
  return true;
}

}  // namespace tessaru
