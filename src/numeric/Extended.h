#pragma once
// The scalar and matrix types of every computation.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tessaru {

// Every number is an x87 80-bit extended value: 64-bit significand with an
// explicit integer bit, 15-bit exponent.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have a 15-bit exponent");

// A matrix held as an array of rows, indexed from 0: element (i, j) is
// row i, column j.
using TMatrices = std::vector<std::vector<Extended>>;

struct TMatrizRec {
  TMatrices Dato;
  int32_t Filas = 0;
  int32_t Col = 0;
};

// Makes M an r x c matrix of zeros.
inline void Redimensionar(TMatrices& M, int32_t r, int32_t c) {
  M.assign(static_cast<std::size_t>(r < 0 ? 0 : r),
           std::vector<Extended>(static_cast<std::size_t>(c < 0 ? 0 : c), 0.0L));
}

// Whether M and N have the same shape and the same values, a not-a-number
// counting as equal to another: a kept copy of M compares equal to M.
inline bool MismosValores(const TMatrices& M, const TMatrices& N) {
  if (M.size() != N.size()) return false;
  for (std::size_t i = 0; i < M.size(); ++i) {
    if (M[i].size() != N[i].size()) return false;
    for (std::size_t j = 0; j < M[i].size(); ++j) {
      const Extended x = M[i][j];
      const Extended y = N[i][j];
      if (x != y && !(std::isnan(x) && std::isnan(y))) return false;
    }
  }
  return true;
}

}  // namespace tessaru
