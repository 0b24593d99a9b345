#pragma once
// Real and complex roots of a polynomial with real coefficients, degree 1 to 20.
//
// RaicesPolinomio(P, n):
// - on input P(k, 0), k = 0 .. n, is the coefficient of x^(n-k) (highest power
//   first, the layout of the characteristic polynomial); P must hold n+1 rows
//   of at least one entry when 1 <= n <= 20 (checked: std::invalid_argument);
// - degrees 1 and 2 use closed formulas; degrees 3 to 20 Newton's iteration
//   in complex arithmetic from a fixed sequence of starting points, each root
//   polished in the input polynomial (less the zero roots already removed),
//   then removed from the working polynomial by a linear factor (real root)
//   or a real quadratic factor (complex pair, stored as (x, y) then (x, -y));
// - an exact zero constant term gives the root 0 without iterating;
// - a root (x, y) counts as real when |y / x| < 1e-4, and then y becomes 0; a
//   root with x exactly 0 is real only when y is 0 as well;
// - returns one of the codes below; on success P becomes n x 2 (real part,
//   imaginary part, in the order found), on any failure P is left untouched.
// No value it stores is ever inf or nan: an overflow or invalid operation
// anywhere on the way (huge coefficients) gives RaicesErrorCoeficientes.

#include <cstddef>
#include <cstdint>

#include "numeric/Extended.h"

namespace tessaru {

inline constexpr int32_t RaicesEncontradas = 1;
inline constexpr int32_t RaicesGradoInvalido = -1;      // n < 1 or n > 20
inline constexpr int32_t RaicesErrorCoeficientes = -2;  // leading 0, non-finite, overflow
inline constexpr int32_t RaicesNoLocalizada = -4;       // 5 attempts of 500 iterations failed

inline constexpr int32_t GradoMaximoRaices = 20;

int32_t RaicesPolinomio(TMatrices& P, int32_t n);

}  // namespace tessaru
