#pragma once
// The factorisations of the course in exact arithmetic, each with its steps
// as data (kernels/PasosMetodo.h). A failure leaves Matrices empty and says
// why in Fallo.
//
// Every result of a rational matrix is exact: LU and LDL are rational;
// Cholesky's L is L·raiz(D) of the LDL factors, so column j of L is a
// rational multiple of one square root raiz(d_j); Gram-Schmidt's Q and R are
// rational multiples of one root per column of Q (per row of R), the root of
// the squared norm of that column's orthogonal vector. No nested surd can
// arise from a rational matrix.

#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"

namespace tessaru {

// P·A = L·U for any m x n matrix: P (m x m) a permutation, L (m x m) unit
// lower triangular holding the multipliers, U (m x n) in echelon form. Rows
// are exchanged only when the pivot candidate is exactly 0 (the first
// nonzero entry below comes up). Steps: each exchange and each elimination
// "F2 <- F2 + (-2)*F1;  L21 = 2", with P, L and U after it.
TMetodoExacto LUExacta(const MatrizRacional& A);

// A = L·D·Lᵀ, L unit lower triangular, D diagonal, for a symmetric matrix
// whose leading principal minors are all nonzero. Steps: each entry of D and
// of L by its formula, with L and D after it. Failures: "La matriz no es
// cuadrada", "La matriz no es simétrica", "El menor principal de orden k es
// 0" (the first such k).
TMetodoExacto LDLExacta(const MatrizRacional& A);

// A = L·Lᵀ, L lower triangular with positive diagonal, entries q·raiz(r).
// Steps: each entry by its formula ("L22 = raiz(a22 − L21²) = raiz(3) = ...").
// Failure: "La matriz no es simétrica definida positiva".
TMetodoExacto CholeskyExacta(const MatrizRacional& A);

// A = Q·R by Gram-Schmidt, A m x n with independent columns: Q (m x n) with
// orthonormal columns, R (n x n) upper triangular with positive diagonal.
// Steps: each column minus its projections on the former orthogonal vectors
// (the vector v_k in the step), then its normalisation with Q and R after it.
// Failure: the first column that depends on the former ones is named.
TMetodoExacto QRExacta(const MatrizRacional& A);

}  // namespace tessaru
