#pragma once
// The square-free part of a radicand: n = c²·libre, so that raiz(n) is
// written c·raiz(libre) and one value has one text.
//
// Factoring is bounded so that no radicand hangs a command, and costs a
// command of 11 x 11 surds a few tens of µs. Primes below 2^14 are divided
// out; what is left (no prime factor below 2^14) is settled when it is 1, a
// perfect power, below 2^42 (then it is a prime, a product of two distinct
// primes or a square), a (probable) prime, or at most 64 bits (Pollard's rho,
// then the complete factoring: a few milliseconds at worst). Beyond that
// (more than 64 bits left, composite, no perfect power) it stays in libre as
// it is: libre is then exact and never a perfect square, but may keep the
// square of a prime above 2^14, so that the same surd may come with another
// radicand from another computation. Cuadratico compares values, not texts,
// so equality stays sound then.
//
//   SepararCuadrados(72)                     -> {6, 2}
//   SepararCuadrados(9719² · 316675140413)   -> {9719, 316675140413}

#include <flint/fmpz.h>

namespace tessaru {

// n >= 0; c >= 1 and libre square-free (0 for n = 0), within the bound above.
void SepararCuadrados(const fmpz_t n, fmpz_t c, fmpz_t libre);

}  // namespace tessaru
