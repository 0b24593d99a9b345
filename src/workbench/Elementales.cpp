// Sum, difference, multiple by t, transpose, assignment, zeros, blanks and
// the identity pattern.
//
// The arithmetic works on the values the cells hold, with the evaluator's
// rules for a sum and a product (workbench/Elementales.h), so a cell may hold
// any expression the evaluator accepts and the result is what the evaluator
// gives for the two cells' texts combined. The operands were validated
// first; an element can still overflow, and then C is left blank with a box
// instead of showing a value that has no text.

#include "workbench/Elementales.h"

#include <optional>

#include "controls/LecturaTabla.h"
#include "eval/Evaluador.h"
#include "eval/Reglas.h"
#include "numeric/NumeroTexto.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

// --- On values ---

namespace {

// Each element of X combined with its partner by `operar`.
template <typename Operar>
std::optional<TMatrices> ElementoAElemento(const TMatrices& X, Operar operar) {
  TMatrices R = X;
  for (size_t i = 0; i < R.size(); ++i) {
    for (size_t j = 0; j < R[i].size(); ++j) {
      if (!operar(R[i][j], i, j)) return std::nullopt;
    }
  }
  return R;
}

}  // namespace

std::optional<TMatrices> SumaDeValores(const TMatrices& X, const TMatrices& Y) {
  return ElementoAElemento(
      X, [&](Extended& v, size_t i, size_t j) { return SumarSegunEvaluador(v, Y[i][j]); });
}

std::optional<TMatrices> RestaDeValores(const TMatrices& X, const TMatrices& Y) {
  return ElementoAElemento(
      X, [&](Extended& v, size_t i, size_t j) { return RestarSegunEvaluador(v, Y[i][j]); });
}

std::optional<TMatrices> MultiploDeValores(const TMatrices& X, const ValorCelda& t) {
  return ElementoAElemento(X, [&](Extended& v, size_t, size_t) {
    return t.Valido() && MultiplicarSegunEvaluador(v, t.valor);
  });
}

namespace {

Calculado DeOpcional(std::optional<TMatrices> valores) {
  return valores ? Calculado::De(std::move(*valores), Texto()) : Calculado::Desbordamiento();
}

}  // namespace

Calculado CalcularSuma(const Entradas& e) { return DeOpcional(SumaDeValores(e.x, e.y)); }
Calculado CalcularResta(const Entradas& e) { return DeOpcional(RestaDeValores(e.x, e.y)); }
Calculado CalcularMultiplo(const Entradas& e) { return DeOpcional(MultiploDeValores(e.x, e.t)); }

// --- Sum and difference ---

// "Suma(A+B)": C = A + B, cell by cell; A and B of one order.
void TMatricialForm::bSumar(const Operandos& o) {
  if (!MismoOrden(o.x.T, o.y.T)) {
    Plat().MostrarError(kMismoOrden);
    return;
  }
  if (!PrepararAmbos(o)) return;
  Presentar(CalcularCon(o));
}

// "Resta(B-A)": C = B - A, cell by cell; the operands are validated A first.
void TMatricialForm::bResta(const Operandos& o) {
  if (!MismoOrden(o.x.T, o.y.T)) {
    Plat().MostrarError(kMismoOrden);
    return;
  }
  if (!PrepararAmbos(o)) return;
  Presentar(CalcularCon(o));
}

// --- Multiple by t ---

namespace {

// The number t, or nothing after the box that asks to revise it.
std::optional<Extended> ValorDeT(const Edicion& btnNumt, Plataforma& plataforma) {
  bool error = false;
  uint8_t codigo = 0;
  const Extended t = EvaluarExpresion(btnNumt.Text(), error, codigo);
  if (!error) return t;
  plataforma.MostrarError(u"Revise el valor asignado al n\u00FAmero t");
  return std::nullopt;
}

}  // namespace

// "MultiploEscalar(tA)": C = t A. The t edit is checked before the table.
void TMatricialForm::bMultiploEscalar(const Operandos& o) {
  const auto t = ValorDeT(btnNumt, Plat());
  if (!t) return;
  if (!PrepararOperandos({&o.x.T})) return;
  // t enters as the value of its 16-decimal text, as it always entered the
  // cells' expressions.
  Presentar(CalcularCon(o, EvaluarCelda(ExponenteATexto(RealATexto(*t, 16)))));
}

// A multiple of no known table still checks t, then shows the blank C.
void TMatricialForm::MultiploSinVariante() {
  if (ValorDeT(btnNumt, Plat())) EpilogoResultado();
}

// --- Transpose ---

// "Traspuesta(A)": C = A transposed, texts unchanged.
void TMatricialForm::bTraspuesta(const Operandos& o) {
  LimpiarTabla(C);
  TrasponerTabla(o.x.T);
  EpilogoResultado();
}

// Texts move unchanged, expressions included.
void TMatricialForm::TrasponerTabla(const TablaCeldas& X) {
  C.SetRowCount(X.ColCount());
  C.SetColCount(X.RowCount());
  for (int32_t r = 1; r < X.RowCount(); ++r) {
    for (int32_t c = 1; c < X.ColCount(); ++c) C.SetCells(r, c, X.Cells(c, r));
  }
}

// --- Assignment ---

// "Asignar(A=C)": A takes C's size and texts; nothing is evaluated.
void TMatricialForm::bAsignar(const Operandos& o) {
  LimpiarTabla(o.x.T);
  o.x.filas.SetText(o.y.filas.Text());
  o.x.columnas.SetText(o.y.columnas.Text());
  CopiarTabla(o.x.T, o.y.T);
  RotularTabla(o.x.T);
}

void TMatricialForm::CopiarTabla(TablaCeldas& Dest, const TablaCeldas& Src) {
  Dest.SetRowCount(Src.RowCount());
  Dest.SetColCount(Src.ColCount());
  for (int32_t r = 1; r < Src.RowCount(); ++r) {
    for (int32_t c = 1; c < Src.ColCount(); ++c) Dest.SetCells(c, r, Src.Cells(c, r));
  }
}

// --- Zeros, blanks, identity ---

// "Cero(A)": every data cell of A becomes 0; for C, Resultado follows.
void TMatricialForm::bCero(const Operandos& o) {
  CerosTabla(o.x.T);
  if (o.x.nombre == u'C') {
    CopiarAMatriz(C, Resultado);
    GraficaForm.Vaciar();
  }
}

// "Borra(A)": every data cell of A is blanked; a blank C reads as 0.
void TMatricialForm::bBorra(const Operandos& o) {
  LimpiarTabla(o.x.T);
  if (o.x.nombre == u'C') CopiarAMatriz(C, Resultado);
}

// "Identidad(A)": 1 on the diagonal, 0 elsewhere, of a square table.
void TMatricialForm::bIdentidad(const Operandos& o) {
  if (o.x.T.ColCount() != o.x.T.RowCount()) {
    Plat().MostrarError(u"La matriz debe ser cuadrada");
    return;
  }
  IdentidadTabla(o.x.T);
}

void TMatricialForm::CerosTabla(TablaCeldas& T) {
  if (&T == &C) RotuloC.SetText(u"");
  for (int32_t r = 1; r < T.RowCount(); ++r) {
    for (int32_t c = 1; c < T.ColCount(); ++c) T.SetCells(c, r, u"0");
  }
}

void TMatricialForm::IdentidadTabla(TablaCeldas& T) {
  for (int32_t r = 1; r < T.RowCount(); ++r) {
    for (int32_t c = 1; c < T.ColCount(); ++c) T.SetCells(c, r, c == r ? u"1" : u"0");
  }
}

}  // namespace tessaru
