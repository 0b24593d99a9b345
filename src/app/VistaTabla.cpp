/*
 * Shows a TablaCeldas as a Qt table and passes what the user does back to it. Row 0 and column 0
 * of the control become the headers, so the Qt cell at row i, column j is the control's cell (j +
 * 1, i + 1), column first. Changes in the control reach ModeloTabla::AlCambiar, which turns them
 * into Qt signals that redraw, refit the columns and move the current cell. Keys, clicks, edits
 * and pastes travel the other way, wrapped in Proteger. The control has the last word on the
 * current cell, and the flags sincronizando_, ajustando_ and teclaEnCurso_ stop one direction from
 * echoing into the other.
 */
#include "app/VistaTabla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <cstdint>

#include "app/Conversion.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/Teclas.h"
#include "controls/CopiarPegar.h"
#include "controls/Formatos.h"

namespace tessaru {

namespace {
// Room left and right of a cell's text, and the narrowest column.
constexpr int kMargenTexto = 12;
constexpr int kAnchoMinimo = 48;
// Where the power of a number written with an exponent begins; TextoQueCabe cuts the text in two
// here.
const QString kExponente = QStringLiteral("*10^(");
}  // namespace

// Shortens a text to a width in pixels without hiding its power of ten, since a number that lost
// its exponent would read as another value. With 100 pixels and a power 60 wide, the digits before
// it are elided in the middle to fit the other 40.
QString TextoQueCabe(const QFontMetrics& medidas, const QString& texto, int ancho) {
  if (medidas.horizontalAdvance(texto) <= ancho) return texto;
  const qsizetype exponente = texto.indexOf(kExponente);
  // Covers both a text with no power (-1) and one that starts with it (0), where no digits stand
  // before it to shorten.
  if (exponente <= 0) return medidas.elidedText(texto, Qt::ElideMiddle, ancho);
  const QString potencia = texto.mid(exponente);
  // When the power alone is wider than the cell the digits get no room, and the power is still
  // returned whole.
  const int resto = std::max(ancho - medidas.horizontalAdvance(potencia), 0);
  return medidas.elidedText(texto.left(exponente), Qt::ElideMiddle, resto) + potencia;
}

// --- ModeloTabla ---

ModeloTabla::ModeloTabla(TablaCeldas& tabla, Plataforma& plataforma, QObject* parent)
    : QAbstractTableModel(parent),
      tabla_(tabla),
      plataforma_(plataforma),
      filas_(std::max(tabla.RowCount() - 1, 0)),
      columnas_(std::max(tabla.ColCount() - 1, 0)) {
  handle_ = tabla_.Observar([this](const Cambio& cambio) { AlCambiar(cambio); });
}

// The control is not owned by the model and may live on, so it must not keep a callback into a
// destroyed object.
ModeloTabla::~ModeloTabla() { tabla_.DejarDeObservar(handle_); }

// Answers with the size Qt was last told about, not the control's present one: Qt needs the count
// to change between the begin and end calls of AjustarTamano. A valid parent gives 0 because the
// cells of a table have no children.
int ModeloTabla::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

int ModeloTabla::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columnas_;
}

// Gives the cell's text in full; shortening it to the column is left to the delegate, so editing
// starts from the whole value.
QVariant ModeloTabla::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return AQString(tabla_.Cells(index.column() + 1, index.row() + 1));
  }
  if (role == Qt::ToolTipRole) {
    // The full text comes first if a source for it is set and it is not empty; otherwise the
    // cell's own text serves, and a blank cell gets no tooltip.
    if (TextoCompleto) {
      const Texto completo = TextoCompleto(index.column() + 1, index.row() + 1);
      // A long fraction in lines of 64 characters.
      constexpr int kAncho = 64;
      QString lineas = AQString(completo);
      // The step is one more than the line because the inserted break counts as a character. A
      // text of 200 gets breaks at 64, 129 and 194, which makes three lines of 64 and one of 8; a
      // text of exactly 64 gets none.
      for (int i = kAncho; i < lineas.size(); i += kAncho + 1) lineas.insert(i, u'\n');
      if (!completo.empty()) return lineas;
    }
    const QString texto = AQString(tabla_.Cells(index.column() + 1, index.row() + 1));
    if (!texto.trimmed().isEmpty()) return texto;
  }
  if (role == Qt::BackgroundRole && Marcada && Marcada(index.column() + 1, index.row() + 1)) {
    return QColor(255, 205, 205);
  }
  return {};
}

