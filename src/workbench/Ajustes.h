#pragma once
// Curve fitting: the polynomial through a table of points and the
// least-squares line of its values.
//
//   CalcularRecta({{{0, 1}, {1, 3}, {2, 5}}})   // {{2}, {1}}: y = 2x + 1

#include "controls/TablaCeldas.h"
#include "numeric/Fraccion.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

// The polynomial through the points of T (x in column 1, y in column 2, one
// point a row, validated), its coefficients highest power first. Its system
// raises the text of each x as a whole ("(" x ")^k"), so it reads T's texts,
// not only their values; `reducido` is left as the reduced system. A refusal,
// "Hay error en los datos", when a pivot reads other than "1" in the form f
// (two points with one x).
Calculado AjusteDeTabla(const TablaCeldas& T, const FormaNumero& f, TMatrices& reducido);

// The function of the rows "Ajuste Polinomial de A" and "... de B": the fit
// of the table e.tablaX.
Calculado CalcularAjuste(const Entradas& e);

// The function of the rows "Mínimos cuadrados de A" and "... de B"
// (workbench/Registro.h). x holds one point (x, y) a row, validated: the
// slope m, then the intercept b of y = m·x + b, from the normal equations;
// a refusal, "Error en datos", when their determinant is 0 (every x one).
Calculado CalcularRecta(const Entradas& e);

}  // namespace tessaru
