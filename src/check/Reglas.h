#pragma once
// Whether a student's answer is right: one rule per kind of result.
//
// A result that is unique (a sum, an inverse, a determinant, a reduced form)
// agrees cell by cell as numbers: 2/4, 0.5 and 1/2 are the same, and a
// decimal agrees when it is the exact value rounded to the decimals it was
// written with ("0.333" for 1/3). A result that is not unique agrees when it
// is one of the right answers: any echelon form with the same row space, any
// basis of the same space, eigenvectors up to scale, either convention of
// the characteristic polynomial, eigenvalues in any order, any P, L, U with
// P·A = L·U, any description of the same solution set.
//
// Every rule is exact on rational data: a vector lies in a space when the
// rank does not grow, never "within a tolerance". Only an answer cell that
// is not rational (raiz(2)/2) is compared through its 80-bit value.
//
//   const Veredicto v = CompararEscalonada(A, A.Columnas(), respuesta);
//   // v.correcto, v.aceptado == u"otra forma escalonada válida"

#include <cstdint>
#include <optional>
#include <vector>

#include "check/Respuesta.h"
#include "exact/Cuadratico.h"
#include "exact/Escalar.h"
#include "exact/MatrizRacional.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// One expected cell: exact as a rational or a real surd when it can be.
struct ValorEsperado {
  std::optional<Cuadratico> exacto;
  Extended aproximado = 0.0L;
  Texto texto;  // the full text, for "esperado ..."
};
using MatrizEsperada = std::vector<std::vector<ValorEsperado>>;

ValorEsperado EsperadoDe(const Racional& q);
// The real part of v, or its imaginary part.
ValorEsperado EsperadoDe(const Escalar& v, bool imaginaria = false);
MatrizEsperada EsperadaDe(const MatrizRacional& M);
MatrizEsperada EsperadaDe(const std::vector<std::vector<Escalar>>& M);

// A wrong cell, rows and columns from 0, of the answer's matriz-th matrix.
struct CeldaMal {
  int32_t matriz = 0;
  int32_t fila = 0;
  int32_t columna = 0;
  Texto esperado;  // what the program has there, when that is the answer to compare with
  bool operator==(const CeldaMal& o) const {
    return matriz == o.matriz && fila == o.fila && columna == o.columna;
  }
};

struct TamanoMal {
  int32_t matriz = 0;
  int32_t filas = 0;
  int32_t columnas = 0;
  int32_t filasEsperadas = 0;
  int32_t columnasEsperadas = 0;
};

struct Veredicto {
  bool correcto = false;
  // What was accepted ("otra forma escalonada válida", "det(λI − A)");
  // empty for an answer equal to the program's.
  Texto aceptado;
  int32_t redondeo = -1;  // the fewest decimals of a rounded cell, or -1
  std::vector<CeldaMal> celdas;
  std::optional<TamanoMal> tamano;
  // Why the answer is wrong when that is more than its cells ("P no es una
  // matriz de permutación").
  Texto motivo;
};

// The answer matches the expected matrices cell by cell (as many answers
// as expected matrices).
Veredicto CompararUnica(const std::vector<MatrizEsperada>& esperado,
                        const std::vector<MatrizRespuesta>& respuesta);

// Any row echelon form of A: leading entries (among the first
// columnasPivote columns) strictly to the right row after row, zero rows
// last, and the same row space as A.
Veredicto CompararEscalonada(const MatrizRacional& A, int32_t columnasPivote,
                             const MatrizRespuesta& respuesta);

// A basis of the space spanned by the vectors of `base` (its columns when
// porColumnas, else its rows): as many vectors, independent, each in it.
Veredicto CompararBase(const MatrizRacional& base, bool porColumnas,
                       const MatrizRespuesta& respuesta);

// Eigenvectors of A as columns: each a nonzero vector of some eigenspace,
// the vectors of each eigenvalue a basis of its eigenspace. `programa` is
// the program's own list (columns) and the eigenvalue of each column.
Veredicto CompararVectoresPropios(const MatrizRacional& A, const MatrizEsperada& programa,
                                  const std::vector<Escalar>& valores,
                                  const MatrizRespuesta& respuesta);

// The rows of the answer are those of `esperado` in any order (eigenvalues
// with their multiplicities, the roots of a polynomial).
Veredicto CompararFilasEnCualquierOrden(const MatrizEsperada& esperado,
                                        const MatrizRespuesta& respuesta);

// The coefficients (one column, highest power first) of det(A − λI),
// `coeficientes`, or of det(λI − A), for an n x n matrix A.
Veredicto CompararPolinomio(const std::vector<Racional>& coeficientes,
                            const MatrizRespuesta& respuesta);

// P, L, U with P·A = L·U: P a permutation (m x m), L unit lower triangular
// (m x m), U in echelon form (m x n). `programa` is the program's P, L, U.
Veredicto CompararLU(const MatrizRacional& A, const std::vector<MatrizRacional>& programa,
                     const std::vector<MatrizRespuesta>& respuesta);

// P and D with A·P = P·D, D diagonal and P invertible.
Veredicto CompararDiagonalizacion(const MatrizRacional& A,
                                  const std::vector<MatrizRacional>& programa,
                                  const std::vector<MatrizRespuesta>& respuesta);

// P and J with A·P = P·J, P invertible, J in Jordan form with the blocks of
// the program's J (in any order).
Veredicto CompararJordan(const MatrizRacional& A, const std::vector<MatrizRacional>& programa,
                         const std::vector<MatrizRespuesta>& respuesta);

// The solution set of A·x = b as columns [x0 | v1 ... vk]: A·x0 = b, each
// vi in the null space of A, the vi independent and as many as its
// dimension. A determined system is a single column.
Veredicto CompararSolucion(const MatrizRacional& A, const MatrizRacional& b,
                           const MatrizRespuesta& respuesta);

// The verdict as one line of the windows: "Correcto", "Correcto,
// redondeado a 3 decimales", "Correcto: otra forma escalonada válida",
// "Incorrecto: 2 celdas erróneas", "Tu respuesta es 3 × 2; el resultado es
// 3 × 3". `nombres` names the matrices when there are several.
Texto LineaVeredicto(const Veredicto& v, const std::vector<Texto>& nombres);
// The verdict as the command line writes it: "correcto" and what was
// accepted; or "incorrecto" and a line "C[i,j]" per wrong cell (the
// matrix's name in place of C when there are several), or "tamaño 3x2, se
// esperaba 3x3", or the reason.
std::vector<Texto> LineasVeredicto(const Veredicto& v, const std::vector<Texto>& nombres);

// Whether M is in row echelon form with its leading entries among the first
// columnasPivote columns (zero rows last), and whether it is moreover
// reduced (each leading entry 1, the only nonzero entry of its column).
bool EsFormaEscalonada(const MatrizRacional& M, int32_t columnasPivote);
bool EsFormaReducida(const MatrizRacional& M, int32_t columnasPivote);

// The cells k of v such that changing v[k] alone puts v in the row space
// of `base` (rows), from `desde` on. Used to name the slip in a vector.
std::vector<int32_t> CeldasQueExplican(const MatrizRacional& base, const std::vector<Racional>& v,
                                       int32_t desde = 0);

}  // namespace tessaru
