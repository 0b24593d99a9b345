#pragma once
// The characteristic polynomial and the roots of a polynomial, on values. Coefficients run from the
// highest power down, so the column the characteristic polynomial leaves in C, once assigned to A
// or B, is what the roots read.
//
//   CalcularCaracteristico({{{2, 0}, {0, 3}}})  // {{1}, {-5}, {6}}: λ² - 5λ + 6
//   CalcularRaices({{{1}, {-3}, {2}}})          // {{2, 0}, {1, 0}}: real, imaginary part

#include "numeric/Extended.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

// The coefficients of a characteristic polynomial as a result C keeps at
// full precision; an overflow when one has no value (entries near the top
// of the range overflow a minor).
Calculado ResultadoCaracteristico(TMatrices coeficientes);

// The roots of the polynomial of the column P (highest power first), found
// in place: P is left as the root finder leaves it (its roots on success,
// untouched on a failure). A refusal when the iteration finds no root.
Calculado RaicesDeColumna(TMatrices& P);

// The functions of the registry rows (workbench/Registro.h). The window has
// checked the shape and validated the cells.
//   "Polinomio Característico de A"  one column, λ^n down to λ^0, order 2 to 10
//   "Raices de Polinomio A"          A a column of coefficients: one row per
//                                    root, real and imaginary part
Calculado CalcularCaracteristico(const Entradas& e);
Calculado CalcularRaices(const Entradas& e);

}  // namespace tessaru
