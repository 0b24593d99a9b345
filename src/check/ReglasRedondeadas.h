#pragma once
// The answers that are right only up to the decimals the student wrote.
//
// A student who writes 0.333 means "1/3 to three decimals": each decimal
// cell stands for every number within half a unit of its last digit. An
// echelon form, a basis or a factorisation other than the program's,
// written that way, is right when some right answer lies within that
// rounding of it; the bounds are exact on the rational values written
// (a projection residual, the error of a product), so nothing rests on a
// float. The SVD has no exact form at all: it is judged in 80 bits, to the
// rounding written.
//
//   CompararSVD({U, S, V del programa}, {tuU, tuS, tuV})
//   // correcto, redondeado a 4 decimales: otros U y V válidos

#include <cstdint>
#include <optional>
#include <vector>

#include "check/Reglas.h"
#include "check/Respuesta.h"
#include "exact/MatrizRacional.h"

namespace tessaru {

// The fewest decimals written in a decimal cell of the answers, or -1 when
// none is a decimal numeral.
int32_t DecimalesMinimos(const std::vector<MatrizRespuesta>& respuestas);

// Whether vector k of the answer (row k, or column k when porColumnas) is
// within the rounding of its cells of the space spanned by the rows of
// `espacio`; exactly in it when no cell is a decimal numeral.
bool CercaDelEspacio(const MatrizRacional& espacio, const MatrizRespuesta& respuesta,
                     bool porColumnas, int32_t k);

// Any echelon form of A written in rounded decimals: the echelon shape as
// written, as many nonzero rows as A's rank, and each row within its
// rounding of A's row space. Nothing when that does not hold.
std::optional<Veredicto> EscalonadaRedondeada(const MatrizRacional& A, int32_t columnasPivote,
                                              const MatrizRespuesta& respuesta);

// Any basis of the space spanned by the rows of `base` (its columns when
// porColumnas) written in rounded decimals: independent vectors, each within
// its rounding of the space.
std::optional<Veredicto> BaseRedondeada(const MatrizRacional& base, bool porColumnas,
                                        const MatrizRespuesta& respuesta);

// Any L, U written in rounded decimals, once P is a permutation, L unit
// lower triangular and U in echelon form as written: every cell of L·U
// within the error the rounding of L and U allows of P·A (`PA`).
std::optional<Veredicto> LURedondeada(const MatrizRacional& PA, const MatrizRespuesta& L,
                                      const MatrizRespuesta& U);

// P and D written in rounded decimals (D diagonal as written): each d_jj
// within its rounding of an eigenvalue of A (`D`, the program's, gives them
// with their multiplicities), column j of P within its rounding of that
// eigenvalue's eigenspace, and P invertible.
std::optional<Veredicto> DiagonalizacionRedondeada(const MatrizRacional& A, const MatrizRacional& D,
                                                   const std::vector<MatrizRespuesta>& respuesta);

// A = U·S·Vᵀ: U (m x m) and V (n x n) with orthonormal columns, S (m x n)
// diagonal with the singular values of A, non-negative and decreasing,
// and U·S·Vᵀ = A, each to the rounding of the decimals written (or to the
// 80-bit rounding of an answer with no decimals). `programa` is the
// program's U, S and V, from which A is rebuilt.
Veredicto CompararSVD(const std::vector<MatrizEsperada>& programa,
                      const std::vector<MatrizRespuesta>& respuesta);

}  // namespace tessaru
