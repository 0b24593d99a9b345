/*
 * Stores the table sparsely, with one map for the texts written and a parallel one for the values
 * of its data cells. Each change of text brings texts, values and version up to date before
 * observers are notified, so what they read then is consistent. Selection from code and from the
 * user meets in MoverA, where a handler can refuse it, and edits by the user pass through
 * SetCells. Changing the extent leaves both maps alone and at most moves the current cell.
 */
#include "controls/TablaCeldas.h"

#include <algorithm>
#include <vector>

#include "controls/Entero.h"
#include "controls/Errores.h"

namespace tessaru {

namespace {
// Cells returns a reference, so an absent cell needs an empty text that outlives the call.
const Texto kVacio;
}  // namespace

TablaCeldas::TablaCeldas(Texto nombre, int32_t rowCount, int32_t colCount)
    : Control(std::move(nombre)),
      rowCount_(std::max(rowCount, 1)),
      colCount_(std::max(colCount, 1)) {}

void TablaCeldas::SetRowCount(int32_t n) {
  n = std::max(n, 1);
  if (n == rowCount_) return;
  rowCount_ = n;
  // Observers learn the new extent first, so the notice of a moved current cell that may follow
  // already fits the size they know.
  Notificar(Aspecto::Tamano);
  AjustarActual();
}

void TablaCeldas::SetColCount(int32_t n) {
  n = std::max(n, 1);
  if (n == colCount_) return;
  colCount_ = n;
  Notificar(Aspecto::Tamano);
  AjustarActual();
}

void TablaCeldas::AjustarActual() {
  // A table with no data row or column still keeps (1, 1) as its current
  // cell; it becomes visible again when the table grows.
  const int32_t c = std::clamp(col_, 1, std::max(colCount_ - 1, 1));
  // Shrinking from 5 rows to 3 takes row 4 to row 2. The inner max keeps the upper bound at 1 when
  // only the header is left, because std::clamp needs a lower bound no greater than the upper.
  const int32_t r = std::clamp(row_, 1, std::max(rowCount_ - 1, 1));
  if (c == col_ && r == row_) return;
  col_ = c;
  row_ = r;
  Notificar(Aspecto::CeldaActual);
}

// Only negative indices are refused; the extent is deliberately not consulted, as hidden cells can
// be read and written.
void TablaCeldas::ComprobarIndice(int32_t c, int32_t r) {
  if (c < 0 || r < 0) {
    throw ErrorIndice(u"Celda fuera de la tabla: [" + EnteroATexto(c) + u"," + EnteroATexto(r) +
                      u"]");
  }
}

const Texto& TablaCeldas::Cells(int32_t c, int32_t r) const {
  ComprobarIndice(c, r);
  const auto it = celdas_.find({c, r});
  return it == celdas_.end() ? kVacio : it->second;
}

const ValorCelda& TablaCeldas::Valor(int32_t c, int32_t r) const {
  ComprobarIndice(c, r);
  if (c == 0 || r == 0) {
    throw ErrorIndice(u"Una cabecera no tiene valor: [" + EnteroATexto(c) + u"," + EnteroATexto(r) +
                      u"]");
  }
  const auto it = valores_.find({c, r});
  return it == valores_.end() ? ValorDeCeldaVacia() : it->second;
}

// Reads the text back from celdas_, so it must run after the store has changed. A cell with no
// stored text loses its value too, which keeps the keys of both maps in step.
void TablaCeldas::Evaluar(std::pair<int32_t, int32_t> celda) {
  if (celda.first == 0 || celda.second == 0) return;
  const auto texto = celdas_.find(celda);
  if (texto == celdas_.end()) {
    valores_.erase(celda);
  } else {
    valores_.insert_or_assign(celda, EvaluarCelda(texto->second));
  }
}

void TablaCeldas::SetCells(int32_t c, int32_t r, Texto texto) {
  ComprobarIndice(c, r);
  const auto clave = std::make_pair(c, r);
  const auto it = celdas_.find(clave);
  if (it == celdas_.end()) {
    // Writing the empty text to an absent cell changes nothing, so neither the version nor the
    // observers hear of it.
    if (texto.empty()) return;
    celdas_.emplace(clave, std::move(texto));
  } else if (it->second == texto) {
    return;
  } else if (texto.empty()) {
    celdas_.erase(it);  // the store holds only texts that were written
  } else {
    it->second = std::move(texto);
  }
  Evaluar(clave);
  ++version_;
  Notificar(Cambio{Aspecto::Celda, c, r});
}

// Each cell whose text changes is reported on its own, as SetCells reports
// it, so that a view redraws (and an open in-place editor re-reads) just it.
void TablaCeldas::PonerTextos(Textos textos) {
  std::vector<std::pair<int32_t, int32_t>> cambiadas;
  auto antes = celdas_.cbegin();
  auto ahora = textos.cbegin();
  // Walks both sorted maps in parallel. A key only in the old map was removed, one only in the new
  // map was added, and one in both counts if its text differs. From {(1,1) "a", (1,2) "b"} to
  // {(1,2) "c", (2,1) "d"} all three cells are listed. This has to finish before the old texts are
  // replaced.
  while (antes != celdas_.cend() || ahora != textos.cend()) {
    if (ahora == textos.cend() || (antes != celdas_.cend() && antes->first < ahora->first)) {
      cambiadas.push_back((antes++)->first);
    } else if (antes == celdas_.cend() || ahora->first < antes->first) {
      cambiadas.push_back((ahora++)->first);
    } else {
      if (antes->second != ahora->second) cambiadas.push_back(antes->first);
      ++antes;
      ++ahora;
    }
  }
  celdas_ = std::move(textos);
  // The whole batch counts as one version step, and none when the texts are equal.
  if (!cambiadas.empty()) ++version_;
  // Every value is renewed before the first notice, since an observer told of one cell may read
  // others.
  for (const auto& celda : cambiadas) Evaluar(celda);
  for (const auto& [c, r] : cambiadas) Notificar(Cambio{Aspecto::Celda, c, r});
}

void TablaCeldas::BorrarTodo() {
  if (celdas_.empty()) return;
  celdas_.clear();
  valores_.clear();
  ++version_;
  // One notice without a cell position stands for the whole table.
  Notificar(Cambio{Aspecto::Celda});
}

bool TablaCeldas::EsCeldaDeDatos(int32_t c, int32_t r) const {
  return c >= 1 && c < colCount_ && r >= 1 && r < rowCount_;
}

// Callers check the range first. permitir starts as true, so a handler that leaves it alone
// accepts the move; a refusal returns before anything changes. Observers are notified before
// OnClick runs.
bool TablaCeldas::MoverA(int32_t c, int32_t r) {
  bool permitir = true;
  if (OnSelectCell) OnSelectCell(c, r, permitir);
  if (!permitir) return false;
  col_ = c;
  row_ = r;
  Notificar(Aspecto::CeldaActual);
  if (OnClick) OnClick();
  return true;
}

void TablaCeldas::SetCol(int32_t c) {
  if (c < 1 || c >= colCount_) {
    throw ErrorIndice(u"La tabla " + Name() + u" no tiene la columna " + EnteroATexto(c));
  }
  if (c != col_) MoverA(c, row_);
}

void TablaCeldas::SetRow(int32_t r) {
  if (r < 1 || r >= rowCount_) {
    throw ErrorIndice(u"La tabla " + Name() + u" no tiene la fila " + EnteroATexto(r));
  }
  if (r != row_) MoverA(col_, r);
}

void TablaCeldas::SetEdicionEnSitio(bool permitida) {
  if (permitida == edicionEnSitio_) return;
  edicionEnSitio_ = permitida;
  Notificar(Aspecto::EdicionEnSitio);
}

bool TablaCeldas::UsuarioSelecciona(int32_t c, int32_t r) {
  if (!EsCeldaDeDatos(c, r)) return false;
  if (c == col_ && r == row_) {
    UsuarioClick();
    return true;
  }
  return MoverA(c, r);
}

// Only the sign of the step counts, and dc wins when both are given.
bool TablaCeldas::UsuarioAvanza(int32_t dc, int32_t dr) {
  const int32_t columnas = colCount_ - 1;
  const int32_t filas = rowCount_ - 1;
  if (columnas < 1 || filas < 1) return false;
  // The cells numbered in the order of the move: along the rows for Tab,
  // down the columns for Enter.
  const bool porFilas = dc != 0;
  const int32_t paso = porFilas ? dc : dr;
  if (paso == 0) return false;
  const int64_t total = int64_t{columnas} * filas;
  const int64_t actual =
      porFilas ? int64_t{row_ - 1} * columnas + (col_ - 1) : int64_t{col_ - 1} * filas + (row_ - 1);
  // With 4 x 4 data cells, Tab from (4, 2) goes from number 7 to 8, which is (1, 3). Shift+Tab
  // from (1, 1) gives -1, whose remainder is negative in C++; adding total turns it into 15, the
  // last cell (4, 4).
  const int64_t siguiente = ((actual + (paso > 0 ? 1 : -1)) % total + total) % total;
  const auto c = static_cast<int32_t>(porFilas ? siguiente % columnas + 1 : siguiente / filas + 1);
  const auto r = static_cast<int32_t>(porFilas ? siguiente / columnas + 1 : siguiente % filas + 1);
  // The position is compared again because an OnClick handler may have moved the current cell
  // elsewhere.
  return UsuarioSelecciona(c, r) && c == col_ && r == row_;
}

void TablaCeldas::UsuarioClick() {
  if (OnClick) OnClick();
}

void TablaCeldas::UsuarioDobleClick() {
  if (OnDblClick) OnDblClick();
}

// The text is taken by value: a view may pass the cell's own text, which SetCells replaces
// before the handler reads it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool TablaCeldas::UsuarioEdita(int32_t c, int32_t r, Texto texto) {
  if (!edicionEnSitio_ || !EsCeldaDeDatos(c, r)) {
    Notificar(Cambio{Aspecto::Celda, c, r});  // the view shows the model's text again
    return false;
  }
  SetCells(c, r, texto);
  // Runs even when SetCells found the text unchanged.
  if (OnSetEditText) OnSetEditText(c, r, texto);
  return true;
}

// The handler receives the local copy by reference, so what it assigns is what the caller gets
// back.
char16_t TablaCeldas::UsuarioTecla(char16_t tecla) {
  if (OnKeyPress) OnKeyPress(tecla);
  return tecla;
}

}  // namespace tessaru
