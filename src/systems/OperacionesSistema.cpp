// The buttons of the systems window: both reductions, the determinant, the
// identity block, and the re-rendering when the decimals change.

#include <algorithm>
#include <cmath>

#include "controls/Entero.h"
#include "eval/Evaluador.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "systems/TDeterminanteForm.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

namespace {

// Determinants this small are rounding residue of an exact zero.
constexpr Extended kCeroDeterminante = 1e-17L;

}  // namespace

void TSistemaForm::ValidarSistema(TablaCeldas& T) {
  ErrorD = false;
  for (int32_t r = 1; r < T.RowCount(); ++r) {
    for (int32_t c = 1; c < T.ColCount(); ++c) {
      bool error = false;
      uint8_t codigo = 0;
      EvaluarExpresion(T.Cells(c, r), error, codigo);
      if (!error) continue;
      Plat().MostrarError(u"Error en dato [" + EnteroATexto(r) + u"," + EnteroATexto(c) + u"]");
      T.SetCol(c);
      T.SetRow(r);
      ErrorD = true;
      return;
    }
  }
}

void TSistemaForm::CopiarSistemaAMatriz() {
  Redimensionar(A, NEcuaciones, NColumnas);
  for (int32_t r = 1; r <= NEcuaciones; ++r) {
    for (int32_t c = 1; c <= NColumnas; ++c) {
      bool error = false;
      uint8_t codigo = 0;
      A[r - 1][c - 1] = EvaluarExpresion(StringGrid1.Cells(c, r), error, codigo);
    }
  }
}

void TSistemaForm::MostrarSistema() {
  StringGrid1.SetRowCount(NEcuaciones + 1);
  StringGrid1.SetColCount(NColumnas + 1);
  // A refused size update may have changed the counts since A was reduced;
  // only the cells that A covers are written, the others keep their texts.
  const auto filas = std::min<size_t>(static_cast<size_t>(NEcuaciones), A.size());
  for (size_t r = 0; r < filas; ++r) {
    const auto columnas = std::min<size_t>(static_cast<size_t>(NColumnas), A[r].size());
    for (size_t c = 0; c < columnas; ++c) {
      const Extended x = A[r][c];
      // A value that overflowed in the reduction has no text; the cells
      // written so far keep their new texts, the others their old ones.
      if (!std::isfinite(x)) {
        Plat().MostrarError(u"Error desconocido");
        return;
      }
      StringGrid1.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1),
                           TextoNumero(x));
    }
  }
}

bool TSistemaForm::PrepararMatriz() {
  ValidarSistema(StringGrid1);
  if (ErrorD) return false;
  AjustarSistema();
  ErrorD = false;
  CopiarSistemaAMatriz();
  return true;
}

void TSistemaForm::Reducir(bool reducida) {
  if (!PrepararMatriz()) return;
  if (reducida) {
    EscalonarReducida(A, NEcuaciones, NColumnas, NVariables);
  } else {
    Escalonar(A, NEcuaciones, NColumnas, NVariables);
  }
  MostrarSistema();
  AjusteDecimal = true;
}

void TSistemaForm::MatrizEscalonadaClick() {
  const auto paso = Paso(u"Escalonada");
  Reducir(false);
}

void TSistemaForm::EscalonReducidaClick() {
  const auto paso = Paso(u"Escalonada Reducida");
  Reducir(true);
}

void TSistemaForm::DeterClick() {
  const auto paso = Paso(u"Determinante");
  if (!PrepararMatriz()) return;
  if (NEcuaciones != NVariables) {
    Plat().MostrarInformacion(u"Determinante no definido");
    return;
  }
  Det = CalcularDeterminante(A, NEcuaciones);
  if (std::fabs(Det) <= kCeroDeterminante) Det = 0.0L;
  if (!std::isfinite(Det)) {
    Plat().MostrarError(u"El resultado excede el rango numérico");
    return;
  }
  determinante_.Determinante.SetText(TextoNumero(Det));
  determinante_.MostrarModal();
}

void TSistemaForm::btnAgregaInClick() {
  const auto paso = Paso(u"Agrega Identidad");
  const int32_t k = StringGrid1.ColCount() - 1;
  const int32_t n = StringGrid1.RowCount() - 1;
  MColumnas.SetText(EnteroATexto(static_cast<int64_t>(n) + k));
  // A refused equation count still leaves the block in the cells beyond the
  // table's extent, where a later size update shows it; a refused column
  // count leaves everything as it was.
  if (ActualizarTamano() == Tamano::DemasiadasColumnas) return;
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t i = 1; i <= n; ++i) StringGrid1.SetCells(k + i, r, i == r ? u"1" : u"0");
  }
}

// Not a step: the table shows the same numbers, and nothing is lost.
void TSistemaForm::DecimalChange() {
  const HistorialBase::Evento evento(historial_, HistorialBase::Tipo::SinPaso, Texto());
  if (AjusteDecimal) MostrarSistema();
}

}  // namespace tessaru
