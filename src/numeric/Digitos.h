#pragma once
// The first significant decimal digits of a value, correctly rounded (an
// exact tie to the even digit): the ground the number texts stand on
// (numeric/NumeroTexto.h).
//
//   CifrasSignificativas(1234.5L, 3)   // {"123", 3}: 1.23 times 10^3
//   CifrasSignificativas(0.0L, 4)      // {"0000", 0}
//
// The digits of most values are found with 128-bit integer arithmetic on the
// value's binary significand, which is exact; values beyond its reach (below
// about 1E-19 or above about 3E38) go through std::to_chars, which gives the
// same digits more slowly.

#include <cstdint>

#include "numeric/Extended.h"

namespace tessaru {

struct Cifras {
  char digitos[24] = {};  // '0' to '9', `cuantas` of them
  int cuantas = 0;
  bool negativo = false;
  int exponente = 0;  // the weight of the first digit is 10^exponente
};

// `cifras` (1 to 20) significant digits of the finite value x.
Cifras CifrasSignificativas(Extended x, int cifras);
// The same through std::to_chars alone.
Cifras CifrasPorToChars(Extended x, int cifras);

}  // namespace tessaru
