#pragma once
// Whether an 80-bit result can be presented as sure: it is compared with the
// exact result of the same rational inputs. A result is approximate when a
// value shown differs from the exact one beyond its last shown digit, or
// when a threshold of the 80-bit kernels changed the outcome (a rank, a
// reading, "no invertible" for a matrix whose exact determinant is not 0, a
// determinant shown as 0 that is not 0). Pure functions: the commands call
// them and add the advice (kAvisoAproximado) where the result is shown.
//
// A value's last shown digit is its N-th decimal, or its 18th significant
// digit when that comes first (the number text keeps 18); it differs when
// the 80-bit value and the exact one are more than one unit of that place
// apart.

#include <cstdint>

#include "exact/Algebra.h"
#include "exact/MatrizRacional.h"
#include "exact/Racional.h"
#include "kernels/LecturaSistema.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

enum class Discrepancia : uint8_t {
  Ninguna,
  Valor,             // a value differs beyond its last shown digit
  DeterminanteCero,  // shown as 0, not 0
  Rango,             // the rank differs
  Invertibilidad,    // "no invertible" for an invertible matrix, or the other way
  Lectura,           // the classification of a system differs
};

struct TComparacion {
  Discrepancia Tipo = Discrepancia::Ninguna;
  int32_t Fila = -1;  // the first cell that differs (Valor), from 0
  int32_t Columna = -1;
  bool Aproximado() const { return Tipo != Discrepancia::Ninguna; }
};

// The advice under a result that is approximate, in the windows and (with
// "aviso: " before it) on the command line's standard error.
inline constexpr std::u16string_view kAvisoAproximado =
    u"resultado aproximado; con \u00ABFracciones\u00BB se calcula el exacto";
inline constexpr std::u16string_view kAvisoAproximadoConsola =
    u"aviso: resultado aproximado; con --fracciones se calcula el exacto";

bool DifiereValor(Extended mostrado, const Racional& exacto, uint8_t decimales);

// Every cell of the shown matrix (filas x columnas of the exact one)
// against the exact matrix; a shape that differs counts as the first cell.
TComparacion CompararMatriz(const TMatrices& mostrada, const MatrizRacional& exacta,
                            uint8_t decimales);
TComparacion CompararDeterminante(Extended mostrado, const Racional& exacto, uint8_t decimales);
TComparacion CompararRango(int32_t rango80, int32_t rangoExacto);
// inversa80 is the 80-bit inverse, or null when the 80-bit command found the
// matrix not invertible; exacta likewise.
TComparacion CompararInversa(const TMatrices* inversa80, const MatrizRacional* exacta,
                             uint8_t decimales);
// The reading of a reduced system: its class and ranks, then every value of
// the solution (constants and coefficients of the free variables).
TComparacion CompararLectura(const TLecturaSistema& lectura80, const TSolucionExacta& exacta,
                             uint8_t decimales);

}  // namespace tessaru
