#pragma once
// A student's answer as values: each cell text read once by the evaluator,
// with its exact value when it is rational and how many decimals it was
// written with, so that "0.333" can be taken as 1/3 rounded to 3 decimals.
//
//   const auto r = LeerRespuesta({{u"1/2", u"0.333"}});
//   // r.matriz[0][1].exacto == 333/1000, r.matriz[0][1].decimales == 3

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/MatrizRacional.h"
#include "exact/Racional.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

struct ValorRespuesta {
  Texto texto;
  std::optional<Racional> exacto;  // the exact value of a rational text
  Extended aproximado = 0.0L;      // the evaluator's value
  // The digits after the point of a plain decimal numeral ("-0.50" has 2);
  // -1 for any other text (an integer, a fraction, an expression).
  int32_t decimales = -1;
};
using MatrizRespuesta = std::vector<std::vector<ValorRespuesta>>;

// A cell of the answer that does not evaluate, from 1, with the
// evaluator's code.
struct CeldaSinValor {
  int32_t fila = 0;
  int32_t columna = 0;
  uint8_t codigo = 0;
};

struct LecturaRespuesta {
  MatrizRespuesta matriz;             // empty when a cell has no value
  std::optional<CeldaSinValor> mala;  // the first such cell, row by row
};

// Rows of equal length (a shorter row reads its missing cells as blanks,
// which do not evaluate).
LecturaRespuesta LeerRespuesta(const std::vector<std::vector<Texto>>& textos);

int32_t FilasDe(const MatrizRespuesta& R);
int32_t ColumnasDe(const MatrizRespuesta& R);

// The exact matrix of an answer whose cells are all rational; nothing
// otherwise.
std::optional<MatrizRacional> RacionalDe(const MatrizRespuesta& R);

// The digits after the point when the text is a plain decimal numeral
// ("0.333", "-2.50", "+.5"), -1 otherwise.
int32_t DecimalesEscritos(const Texto& texto);

}  // namespace tessaru
