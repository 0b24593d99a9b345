#pragma once
// The arithmetic of the elementwise commands on cell values: sum,
// difference and multiple by t. Each works on the values the cells hold
// (controls/LecturaTabla.h) with the evaluator's own rules (eval/Reglas.h),
// so that every element is bit for bit what the evaluator gives for the
// expression "(a)+(b)", "(a)-(b)" or "(a)(t)" of the two cells' texts.
// nullopt: an element overflowed.
//
//   SumaDeValores({{1, 2}}, {{3, 4}})       // {{4, 6}}
//   SumaDeValores({{0.1L}}, {{-0.1L}})      // {{0}}: within 1E-16 of zero

#include <optional>

#include "controls/ValorCelda.h"
#include "numeric/Extended.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

// X and Y of one shape.
std::optional<TMatrices> SumaDeValores(const TMatrices& X, const TMatrices& Y);
std::optional<TMatrices> RestaDeValores(const TMatrices& X, const TMatrices& Y);
// t enters as the value of the text it is written with (a cell's value);
// a t whose text has no value fails at the first element.
std::optional<TMatrices> MultiploDeValores(const TMatrices& X, const ValorCelda& t);

// The functions of the registry rows (workbench/Registro.h):
//   "Suma(A+B)"            x + y
//   "Resta(B-A)"           x - y
//   "MultiploEscalar(tA)"  t x
Calculado CalcularSuma(const Entradas& e);
Calculado CalcularResta(const Entradas& e);
Calculado CalcularMultiplo(const Entradas& e);

}  // namespace tessaru
