#pragma once
// Snapshots of what a window shows, so a file target can check that a
// refused file changed nothing.

#include <cmath>
#include <cstdint>
#include <vector>

#include "controls/TablaCeldas.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru::fuzz {

// Every cell of a table's present extent, headers included, with its size.
struct EstadoTabla {
  int32_t filas = 0;
  int32_t columnas = 0;
  std::vector<Texto> celdas;
  bool operator==(const EstadoTabla&) const = default;
};

inline EstadoTabla Tomar(const TablaCeldas& T) {
  EstadoTabla e{T.RowCount(), T.ColCount(), {}};
  for (int32_t r = 0; r < T.RowCount(); ++r) {
    for (int32_t c = 0; c < T.ColCount(); ++c) e.celdas.push_back(T.Cells(c, r));
  }
  return e;
}

inline bool TodoFinito(const TMatrices& M) {
  for (const auto& fila : M) {
    for (Extended v : fila) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

}  // namespace tessaru::fuzz
