#pragma once
// The one entry that turns a cell's text into a number.

#include <cstdint>
#include <vector>

#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// Error codes left in Codigo (Error tells whether there was one at all).
inline constexpr uint8_t kCodigoFuncion = 5;  // a function failed, or a power has no real value
inline constexpr uint8_t kCodigoDivisionCero = 6;    // divisor within 1E-16 of zero
inline constexpr uint8_t kCodigoSintaxis = 7;        // bad numeral, unknown factor, text left over
inline constexpr uint8_t kCodigoCeroEntreCero = 11;  // divisor and dividend within 1E-16 of zero
inline constexpr uint8_t kCodigoDivisorInvalido = 12;  // the divisor itself divided by zero
inline constexpr uint8_t kCodigoDesbordamiento = 25;   // overflow of an operator or a power
inline constexpr uint8_t kCodigoAnidamiento =
    26;  // more than 1000 nested parentheses and functions
// Codes 21 and 22 come from preparation (eval/Preparar.h).

// Prepares and evaluates `expresion`. Never throws on any input.
// On success Error is false and Codigo 0. On failure Error is set and:
//  - codes 21, 22 (rejected by preparation) return 0;
//  - an error a grammar level detects (5 from a power, 6, 7, 11, 12, 25)
//    returns 1, except text left over (7), which returns the value of the
//    complete expression read before it ("2,5" gives 2);
//  - nesting deeper than 1000 parentheses and functions abandons the
//    evaluation with code 26 and returns 0;
//  - a failing function, a numeral too large for Extended or memory running
//    out abandons the evaluation: 0 is returned, with code 5 when a function
//    application was involved, 0 otherwise.
// Some callers read the returned value without testing Error, so these
// values matter.
Extended EvaluarExpresion(const Texto& expresion, bool& Error, uint8_t& Codigo);

// Evaluates a text that PrepararExpresion has already produced.
Extended EvaluarPreparada(const Texto& preparada, bool& Error, uint8_t& Codigo);

// What one evaluation read, in the order it applied it (postfix): a numeral,
// an operator on the two values before it, a negation or a function of the
// value before it. Another arithmetic can replay it and obtain its own value
// of the same parse (exact/Celda.h does, in rationals).
enum class TipoLeido : uint8_t {
  Numeral,
  Suma,
  Resta,
  Producto,
  Cociente,
  Potencia,
  Negacion,
  Funcion
};
// Numeral: Inicio is its first unit in Preparada (from 0) and Longitud its
// units, blanks included in a text that skipped preparation. Funcion:
// Inicio is the function's row in the table.
struct TLeido {
  TipoLeido Tipo = TipoLeido::Numeral;
  uint32_t Inicio = 0;
  uint32_t Longitud = 0;
};
struct TLecturaEvaluada {
  Texto Preparada;
  bool Constantes = false;  // preparation wrote pi or e out as numerals
  std::vector<TLeido> Leidos;
};

// EvaluarExpresion, with the same value, flag and code, that also keeps
// what it read. The record is complete only when Error is false.
Extended EvaluarExpresion(const Texto& expresion, bool& Error, uint8_t& Codigo,
                          TLecturaEvaluada& lectura);

}  // namespace tessaru