QVariant ModeloTabla::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0) return {};
  if (role == Qt::DisplayRole) {
    return orientation == Qt::Horizontal ? AQString(tabla_.Cells(section + 1, 0))
                                         : AQString(tabla_.Cells(0, section + 1));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

// Editing depends on the control's present setting, read at each call, so a change of it needs the
// view to ask again; AlCambiar sees to that.
Qt::ItemFlags ModeloTabla::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (tabla_.EdicionEnSitio()) f |= Qt::ItemIsEditable;
  return f;
}

bool ModeloTabla::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Stays false unless UsuarioEdita returns true, so Qt is not told of an edit the control did not
  // take.
  bool hecho = false;
  Proteger(plataforma_, [&] {
    hecho = tabla_.UsuarioEdita(index.column() + 1, index.row() + 1, ATexto(value.toString()));
  });
  return hecho;
}

// Brings the announced size up to the control's, rows first and then columns. Growing from 3 rows
// to 5 inserts 3 to 4, and shrinking from 5 to 3 removes 3 to 4, both counted from 0. The stored
// count has to change between begin and end, or Qt's views and selections lose track of the rows.
void ModeloTabla::AjustarTamano() {
  const int filas = std::max(tabla_.RowCount() - 1, 0);
  const int columnas = std::max(tabla_.ColCount() - 1, 0);
  if (filas > filas_) {
    beginInsertRows({}, filas_, filas - 1);
    filas_ = filas;
    endInsertRows();
  } else if (filas < filas_) {
    beginRemoveRows({}, filas, filas_ - 1);
    filas_ = filas;
    endRemoveRows();
  }
  if (columnas > columnas_) {
    beginInsertColumns({}, columnas_, columnas - 1);
    columnas_ = columnas;
    endInsertColumns();
  } else if (columnas < columnas_) {
    beginRemoveColumns({}, columnas, columnas_ - 1);
    columnas_ = columnas;
    endRemoveColumns();
  }
  // Sent even when the counts are unchanged, so that the view takes its measures again.
  emit TamanoCambiado();
}

// Translates a change of the control into Qt's terms, taking 1 off the column and row to skip the
// fixed ones. A cell beyond the announced size is dropped, because Qt knows no such index.
void ModeloTabla::AlCambiar(const Cambio& cambio) {
  switch (cambio.aspecto) {
    case Aspecto::Celda: {
      const int c = cambio.col;
      const int r = cambio.row;
      if (c < 0 || r < 0) {  // every text changed
        // An empty table has no last cell, and its corner indexes would be invalid.
        if (filas_ > 0 && columnas_ > 0) {
          emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
        }
        if (columnas_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
        if (filas_ > 0) emit headerDataChanged(Qt::Vertical, 0, filas_ - 1);
        emit EsquinaCambiada();
      } else if (c == 0 && r == 0) {
        emit EsquinaCambiada();
      } else if (r == 0) {
        if (c - 1 < columnas_) emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
      } else if (c == 0) {
        if (r - 1 < filas_) emit headerDataChanged(Qt::Vertical, r - 1, r - 1);
      } else if (r - 1 < filas_ && c - 1 < columnas_) {
        emit dataChanged(index(r - 1, c - 1), index(r - 1, c - 1));
      }
      break;
    }
    case Aspecto::Tamano:
      AjustarTamano();
      break;
    case Aspecto::CeldaActual:
      emit CeldaActualCambiada();
      break;
    case Aspecto::EdicionEnSitio:
      // No text changed, but flags() now answers differently. Qt has no signal for flags alone, so
      // the cells are reported as changed.
      if (filas_ > 0 && columnas_ > 0) {
        emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
      }
      break;
    default:
      break;
  }
}

// --- DelegadoCeldas ---

DelegadoCeldas::DelegadoCeldas(VistaTabla& vista, Plataforma& plataforma)
    : QStyledItemDelegate(&vista), vista_(vista), plataforma_(plataforma) {}

// The in-place editor writes through to the control at each keystroke instead of on closing. The
// cell's column and row are copied into the slot, so typing keeps going to the cell the editor was
// opened on.
QWidget* DelegadoCeldas::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setFont(vista_.font());
  const int32_t c = index.column() + 1;
  const int32_t r = index.row() + 1;
  TablaCeldas& tabla = vista_.Tabla();
  Plataforma& plataforma = plataforma_;
  // textEdited is emitted for the user's typing but not for setText, so filling the editor from
  // the cell does not come back as an edit.
  connect(editor, &QLineEdit::textEdited, editor, [&tabla, &plataforma, c, r](const QString& t) {
    Proteger(plataforma, [&] { tabla.UsuarioEdita(c, r, ATexto(t)); });
  });
  return editor;
}

