#pragma once
// Small checks shared by the kernels; not part of their interface.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "numeric/Extended.h"

namespace tessaru::detail {

inline int32_t NoNegativo(int32_t n) { return n < 0 ? 0 : n; }

// A kernel handed a matrix smaller than the sizes it is told to work on would
// read or write outside it; that is a programming error, so it throws.
inline void RequiereTamano(const TMatrices& M, int32_t filas, int32_t columnas, const char* quien) {
  const auto f = static_cast<size_t>(NoNegativo(filas));
  const auto c = static_cast<size_t>(NoNegativo(columnas));
  bool cabe = M.size() >= f;
  for (size_t i = 0; cabe && i < f; ++i) cabe = M[i].size() >= c;
  if (!cabe) {
    throw std::invalid_argument(std::string(quien) + ": la matriz es menor que " +
                                std::to_string(filas) + " x " + std::to_string(columnas));
  }
}

inline bool EsFinito(Extended x) { return std::isfinite(x); }

}  // namespace tessaru::detail
