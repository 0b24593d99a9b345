#pragma once
// A reduction of the systems window as a value: the reduced matrix and how it
// was computed (which reduction, its steps, what the reduced system says, the
// identity block it carried), computed from the values the table holds and
// without the window, so that it can be tested on its own.
//
//   const ResultadoSistema r = ReducirSistema(valores, {4, 5, 4}, true, -1);
//   if (r.desborde) { ... box for r.desborde->fila, r.desborde->columna ... }
//   else { ... show r.valores, r.lectura ... }
//
// A reduction whose arithmetic leaves the range of Extended has no result:
// `desborde` names the first entry that did (from the steps, in the order
// they were done), and nothing else of the value may be shown.

#include <cstdint>
#include <memory>
#include <optional>

#include "exact/Comparacion.h"
#include "exact/Escalonar.h"
#include "exact/SistemaExacto.h"
#include "kernels/LecturaSistema.h"
#include "kernels/Pasos.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// The counts of a system: NEcuaciones rows, NColumnas columns, of which the
// first NVariables hold coefficients.
struct TamanoSistema {
  int32_t ecuaciones = 0;
  int32_t columnas = 0;
  int32_t variables = 0;
};

// A place in the system, rows and columns numbered from 1 as the boxes name
// them.
struct PosicionSistema {
  int32_t fila = 0;
  int32_t columna = 0;
  bool operator==(const PosicionSistema&) const = default;
};

// A reduction in exact rational arithmetic: the reduced values and the exact
// reading. Its steps (exact factors, no zeroings) are recorded when they are
// asked for, by the same elimination from the values read: recording every
// row of every step costs more than the reduced form itself.
struct ReduccionExacta {
  TMatricesRacionales valores;  // ecuaciones x columnas, reduced
  TLecturaSistemaExacta lectura;
  TMatricesRacionales inicial;  // the values read
  TamanoSistema tamano;
  bool reducida = false;

  // Replayed from `inicial`, they give `valores`.
  TRegistroPasosExactos Pasos() const;
};

struct ResultadoSistema {
  TMatrices valores;                       // ecuaciones x columnas, reduced
  Texto nombre;                            // "Escalonada" or "Escalonada Reducida"
  TRegistroPasos pasos;                    // every row operation, from the values read
  std::optional<TLecturaSistema> lectura;  // none after an overflow
  // The first column of an identity block reduced with the system, or -1;
  // and whether the coefficient block became the identity beside it.
  int32_t bloqueIdentidad = -1;
  bool izquierdaIdentidad = false;
  std::optional<PosicionSistema> desborde;  // where the range was left
  // Set when the reduction was computed exactly: then `valores` and
  // `lectura` are its values rounded to Extended, and `pasos` is empty.
  // Shared, so that the history's snapshots keep it without a copy.
  std::shared_ptr<const ReduccionExacta> exacta;
};

// The first column of an identity block at the right end of `valores`
// (the last `ecuaciones` columns hold I, right of the coefficients), or -1.
// With one equation a single column holding 1 is a right-hand side, not a
// block.
int32_t BloqueIdentidad(const TMatrices& valores, const TamanoSistema& t);

// Reduces `valores` (at least t.ecuaciones x t.columnas) to row echelon form,
// or to reduced row echelon form when `reducida`. `bloqueAnterior` is the
// identity block of the reduction the table shows (or -1): reducing that
// result again keeps its block, which no longer reads I but still follows the
// same row operations.
ResultadoSistema ReducirSistema(TMatrices valores, const TamanoSistema& t, bool reducida,
                                int32_t bloqueAnterior);

// The same reduction in exact arithmetic: `exactos` are the cells' exact
// values, `valores` their held 80-bit values (they decide the identity block
// as the 80-bit reduction does). Never overflows.
ResultadoSistema ReducirSistemaExacto(const TMatrices& valores, TMatricesRacionales exactos,
                                      const TamanoSistema& t, bool reducida,
                                      int32_t bloqueAnterior);

// Whether an 80-bit reduction can be shown as sure: its values, shown with
// `decimales`, and its reading against the exact reduction of the same
// cells.
TComparacion CompararReduccion(const ResultadoSistema& r80, const ReduccionExacta& exacta,
                               const TamanoSistema& t, uint8_t decimales);

// The first entry of a reduction that is not finite, following its steps;
// when no step shows one, the first of `valores` row by row. nullopt when
// every entry is finite.
std::optional<PosicionSistema> PrimerDesborde(const TRegistroPasos& pasos, const TMatrices& valores,
                                              const TamanoSistema& t);

// The box of an overflow: the place and the evaluator's reason for it.
Texto MensajeDesborde(const PosicionSistema& donde);

}  // namespace tessaru
