#pragma once
// The products of the main window on cell values: scalar, matrix and
// vector products. A term (a)(b) is the evaluator's product of the two
// values and the sums of terms run in Extended with an overflow check, as
// the commands always summed them; the components of the vector product,
// (xa)(yb)-(xb)(ya), follow the evaluator's rule for a difference (within
// 1E-16 of zero it is 0). nullopt: a term or a sum overflowed.
//
//   ProductoDeValores({{1, 2}}, {{3}, {4}})             // {{11}}
//   VectorialDeValores({1, 0, 0}, {0, 1, 0})            // {0, 0, 1}

#include <array>
#include <optional>
#include <vector>

#include "numeric/Extended.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

// The sum of x[k] y[k] over two vectors of one length.
std::optional<Extended> EscalarDeValores(const std::vector<Extended>& x,
                                         const std::vector<Extended>& y);
// X (m x p) times Y (p x q).
std::optional<TMatrices> ProductoDeValores(const TMatrices& X, const TMatrices& Y);
// x × y of two vectors of three components.
std::optional<std::array<Extended, 3>> VectorialDeValores(const std::array<Extended, 3>& x,
                                                          const std::array<Extended, 3>& y);

// The functions of the registry rows (workbench/Registro.h). The window has
// checked the shapes first (with their own boxes) and validated the cells.
//   "Escalar(A.B)"     1 x 1: the sum of x[k] y[k], x and y both columns or both rows
//   "Producto(AB)"     x y
//   "Vectorial(AxB)"   x × y, a column of 3 for columns, a row of 3 for rows
//   "Determinante(A)"  1 x 1: det x, 0 when |det| <= 1E-17
//   "Potencia(A^k)"    x^k (k = 0: the identity)
Calculado CalcularEscalar(const Entradas& e);
Calculado CalcularProducto(const Entradas& e);
Calculado CalcularVectorial(const Entradas& e);
Calculado CalcularDeterminante(const Entradas& e);
Calculado CalcularPotencia(const Entradas& e);

}  // namespace tessaru
