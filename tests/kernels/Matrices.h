/*
 * Builds test matrices and compares results, printing the obtained matrix when entries differ. The
 * builders size their matrix with Redimensionar and rely on it for the zeros they do not write.
 * EsperarIgual demands equality, while EsperarCerca and Cerca accept an absolute difference up to
 * tol.
 */
#pragma once
// Matrix helpers shared by the kernel tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "numeric/Extended.h"

namespace tessaru::prueba {

inline TMatrices Diagonal(std::initializer_list<Extended> d) {
  TMatrices M;
  Redimensionar(M, static_cast<int32_t>(d.size()), static_cast<int32_t>(d.size()));
  int32_t i = 0;
  for (Extended v : d) {
    M[i][i] = v;
    ++i;
  }
  return M;
}

inline TMatrices Identidad(int32_t n) {
  TMatrices M;
  Redimensionar(M, n, n);
  for (int32_t i = 0; i < n; ++i) M[i][i] = 1.0L;
  return M;
}

// Entries uniform in [-1, 1] plus n on the diagonal: strictly diagonally
// dominant, hence invertible and well conditioned.
inline TMatrices Dominante(int32_t n, std::mt19937& gen) {
  std::uniform_int_distribution<int> d(-1000, 1000);
  TMatrices M;
  Redimensionar(M, n, n);
  for (int32_t i = 0; i < n; ++i) {
    // Integer draws divided by 1000 give entries in steps of 0.001.
    for (int32_t j = 0; j < n; ++j) M[i][j] = static_cast<Extended>(d(gen)) / 1000.0L;
    M[i][i] = M[i][i] + static_cast<Extended>(n);
  }
  return M;
}

// |a - b| <= tol in Extended (EXPECT_NEAR would round through double).
inline ::testing::AssertionResult Cerca(const char* ea, const char* eb, const char*, Extended a,
                                        Extended b, Extended tol) {
  // A NaN difference compares false and so counts as a failure; that includes two equal
  // infinities, whose difference is NaN.
  if (std::fabs(a - b) <= tol) return ::testing::AssertionSuccess();
  std::ostringstream s;
  // 21 significant digits are enough to tell apart two values with a 64-bit significand.
  s.precision(21);
  s << ea << " = " << a << " y " << eb << " = " << b << " difieren en " << std::fabs(a - b)
    << ", mas que " << tol;
  return ::testing::AssertionFailure() << s.str();
}

inline std::string Texto(const TMatrices& M) {
  std::ostringstream s;
  s.precision(21);
  for (const auto& fila : M) {
    for (Extended v : fila) s << v << ' ';
    s << '\n';
  }
  return s.str();
}

// Every entry equal, bit for bit where exactness is the point.
inline void EsperarIgual(const TMatrices& esperada, const TMatrices& obtenida) {
  // A failed ASSERT returns from this helper but not from the calling test, which goes on. The
  // size checks come first so that the indexing below stays in range.
  ASSERT_EQ(esperada.size(), obtenida.size()) << Texto(obtenida);
  for (size_t i = 0; i < esperada.size(); ++i) {
    ASSERT_EQ(esperada[i].size(), obtenida[i].size()) << "fila " << i;
    for (size_t j = 0; j < esperada[i].size(); ++j) {
      // Equality treats 0 and -0 as the same, and a NaN equals nothing, itself included.
      EXPECT_EQ(esperada[i][j], obtenida[i][j]) << "(" << i << ", " << j << ")\n"
                                                << Texto(obtenida);
    }
  }
}

inline void EsperarCerca(const TMatrices& esperada, const TMatrices& obtenida, Extended tol) {
  ASSERT_EQ(esperada.size(), obtenida.size()) << Texto(obtenida);
  for (size_t i = 0; i < esperada.size(); ++i) {
    ASSERT_EQ(esperada[i].size(), obtenida[i].size()) << "fila " << i;
    for (size_t j = 0; j < esperada[i].size(); ++j) {
      // The bound is absolute, so callers must choose tol for the size of their entries. A NaN
      // fails here too.
      EXPECT_LE(std::fabs(esperada[i][j] - obtenida[i][j]), tol) << "(" << i << ", " << j << ")\n"
                                                                 << Texto(obtenida);
    }
  }
}

}  // namespace tessaru::prueba
