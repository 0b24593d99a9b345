#pragma once
// Cofactors ("adjuntos") and the determinant with its steps, exactly.

#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"

namespace tessaru {

// Adj (entry (i, j) is (−1)^(i+j)·M_ij, M_ij the minor of (i, j)) and its
// transpose AdjT, A square. Steps: each minor with its sign and its matrix,
// then det A and, when it is not 0, the inverse AdjT / det A (matrix "A⁻¹");
// "La matriz no es cuadrada" otherwise.
TMetodoExacto AdjuntosExacta(const MatrizRacional& A);

// det A as a 1 x 1 matrix "det", by expansion along the row or column with
// most zeros (the first row wins a tie, then the first column): a step per
// nonzero entry of that line with its minor and sign, then the sum.
TMetodoExacto DeterminanteDesarrolloExacta(const MatrizRacional& A);
// det A by elimination (rows exchanged only where the pivot is 0): the row
// operations with what each does to the determinant, then the product of
// the diagonal with the sign of the exchanges.
TMetodoExacto DeterminanteEliminacionExacta(const MatrizRacional& A);

// The minor of (fila, columna): A without that row and column.
MatrizRacional MenorExacto(const MatrizRacional& A, int32_t fila, int32_t columna);

}  // namespace tessaru
