#pragma once
// The text form of numbers: what a cell shows and what the evaluator reads
// back. Nothing here depends on the process locale; the decimal separator is
// always ".".

#include <cstdint>
#include <string_view>

#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// Display text of x with N decimals (0 to 16 in the windows). The value is
// taken to its first 18 significant digits, then rounded to N decimals with
// a first dropped digit of 5 or more rounding away from zero; positions
// beyond the 18th significant digit read "0". Up to and including 1E20 the
// text is fixed notation, above it a mantissa and "E+dd". Trailing zeros of
// the decimals and a trailing point are removed. A negative value that
// rounds to zero keeps its sign ("-0"). A value that is not finite, which
// no cell or matrix ever holds, gives a fixed text: "NaN", "∞" or "-∞".
//   RealATexto(3.14159, 2) == u"3.14"; RealATexto(1.5E25, 4) == u"1.5E+25"
Texto RealATexto(Extended x, uint8_t N);

// The mantissa-and-exponent form RealATexto gives above 1E20, for a value of
// any size: 17 significant digits, one before the point, rounded to N
// decimals without trailing zeros, then "E+dd" or "E-dd". 0 gives "0E+0".
//   RealATextoExponente(1.5E-17, 16) == u"1.5E-17";  (1E-17, 0) == u"1E-17"
Texto RealATextoExponente(Extended x, uint8_t N);

// Rewrites a RealATexto text whose exponent the evaluator would misread
// (E is the constant e there) into the "*10^(" form; a text without "E" is
// returned unchanged.   u"1.5E+25" -> u"1.5*10^(25)", u"-2E-21" -> u"-2*10^(-21)"
// A text whose exponent is not an optional sign and digits is returned as is.
Texto ExponenteATexto(const Texto& texto);
// The same for a text no longer needed: most come back as they are, not copied.
Texto ExponenteATexto(Texto&& texto);

// Splits texto at the first occurrence of separador: Antes gets what comes
// before it, Despues what comes after. Both are empty when the separator does
// not occur, and an output that is just the separator itself is emptied.
// The input is taken by value, so either output may be the input variable.
//   "Suma(A+B)" at '(' -> "Suma", "A+B)";   "abc" at ';' -> "", ""
void PartirTexto(Texto texto, char16_t separador, Texto& Antes, Texto& Despues);

// Converts a decimal numeral of digits with at most one "." ("5.", ".5" and
// "." alone are 5, 0.5 and 0) to the nearest Extended. A value below the
// smallest denormal becomes 0 silently; one beyond the largest Extended
// raises FalloNumerico (Desbordamiento). Any other character is a
// programming error and yields FalloNumerico (OperacionInvalida).
Extended LeerNumeral(std::u16string_view numeral);

}  // namespace tessaru
