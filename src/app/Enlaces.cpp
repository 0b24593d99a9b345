#include "app/Enlaces.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

#include "app/Conversion.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/Teclas.h"

namespace tessaru {

namespace {

constexpr char16_t kRetroceso = 8;

// Hands a widget's focus to the window's Foco.
class FiltroFoco : public QObject {
 public:
  FiltroFoco(Ventana& ventana, Plataforma& plataforma, Control& control, QObject* parent)
      : QObject(parent), ventana_(ventana), plataforma_(plataforma), control_(control) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn) {
      Proteger(plataforma_, [this] { ventana_.FocoVentana().Enfocar(control_); });
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  Ventana& ventana_;
  Plataforma& plataforma_;
  Control& control_;
};

// A control for a widget that has none in the model (a button).
class Sustituto : public QObject {
 public:
  Sustituto(const QString& nombre, QObject* parent) : QObject(parent), control(ATexto(nombre)) {}
  Control control;
};

// The selection of a line edit as the model counts it: start and length,
// the caret at the selection's end.
std::pair<int32_t, int32_t> SeleccionDe(const QLineEdit* linea) {
  if (!linea->hasSelectedText()) return {linea->cursorPosition(), 0};
  return {linea->selectionStart(), linea->selectionLength()};
}

// Keeps a QLineEdit and a ControlTexto showing the same text, selection and
// read-only flag, and passes typing, clicks and double clicks to the model.
class EnlaceTexto : public QObject {
 public:
  EnlaceTexto(PlataformaQt& plataforma, ControlTexto& control, QLineEdit* linea, bool clics)
      : QObject(linea), plataforma_(plataforma), control_(control), linea_(linea), clics_(clics) {
    handle_ = control_.Observar([this](const Cambio& cambio) { Mostrar(cambio.aspecto); });
    connect(linea_, &QLineEdit::textEdited, this, [this](const QString& texto) {
      if (aplicando_) return;
      Proteger(plataforma_,
               [&] { control_.UsuarioEdita(ATexto(texto), linea_->cursorPosition()); });
    });
    connect(linea_, &QLineEdit::selectionChanged, this, [this] { LeerSeleccion(); });
    connect(linea_, &QLineEdit::cursorPositionChanged, this, [this] { LeerSeleccion(); });
    linea_->installEventFilter(this);
    MostrarTodo();
  }
  ~EnlaceTexto() override { control_.DejarDeObservar(handle_); }

  // Also receives the keys of a composite widget (spin box, combo box) that
  // may see them before its line edit.
  void EscucharTeclas(QWidget* widget) { widget->installEventFilter(this); }

