#include "app/VistaSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/Conversion.h"
#include "app/Documentos.h"
#include "app/EditorDeDatos.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/MenuCopiar.h"
#include "app/MenuDeshacer.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/Teclas.h"
#include "app/VistaPasos.h"
#include "app/VistaPractica.h"
#include "app/VistaTabla.h"

namespace tessaru {

namespace {
// Client area as designed, and the least size (designed with the title bar
// and borders, about 31 and 16 pixels). It grows as far as the user wishes.
constexpr int kAncho = 559;
constexpr int kAlto = 208;
constexpr int kAnchoMinimo = 570 - 16;
constexpr int kAltoMinimo = 266 - 31;
// The gap between the main window and this one when it stands beside it.
// The band's five columns, in hundredths of a percent.
constexpr int kColumnas[5] = {2049, 2072, 2119, 2079, 1680};
}  // namespace

VistaSistema::VistaSistema(TSistemaForm& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QMainWindow(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("SistemaForm"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);
  practica_ = std::make_unique<TPracticaForm>(plataforma_);
  // The practice writes its solution as PDF and prints it as the steps windows do.
  EnlazarDocumentos(practica_->Documento(), plataforma_);

  auto* centro = new QWidget;
  auto* columna = new QVBoxLayout(centro);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(CrearBanda());
  tabla_ = new VistaTabla(modelo_, plataforma_, modelo_.StringGrid1);
  tabla_->SetHistorial(&modelo_.Historia(), u"el sistema");
  tabla_->SetPegador([this](const Texto& texto) { modelo_.PegarRango(texto); });
  // A copy of the system as LaTeX draws the bar before its right-hand side.
  tabla_->SetBarra(
      [this] { return modelo_.NColumnas > modelo_.NVariables ? modelo_.NVariables : 0; });
  plataforma_.Vincular(modelo_.StringGrid1, tabla_);
  // A cell that shows an exact value has its full fraction as its tooltip.
  tabla_->viewport()->installEventFilter(this);
  // Ctrl+Tab reaches this window's filter from whichever of its widgets has the focus.
  qApp->installEventFilter(this);
  columna->addWidget(tabla_, 1);
  // A cell just selected: the first key typed into the data editor starts
  // the cell's in-place editor with it, replacing the cell as spreadsheets
  // do (the editor's own text is not selected).
  connect(tabla_->Modelo(), &ModeloTabla::CeldaActualCambiada, this,
          [this] { celdaRecienElegida_ = true; });
  columna->addWidget(CrearLectura());
  botones_ = CrearBotones();
  columna->addWidget(botones_);
  setCentralWidget(centro);
  CrearMenu();

  setWindowTitle(AQString(modelo_.Caption()));
  // The row of buttons, the decimals and "Fracciones" never get squeezed:
  // the window is at least as wide as that row needs.
  const int anchoMinimo = std::max(kAnchoMinimo, centro->minimumSizeHint().width());
  setMinimumSize(anchoMinimo, kAltoMinimo);
  resize(std::max(kAncho, anchoMinimo),
         std::max(kAlto + menuBar()->sizeHint().height(), kAltoMinimo));
  plataforma_.VincularDiferida(modelo_.Pasos,
                               [this] { return new VistaPasos(modelo_.Pasos, plataforma_, this); });
  plataforma_.VincularDiferida(*practica_,
                               [this] { return new VistaPractica(*practica_, plataforma_, this); });
}

VistaSistema::~VistaSistema() {
  modelo_.Lectura.DejarDeObservar(suscripcionLectura_);
  // The practice window goes before the model it shows.
  delete findChild<VistaPractica*>(QString(), Qt::FindDirectChildrenOnly);
}

// The reading line: what the last reduction says, wrapped when long, and
// selectable so that it can be copied. Hidden while it is empty.
QWidget* VistaSistema::CrearLectura() {
  auto* lectura = new QLabel;
  lectura->setObjectName(QStringLiteral("Lectura"));
  lectura->setWordWrap(true);
  lectura->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lectura->setTextFormat(Qt::PlainText);
  lectura->setContentsMargins(6, 2, 6, 2);
  const auto mostrar = [this, lectura] {
    const int alto = tabla_->height();
    lectura->setText(AQString(modelo_.Lectura.Text()));
    lectura->setVisible(!modelo_.Lectura.Text().empty());
    // Once the layout has made room for the line, the window grows by what
    // the table lost, so that no row of the system hides behind it.
    if (isVisible()) QTimer::singleShot(0, this, [this, alto] { DevolverAltoDeLaTabla(alto); });
  };
  suscripcionLectura_ = modelo_.Lectura.Observar([mostrar](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Text) mostrar();
  });
  mostrar();
  return lectura;
}

void VistaSistema::Ejecutar(const std::function<void()>& accion) { Proteger(plataforma_, accion); }

// Takes a pointer to a handler without arguments, so one slot serves all the entries in the tables
// of CrearBotones and CrearMenu.
void VistaSistema::Manejar(void (TSistemaForm::*manejador)()) {
  TSistemaForm& modelo = modelo_;
  Proteger(plataforma_, [&modelo, manejador] { (modelo.*manejador)(); });
}

QWidget* VistaSistema::CrearBanda() {
  auto* banda = new QWidget;
  banda->setFixedHeight(50);
  auto* rejilla = new QGridLayout(banda);
  rejilla->setContentsMargins(4, 2, 4, 2);
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(1);
  const char* etiquetas[5] = {"&Número de Ecuaciones", "Número de &Variables", "Total de &Columnas",
                              "Edit&or", "F&unción"};
  QWidget* controles[5] = {};
  Edicion* tamanos[3] = {&modelo_.MFilas, &modelo_.MVariables, &modelo_.MColumnas};
  for (int i = 0; i < 3; ++i) {
    auto* linea = new QLineEdit;
    linea->setObjectName(AQString(tamanos[i]->Name()));
    EstiloEdicionTamano(linea);
    Enlazar(modelo_, plataforma_, *tamanos[i], linea);
    controles[i] = linea;
  }
  auto* editor = new QLineEdit;
  editor->setObjectName(QStringLiteral("Editor"));
  Enlazar(modelo_, plataforma_, modelo_.Editor, editor);
  auto* teclas = new TeclasEditorDeDatos(
      plataforma_, editor, [this] { return &modelo_.StringGrid1; },
      [this](int32_t dc, int32_t dr) { modelo_.EditorAvanza(dc, dr); });
  teclas->otraTecla = [this](QKeyEvent& tecla) { return TeclaEnCeldaElegida(tecla); };
  teclas->pegar = [this](TablaCeldas&, const Texto& texto) { modelo_.PegarRango(texto); };
  // Any change of the editor's text, and a click in it, make its next key
  // an edit of that text.
  connect(editor, &QLineEdit::textChanged, this, [this] { celdaRecienElegida_ = false; });
  editor->installEventFilter(this);
  editor_ = editor;
  controles[3] = editor;
  auto* funciones = new CajaLista;
  funciones->setObjectName(QStringLiteral("ComboBox1"));
  funciones->setMaxVisibleItems(9);
  Enlazar(modelo_, plataforma_, modelo_.ComboBox1, funciones);
  controles[4] = funciones;
  for (int i = 0; i < 5; ++i) {
    auto* rotulo = new QLabel(QString::fromUtf8(etiquetas[i]));
    rotulo->setBuddy(controles[i]);
    rejilla->addWidget(rotulo, 0, i);
    rejilla->addWidget(controles[i], 1, i);
    rejilla->setColumnStretch(i, kColumnas[i]);
  }
  return banda;
}

QWidget* VistaSistema::CrearBotones() {
  auto* banda = new QWidget;
  banda->setFixedHeight(30);
  auto* fila = new QHBoxLayout(banda);
  fila->setContentsMargins(4, 2, 4, 2);
  const struct {
    const char* nombre;
    const char* caption;
    void (TSistemaForm::*manejador)();
  } botones[] = {
      {"MatrizEscalonada", "&Escalonada", &TSistemaForm::MatrizEscalonadaClick},
      {"EscalonReducida", "Escalonada &Reducida", &TSistemaForm::EscalonReducidaClick},
      {"Deter", "De&terminante", &TSistemaForm::DeterClick},
      {"btnAgregaIn", "Agrega &Identidad", &TSistemaForm::btnAgregaInClick},
      {"btnPasos", "&Pasos", &TSistemaForm::btnPasosClick},
      // Every letter of "Cramer" belongs to another control of the window.
      {"btnCramer", "Re&gla de Cramer", &TSistemaForm::CramerClick},
      {"btnDiscutir", "Di&scutir", &TSistemaForm::btnDiscutirClick},
  };
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromUtf8(b.caption));
    boton->setObjectName(QString::fromUtf8(b.nombre));
    boton->setMinimumWidth(boton->sizeHint().width());
    EnlazarFoco(modelo_, plataforma_, boton);
    auto manejador = b.manejador;
    connect(boton, &QPushButton::clicked, this, [this, manejador] { Manejar(manejador); });
    fila->addWidget(boton);
  }
  // «Comprobar mis pasos»: the practice of this system's reduction by hand.
  auto* practica = new QPushButton(QStringLiteral("Compro&bar mis pasos"));
  practica->setObjectName(QStringLiteral("btnPractica"));
  practica->setMinimumWidth(practica->sizeHint().width());
  EnlazarFoco(modelo_, plataforma_, practica);
  connect(practica, &QPushButton::clicked, this,
          [this] { Ejecutar([this] { practica_->Empezar(modelo_); }); });
  fila->addWidget(practica);
  fila->addStretch(1);
  auto* decimal = new CajaNumerica;
  // The box's letter reaches it from the keyboard, as every control of the window.
  auto* rotuloDecimal = new QLabel(QStringLiteral("Deci&males"));
  rotuloDecimal->setBuddy(decimal);
  fila->addWidget(rotuloDecimal);
  decimal->setObjectName(QStringLiteral("Decimal"));
  decimal->setToolTip(QStringLiteral("Decimales"));
  decimal->setFixedWidth(56);
  Enlazar(modelo_, plataforma_, modelo_.Decimal, decimal);
  fila->addWidget(decimal);
  auto* fracciones = new QCheckBox(QStringLiteral("&Fracciones"));
  fracciones->setObjectName(QStringLiteral("Fracciones"));
  fracciones->setToolTip(QStringLiteral("Muestra cada valor que es una fracción exacta como 1/3"));
  Enlazar(modelo_, plataforma_, modelo_.Fracciones, fracciones);
  fila->addWidget(fracciones);
  return banda;
}

