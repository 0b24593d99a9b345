#pragma once
// A cell table (controls/TablaCeldas.h) on screen: a QTableView over a
// QAbstractTableModel that reads the texts straight from the control. Row 0
// and column 0 of the control are drawn as the view's fixed header row and
// column (with the control's name in the corner); data cell (c, r) is the
// view's index (r - 1, c - 1).
//
// Every event the control reports is raised from the widget: a cell about to
// become current, an in-place edit at every keystroke, a key pressed, a
// click, a double click, and the focus coming and leaving (through the
// window's Foco). Ctrl+C copies the selected cells as tab-separated text,
// with an HTML table beside it for word processors (CopiarComo gives LaTeX
// and Markdown too);
// Ctrl+V pastes tab- or ";"-separated text from the current cell, each cell
// as an in-place edit, also while a cell's in-place editor has the focus
// (a single value is pasted into that editor as text).
//
// Each column is as wide as its widest text (header included, 48 pixels at
// least, or the table's own column width), measured again whenever a text
// changes; a column the user widened by hand keeps at least that width. A
// cell shows its whole text in a tooltip, and a number too long for its
// column loses digits from the middle of its mantissa, never its "*10^(n)".

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <map>

#include "controls/Historial.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"

namespace tessaru {

class PlataformaQt;

// The text as it fits `ancho` pixels in the font of `medidas`: whole when it
// fits; otherwise a number's "*10^(n)" is kept and its mantissa loses
// characters from its middle (an ellipsis stands for them), and any other
// text is elided in its middle.
QString TextoQueCabe(const QFontMetrics& medidas, const QString& texto, int ancho);

class ModeloTabla : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeloTabla(TablaCeldas& tabla, Plataforma& plataforma, QObject* parent);
  ~ModeloTabla() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Forwards to the control as the user's in-place edit; the control's
  // notification emits dataChanged.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  TablaCeldas& Tabla() const { return tabla_; }
  // The tooltip of cell (c, r) when it is not the cell's own text (the full
  // fraction of an exact result); empty: the text.
  std::function<Texto(int32_t c, int32_t r)> TextoCompleto;
  // Whether cell (c, r) is drawn marked (a wrong cell of an answer).
  std::function<bool(int32_t c, int32_t r)> Marcada;

 signals:
  void CeldaActualCambiada();
  void TamanoCambiado();
  void EsquinaCambiada();

 private:
  void AlCambiar(const Cambio& cambio);
  void AjustarTamano();

  TablaCeldas& tabla_;
  Plataforma& plataforma_;
  int handle_ = 0;
  int filas_ = 0;  // the extent the view was last told of
  int columnas_ = 0;
};

class VistaTabla : public QTableView {
  Q_OBJECT
 public:
  VistaTabla(Ventana& ventana, PlataformaQt& plataforma, TablaCeldas& tabla,
             QWidget* parent = nullptr);

  TablaCeldas& Tabla() const { return tabla_; }
  ModeloTabla* Modelo() const { return modelo_; }

  // The selected cells (or the current one) on the clipboard: as
  // tab-separated text with an HTML table beside it, or as the source of a
  // LaTeX matrix or a Markdown table (controls/Formatos.h), which take the
  // whole table when no more than one cell is selected.
  enum class Copia { Plano, Latex, Markdown };
  void Copiar() { CopiarComo(Copia::Plano); }
  void CopiarComo(Copia forma);
  // The last data column before the table's bar (a system's last
  // variable), asked at each copy; 0 or unset: no bar.
  void SetBarra(std::function<int32_t()> barra) { barra_ = std::move(barra); }
  // Pastes the clipboard from the current cell; with a history, the whole
  // paste is one step, "pegar 2x3 en B" (`destino` names the table).
  void Pegar();
  void SetHistorial(HistorialBase* historial, Texto destino) {
    historial_ = historial;
    destino_ = std::move(destino);
  }
  // A window that pastes a range itself (growing the table, one step of its
  // history) takes every paste of a range into this table.
  void SetPegador(std::function<void(const Texto&)> pegador) { pegador_ = std::move(pegador); }
  // The move of Tab, Shift+Tab, Enter or Shift+Enter from the in-place
  // editor (TablaCeldas::UsuarioAvanza).
  void Avanzar(int32_t dc, int32_t dr);

  // Called by the cell editor: a key typed while editing in place.
  bool TeclaDelEditor(QKeyEvent* evento);
  // Called by the cell editor when it takes the focus.
  void EditorEnfocado();

 protected:
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MostrarCeldaActual();
  void AplicarMedidas();
  void AjustarCabeceraDeFilas();
  // Columns first..last (view sections) as wide as their texts.
  void AjustarColumnas(int primera, int ultima);
  void AjustarTodasLasColumnas();
  // The key goes to the control's OnKeyPress; true when the handler
  // swallowed it.
  bool TeclaAlModelo(QKeyEvent* evento);

  Ventana& ventana_;
  PlataformaQt& plataforma_;
  TablaCeldas& tabla_;
  ModeloTabla* modelo_;
  bool sincronizando_ = false;
  const QKeyEvent* teclaEnCurso_ = nullptr;
  std::pair<int32_t, int32_t> actualAlPulsar_{-1, -1};
  QWidget* esquina_ = nullptr;
  HistorialBase* historial_ = nullptr;
  Texto destino_;
  std::function<void(const Texto&)> pegador_;
  std::function<int32_t()> barra_;
  bool ajustando_ = false;
  // The widths the user gave columns by hand, by view section.
  std::map<int, int> anchosManuales_;
};

// The in-place editor: a line edit whose every change is the user's edit of
// the cell.
class DelegadoCeldas : public QStyledItemDelegate {
  Q_OBJECT
 public:
  DelegadoCeldas(VistaTabla& vista, Plataforma& plataforma);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // The cell already holds every keystroke; nothing is left to commit.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  // A number too long for its cell keeps its "*10^(n)" and loses digits
  // from the middle of its mantissa.
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& index) const override;
  // Keys typed and the focus taken by the in-place editor.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  VistaTabla& vista_;
  Plataforma& plataforma_;
};

}  // namespace tessaru
