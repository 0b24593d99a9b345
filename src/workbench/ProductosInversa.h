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
#include "numeric/Fraccion.h"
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

// [X | I] for a square X, the matrix the inverse reduces.
TMatrices AumentadaConIdentidad(const TMatrices& X);
// The inverse read off [X | I] once reduced to [I | X^-1] (`desborda`: the
// reduction overflowed). X is invertible when the left block's diagonal
// reads "1" in the number form f (the reduction normalises every pivot to
// exactly 1, so only a missing pivot reads otherwise); else a refusal, "La
// matriz no es invertible", which the exact road may still answer.
Calculado InversaDeReducida(const TMatrices& reducida, bool desborda, const FormaNumero& f);

// The functions of the registry rows (workbench/Registro.h). The window has
// checked the shapes first (with their own boxes) and validated the cells.
//   "Escalar(A.B)"     1 x 1: the sum of x[k] y[k], x and y both columns or both rows
//   "Producto(AB)"     x y
//   "Vectorial(AxB)"   x × y, a column of 3 for columns, a row of 3 for rows
//   "Determinante(A)"  1 x 1: det x, 0 when |det| <= 1E-17
//   "Inversa(A)"       x^-1, by Gauss-Jordan on [x | I]
//   "Potencia(A^k)"    x^k (k = 0: the identity)
Calculado CalcularEscalar(const Entradas& e);
Calculado CalcularProducto(const Entradas& e);
Calculado CalcularVectorial(const Entradas& e);
Calculado CalcularDeterminante(const Entradas& e);
Calculado CalcularInversa(const Entradas& e);
Calculado CalcularPotencia(const Entradas& e);

}  // namespace tessaru
