#pragma once
// The tables the exact benchmarks share: 11 x 11 (the largest a window
// takes) with integer entries -9..9, or Hilbert's 1/(i+j+1).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "exact/MatrizRacional.h"
#include "exact/Racional.h"

namespace tessaru::bench {

constexpr int32_t kOrden = 11;

inline MatrizRacional Entera(uint32_t semilla, int32_t filas = kOrden, int32_t columnas = kOrden) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<int> d(-9, 9);
  MatrizRacional M(filas, columnas);
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) M.Poner(i, j, Racional(d(gen)));
  }
  return M;
}

inline MatrizRacional Hilbert() {
  MatrizRacional H(kOrden, kOrden);
  for (int32_t i = 0; i < kOrden; ++i) {
    for (int32_t j = 0; j < kOrden; ++j) H.Poner(i, j, Racional(1, i + j + 1));
  }
  return H;
}

// Argument 0: the integer table; 1: Hilbert's.
inline MatrizRacional Tabla(const benchmark::State& state) {
  return state.range(0) == 0 ? Entera(25) : Hilbert();
}

}  // namespace tessaru::bench