  void MostrarTodo() {
    Mostrar(Aspecto::SoloLectura);
    Mostrar(Aspecto::Text);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::KeyPress:
        return Tecla(static_cast<QKeyEvent*>(evento));
      case QEvent::KeyRelease:
        pulsacion_.Terminar();
        break;
      case QEvent::MouseButtonRelease:
        if (clics_ && objeto == linea_ &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
          Proteger(plataforma_, [this] { control_.UsuarioClick(); });
        }
        break;
      case QEvent::MouseButtonDblClick:
        if (objeto == linea_) Proteger(plataforma_, [this] { control_.UsuarioDobleClick(); });
        break;
      default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  void Mostrar(Aspecto aspecto) {
    aplicando_ = true;
    switch (aspecto) {
      case Aspecto::Text:
        if (linea_->text() != AQString(control_.Text())) linea_->setText(AQString(control_.Text()));
        AplicarSeleccion();
        break;
      case Aspecto::Seleccion:
        AplicarSeleccion();
        break;
      case Aspecto::SoloLectura:
        linea_->setReadOnly(control_.ReadOnly());
        break;
      default:
        break;
    }
    aplicando_ = false;
  }

  void AplicarSeleccion() {
    if (SeleccionDe(linea_) == std::make_pair(control_.SelStart(), control_.SelLength())) return;
    if (control_.SelLength() > 0) {
      linea_->setSelection(control_.SelStart(), control_.SelLength());
    } else {
      linea_->setCursorPosition(control_.SelStart());
    }
  }

  void LeerSeleccion() {
    if (aplicando_) return;
    const auto [inicio, largo] = SeleccionDe(linea_);
    if (inicio == control_.SelStart() && largo == control_.SelLength()) return;
    Proteger(plataforma_, [&] { control_.UsuarioSelecciona(inicio, largo); });
  }

  // A typed character goes to the model, which runs the window's key handler
  // and types it (or refuses it, as the digits-only edits do). Keys with
  // Ctrl or Alt, and editing keys other than backspace, stay with Qt, whose
  // edits report their changes through textEdited.
  bool Tecla(QKeyEvent* tecla) {
    // A composite widget (spin box, combo box) may pass the same press on
    // to its line edit: it is one key.
    if (const auto respuesta = pulsacion_.Respuesta(*tecla)) return *respuesta;
    pulsacion_.Empezar(*tecla);
    const std::optional<char16_t> tecleado = CaracterTecleado(*tecla);
    if (!tecleado || *tecleado == 127) return false;  // Delete stays with Qt
    const char16_t caracter = *tecleado;
    LeerSeleccion();
    char16_t resultado = caracter;
    Proteger(plataforma_, [&] { resultado = control_.UsuarioTecla(caracter); });
    return pulsacion_.Responder(caracter >= u' ' || caracter == kRetroceso || resultado == 0);
  }

  PlataformaQt& plataforma_;
  ControlTexto& control_;
  QLineEdit* linea_;
  bool clics_;
  int handle_ = 0;
  bool aplicando_ = false;
  PulsacionEnCurso pulsacion_;
};

void EscucharFoco(Ventana& ventana, PlataformaQt& plataforma, Control& control, QWidget* widget) {
  widget->installEventFilter(new FiltroFoco(ventana, plataforma, control, widget));
}

// The entries of the box as the model holds them (already sorted), the entry
// equal to the text current, and the model's text in the edit.
class EnlaceLista : public QObject {
 public:
  EnlaceLista(PlataformaQt& plataforma, ListaDesplegable& control, QComboBox* caja)
      : QObject(caja), plataforma_(plataforma), control_(control), caja_(caja) {
    handle_ = control_.Observar([this](const Cambio& cambio) {
      if (cambio.aspecto == Aspecto::Elementos) MostrarElementos();
    });
    connect(caja_, &QComboBox::activated, this,
            [this](int indice) { Proteger(plataforma_, [&] { control_.UsuarioElige(indice); }); });
    MostrarElementos();
  }
  ~EnlaceLista() override { control_.DejarDeObservar(handle_); }

 private:
  void MostrarElementos() {
    const QSignalBlocker bloqueo(caja_);
    const QString texto = AQString(control_.Text());
    caja_->clear();
    QStringList entradas;
    entradas.reserve(static_cast<qsizetype>(control_.Items().size()));
    for (const Texto& entrada : control_.Items()) entradas.append(AQString(entrada));
    caja_->addItems(entradas);
    caja_->setCurrentIndex(control_.ItemIndex());
    caja_->setEditText(texto);
  }

  PlataformaQt& plataforma_;
  ListaDesplegable& control_;
  QComboBox* caja_;
  int handle_ = 0;
};

// Keeps a QCheckBox showing the state of its Casilla and passes the user's
// clicks on to it.
class EnlaceCasilla : public QObject {
 public:
  EnlaceCasilla(PlataformaQt& plataforma, Casilla& control, QCheckBox* caja)
      : QObject(caja), plataforma_(plataforma), control_(control), caja_(caja) {
    handle_ = control_.Observar([this](const Cambio& cambio) {
      if (cambio.aspecto == Aspecto::Marca) Mostrar();
    });
    connect(caja_, &QCheckBox::clicked, this, [this](bool marcada) {
      Proteger(plataforma_, [&] { control_.UsuarioMarca(marcada); });
      Mostrar();  // a handler that failed may have left the state as it was
    });
    Mostrar();
  }
  ~EnlaceCasilla() override { control_.DejarDeObservar(handle_); }

