#pragma once
// What the tests of the exact methods share: the rational matrix of a
// result, exact products of tables of surds, and the crafted matrices.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "MatricesExactas.h"
#include "exact/Metodo.h"

namespace tessaru::prueba {

// The result's matrix, which must be rational.
inline MatrizRacional Racionales(const TTablaExacta* T) {
  EXPECT_NE(T, nullptr);
  if (T == nullptr) return {};
  const auto M = TablaRacional(*T);
  EXPECT_TRUE(M.has_value());
  return M.value_or(MatrizRacional());
}

// A sum of square roots of square-free integers: radicand -> coefficient.
// Such roots are linearly independent over the rationals, so the sum is a
// given rational exactly when every other coefficient is 0.
using SumaDeRaices = std::map<Racional, Racional>;

inline void Anadir(SumaDeRaices& s, const Racional& coeficiente, const Racional& radicando) {
  if (coeficiente.EsCero() || radicando.EsCero()) return;
  const Cuadratico c(Racional(), coeficiente, radicando);
  s[Racional(1)] += c.A();
  if (!c.B().EsCero()) s[c.R()] += c.B();
}

// Entry (i, j) of X·Y (or Xᵀ·Y), each entry a rational or a real surd.
inline SumaDeRaices Producto(const TTablaExacta& X, const TTablaExacta& Y, size_t i, size_t j,
                             bool trasponerX = false) {
  SumaDeRaices s;
  const size_t n = trasponerX ? X.size() : X[i].size();
  for (size_t k = 0; k < n; ++k) {
    const auto x = (trasponerX ? X[k][i] : X[i][k]).ComoSurds();
    const auto y = Y[k][j].ComoSurds();
    EXPECT_TRUE(x && y && x->Im.EsCero() && y->Im.EsCero());
    if (!x || !y) return s;
    const Cuadratico& a = x->Re;
    const Cuadratico& b = y->Re;
    Anadir(s, a.A() * b.A(), Racional(1));
    Anadir(s, a.A() * b.B(), b.R());
    Anadir(s, a.B() * b.A(), a.R());
    // raiz(r1)·raiz(r2) = g·raiz((r1/g)·(r2/g)), g = gcd(r1, r2): square-free again
    // without factoring.
    Racional g;
    fmpz_gcd(fmpq_numref(g.Puntero()), fmpq_numref(a.R().Puntero()), fmpq_numref(b.R().Puntero()));
    const Racional producto = (a.B() * b.B()) * g;
    if (!producto.EsCero()) s[(a.R() / g) * (b.R() / g)] += producto;
  }
  return s;
}

inline bool EsRacional(SumaDeRaices s, const Racional& q) {
  for (auto it = s.begin(); it != s.end();) it = it->second.EsCero() ? s.erase(it) : std::next(it);
  if (q.EsCero()) return s.empty();
  return s.size() == 1 && s.begin()->first.EsUno() && s.begin()->second == q;
}

// X·Y == A (or Xᵀ·Y == A) exactly.
inline bool ProductoEs(const TTablaExacta& X, const TTablaExacta& Y, const MatrizRacional& A,
                       bool trasponerX = false) {
  for (int32_t i = 0; i < A.Filas(); ++i) {
    for (int32_t j = 0; j < A.Columnas(); ++j) {
      if (!EsRacional(Producto(X, Y, static_cast<size_t>(i), static_cast<size_t>(j), trasponerX),
                      A.En(i, j))) {
        return false;
      }
    }
  }
  return true;
}

inline TTablaExacta Traspuesta(const TTablaExacta& T) {
  TTablaExacta R(T.empty() ? 0 : T[0].size(), std::vector<Escalar>(T.size()));
  for (size_t i = 0; i < T.size(); ++i) {
    for (size_t j = 0; j < T[i].size(); ++j) R[j][i] = T[i][j];
  }
  return R;
}

// B·Bᵀ + I for a random integer B: symmetric positive definite.
inline MatrizRacional DefinidaPositiva(int32_t n, std::mt19937& gen) {
  const MatrizRacional B = Aleatoria(n, n, gen);
  return B * B.Traspuesta() + MatrizRacional::Identidad(n);
}

// Random square, rectangular and crafted matrices: a zero pivot that needs an
// exchange, rank deficient ones, a zero column, the zero matrix.
inline std::vector<MatrizRacional> Casos(uint32_t semilla, int32_t aleatorias = 40) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<int32_t> tam(1, 6);
  std::vector<MatrizRacional> casos = {
      DeEnteros({{0, 1}, {1, 0}}),
      DeEnteros({{0, 2, 1}, {0, 1, 3}, {4, 1, 1}}),
      DeEnteros({{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}),
      DeEnteros({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
      DeEnteros({{0, 1, 2}, {0, 2, 4}, {0, 3, 7}}),
      DeEnteros({{0, 0}, {0, 0}}),
      DeEnteros({{1, 2, 3, 4, 5}, {2, 4, 6, 8, 11}, {0, 0, 1, 1, 1}}),
      DeEnteros({{2, 1}, {4, 2}, {6, 4}, {1, 0}}),
      DeEnteros({{5}}),
  };
  for (int32_t k = 0; k < aleatorias; ++k) {
    const int32_t m = tam(gen);
    const int32_t n = k % 2 == 0 ? m : tam(gen);
    casos.push_back(Aleatoria(m, n, gen, k % 3 == 0 ? 4 : 1));
  }
  // Rank deficient: a product through a thinner matrix.
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t m = tam(gen);
    const int32_t r = std::max(1, tam(gen) / 2);
    casos.push_back(Aleatoria(m, r, gen) * Aleatoria(r, m, gen));
  }
  return casos;
}

}  // namespace tessaru::prueba
