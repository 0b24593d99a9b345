#pragma once
// Helpers of the commands that check their operands and evaluate
// expressions composed from cell texts. Internal to the workbench.

#include <cmath>
#include <cstdint>

#include "controls/TablaCeldas.h"
#include "eval/Evaluador.h"
#include "eval/Preparar.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

inline const Texto kMismoOrden = u"Las Matrices deben ser del mismo orden";

// Whether two tables have the same number of rows and of columns.
inline bool MismoOrden(const TablaCeldas& X, const TablaCeldas& Y) {
  return X.RowCount() == Y.RowCount() && X.ColCount() == Y.ColCount();
}

// Evaluates a composed expression. False when the evaluator reports an error
// (an overflow gives code 25 and the stand-in value 1, which must never
// reach a cell).
inline bool EvaluarCompuesta(const Texto& expresion, Extended& valor, uint8_t& codigo) {
  bool error = false;
  valor = EvaluarExpresion(expresion, error, codigo);
  return !error && std::isfinite(valor);
}

inline bool EvaluarCompuesta(const Texto& expresion, Extended& valor) {
  uint8_t codigo = 0;
  return EvaluarCompuesta(expresion, valor, codigo);
}

// Whether a cell's text still reads once it is put in parentheses, as the
// composed expressions put it. A definition head reads alone ("a=5" is 5)
// but not inside "(" ")".
inline bool SeCombina(const Texto& celda) {
  Texto variables;
  bool error = false;
  uint8_t codigo = 0;
  PrepararExpresion(u"(" + celda + u")", variables, error, codigo);
  return !error;
}

// Adds a term to a running sum; false when the sum overflows.
inline bool SumarTermino(Extended& suma, Extended termino) {
  const Extended s = suma + termino;
  if (!std::isfinite(s)) return false;
  suma = s;
  return true;
}

// Whether every element of M is a finite number (one that has a text).
inline bool TodosFinitos(const TMatrices& M) {
  for (const auto& fila : M) {
    for (Extended x : fila) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

// Element (r, c) of M, both counted from 1 as the data cells are.
inline Extended& Elemento(TMatrices& M, int32_t r, int32_t c) {
  return M[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
}

// Writes every element of valores into the data cell of the same place.
template <typename Formato>
void EscribirValores(TablaCeldas& T, TMatrices& valores, Formato formato) {
  for (size_t i = 0; i < valores.size(); ++i) {
    for (size_t j = 0; j < valores[i].size(); ++j) {
      T.SetCells(static_cast<int32_t>(j + 1), static_cast<int32_t>(i + 1), formato(valores[i][j]));
    }
  }
}

}  // namespace tessaru
