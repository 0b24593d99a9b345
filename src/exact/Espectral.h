#pragma once
// Diagonalisation (rational or quadratic eigenvalues) and the Jordan form
// (rational eigenvalues) of a rational matrix, exactly, with their steps as
// data.

#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"

namespace tessaru {

// P and D with A·P = P·D (A = P·D·P⁻¹), the eigenvalues increasing on D's
// diagonal, P's columns a basis of each eigenspace in that order: rational
// for a rational eigenvalue, in the field of its root for a surd
// ((1+raiz(5))/2), found there by exact elimination. Steps: each eigenvalue
// with its multiplicities and its eigenvectors. Failures: "La matriz no es
// cuadrada"; "La matriz no es diagonalizable" (an eigenvalue with fewer
// eigenvectors than its multiplicity, said in the steps); a complex
// eigenvalue, or one of a factor of degree 3 or more, named in the failure.
TMetodoExacto DiagonalizarExacta(const MatrizRacional& A);

// P and J with A·P = P·J, J in Jordan form: blocks in increasing order of
// the eigenvalue, larger blocks first, the 1s above the diagonal. For a
// diagonalisable matrix J = D. Steps: for each eigenvalue the ranks of the
// powers of A - λI and the blocks they give, then each chain. Failures as
// DiagonalizarExacta's for eigenvalues that are not rational.
TMetodoExacto JordanExacta(const MatrizRacional& A);

}  // namespace tessaru