 private:
  void Mostrar() {
    const QSignalBlocker bloqueo(caja_);
    caja_->setChecked(control_.Checked());
  }

  PlataformaQt& plataforma_;
  Casilla& control_;
  QCheckBox* caja_;
  int handle_ = 0;
};

}  // namespace

// QComboBox::setEditable would build a completer over the box's entries (a
// filtering model connected to them) only for it to be thrown away, and build
// the list that drops down before anyone drops it. The edit is handed over
// here with a stand-in completer, which skips the first, and showPopup does
// what setEditable does to the list once the list is needed.
CajaLista::CajaLista(QWidget* parent) : QComboBox(parent) {
  auto* linea = new QLineEdit(this);
  linea->setPalette(palette());
  linea->setCompleter(new QCompleter(linea));
  // The layout places the box: no size of its own to compute now.
  resize(size());
  setLineEdit(linea);
  // The edit deletes the stand-in it owns as it lets go of it.
  linea->setCompleter(nullptr);
}

void CajaLista::showPopup() {
  if (!listaHecha_) {
    listaHecha_ = true;
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    opcion.editable = false;
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &opcion, this)) {
      view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // The delegate of an editable box: its entries hold no separators.
    setItemDelegate(new QItemDelegate(view()));
  }
  QComboBox::showPopup();
}

CajaNumerica::CajaNumerica(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
}

void CajaNumerica::stepBy(int pasos) {
  if (AlPaso) AlPaso(pasos);
}

QValidator::State CajaNumerica::validate(QString&, int&) const {
  // The model decides what the text may hold.
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled CajaNumerica::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void Enlazar(Ventana& ventana, PlataformaQt& plataforma, ControlTexto& control, QLineEdit* linea) {
  new EnlaceTexto(plataforma, control, linea, true);
  EscucharFoco(ventana, plataforma, control, linea);
  plataforma.Vincular(control, linea);
}

void Enlazar(Ventana& ventana, PlataformaQt& plataforma, EdicionNumerica& control,
             CajaNumerica* caja) {
  auto* enlace = new EnlaceTexto(plataforma, control, caja->Linea(), true);
  enlace->EscucharTeclas(caja);
  caja->AlPaso = [&plataforma, &control](int pasos) {
    Proteger(plataforma, [&] {
      for (int i = 0; i < pasos; ++i) control.UsuarioSube();
      for (int i = 0; i > pasos; --i) control.UsuarioBaja();
    });
  };
  EscucharFoco(ventana, plataforma, control, caja);
  EscucharFoco(ventana, plataforma, control, caja->Linea());
  plataforma.Vincular(control, caja);
}

void Enlazar(Ventana& ventana, PlataformaQt& plataforma, ListaDesplegable& control,
             CajaLista* caja) {
  caja->setInsertPolicy(QComboBox::NoInsert);
  // The window's layout gives the box its width; a size hint wide enough for
  // the longest entry would mean measuring every entry before the window is
  // first shown. The list that drops down is still as wide as its entries.
  caja->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  caja->setMinimumContentsLength(4);
  new EnlaceLista(plataforma, control, caja);
  // Choosing an entry is the box's click; a click in its edit is not.
  auto* enlace = new EnlaceTexto(plataforma, control, caja->lineEdit(), false);
  enlace->EscucharTeclas(caja);
  EscucharFoco(ventana, plataforma, control, caja);
  EscucharFoco(ventana, plataforma, control, caja->lineEdit());
  plataforma.Vincular(control, caja);
}

void Enlazar(Ventana& ventana, PlataformaQt& plataforma, Casilla& control, QCheckBox* caja) {
  new EnlaceCasilla(plataforma, control, caja);
  EscucharFoco(ventana, plataforma, control, caja);
  plataforma.Vincular(control, caja);
}

void EnlazarFoco(Ventana& ventana, PlataformaQt& plataforma, QWidget* widget) {
  auto* sustituto = new Sustituto(widget->objectName(), widget);
  EscucharFoco(ventana, plataforma, sustituto->control, widget);
}

}  // namespace tessaru
