#pragma once
// A row operation as a student writes it, read and applied exactly.
//
//   "F1 <-> F3"          exchange (also "F1 ↔ F3")
//   "F3 <- (1/3)F3"      a row scaled by a nonzero number
//   "F2 <- F2 - 2F1"     a row plus a multiple of another (also "→", "←", "->")
//   "F2 <- 3F2 + F1"     a row scaled and then a multiple of another added
//
// A factor is any rational text of the evaluator ("2", "1/3", "(-1.5)",
// "2^3"), before the row with or without "*" or "·", or after it as "/ 3".
// What is not elementary is refused with the reason: a row scaled by 0, a
// row replaced by a multiple of another (it would be lost), a row that does
// not exist, a factor that is not rational.
//
//   const auto op = LeerOperacionFila(u"F2 <- F2 - 2F1", 3);
//   if (op.Valida()) AplicarOperacionFila(M, *op.operacion);  // else op.error

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/Escalonar.h"
#include "exact/MatrizRacional.h"
#include "numeric/Texto.h"

namespace tessaru {

// The operation as the elementary steps it is made of, in order (one for an
// exchange, a scaling or a sum; a scaling and then sums for "3F2 + F1").
struct OperacionFila {
  Texto texto;  // as written
  std::vector<TPasoExacto> pasos;
};

struct LecturaOperacionFila {
  std::optional<OperacionFila> operacion;
  Texto error;  // why it was refused
  bool Valida() const { return operacion.has_value(); }
};

// `filas` is the number of rows of the matrix it is for.
LecturaOperacionFila LeerOperacionFila(const Texto& texto, int32_t filas);

// One elementary step (rows from 0; otra is the row added, or exchanged).
TPasoExacto Paso(TipoPaso tipo, int32_t fila, int32_t otra, Racional factor);

// Applies each step to M exactly.
void AplicarOperacionFila(TMatricesRacionales& M, const OperacionFila& op);

// The operation as a student would write it: "F2 - 2F1", "(1/3)F3",
// "3F2 + F1" (the right-hand side of `fila`, from 0).
Texto LadoDerecho(int32_t fila, const Racional& propio, const std::vector<int32_t>& otras,
                  const std::vector<Racional>& factores);

}  // namespace tessaru
