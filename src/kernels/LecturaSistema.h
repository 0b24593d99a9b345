#pragma once
// What a reduced system says: the ranks, and whether it has one solution,
// infinitely many or none.
//
// LeerSistema(M, filas, columnas, variables, columnaB) reads the matrix that
// Escalonar or EscalonarReducida left (filas x columnas of M, the first
// `variables` columns the coefficients) with the zeroing rule of the
// reduction: an entry of magnitude at most 1e-6 counts as 0. After Escalonar
// it back-substitutes first (the normalisation and the clearing above the
// pivots of EscalonarReducida, on a copy), so both reductions read alike.
// columnaB is the right-hand side's column (0-based), or -1 when the system
// has none; then only the rank is read.
//
// Example: the reduced rows (1, 0, 3 | 2) and (0, 1, -1 | 1) read as
// undetermined, ranks 2 and 2, x1 = 2 - 3·x3, x2 = 1 + x3, x3 free.

#include <cstdint>
#include <utility>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

enum class TipoSistema : uint8_t {
  SinColumnaB,    // no right-hand side: only the rank
  Determinado,    // one solution
  Indeterminado,  // a family with free variables
  Incompatible,   // a row reads 0 = c, c not 0
};

// A variable of a solution: free, or its constant plus the terms
// coefficient·x(free variable), in the order of the free variables. T is
// the arithmetic's number: Extended here, the exact layer's Racional there.
template <class T>
struct TValorVariableDe {
  bool Libre = false;
  T Constante{};
  std::vector<std::pair<int32_t, T>> Terminos;  // (variable, coefficient)
};

template <class T>
struct TLecturaSistemaDe {
  TipoSistema Tipo = TipoSistema::SinColumnaB;
  int32_t Rango = 0;           // of the coefficient columns
  int32_t RangoAumentada = 0;  // with the right-hand side (Rango without one)
  // Determinado and Indeterminado: one per variable.
  std::vector<TValorVariableDe<T>> Variables;
  // Incompatible: the first row (0-based) that reads 0 = Termino.
  int32_t FilaIncompatible = -1;
  T Termino{};

  int32_t Parametros() const { return static_cast<int32_t>(Variables.size()) - Rango; }
};

using TValorVariable = TValorVariableDe<Extended>;
using TLecturaSistema = TLecturaSistemaDe<Extended>;

TLecturaSistema LeerSistema(const TMatrices& M, int32_t filas, int32_t columnas, int32_t variables,
                            int32_t columnaB);

}  // namespace tessaru
