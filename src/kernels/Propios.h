#pragma once
// Eigenvalues with their multiplicities, and a basis of eigenvectors for
// each, of a real square matrix of order 1 to 11.
//
// The eigenvalues come from a Schur-based solver (Eigen's EigenSolver on
// Extended), never from the characteristic polynomial: a polynomial's roots
// lose half their digits or more at a repeated eigenvalue, while the Schur
// form keeps them wherever the matrix allows it.
//
// Decisions a caller can observe (‖A‖ is the Frobenius norm):
// - computed eigenvalues closer than kAgrupar·‖A‖ to each other (by chains
//   of such neighbours) are one eigenvalue; its value is their mean and its
//   multiplicity their number. A repeated eigenvalue comes out of the solver
//   as a small cluster (of width about the k-th root of the rounding for a
//   k-fold defective one), while the mean of the cluster is accurate;
// - a real or imaginary part of magnitude at most kRuido·‖A‖ is exactly 0;
// - eigenvalues are sorted by real part, then imaginary part, descending;
// - the eigenvectors of λ are a basis of the null space of A - λI from a
//   fully pivoted LU whose pivots at most kNucleo·‖A‖ count as zero, in
//   complex arithmetic when λ is complex; each is scaled so that its entry
//   of largest modulus is exactly 1. A defective eigenvalue therefore gets
//   as many vectors as its geometric multiplicity.
// - every vector is checked: ‖(A - λI)v‖ must be at most kResiduo·‖A‖·‖v‖.

#include <complex>
#include <cstdint>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

inline constexpr Extended kAgrupar = 1e-6L;
inline constexpr Extended kRuido = 1e-17L;
inline constexpr Extended kNucleo = 1e-12L;
inline constexpr Extended kResiduo = 1e-12L;
inline constexpr int32_t kOrdenMaximoPropios = 11;

using Complejo = std::complex<Extended>;

struct ValorPropio {
  Complejo valor;
  int32_t multiplicidad = 1;
};

struct VectorPropio {
  Complejo valor;           // the eigenvalue it belongs to
  std::vector<Complejo> v;  // n entries, the largest in modulus exactly 1
};

enum class EstadoPropios {
  Bien,
  Desbordamiento,  // an entry or an intermediate value is not finite
  NoConverge,      // the Schur iteration did not converge
  Impreciso,       // an eigenvector failed its residual check
};

// M holds at least n rows of at least n entries, 1 <= n <= 11 (checked:
// std::invalid_argument otherwise).
EstadoPropios ValoresPropiosDe(const TMatrices& M, int32_t n, std::vector<ValorPropio>& valores);

// The eigenvalues as ValoresPropiosDe finds them, and for each a basis of
// its eigenvectors; the vectors of real eigenvalues first, each group in the
// order of the eigenvalues.
EstadoPropios VectoresPropiosDe(const TMatrices& M, int32_t n, std::vector<VectorPropio>& vectores);

}  // namespace tessaru
