// Sum, difference, multiple by t, transpose, assignment, zeros, blanks and
// the identity pattern.
//
// The arithmetic does not add numbers read out of the cells: for every
// result cell it evaluates an expression built from the operands' texts,
// each in parentheses, so a cell may hold any expression the evaluator
// accepts. The operands were validated first; a combined expression can
// still fail (an overflow), and then C is left blank with a box instead of
// showing the evaluator's stand-in value. A cell that reads alone but not
// in parentheses ("a=5") gets the box of a bad cell.

#include "eval/Evaluador.h"
#include "numeric/NumeroTexto.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

// --- Sum and difference ---

void TMatricialForm::bSumar() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Suma(A+B)") {
    if (!MismoOrden(A, B)) {
      Plat().MostrarError(kMismoOrden);
      return;
    }
    if (!PrepararOperandos({&A, &B})) return;
    if (!SumaTablas(A, B)) return;
  }
  for (auto [variante, T] : {std::pair{u"Suma(A+A)", &A}, std::pair{u"Suma(B+B)", &B}}) {
    if (texto != variante) continue;
    if (!PrepararOperandos({T})) return;
    if (!SumaTablas(*T, *T)) return;
  }
  EpilogoResultado();
}

void TMatricialForm::bResta() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Resta(A-B)" || texto == u"Resta(B-A)") {
    if (!MismoOrden(A, B)) {
      Plat().MostrarError(kMismoOrden);
      return;
    }
    if (!PrepararOperandos({&A, &B})) return;
    const bool hecho = texto == u"Resta(A-B)" ? RestaTablas(A, B) : RestaTablas(B, A);
    if (!hecho) return;
  }
  EpilogoResultado();
}

bool TMatricialForm::SumaTablas(TablaCeldas& X, TablaCeldas& Y) {
  return ComponerTabla(X, {&X, &Y}, [&](int32_t c, int32_t r) {
    return u"(" + X.Cells(c, r) + u")+(" + Y.Cells(c, r) + u")";
  });
}

bool TMatricialForm::RestaTablas(TablaCeldas& X, TablaCeldas& Y) {
  return ComponerTabla(X, {&X, &Y}, [&](int32_t c, int32_t r) {
    return u"(" + X.Cells(c, r) + u")-(" + Y.Cells(c, r) + u")";
  });
}

// Every value is computed before C changes, so a failure leaves C as it was
// (blank) and its size untouched.
bool TMatricialForm::ComponerTabla(const TablaCeldas& X,
                                   std::initializer_list<TablaCeldas*> operandos,
                                   const std::function<Texto(int32_t, int32_t)>& expresion) {
  const int32_t filas = X.RowCount() - 1;
  const int32_t columnas = X.ColCount() - 1;
  TMatrices valores;
  Redimensionar(valores, filas, columnas);
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) {
      uint8_t codigo = 0;
      if (EvaluarCompuesta(expresion(c, r), Elemento(valores, r, c), codigo)) continue;
      if (codigo != kCodigoVariableE && codigo != kCodigoMalFormado) {
        ExcedeRango();
        return false;
      }
      // The operands were valid alone; the one that does not combine is
      // the bad cell.
      TablaCeldas* malo = *operandos.begin();
      for (TablaCeldas* T : operandos) {
        if (!SeCombina(T->Cells(c, r))) {
          malo = T;
          break;
        }
      }
      MarcarDatoErroneo(*malo, c, r, codigo);
      return false;
    }
  }
  C.SetRowCount(X.RowCount());
  C.SetColCount(X.ColCount());
  EscribirValores(C, valores, [this](Extended x) { return NumeroTexto(x); });
  return true;
}

// --- Multiple by t ---

