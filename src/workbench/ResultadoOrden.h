#pragma once
// What a command of the main window computes: a result made of values, not
// of the texts C shows.
//
// A command's function (one per registry row, workbench/Registro.h) takes
// the values of the tables it reads and gives a Calculado: its result, or the
// box that says why there is none. The window shows the result's first
// matrix in C, written in its present number form; the caption under C
// comes from the result too. A decomposition gives several matrices:
//
//   ResultadoOrden{{{u"P", P, {}}, {u"L", L, {}}, {u"U", U, {}}}, u"LU de A"}
//
// The values are those of the computation, at its full precision. What C
// keeps as its numbers (TMatricialForm::Resultado) is, as always, the value
// of each text C shows: a change of decimals or of the fraction view writes
// C again from those, never from the full-precision values.

#include <cstdint>
#include <optional>
#include <vector>

#include "controls/TablaCeldas.h"
#include "controls/ValorCelda.h"
#include "exact/Escalar.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru {

// One value of an exact result: a rational, a surd or an isolated root, or
// the imaginary part of one (the "Imag" column of eigenvalues and roots).
struct CeldaDeResultado {
  Escalar valor;
  bool imaginaria = false;
  // Under the display rule of exact values (exact/Decimal.h).
  Texto TextoEnForma(const FormaNumero& forma) const;
  // The full fraction or surd, of any length, for a tooltip.
  Texto TextoCompleto() const;
  // The nearest 80-bit value.
  Extended Aproximado() const;
  // The part shown, when it is rational (the imaginary part of a rational is 0).
  std::optional<Racional> ComoRacional() const;
  bool operator==(const CeldaDeResultado&) const = default;
};
using MatrizDeResultado = std::vector<std::vector<CeldaDeResultado>>;

struct MatrizNombrada {
  Texto nombre;                 // "C" for a plain result; "P", "L", "U" for a decomposition
  TMatrices valores;            // rows of equal length
  std::vector<Texto> columnas;  // column headers; empty: the table's own (" C1", " C2", ...)
  // The exact values, same shape as valores, when the result was computed
  // exactly; empty otherwise.
  MatrizDeResultado exactos;
  bool operator==(const MatrizNombrada& otra) const;
};

// How the values were computed.
enum class ModoDeCalculo : uint8_t {
  Extendido,  // 80-bit arithmetic, with the evaluator's rules where cells combine
  Exacto,     // exact rational arithmetic (surds and isolated roots for irrational roots)
};

struct ResultadoOrden {
  std::vector<MatrizNombrada> matrices;  // at least one; C shows the first
  Texto rotulo;                          // the words under C
  ModoDeCalculo modo = ModoDeCalculo::Extendido;
  // Whether C keeps these values at their full precision as its numbers
  // (Resultado), so that more decimals show more of them; otherwise C keeps
  // the value of each text it shows. The properties and the characteristic
  // polynomial keep theirs whole.
  bool precisionCompleta = false;
  bool operator==(const ResultadoOrden& otro) const;
};

// A command's outcome.
struct Calculado {
  std::optional<ResultadoOrden> resultado;
  // Without a result: the box to show, and whether it is an overflow (C is
  // then left blank before the box, as every overflow leaves it).
  Texto fallo;
  bool desborda = false;
  // A threshold of the 80-bit road refused (a pivot read as 0, an iteration
  // that did not converge): the exact road may still have the answer, and C
  // is left as it was for it.
  bool rechazo = false;

  static Calculado Desbordamiento();
  static Calculado Fallo(Texto mensaje);
  static Calculado Rechazo(Texto mensaje);
  static Calculado De(TMatrices valores, Texto rotulo);
};

// What a command's function reads: the values of its tables (x, and y for
// commands of two tables; validated), the number t as the value of the text
// it enters with, the exponent k, and the window's number form for the rules
// that look at a value as C would show it.
struct Entradas {
  TMatrices x;
  TMatrices y;
  ValorCelda t;
  int32_t k = 0;
  FormaNumero forma{};
  // The table x was read from, for a function that reads its texts too (the
  // polynomial fit raises each x's text as a whole).
  const TablaCeldas* tablaX = nullptr;
};

using Calculadora = Calculado (*)(const Entradas&);

}  // namespace tessaru
