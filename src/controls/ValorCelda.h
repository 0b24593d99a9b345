#pragma once
// The value of a cell's text, kept with the cell until the text changes.
//
// A cell table evaluates a data cell's text once, when the text is written
// (typed, pasted, loaded, set from code), and keeps what the evaluator gave:
// the value, or the error code that says why the text has none. Commands read
// these held values (controls/LecturaTabla.h) and never parse a cell again.
//
// ValorCelda is a struct, not a bare number, so that more representations of
// the same text (an exact rational beside the 80-bit value) can live in it
// without changing the tables or their readers.

#include <cstdint>
#include <optional>

#include "exact/Racional.h"
#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

struct ValorCelda {
  // What EvaluarExpresion returned for the text. On error it is the
  // evaluator's stand-in value (0 or 1, see eval/Evaluador.h), which the
  // readers that skip validation take as the cell's number.
  Extended valor = 0.0L;
  bool error = false;  // the text did not evaluate
  uint8_t codigo = 0;  // the evaluator's error code; 0 when error is false
  // The text's exact value when it is rational (exact/Celda.h), from the same
  // parse as valor; nothing for any other text and for a text in error.
  std::optional<Racional> exacto;

  bool Valido() const { return !error; }
  // The reason in plain Spanish, for the box under "Error en dato ..."
  // (eval/Motivo.h); meaningful only when error is set.
  Texto Motivo() const;
  bool EsRacional() const { return exacto.has_value(); }
  // Bit for bit (a not-a-number equals itself), and the exact value: what a
  // snapshot compares.
  bool operator==(const ValorCelda& otro) const;
};

// Prepares and evaluates a cell's text: exactly EvaluarExpresion's outcome,
// bit for bit. The blank of a blanked cell and a plain decimal numeral
// ("-0.3333333333333333", as results are written) take a short road that
// gives the same outcome without preparing the text.
ValorCelda EvaluarCelda(const Texto& texto);
// The same through the evaluator's full road, always (what the short road is
// checked against).
ValorCelda EvaluarCompleta(const Texto& texto);

// The value of the single blank a blanked cell holds, evaluated once.
const ValorCelda& ValorDeCeldaEnBlanco();

// The value of the empty text (a cell never written), evaluated once.
const ValorCelda& ValorDeCeldaVacia();

}  // namespace tessaru
