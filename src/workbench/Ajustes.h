#pragma once
// Curve fitting on values: the least-squares line of a table of points.
//
//   CalcularRecta({{{0, 1}, {1, 3}, {2, 5}}})   // {{2}, {1}}: y = 2x + 1

#include "workbench/ResultadoOrden.h"

namespace tessaru {

// The function of the rows "Mínimos cuadrados de A" and "... de B"
// (workbench/Registro.h). x holds one point (x, y) a row, validated: the
// slope m, then the intercept b of y = m·x + b, from the normal equations;
// a refusal, "Error en datos", when their determinant is 0 (every x one).
Calculado CalcularRecta(const Entradas& e);

}  // namespace tessaru