void VistaSistema::CrearMenu() {
  QMenu* archivos = menuBar()->addMenu(QStringLiteral("&Archivos"));
  archivos->menuAction()->setObjectName(QStringLiteral("Archivos1"));
  // Printing has the usual key.
  const struct {
    const char* nombre;
    const char* caption;
    void (TSistemaForm::*manejador)();
    QKeyCombination tecla;
  } items[] = {
      {"Nuevo1", "&Nuevo", &TSistemaForm::Nuevo1Click, {}},
      {"Abrir", "&Abrir", &TSistemaForm::AbrirClick, {}},
      {"Guardar", "&Guardar", &TSistemaForm::GuardarClick, {}},
      {"GuardarBloque1", "Guardar &Bloque", &TSistemaForm::GuardarBloque1Click, {}},
      {"ExportarSolucion1", "&Exportar solución…", &TSistemaForm::ExportarSolucionClick, {}},
      {"ImprimirSolucion1", "&Imprimir solución…", &TSistemaForm::ImprimirSolucionClick,
       Qt::CTRL | Qt::Key_P},
  };
  bool primero = true;
  for (const auto& i : items) {
    if (!primero) archivos->addSeparator();
    primero = false;
    QAction* item = archivos->addAction(QString::fromUtf8(i.caption));
    item->setObjectName(QString::fromUtf8(i.nombre));
    auto manejador = i.manejador;
    connect(item, &QAction::triggered, this, [this, manejador] { Manejar(manejador); });
    if (i.tecla != QKeyCombination()) item->setShortcut(QKeySequence(i.tecla));
  }
  auto* deshacer = new MenuDeshacer(
      this, menuBar(), modelo_.Historia(), plataforma_, [this] { modelo_.Deshacer1Click(); },
      [this] { modelo_.Rehacer1Click(); });
  deshacer->Filtrar();
  new MenuCopiar(this, deshacer->Menu(), {tabla_});
}

