#include "app/VistaSistema.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/MenuDeshacer.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/VistaTabla.h"

namespace tessaru {

namespace {
// Client area as designed, and the limits (designed with the title bar and
// borders, about 31 and 16 pixels).
constexpr int kAncho = 559;
constexpr int kAlto = 208;
constexpr int kAnchoMinimo = 570 - 16;
constexpr int kAltoMinimo = 266 - 31;
constexpr int kAltoMaximo = 425 - 31;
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

  auto* centro = new QWidget;
  auto* columna = new QVBoxLayout(centro);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(CrearBanda());
  auto* tabla = new VistaTabla(modelo_, plataforma_, modelo_.StringGrid1);
  tabla->SetHistorial(&modelo_.Historia(), u"el sistema");
  plataforma_.Vincular(modelo_.StringGrid1, tabla);
  columna->addWidget(tabla, 1);
  columna->addWidget(CrearBotones());
  setCentralWidget(centro);
  CrearMenu();

  setWindowTitle(AQString(modelo_.Caption()));
  setMinimumSize(kAnchoMinimo, kAltoMinimo);
  setMaximumHeight(kAltoMaximo);
  resize(kAncho, std::clamp(kAlto + menuBar()->sizeHint().height(), kAltoMinimo, kAltoMaximo));
}

void VistaSistema::Ejecutar(const std::function<void()>& accion) { Proteger(plataforma_, accion); }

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
  const char* etiquetas[5] = {"Número de Ecuaciones", "Número de Variables", "Total de Columnas",
                              "Editor", "Función"};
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
  controles[3] = editor;
  auto* funciones = new QComboBox;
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
      {"Deter", "&Determinante", &TSistemaForm::DeterClick},
      {"btnAgregaIn", "&Agrega Identidad", &TSistemaForm::btnAgregaInClick},
  };
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromUtf8(b.caption));
    boton->setObjectName(QString::fromUtf8(b.nombre));
    EnlazarFoco(modelo_, plataforma_, boton);
    auto manejador = b.manejador;
    connect(boton, &QPushButton::clicked, this, [this, manejador] { Manejar(manejador); });
    fila->addWidget(boton);
  }
  fila->addStretch(1);
  auto* decimal = new CajaNumerica;
  decimal->setObjectName(QStringLiteral("Decimal"));
  decimal->setToolTip(QStringLiteral("Decimales"));
  decimal->setFixedWidth(56);
  Enlazar(modelo_, plataforma_, modelo_.Decimal, decimal);
  fila->addWidget(decimal);
  return banda;
}

void VistaSistema::CrearMenu() {
  QMenu* archivos = menuBar()->addMenu(QStringLiteral("&Archivos"));
  archivos->menuAction()->setObjectName(QStringLiteral("Archivos1"));
  const struct {
    const char* nombre;
    const char* caption;
    void (TSistemaForm::*manejador)();
  } items[] = {
      {"Nuevo1", "&Nuevo", &TSistemaForm::Nuevo1Click},
      {"Abrir", "&Abrir", &TSistemaForm::AbrirClick},
      {"Guardar", "&Guardar", &TSistemaForm::GuardarClick},
      {"GuardarBloque1", "Guardar &Bloque", &TSistemaForm::GuardarBloque1Click},
  };
  bool primero = true;
  for (const auto& i : items) {
    if (!primero) archivos->addSeparator();
    primero = false;
    QAction* item = archivos->addAction(QString::fromUtf8(i.caption));
    item->setObjectName(QString::fromUtf8(i.nombre));
    auto manejador = i.manejador;
    connect(item, &QAction::triggered, this, [this, manejador] { Manejar(manejador); });
  }
  auto* deshacer = new MenuDeshacer(
      this, menuBar(), modelo_.Historia(), plataforma_, [this] { modelo_.Deshacer1Click(); },
      [this] { modelo_.Rehacer1Click(); });
  deshacer->Filtrar();
}

void VistaSistema::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!centrada_ && parentWidget() != nullptr) {
    // Centred on the main window the first time it shows.
    const QRect dueno = parentWidget()->window()->frameGeometry();
    move(dueno.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    centrada_ = true;
  }
  GuardarRectangulo();
}

void VistaSistema::closeEvent(QCloseEvent* evento) {
  evento->accept();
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

void VistaSistema::GuardarRectangulo() {
  const QRect marco = frameGeometry();
  modelo_.Rect = {marco.x(), marco.y(), marco.width(), marco.height()};
}

}  // namespace tessaru
