#pragma once
// Exact fractions recovered from computed values, and the text a value takes
// in a window's current number form (its decimals, and whether the fraction
// view is on).
//
// A computed value that stands for a fraction of small denominator sits
// within a few units of its last bit from it: the reduced form of an integer
// system gives 0.33333333333333333334 for 1/3 and 1.08*10^(-19) for 0. The
// recovery looks for that fraction inside a tolerance of 1E-15 (relative
// above 1) and among denominators small enough that a value which is no such
// fraction is very unlikely to fall near one by chance.

#include <cstdint>
#include <optional>

#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// p/q in lowest terms, the sign on the numerator, 1 <= q.
struct Fraccion {
  int64_t p = 0;
  int64_t q = 1;
  friend bool operator==(const Fraccion&, const Fraccion&) = default;
};

// The largest denominator a fraction of v may have:
// Q(v) = min(10^4, floor(sqrt(10^8 / max(1, |v|)))), exact at the edges
// (q^2 * max(1, |v|) <= 10^8 decided without rounding). Fractions with
// q <= Q lie about 0.3*Q^2 to a unit of length, so a value whose true
// denominator is larger lands within the tolerance of one of them with a
// chance of about 0.6*Q^2*1E-15*max(1, |v|), below 1E-7 with this Q. Large
// values therefore get only small denominators; 0 above 10^8 (a decimal
// text is as exact there) and for a value that is not finite.
//   CotaDenominador(0.5) == 10000;  CotaDenominador(100) == 1000
int32_t CotaDenominador(Extended v);

// The fraction p/q with 1 <= q <= CotaDenominador(v) and
// |v - p/q| <= 1E-15 * max(1, |v|), found among the convergents of the
// continued fraction of v; none when there is no such fraction. Within that
// tolerance there is at most one fraction of such denominators (they lie at
// least 1/Q^2 apart), and it is a convergent of v, because it is nearer
// than 1/(2q^2). A value that rounds to an integer gives q = 1, and a
// residue such as 1E-19 gives 0/1 (never "-0").
//   RecuperarFraccion(1.0L / 3) == Fraccion{1, 3};  RecuperarFraccion(pi) == nullopt
std::optional<Fraccion> RecuperarFraccion(Extended v);

// "p/q", "-p/q", or the integer alone when q is 1: nothing else, so that the
// evaluator reads it back to the same value.
//   FraccionATexto({-7, 2}) == u"-7/2";  FraccionATexto({5, 1}) == u"5"
Texto FraccionATexto(const Fraccion& f);

// How a window writes the numbers it computes.
struct FormaNumero {
  uint8_t Decimales = 16;   // the "Decimales" spin edit, 0 to 16
  bool Fracciones = false;  // the "Fracciones" check box
};

// The text of a computed value in a window's form: with the fraction view
// on, its fraction text when it has one; otherwise RealATexto with the
// decimals, through ExponenteATexto, as every result cell is written.
//   TextoEnForma(0.5, {4, true}) == u"1/2";  TextoEnForma(0.5, {4, false}) == u"0.5"
Texto TextoEnForma(Extended x, const FormaNumero& forma);

// The text a table cell shows for a computed value: TextoEnForma, except
// that a value which rounds to zero reads "0" whatever its sign. A residue
// such as -1E-2000 left by an elimination is no negative number, and the
// cell of one result must not read "-0" where the same value typed alone
// reads "0".
//   TextoDeCelda(-0.00001, {4, false}) == u"0";  TextoEnForma(...) == u"-0"
Texto TextoDeCelda(Extended x, const FormaNumero& forma);

}  // namespace tessaru