// Hands the first character typed after selecting a cell to the grid. Typing "7" moves the focus
// to the grid and delivers the key there; the flag is then off, so a later key is not diverted
// until another cell is selected.
bool VistaSistema::TeclaEnCeldaElegida(QKeyEvent& tecla) {
  if (!celdaRecienElegida_) return false;
  const std::optional<char16_t> tecleado = CaracterTecleado(tecla);
  // Control characters such as Enter (13) and Delete (127) stay with the editor and leave the flag
  // on; a space counts as text.
  if (!tecleado || *tecleado < u' ' || *tecleado == 127) return false;
  // Cleared before the next test, so when the grid does not edit in place this key and the
  // following ones edit the editor's text.
  celdaRecienElegida_ = false;
  if (!modelo_.StringGrid1.EdicionEnSitio()) return false;
  tabla_->setFocus(Qt::OtherFocusReason);
  // sendEvent delivers the key before it returns and does not take ownership, so the caller's
  // event can be passed on as it is.
  QApplication::sendEvent(tabla_, &tecla);
  return true;
}

void VistaSistema::SaltarControl(bool adelante) {
  QWidget* foco = QApplication::focusWidget();
  if (foco == nullptr) return;
  const auto enLaTabla = [this](const QWidget* w) {
    return w == tabla_ || tabla_->isAncestorOf(w);
  };
  QWidget* desde = enLaTabla(foco) ? tabla_ : foco;
  QWidget* w = desde;
  // The focus chain is a ring; one turn at most.
  for (int paso = 0; paso < 1000; ++paso) {
    w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == nullptr || w == desde) return;
    // The data editor stands for the table: Tab there walks its cells.
    if (enLaTabla(w)) continue;
    // The parts of a control (the text field of an editable box) are that control.
    if (desde->isAncestorOf(w) || w->isAncestorOf(desde)) continue;
    if (w->window() != this || !w->isVisible() || !w->isEnabled()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
    w->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return;
  }
}

