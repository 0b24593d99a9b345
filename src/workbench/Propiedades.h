#pragma once
// The properties of one matrix on its values: trace, rank, eigenvalues and
// eigenvectors. Each keeps its values at full precision (a change of
// decimals shows more of them).
//
//   CalcularTraza({{{1, 2}, {3, 4}}})            // {{5}}
//   CalcularRango({{{1, 2, 3}, {2, 4, 6}}})      // {{1}}
//   CalcularValoresPropios({{{2, 1}, {0, 2}}})   // {{2, 0, 2}}: real, imaginary, multiplicity

#include "numeric/Fraccion.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

// The functions of the registry rows (workbench/Registro.h). The window has
// checked the shape (square, but for the rank) and validated the cells.
//   "Traza(A)"            1 x 1: a11 + ... + ann
//   "Rango(A)"            1 x 1: the rows left with a non-zero entry once
//                         A is in row echelon form (the 1e-6 rule)
//   "ValoresPropios(A)"   one row per distinct eigenvalue (real part,
//                         imaginary part, multiplicity), by real part, then
//                         imaginary part, descending; a refusal when the
//                         iteration does not converge
//   "VectoresPropios(A)"  one column per eigenvector (two, real and
//                         imaginary part, for a complex one), headed "v1" or
//                         "Re v2" and "Im v2"; the caption names each vector's
//                         eigenvalue in the form e.forma: "v1: λ = 3; v2: λ = 2"
Calculado CalcularTraza(const Entradas& e);
Calculado CalcularRango(const Entradas& e);
Calculado CalcularValoresPropios(const Entradas& e);
Calculado CalcularVectoresPropios(const Entradas& e);

// The words that name an eigenvalue re + im i in the form f: "3", "i",
// "1 - 2i".
Texto TextoDeValorPropio(Extended re, Extended im, const FormaNumero& f);

}  // namespace tessaru