void DelegadoCeldas::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* linea = qobject_cast<QLineEdit*>(editor);
  if (linea == nullptr) return;
  const QString texto = index.data(Qt::EditRole).toString();
  // Qt calls this again when the cell under an open editor is reported as changed, which typing
  // itself can cause. Setting an equal text would throw the cursor to the end in the middle of a
  // word.
  if (linea->text() != texto) linea->setText(texto);
}

// Empty because the control has had the text since the last keystroke; writing it again on closing
// would report the edit twice.
void DelegadoCeldas::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void DelegadoCeldas::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(opcion, index);
  if (opcion->rect.width() <= 0) return;  // measuring, not drawing
  // Half the margin is kept free: a cell 80 pixels wide leaves 74 for its text.
  const int ancho = opcion->rect.width() - kMargenTexto / 2;
  opcion->text = TextoQueCabe(QFontMetrics(opcion->font), opcion->text, ancho);
  // The text has been fitted already; a second elision by the style could cut off the power that
  // TextoQueCabe preserved.
  opcion->textElideMode = Qt::ElideNone;
}

// Qt installs the delegate as a filter on its editor, so keys pass here before the line edit sees
// them. Steps to another cell are tried first, then the paste of a range, then the control's own
// say on the character; returning true keeps the key from the line edit.
bool DelegadoCeldas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (const auto paso = PasoDeTecla(*tecla); paso && editor != nullptr) {
      // The cell holds the text already: the editor closes and the table
      // moves on, the data editor following.
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      vista_.Avanzar(paso->first, paso->second);
      return true;
    }
    // Clipboard text that EsRango does not take for a range is left to the line edit, which
    // inserts it at the cursor.
    if (tecla->matches(QKeySequence::Paste) && EsRango(ATexto(QApplication::clipboard()->text())) &&
        editor != nullptr) {
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      vista_.Pegar();
      return true;
    }
    if (vista_.TeclaDelEditor(tecla)) return true;
  } else if (evento->type() == QEvent::FocusIn) {
    vista_.EditorEnfocado();
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

// --- VistaTabla ---

VistaTabla::VistaTabla(Ventana& ventana, PlataformaQt& plataforma, TablaCeldas& tabla,
                       QWidget* parent)
    : QTableView(parent),
      ventana_(ventana),
      plataforma_(plataforma),
      tabla_(tabla),
      modelo_(new ModeloTabla(tabla, plataforma, this)) {
  setObjectName(AQString(tabla.Name()));
  // Fonts, colours and sizes go in before the model, so that the headers
  // measure their sections once, in the font they are shown in.
  const QFont negrita = FuenteNegrita();
  setFont(negrita);
  QPalette fijas = palette();
  fijas.setColor(QPalette::Button, QApplication::palette().color(QPalette::Midlight));
  fijas.setColor(QPalette::Window, QApplication::palette().color(QPalette::Midlight));
  for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
    cabecera->setFont(negrita);
    cabecera->setPalette(fijas);
    cabecera->setSectionsClickable(false);
    cabecera->setHighlightSections(false);
    cabecera->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(8);
  verticalHeader()->setMinimumSectionSize(8);
  AplicarMedidas();

  // The selection model exists from here on, so the current cell cannot be shown any earlier.
  setModel(modelo_);
  setItemDelegate(new DelegadoCeldas(*this, plataforma));
  // The user can select one rectangle at a time, which lets CopiarComo describe the selection by
  // its outer columns and rows.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);

  // QTableView offers no accessor for its corner button, so it is looked up among the direct
  // children. It may not be found, hence the null checks wherever it is used.
  esquina_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (esquina_ != nullptr) {
    esquina_->setPalette(fijas);
    esquina_->installEventFilter(this);
  }

  connect(modelo_, &ModeloTabla::CeldaActualCambiada, this, [this] { MostrarCeldaActual(); });
  // The order matters: the default sizes go in first, the fitted widths replace them, and the
  // scroll to the current cell then works on the final layout.
  connect(modelo_, &ModeloTabla::TamanoCambiado, this, [this] {
    AplicarMedidas();
    AjustarTodasLasColumnas();
    MostrarCeldaActual();
  });
  connect(modelo_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& desde, const QModelIndex& hasta) {
            AjustarColumnas(desde.column(), hasta.column());
          });
  connect(modelo_, &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation orientacion, int primera, int ultima) {
            if (orientacion == Qt::Horizontal) AjustarColumnas(primera, ultima);
            if (orientacion == Qt::Vertical) AjustarCabeceraDeFilas();
          });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int seccion, int, int ancho) {
            // Widths set by AjustarColumnas itself are not recorded; otherwise a column once
            // widened for a long value could not shrink again.
            if (!ajustando_) anchosManuales_[seccion] = ancho;
          });
  // The cells were filled before the connections above existed, so the first fitting is done
  // directly.
  AjustarTodasLasColumnas();
  connect(modelo_, &ModeloTabla::EsquinaCambiada, this, [this] {
    if (esquina_ != nullptr) esquina_->update();
  });
  MostrarCeldaActual();
}