bool VistaSistema::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(objeto);
    const std::optional<bool> adelante = SaltoDeControl(*static_cast<QKeyEvent*>(evento));
    if (adelante && widget != nullptr && widget->window() == this) {
      SaltarControl(*adelante);
      return true;
    }
  }
  if (evento->type() == QEvent::MouseButtonPress &&
      (objeto == tabla_->viewport() || objeto == editor_)) {
    celdaRecienElegida_ = false;
  }
  if (evento->type() == QEvent::ToolTip && objeto == tabla_->viewport()) {
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QModelIndex celda = tabla_->indexAt(ayuda->pos());
    const Texto completo =
        celda.isValid() ? modelo_.TextoCompleto(celda.column() + 1, celda.row() + 1) : Texto();
    if (!completo.empty()) {
      QToolTip::showText(ayuda->globalPos(), AQString(completo), tabla_->viewport());
      return true;
    }
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void VistaSistema::Colocar() {
  QWidget* principal = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (principal == nullptr) return;
  // Beside the main window when the screen has room there, wholly on the
  // screen in any case.
  ColocarVentana(this, principal, Colocacion::AlLado);
}

void VistaSistema::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // Placed once only, so a window closed and shown again keeps the position the user gave it.
  if (!colocada_) {
    Colocar();
    colocada_ = true;
  }
  // Recorded here as well, since showing the window need not move or resize it.
  GuardarRectangulo();
}

void VistaSistema::closeEvent(QCloseEvent* evento) {
  evento->accept();
  // The window is already accepted as closed when the model hears of it.
  Ejecutar([this] { modelo_.UsuarioCierra(); });
}

void VistaSistema::moveEvent(QMoveEvent* evento) {
  QMainWindow::moveEvent(evento);
  GuardarRectangulo();
}

void VistaSistema::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  GuardarRectangulo();
}

void VistaSistema::DevolverAltoDeLaTabla(int alto) {
  // Only up to what shows every row: the line takes the room the table had
  // to spare first. Growing by the whole line each time it comes back (after
  // an undo hides it) would make the window taller at every reduction.
  const int falta = std::min(alto, AltoDeTodasLasFilas()) - tabla_->height();
  if (falta <= 0 || isMaximized()) return;
  const QScreen* pantalla = screen();
  if (pantalla == nullptr) return;
  const QRect libre = pantalla->availableGeometry();
  const int bordes = frameGeometry().height() - height();
  const int nuevo = std::min(height() + falta, libre.height() - bordes);
  if (nuevo <= height()) return;
  resize(width(), nuevo);
  // The bottom edge stays on the screen.
  if (frameGeometry().bottom() > libre.bottom()) {
    move(x(), std::max(libre.top(), libre.bottom() + 1 - frameGeometry().height()));
  }
}

int VistaSistema::AltoDeTodasLasFilas() const {
  const QScrollBar* barra = tabla_->horizontalScrollBar();
  return 2 * tabla_->frameWidth() + tabla_->horizontalHeader()->height() +
         tabla_->verticalHeader()->length() + (barra->isVisible() ? barra->height() : 0);
}

void VistaSistema::GuardarRectangulo() {
  // The frame includes the title bar and borders, so Rect is the outer rectangle and not the
  // client area that resize sets.
  const QRect marco = frameGeometry();
  modelo_.Rect = {marco.x(), marco.y(), marco.width(), marco.height()};
}

}  // namespace tessaru
