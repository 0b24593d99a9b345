#pragma once
// One reading of a cell table for a command: the held values of its data
// cells (controls/ValorCelda.h), or the first cell that holds none.
//
//   const LecturaTabla l = LeerTabla(A);
//   if (!l.Valida()) { ... box "Error en dato A[r,c]" for l.erronea ... }
//   Multiplicar(l.valores, ...);
//
// Cells are visited row by row (r = 1, 2, ...), in each row the columns left
// to right, so the bad cell reported is the first one in that order: the
// order in which the windows always checked their tables. Nothing is
// evaluated here: every value was kept when its text was written.

#include <cstdint>
#include <optional>
#include <vector>

#include "controls/TablaCeldas.h"
#include "controls/ValorCelda.h"
#include "numeric/Extended.h"

namespace tessaru {

// A data cell whose text has no value: its place and its evaluator's code.
struct CeldaErronea {
  int32_t col = 0;  // column, from 1
  int32_t row = 0;  // row, from 1
  uint8_t codigo = 0;
  bool operator==(const CeldaErronea&) const = default;
};

struct LecturaTabla {
  // filas x columnas values, element [r-1][c-1] from cell (c, r); empty
  // when a cell is bad.
  TMatrices valores;
  std::optional<CeldaErronea> erronea;  // the first bad cell, if any

  bool Valida() const { return !erronea.has_value(); }
};

// The data cells of the table's extent (RowCount-1 x ColCount-1).
LecturaTabla LeerTabla(const TablaCeldas& T);
// The data cells of rows 1..filas and columns 1..columnas (the systems
// window reads fewer columns than it shows); counts below 0 read as 0.
LecturaTabla LeerTabla(const TablaCeldas& T, int32_t filas, int32_t columnas);

// The first bad cell of that extent, without copying any value.
std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T);
std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T, int32_t filas, int32_t columnas);

// The held values of the extent with no check: a bad cell gives its
// evaluator's stand-in value (0 or 1), as readers that validated first, or
// that do not care, expect.
TMatrices ValoresDeTabla(const TablaCeldas& T);
TMatrices ValoresDeTabla(const TablaCeldas& T, int32_t filas, int32_t columnas);

// The texts of rows 1..filas and columns 1..columnas, row by row (what a
// checker of a student's answer reads); counts below 0 read as 0.
std::vector<std::vector<Texto>> TextosDeTabla(const TablaCeldas& T, int32_t filas,
                                              int32_t columnas);

}  // namespace tessaru
