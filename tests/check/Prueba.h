#pragma once
// What the tests of the checker share: answers written as cell texts.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../exact/MatricesExactas.h"
#include "check/Reglas.h"
#include "check/Respuesta.h"
#include "exact/Metodo.h"
#include "numeric/Texto.h"

namespace tessaru::prueba {

using Textos = std::vector<std::vector<Texto>>;

inline Textos T(std::initializer_list<std::initializer_list<const char*>> filas) {
  Textos t;
  for (const auto& f : filas) {
    auto& fila = t.emplace_back();
    for (const char* c : f) fila.push_back(DesdeUtf8(c));
  }
  return t;
}

// An answer whose every cell must evaluate.
inline MatrizRespuesta R(std::initializer_list<std::initializer_list<const char*>> filas) {
  LecturaRespuesta l = LeerRespuesta(T(filas));
  EXPECT_FALSE(l.mala.has_value());
  return l.matriz;
}

// The answer of a rational matrix, each cell as its fraction.
inline MatrizRespuesta R(const MatrizRacional& M) {
  LecturaRespuesta l = LeerRespuesta(TextosDeFracciones(M));
  EXPECT_FALSE(l.mala.has_value());
  return l.matriz;
}

inline MatrizRacional Q(std::initializer_list<std::initializer_list<const char*>> filas) {
  TMatricesRacionales M;
  for (const auto& f : filas) {
    auto& fila = M.emplace_back();
    for (const char* c : f) fila.push_back(Racional::DeTexto(c));
  }
  return MatrizRacional(M);
}

// The factors a method gives (P, L, U), each as its rational matrix.
inline std::vector<MatrizRacional> Factores(const TMetodoExacto& m) {
  std::vector<MatrizRacional> f;
  for (const auto& M : m.Matrices) f.push_back(*TablaRacional(M.Valores));
  return f;
}

// The cells a verdict names as wrong: (row, column), from 1.
using Celdas = std::vector<std::pair<int32_t, int32_t>>;

inline Celdas DeVeredicto(const Veredicto& v) {
  Celdas c;
  for (const CeldaMal& m : v.celdas) c.emplace_back(m.fila + 1, m.columna + 1);
  return c;
}

}  // namespace tessaru::prueba
