#pragma once
// The reason a cell did not evaluate, in plain Spanish, from the code the
// evaluator left in Codigo. The boxes that name a bad cell show it on a
// second line, under "Error en dato ...".

#include <cstdint>

#include "numeric/Texto.h"

namespace tessaru {

// The reason for an evaluator's or preparation's error code. Code 0 (the
// evaluation was abandoned: a numeral too large, nesting too deep) and any
// code this program does not know have their own general texts.
Texto MotivoDeError(uint8_t codigo);

// "Error en dato A[2,1]" followed by a line with the reason for codigo.
Texto ConMotivo(const Texto& primeraLinea, uint8_t codigo);

}  // namespace tessaru
