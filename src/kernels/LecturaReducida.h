#pragma once
// The reading of a reduced system, written once for both arithmetics: the
// 80-bit reading (kernels/LecturaSistema.cpp) calls it with the zeroing rule
// of its reduction, the exact one (exact/SistemaExacto.cpp) with exact zero.
// Not part of either interface.

#include <cstdint>
#include <vector>

#include "kernels/LecturaSistema.h"

namespace tessaru::detail {

// The column of a row's leading coefficient, or -1 when they all count as 0.
template <class T, class Cero>
int32_t Principal(const std::vector<T>& fila, int32_t variables, const Cero& esCero) {
  for (int32_t c = 0; c < variables; ++c) {
    if (!esCero(fila[static_cast<size_t>(c)])) return c;
  }
  return -1;
}

// Each pivot row gives its variable as its right-hand side minus the free
// variables' terms, divided by the pivot (1 after the normalisation).
template <class T, class Cero>
void Resolver(const std::vector<std::vector<T>>& W, const std::vector<int32_t>& principal,
              int32_t b, TLecturaSistemaDe<T>& lectura, const Cero& esCero) {
  const auto variables = lectura.Variables.size();
  std::vector<bool> libre(variables, true);
  for (const int32_t l : principal) {
    if (l >= 0) libre[static_cast<size_t>(l)] = false;
  }
  for (size_t i = 0; i < principal.size(); ++i) {
    const int32_t l = principal[i];
    if (l < 0) continue;
    const auto& fila = W[i];
    const T& p = fila[static_cast<size_t>(l)];
    TValorVariableDe<T>& v = lectura.Variables[static_cast<size_t>(l)];
    v.Constante = fila[static_cast<size_t>(b)] / p;
    if (v.Constante == T{}) v.Constante = T{};  // no "-0"
    for (size_t f = static_cast<size_t>(l) + 1; f < variables; ++f) {
      if (!libre[f] || esCero(fila[f])) continue;
      v.Terminos.emplace_back(static_cast<int32_t>(f), -fila[f] / p);
    }
  }
  for (size_t f = 0; f < variables; ++f) lectura.Variables[f].Libre = libre[f];
}

// W is the reduced form (filas x columnas, the first `variables` columns
// the coefficients); columnaB as LeerSistema takes it.
template <class T, class Cero>
TLecturaSistemaDe<T> LeerReducido(const std::vector<std::vector<T>>& W, int32_t filas,
                                  int32_t columnas, int32_t variables, int32_t columnaB,
                                  const Cero& esCero) {
  TLecturaSistemaDe<T> lectura;
  std::vector<int32_t> principal(static_cast<size_t>(filas));
  std::vector<bool> tomada(static_cast<size_t>(variables), false);
  for (size_t i = 0; i < principal.size(); ++i) {
    principal[i] = Principal(W[i], variables, esCero);
    if (principal[i] < 0) continue;
    // With very large entries the 80-bit elimination can leave a residue
    // above the 1e-6 rule under a pivot; the reduction then takes it as a
    // second pivot of the same column. Such a row is rounding left where the
    // exact elimination gives zero coefficients, and is read as one: a
    // column gives the rank one pivot at most.
    if (tomada[static_cast<size_t>(principal[i])]) {
      principal[i] = -1;
      continue;
    }
    tomada[static_cast<size_t>(principal[i])] = true;
    ++lectura.Rango;
  }
  lectura.RangoAumentada = lectura.Rango;
  if (columnaB < 0 || columnaB >= columnas) return lectura;

  // Rows of zero coefficients with a right-hand side all lie along the one
  // column b: together they raise the rank by one.
  for (size_t i = 0; i < principal.size(); ++i) {
    const T& b = W[i][static_cast<size_t>(columnaB)];
    if (principal[i] >= 0 || esCero(b)) continue;
    lectura.Tipo = TipoSistema::Incompatible;
    lectura.RangoAumentada = lectura.Rango + 1;
    lectura.FilaIncompatible = static_cast<int32_t>(i);
    lectura.Termino = b;
    return lectura;
  }
  lectura.Tipo = lectura.Rango == variables ? TipoSistema::Determinado : TipoSistema::Indeterminado;
  lectura.Variables.resize(static_cast<size_t>(variables));
  Resolver(W, principal, columnaB, lectura, esCero);
  return lectura;
}

}  // namespace tessaru::detail
