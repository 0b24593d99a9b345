#pragma once
// Helpers of the commands that check their operands and write their
// values. Internal to the workbench.

#include <cmath>
#include <cstdint>

#include "controls/TablaCeldas.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

inline const Texto kMismoOrden = u"Las Matrices deben ser del mismo orden";

// Whether two tables have the same number of rows and of columns.
inline bool MismoOrden(const TablaCeldas& X, const TablaCeldas& Y) {
  return X.RowCount() == Y.RowCount() && X.ColCount() == Y.ColCount();
}

// Adds a term to a running sum; false when the sum overflows.
inline bool SumarTermino(Extended& suma, Extended termino) {
  const Extended s = suma + termino;
  if (!std::isfinite(s)) return false;
  suma = s;
  return true;
}

// Whether every element of M is a finite number (one that has a text).
inline bool TodosFinitos(const TMatrices& M) {
  for (const auto& fila : M) {
    for (Extended x : fila) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

// Element (r, c) of M, both counted from 1 as the data cells are.
inline Extended& Elemento(TMatrices& M, int32_t r, int32_t c) {
  return M[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
}

}  // namespace tessaru