void VistaTabla::AplicarMedidas() {
  const int ancho = tabla_.AnchoColumna();
  const int alto = tabla_.AltoFila();
  horizontalHeader()->setDefaultSectionSize(ancho);
  verticalHeader()->setDefaultSectionSize(alto);
  // The column captions are the control's row 0, so they get the height of any other row.
  horizontalHeader()->setFixedHeight(alto);
  AjustarCabeceraDeFilas();
}

void VistaTabla::AjustarCabeceraDeFilas() {
  // As wide as a column, or as its longest row header (" general", " a = -2").
  const QFontMetrics cabecera(verticalHeader()->font());
  int ancho = tabla_.AnchoColumna();
  for (int i = 0; i < modelo_->rowCount(); ++i) {
    const int texto = cabecera.horizontalAdvance(AQString(tabla_.Cells(0, i + 1)));
    // An empty header adds nothing, not even the margin. With columns of 64 and a longest header
    // of 70 pixels, the result is 82.
    if (texto > 0) ancho = std::max(ancho, texto + kMargenTexto);
  }
  if (verticalHeader()->width() != ancho) verticalHeader()->setFixedWidth(ancho);
}

void VistaTabla::AjustarTodasLasColumnas() { AjustarColumnas(0, modelo_->columnCount() - 1); }

// Fits the columns from primera to ultima to their longest text, caption included. All rows are
// measured again after a single change, so a column can also shrink when its longest value goes.
// If the widest text takes 90 pixels the column gets 102; a recorded width of 150 wins over that,
// while one of 80 does not, so text is not cut by an earlier drag.
void VistaTabla::AjustarColumnas(int primera, int ultima) {
  const QFontMetrics celdas(font());
  const QFontMetrics cabecera(horizontalHeader()->font());
  const int minimo = std::max(tabla_.AnchoColumna(), kAnchoMinimo);
  ajustando_ = true;
  // With no columns ultima is -1 and the loop does not run.
  for (int j = std::max(primera, 0); j <= ultima && j < modelo_->columnCount(); ++j) {
    int ancho = cabecera.horizontalAdvance(AQString(tabla_.Cells(j + 1, 0)));
    for (int i = 0; i < modelo_->rowCount(); ++i) {
      ancho = std::max(ancho, celdas.horizontalAdvance(AQString(tabla_.Cells(j + 1, i + 1))));
    }
    ancho = std::max(ancho + kMargenTexto, minimo);
    if (const auto manual = anchosManuales_.find(j); manual != anchosManuales_.end()) {
      ancho = std::max(ancho, manual->second);
    }
    if (horizontalHeader()->sectionSize(j) != ancho) horizontalHeader()->resizeSection(j, ancho);
  }
  ajustando_ = false;
}

// Moves the view to the control's current cell. If that cell is not among those the model shows,
// or the view is there already, nothing happens.
void VistaTabla::MostrarCeldaActual() {
  const QModelIndex indice = modelo_->index(tabla_.Row() - 1, tabla_.Col() - 1);
  if (!indice.isValid() || currentIndex() == indice) return;
  // setCurrentIndex calls currentChanged before it returns, and the flag keeps that from being
  // reported to the control as a selection by the user.
  sincronizando_ = true;
  selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
  scrollTo(indice);
  sincronizando_ = false;
}

