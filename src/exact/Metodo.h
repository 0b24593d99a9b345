#pragma once
// The exact methods' results and steps (kernels/PasosMetodo.h) on the exact
// layer's one scalar, and the conversions the methods share.

#include <cstdint>

#include "exact/Escalar.h"
#include "exact/MatrizRacional.h"
#include "kernels/PasosMetodo.h"

namespace tessaru {

using TTablaExacta = TTablaDe<Escalar>;
using TMatrizNombradaExacta = TMatrizNombradaDe<Escalar>;
using TPasoMetodoExacto = TPasoMetodoDe<Escalar>;
using TMetodoExacto = TMetodoDe<Escalar>;

TTablaExacta ATabla(const MatrizRacional& M);
// The rational matrix of a table whose entries are all rational; nothing
// otherwise.
std::optional<MatrizRacional> TablaRacional(const TTablaExacta& T);
// A step's text with every number as its full exact text.
Texto TextoDePasoExacto(const TPasoMetodoExacto& paso);
// The row operation as a step, with the matrices after it.
TPasoMetodoExacto PasoDeFila(TipoPaso tipo, int32_t fila, int32_t otra, const Racional& factor);

}  // namespace tessaru
