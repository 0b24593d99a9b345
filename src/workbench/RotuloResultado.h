#pragma once
// The words under C after a command: what the command left in C.

#include "numeric/Texto.h"

namespace tessaru {

// What C holds after the command of the operation box's text `operacion`
// ran with the number t and the exponent k as their edits read; empty for
// a text that names no command writing C.
//
//   DescripcionDeResultado(u"Inversa(A)", u"1", u"0")  // u"Inversa de A"
//   DescripcionDeResultado(u"Suma(A+B)", u"1", u"0")   // u"A + B"
Texto DescripcionDeResultado(const Texto& operacion, const Texto& t, const Texto& k);

}  // namespace tessaru