void VistaTabla::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
  QTableView::currentChanged(actual, anterior);
  if (sincronizando_ || !actual.isValid()) return;
  const int32_t c = actual.column() + 1;
  const int32_t r = actual.row() + 1;
  // The control is there already, so it gets no second report of the same move.
  if (c == tabla_.Col() && r == tabla_.Row()) return;
  Proteger(plataforma_, [&] { tabla_.UsuarioSelecciona(c, r); });
  // A refused move, or a handler that moved elsewhere, puts the view back on
  // the control's current cell.
  MostrarCeldaActual();
}

// Offers the typed character to the control and returns true when the control answers 0, meaning
// it has used the key up. Keys that give no character, such as the arrows, return false and go on
// to Qt.
bool VistaTabla::TeclaAlModelo(QKeyEvent* evento) {
  const std::optional<char16_t> tecleado = CaracterTecleado(*evento);
  if (!tecleado) return false;
  char16_t tecla = *tecleado;
  Proteger(plataforma_, [&] { tecla = tabla_.UsuarioTecla(tecla); });
  return tecla == 0;
}

void VistaTabla::keyPressEvent(QKeyEvent* evento) {
  // Copy and paste are taken before the control is offered the key, so they never arrive there as
  // characters.
  if (evento->matches(QKeySequence::Copy)) {
    Copiar();
    return;
  }
  if (evento->matches(QKeySequence::Paste)) {
    Pegar();
    return;
  }
  if (TeclaAlModelo(evento)) return;
  // A key that opens the in-place editor is sent on to it; it has been
  // reported already.
  teclaEnCurso_ = evento;
  QTableView::keyPressEvent(evento);
  teclaEnCurso_ = nullptr;
}

bool VistaTabla::TeclaDelEditor(QKeyEvent* evento) {
  // The event is compared by address, which holds only while keyPressEvent is running; it clears
  // the pointer afterwards because a later event may reuse the same address.
  if (evento == teclaEnCurso_) return false;
  return TeclaAlModelo(evento);
}

// With the in-place editor open Qt's focus is in the line edit, yet for the window's model the
// table is still the focused control.
void VistaTabla::EditorEnfocado() {
  Proteger(plataforma_, [this] { ventana_.FocoVentana().Enfocar(tabla_); });
}

void VistaTabla::focusInEvent(QFocusEvent* evento) {
  QTableView::focusInEvent(evento);
  Proteger(plataforma_, [this] { ventana_.FocoVentana().Enfocar(tabla_); });
}

void VistaTabla::mousePressEvent(QMouseEvent* evento) {
  // Has to be read before the base class runs, since the press itself can move the current cell.
  actualAlPulsar_ = {tabla_.Col(), tabla_.Row()};
  QTableView::mousePressEvent(evento);
}

void VistaTabla::mouseReleaseEvent(QMouseEvent* evento) {
  QTableView::mouseReleaseEvent(evento);
  if (evento->button() != Qt::LeftButton) return;
  const QModelIndex indice = indexAt(evento->position().toPoint());
  if (!indice.isValid()) return;
  const std::pair<int32_t, int32_t> celda{indice.column() + 1, indice.row() + 1};
  // A press that moved the current cell has had its click from the control.
  if (celda == actualAlPulsar_ && celda == std::make_pair(tabla_.Col(), tabla_.Row())) {
    Proteger(plataforma_, [this] { tabla_.UsuarioClick(); });
  }
}

void VistaTabla::mouseDoubleClickEvent(QMouseEvent* evento) {
  QTableView::mouseDoubleClickEvent(evento);
  if (evento->button() != Qt::LeftButton) return;
  Proteger(plataforma_, [this] { tabla_.UsuarioDobleClick(); });
}

bool VistaTabla::eventFilter(QObject* objeto, QEvent* evento) {
  // The button's own painting is replaced, not added to: returning true stops the event before it
  // reaches the button.
  if (objeto == esquina_ && evento->type() == QEvent::Paint) {
    // The corner shows the table's name, as a fixed cell.
    QPainter pintor(esquina_);
    QStyleOptionHeader opcion;
    opcion.initFrom(esquina_);
    opcion.rect = esquina_->rect();
    opcion.position = QStyleOptionHeader::OnlyOneSection;
    opcion.orientation = Qt::Horizontal;
    opcion.text = AQString(tabla_.Cells(0, 0));
    opcion.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opcion.state = QStyle::State_Enabled | QStyle::State_Raised;
    // The corner is not clickable, but its name reads as clearly as the
    // other fixed cells.
    opcion.palette = horizontalHeader()->palette();
    opcion.palette.setCurrentColorGroup(QPalette::Active);
    pintor.setFont(horizontalHeader()->font());
    style()->drawControl(QStyle::CE_Header, &opcion, &pintor, esquina_);
    return true;
  }
  return QTableView::eventFilter(objeto, evento);
}

