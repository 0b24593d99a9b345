#pragma once
// Whether a matrix a student wrote follows from the one before by one step
// of a reduction, exactly.
//
// One step is one elementary operation (an exchange, a row scaled, a row
// plus a multiple of another, or "3F2 + F1"), or the eliminations of one
// column with one pivot row: every changed row becomes a·itself + b·the
// pivot row, a ≠ 0, and the pivot row is left as it was. A matrix with the
// same row space reached otherwise is right but not one step. Otherwise the
// rows that do not follow are named and, where one operation explains all
// but a few of a row's cells, those cells.
//
//   const VeredictoPaso v = ComprobarPaso(antes, despues);
//   // v.clase == ClasePaso::UnPaso, v.operaciones: F2 <- F2 + (-2)*F1 ...

#include <cstdint>
#include <vector>

#include "exact/Escalonar.h"
#include "exact/MatrizRacional.h"
#include "numeric/Texto.h"

namespace tessaru {

enum class ClasePaso : uint8_t {
  UnPaso,         // one operation or the eliminations of one column
  VariosPasos,    // the same row space, by a longer way
  NoEquivalente,  // some rows do not follow
  SinCambios,     // the matrix is the one before
};

// A row that does not follow and the operation it looks like, but for the
// cells `columnas` (empty when no operation explains most of it).
struct FilaQueNoSigue {
  int32_t fila = 0;  // from 0
  Texto parecido;    // "F2 - 2F1", empty when none was found
  std::vector<int32_t> columnas;
};

struct VeredictoPaso {
  ClasePaso clase = ClasePaso::NoEquivalente;
  std::vector<TPasoExacto> operaciones;  // UnPaso
  std::vector<FilaQueNoSigue> filas;     // NoEquivalente
};

// Both of the same size (std::invalid_argument otherwise).
VeredictoPaso ComprobarPaso(const MatrizRacional& antes, const MatrizRacional& despues);

// One line for the windows: "Correcto: F2 <- F2 + (-2)*F1, F3 <- F3 + (-1)*F1",
// "Correcto, pero no es un solo paso", "Incorrecto: F2 no se sigue de la
// matriz anterior; F2 se parece a F2 - 2F1, salvo la celda [2,3]".
Texto LineaPaso(const VeredictoPaso& v);
// The lines of `tessaru-calc sistema comprobar`: "correcto" and the
// operations; "correcto, pero no es un solo paso"; or "incorrecto", a line
// "fila I" per row that does not follow and "celda [i,j]" per cell off.
std::vector<Texto> LineasPaso(const VeredictoPaso& v);

// A step in the plain notation: "F2 <- F2 + (-2)*F1", "F1 <-> F3".
Texto TextoPlano(const TPasoExacto& paso);

}  // namespace tessaru
