#pragma once
// Bases of the four subspaces a course reads off the reduced form, exactly,
// with the reduction's steps.

#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"

namespace tessaru {

// The null space of A as the columns of "N" (n x (n - rank)): one vector
// per free column of the reduced form, with 1 in that place. A trivial null
// space says "El núcleo es {0}".
TMetodoExacto BaseNucleoExacta(const MatrizRacional& A);
// The pivot columns of A itself, as the columns of "B" ("El espacio de
// columnas es {0}" for a zero matrix).
TMetodoExacto BaseColumnasExacta(const MatrizRacional& A);
// The nonzero rows of the reduced form, as the rows of "B" ("El espacio de
// filas es {0}" for a zero matrix).
TMetodoExacto BaseFilasExacta(const MatrizRacional& A);

// The pivot columns of a matrix in reduced row echelon form, increasing.
std::vector<int32_t> ColumnasPivote(const MatrizRacional& reducida);

}  // namespace tessaru