// Copies the selected rectangle, or the current cell when nothing is selected, in the form asked
// for.
void VistaTabla::CopiarComo(Copia forma) {
  int32_t c1 = tabla_.Col();
  int32_t r1 = tabla_.Row();
  int32_t c2 = c1;
  int32_t r2 = r1;
  const QModelIndexList elegidas = selectionModel()->selectedIndexes();
  if (!elegidas.isEmpty()) {
    // The limits start inside out, so the first selected cell sets all four.
    c1 = r1 = INT32_MAX;
    c2 = r2 = 0;
    for (const QModelIndex& i : elegidas) {
      c1 = std::min(c1, i.column() + 1);
      c2 = std::max(c2, i.column() + 1);
      r1 = std::min(r1, i.row() + 1);
      r2 = std::max(r2, i.row() + 1);
    }
  }
  if (forma != Copia::Plano && c1 == c2 && r1 == r2) {
    // One cell makes no matrix for a document: the whole table is copied.
    c1 = r1 = 1;
    // The fixed column and row are left out: with ColCount 5 and RowCount 4 the copy runs from (1,
    // 1) to (4, 3).
    c2 = tabla_.ColCount() - 1;
    r2 = tabla_.RowCount() - 1;
  }
  Proteger(plataforma_, [&] {
    TablaDeTextos tabla = TablaDeRango(tabla_, c1, r1, c2, r2, barra_ ? barra_() : 0);
    switch (forma) {
      case Copia::Plano:
        // The words of the cells without the captions, as the text gives them.
        tabla.Columnas.clear();
        // The clipboard gets both forms at once, so the program that pastes can choose between
        // plain text and a table.
        plataforma_.PonerPortapapelesConHtml(TextoDeRango(tabla_, c1, r1, c2, r2),
                                             TablaEnHtml(tabla));
        break;
      case Copia::Latex:
        plataforma_.PonerPortapapeles(TablaEnLatex(tabla));
        break;
      case Copia::Markdown:
        plataforma_.PonerPortapapeles(TablaEnMarkdown(tabla));
        break;
    }
  });
}

namespace {

// "pegar 2x3 en B": the rows and columns of the block the paste writes,
// clipped to the table as the paste clips it.
Texto NombrePegado(const TablaCeldas& tabla, const Texto& texto, const Texto& destino) {
  // The limits count the cells from the current one to the edge, itself included: with RowCount 4
  // and the current row 2, rows 2 and 3 are left.
  const auto filas =
      PartirPegado(texto, static_cast<size_t>(std::max(tabla.RowCount() - tabla.Row(), 0)),
                   static_cast<size_t>(std::max(tabla.ColCount() - tabla.Col(), 0)));
  size_t columnas = 0;
  // Rows of the pasted text may differ in length, and the longest gives the width in the name.
  for (const auto& fila : filas) columnas = std::max(columnas, fila.size());
  return u"pegar " + ATexto(QString::number(filas.size())) + u"x" +
         ATexto(QString::number(columnas)) + u" en " + destino;
}

}  // namespace

void VistaTabla::Avanzar(int32_t dc, int32_t dr) {
  // The view is not moved here; it follows when the control reports its new current cell.
  Proteger(plataforma_, [&] { tabla_.UsuarioAvanza(dc, dr); });
}

void VistaTabla::Pegar() {
  Proteger(plataforma_, [this] {
    const Texto texto = plataforma_.LeerPortapapeles();
    // A paster set by the owner takes over the whole job, and no history step is opened here for
    // it.
    if (pegador_ && tabla_.EdicionEnSitio()) {
      pegador_(texto);
      return;
    }
    if (historial_ == nullptr || !tabla_.EdicionEnSitio()) {
      PegarEnTabla(tabla_, texto);
      return;
    }
    // Built before the paste and alive until after it, so the change to the cells falls within
    // this step. The name also has to be worked out beforehand, from the cell where the paste
    // begins.
    const HistorialBase::Evento paso(*historial_, HistorialBase::Tipo::Paso,
                                     NombrePegado(tabla_, texto, destino_));
    PegarEnTabla(tabla_, texto);
  });
}

}  // namespace tessaru