void TMatricialForm::bMultiploEscalar() {
  bool error = false;
  uint8_t codigo = 0;
  const Extended t = EvaluarExpresion(btnNumt.Text(), error, codigo);
  if (error) {
    Plat().MostrarError(u"Revise el valor asignado al n\u00FAmero t");
    return;
  }
  const Texto& texto = ComboBox3.Text();
  for (auto [variante, T] :
       {std::pair{u"MultiploEscalar(tA)", &A}, std::pair{u"MultiploEscalar(tB)", &B}}) {
    if (texto != variante) continue;
    if (!PrepararOperandos({T})) return;
    if (!MultiploTabla(*T, t)) return;
  }
  EpilogoResultado();
}

// t enters every cell's expression as its 16-decimal text, built once.
bool TMatricialForm::MultiploTabla(TablaCeldas& X, Extended t) {
  const Texto textoT = ExponenteATexto(RealATexto(t, 16));
  return ComponerTabla(
      X, {&X}, [&](int32_t c, int32_t r) { return u"(" + X.Cells(c, r) + u")(" + textoT + u")"; });
}

// --- Transpose ---

void TMatricialForm::bTraspuesta() {
  LimpiarTabla(C);
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Traspuesta(A)") TrasponerTabla(A);
  if (texto == u"Traspuesta(B)") TrasponerTabla(B);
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

void TMatricialForm::bAsignar() {
  struct Variante {
    std::u16string_view texto;
    TablaCeldas* destino;
    Edicion* filasDestino;
    Edicion* columnasDestino;
    const TablaCeldas* origen;
    const Edicion* filasOrigen;
    const Edicion* columnasOrigen;
  };
  const Variante variantes[] = {
      {u"Asignar(A=C)", &A, &AFilas, &AColumnas, &C, &CFilas, &CColumnas},
      {u"Asignar(B=C)", &B, &BFilas, &BColumnas, &C, &CFilas, &CColumnas},
      {u"Asignar(A=B)", &A, &AFilas, &AColumnas, &B, &BFilas, &BColumnas},
      {u"Asignar(B=A)", &B, &BFilas, &BColumnas, &A, &AFilas, &AColumnas},
  };
  for (const Variante& v : variantes) {
    if (ComboBox3.Text() != v.texto) continue;
    LimpiarTabla(*v.destino);
    v.filasDestino->SetText(v.filasOrigen->Text());
    v.columnasDestino->SetText(v.columnasOrigen->Text());
    CopiarTabla(*v.destino, *v.origen);
    RotularTabla(*v.destino);
    return;
  }
}

void TMatricialForm::CopiarTabla(TablaCeldas& Dest, const TablaCeldas& Src) {
  Dest.SetRowCount(Src.RowCount());
  Dest.SetColCount(Src.ColCount());
  for (int32_t r = 1; r < Src.RowCount(); ++r) {
    for (int32_t c = 1; c < Src.ColCount(); ++c) Dest.SetCells(c, r, Src.Cells(c, r));
  }
}

// --- Zeros, blanks, identity ---

void TMatricialForm::bCero() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Cero(A)") CerosTabla(A);
  if (texto == u"Cero(B)") CerosTabla(B);
  if (texto == u"Cero(C)") {
    CerosTabla(C);
    CopiarAMatriz(C, Resultado);
  }
}

void TMatricialForm::bBorra() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Borra(A)") LimpiarTabla(A);
  if (texto == u"Borra(B)") LimpiarTabla(B);
  if (texto == u"Borra(C)") {
    LimpiarTabla(C);
    CopiarAMatriz(C, Resultado);  // a blank reads as 0
  }
}

void TMatricialForm::bIdentidad() {
  const Texto& texto = ComboBox3.Text();
  for (auto [variante, T] : {std::pair{u"Identidad(A)", &A}, std::pair{u"Identidad(B)", &B}}) {
    if (texto != variante) continue;
    if (T->ColCount() != T->RowCount()) {
      Plat().MostrarError(u"La matriz debe ser cuadrada");
      return;
    }
    IdentidadTabla(*T);
  }
}

void TMatricialForm::CerosTabla(TablaCeldas& T) {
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
