#pragma once
// What an exactly reduced system says, read as the 80-bit reading reads it
// (kernels/LecturaSistema.h) but with no zeroing rule: an entry is 0 only
// when it is exactly 0. And the comparison of an 80-bit reading with the
// exact one, for the advice under a result that a threshold decided.
//
//   const TLecturaSistemaExacta l = LeerSistemaExacto(M, 3, 4, 3, 3);
//   // l.Tipo, l.Rango, l.Variables[v].Constante (exact)

#include <cstdint>
#include <utility>
#include <vector>

#include "exact/Comparacion.h"
#include "exact/MatrizRacional.h"
#include "exact/Racional.h"
#include "kernels/LecturaSistema.h"
#include "numeric/Extended.h"

namespace tessaru {

using TValorVariableExacto = TValorVariableDe<Racional>;
using TLecturaSistemaExacta = TLecturaSistemaDe<Racional>;

// The same arguments as LeerSistema; M is an echelon or reduced form (an
// echelon form is back-substituted on a copy first).
TLecturaSistemaExacta LeerSistemaExacto(const TMatricesRacionales& M, int32_t filas,
                                        int32_t columnas, int32_t variables, int32_t columnaB);

// Whether the coefficient block (n x n) of a reduced matrix is exactly I.
bool EsIdentidadExacta(const TMatricesRacionales& M, int32_t n);

// The 80-bit reading against the exact one: the class and the ranks
// (Lectura), then every value shown (Valor, the variable as Fila and the
// term's free variable or -1 as Columna), the incompatible row's term
// included.
TComparacion CompararLecturaSistema(const TLecturaSistema& lectura80,
                                    const TLecturaSistemaExacta& exacta, uint8_t decimales);

}  // namespace tessaru
