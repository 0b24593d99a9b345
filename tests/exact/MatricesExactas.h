#pragma once
// Exact matrices shared by the tests of the exact layer.

#include <cstdint>
#include <random>
#include <vector>

#include "exact/MatrizRacional.h"
#include "numeric/Texto.h"

namespace tessaru::prueba {

// H(i, j) = 1/(i + j + 1), rows and columns from 0.
inline MatrizRacional Hilbert(int32_t n) {
  MatrizRacional H(n, n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) H.Poner(i, j, Racional(1, i + j + 1));
  }
  return H;
}

// Entries -9..9; with denominador > 1 each entry is k/d with d in 1..denominador.
inline MatrizRacional Aleatoria(int32_t filas, int32_t columnas, std::mt19937& gen,
                                int32_t denominador = 1) {
  std::uniform_int_distribution<int> n(-9, 9);
  std::uniform_int_distribution<int> d(1, denominador);
  MatrizRacional M(filas, columnas);
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) M.Poner(i, j, Racional(n(gen), d(gen)));
  }
  return M;
}

inline MatrizRacional DeEnteros(std::initializer_list<std::initializer_list<int64_t>> filas) {
  TMatricesRacionales M;
  for (const auto& f : filas) {
    auto& fila = M.emplace_back();
    for (int64_t v : f) fila.emplace_back(v);
  }
  return MatrizRacional(M);
}

// The cells of M as fraction texts, to type into a table.
inline std::vector<std::vector<Texto>> TextosDeFracciones(const MatrizRacional& M) {
  std::vector<std::vector<Texto>> t;
  for (int32_t i = 0; i < M.Filas(); ++i) {
    t.emplace_back();
    for (int32_t j = 0; j < M.Columnas(); ++j) t.back().push_back(M.En(i, j).TextoFraccion());
  }
  return t;
}

}  // namespace tessaru::prueba
