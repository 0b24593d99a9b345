#pragma once
// The roots of a rational polynomial, exactly, and the eigenvalues and
// eigenvectors of a rational matrix.
//
// The polynomial is factored over the rationals (fmpz_poly_factor); each
// irreducible factor gives its roots with the factor's exact multiplicity:
// a linear factor a rational root, a quadratic one two surds or a complex
// pair with surd parts ((5+raiz(5))/2, imaginary part raiz(3)/2), a factor
// of degree 3 or more roots isolated with certified bounds (RaizAislada).
// Order: the real roots increasing, then the complex ones by real part, each
// pair with its positive imaginary part first.

#include <cstdint>
#include <vector>

#include "exact/Escalar.h"
#include "exact/MatrizRacional.h"
#include "exact/PolinomioRacional.h"

namespace tessaru {

struct RaizExacta {
  Escalar Valor;
  int32_t Multiplicidad = 1;
};

// p of degree 1 or more (std::invalid_argument otherwise).
std::vector<RaizExacta> RaicesExactas(const PolinomioRacional& p);
// Each root repeated as often as its multiplicity: Grado() values, as the
// roots table lists them.
std::vector<Escalar> ListaDeRaices(const std::vector<RaizExacta>& raices);

// The roots of det(A - λI), A square.
std::vector<RaizExacta> ValoresPropiosExactos(const MatrizRacional& A);
// A basis of the null space of A - λI as the columns of an n x k matrix
// (k = 0 when λ is no eigenvalue), λ rational.
MatrizRacional VectoresPropiosExactos(const MatrizRacional& A, const Racional& lambda);
// A basis of the null space of M as columns, from its reduced form: one
// column per free column of M, with 1 in that place.
MatrizRacional NucleoExacto(const MatrizRacional& M);

}  // namespace tessaru
