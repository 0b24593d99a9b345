#pragma once
// Preparation of a cell's text for the evaluator: validation (codes 21 and
// 22), the definition head and its variable list, canonical upper-case
// function names, the constants pi and e written out, implicit products made
// explicit and a "0" before every leading sign.

#include <cstdint>
#include <string_view>

#include "numeric/Texto.h"

namespace tessaru {

// Error codes of preparation, shared with EvaluarExpresion.
inline constexpr uint8_t kCodigoVariableE = 21;   // the head declares a variable E
inline constexpr uint8_t kCodigoMalFormado = 22;  // malformed text

// How preparation writes pi out: the evaluator recognises these digits and takes the constant
// without converting them again.
inline constexpr std::u16string_view kPiEscrito = u"3.1415926535897932385";
// The value taken for those digits.
inline constexpr long double kValorPi = 3.1415926535897932385L;

// Prepares `texto` and returns the prepared expression. Variables receives
// the head's variable letters ("" without a head, "?" for a malformed list).
// On a rejected text Error is set with Codigo 21 or 22 and the returned text
// is not to be used. Error and Codigo are only written on rejection and at
// the start (false, 0).
//   u"sen(pi/6)" -> u"SEN(3.1415926535897932385/6)"
//   u"f(x,y)=xy" -> u"X*Y", Variables u"XY"
// When Constantes is given it is set to whether pi or e were written out.
Texto PrepararExpresion(Texto texto, Texto& Variables, bool& Error, uint8_t& Codigo,
                        bool* Constantes = nullptr);

}  // namespace tessaru
