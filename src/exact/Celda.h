#pragma once
// The exact value of a cell's text, from the evaluator's own parse.
//
// A text is rational when it uses only integers, decimal numerals (0.25 is
// 1/4), + - * /, integer powers, parentheses, unary minus and implicit
// products. Pi, e, any function, a power whose exponent is not an integer
// and a variable make it not rational. The text is prepared and evaluated
// once (eval/Evaluador.h); what the evaluator read is replayed in rationals,
// so both values come from one grammar. The 80-bit value, flag and code are
// exactly EvaluarExpresion's.
//
// The exact value is the true value of the text: the evaluator's snap of a
// sum within 1E-16 of zero does not apply ("1+10^(0-17)-1" is 1/10^17). A
// text the evaluator refuses has no exact value either.

#include <cstdint>

#include "exact/Racional.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

enum class NoRacional : uint8_t {
  Ninguno,          // the text is rational
  Error,            // the evaluator refused the text
  Constante,        // pi or e
  Funcion,          // a function of the library
  Exponente,        // a power whose exponent is not an integer
  DivisionPorCero,  // a divisor exactly 0 that the 80-bit value missed
  DemasiadoGrande,  // a power too large to hold exactly
};

struct CeldaExacta {
  Extended Valor = 0.0L;  // EvaluarExpresion's value, flag and code
  bool Error = false;
  uint8_t Codigo = 0;
  NoRacional Motivo = NoRacional::Ninguno;
  Racional Exacto;  // meaningful only when EsRacional()

  bool EsRacional() const { return Motivo == NoRacional::Ninguno; }
};

CeldaExacta EvaluarCeldaExacta(const Texto& texto);

// Why a cell is not rational, in a few Spanish words ("usa una función").
Texto TextoNoRacional(NoRacional motivo);

// Powers whose exact value would need more bits than this are not kept
// exactly (1.0000001^100000000 is a valid 80-bit value with a 2.4-gigabit
// numerator).
inline constexpr uint64_t kBitsMaximosPotencia = uint64_t{1} << 17;

// Whether base^e (e an integer, base neither 0 nor 1 nor -1) passes that
// bound: its size is the exponent's value times the base's bits.
bool PotenciaDemasiadoGrande(const Racional& base, const Racional& e);

}  // namespace tessaru
