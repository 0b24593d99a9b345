#pragma once
// Row reduction in exact rational arithmetic, with the same pivots and the
// same row operations as the 80-bit reduction (kernels/Escalonar.h), heard
// by the same kind of step observer (kernels/Pasos.h) with exact factors.
//
// What exact arithmetic changes: there is no cut after a row operation (an
// entry is 0 only when it is exactly 0), so no Cero step is ever reported;
// the pivot of a column is the first entry from the current row down that is
// not exactly 0, as in 80 bits, but entries that 80-bit rounding leaves as
// residue are true zeros here and never become pivots. Every factor is the
// exact fraction of the operation: Suma reports F(r) <- F(r) + Factor·F(o),
// Escala F(r) <- Factor·F(r).
//
// Preconditions as for the 80-bit forms: M holds at least filas rows of at
// least columnas entries (std::invalid_argument otherwise) and
// 0 <= columnasPivote <= columnas.

#include <cstdint>

#include "exact/MatrizRacional.h"
#include "exact/Racional.h"
#include "kernels/Escalonar.h"
#include "kernels/Pasos.h"

namespace tessaru {

using TPasoExacto = TPasoDe<Racional>;
using TObservadorPasosExactos = TObservadorPasosDe<Racional>;
using TPasoAgrupadoExacto = TPasoAgrupadoDe<Racional>;
using TRegistroPasosExactos = TRegistroPasosDe<Racional>;

// Row echelon form in place (leading entries as they are). The state is that
// of the 80-bit reduction; Desbordamiento is always false.
TEstadoEscalon EscalonarExacta(TMatricesRacionales& M, int32_t filas, int32_t columnas,
                               int32_t columnasPivote,
                               TObservadorPasosExactos* observador = nullptr);
// EscalonarExacta, then each row divided by its leading entry and each pivot
// column cleared above its pivot: the reduced row echelon form.
TEstadoEscalon EscalonarReducidaExacta(TMatricesRacionales& M, int32_t filas, int32_t columnas,
                                       int32_t columnasPivote,
                                       TObservadorPasosExactos* observador = nullptr);

// Applies one recorded step to M, as the reduction applied it: the replay of
// a record from its initial matrix gives the reduced matrix again.
void AplicarPasoExacto(TMatricesRacionales& M, const TPasoExacto& paso);

}  // namespace tessaru
