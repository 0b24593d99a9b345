#pragma once
// Calls into FLINT and GMP for the test of deferred loading: the calls of a
// program whose FLINT is loaded at its first use, with every kind of
// argument the loader's stubs have to carry through.

#include <string>

namespace tessaru::prueba {

// n! in decimal (fmpz_fac_ui, fmpz_get_str).
std::string Factorial(unsigned long n);

// "x n m" through GMP's printf: a variadic call with a double (%al counts the
// vector registers) and an mpz_t.
std::string ConFormato(double x, long n, unsigned long m);

// Half of x through an arf_t: a double in and a double out.
double MitadComoArf(double x);

// (1 + 2x)/3 + 1/6 as "num0 num1 / den", by a function of eight arguments
// (two of them on the stack).
std::string SumaDePolinomios();

// The inverse of [[2,1],[1,1]] over the rationals, row by row.
std::string InversaExacta();

}  // namespace tessaru::prueba
