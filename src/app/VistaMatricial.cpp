#include "app/VistaMatricial.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "Version.h"
#include "app/Conversion.h"
#include "app/EditorDeDatos.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/MenuCopiar.h"
#include "app/MenuDeshacer.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/Teclas.h"
#include "app/VistaComprobar.h"
#include "app/VistaTabla.h"
#include "controls/Mnemonicos.h"

namespace tessaru {

namespace {
// The three table columns share the width in these proportions.
constexpr int kProporcion[3] = {331, 336, 333};
// The window's client area as designed is its least size (below the menu
// bar). It opens larger, with room for three 6 x 6 tables without scroll
// bars (seven columns and rows counting the headers, and the frames), and
// grows as far as the user wishes, the tables taking the room; never beyond
// the screen's free area.
constexpr int kAncho = 840;
constexpr int kAlto = 342;
constexpr int kFilasAlAbrir = 7;
constexpr int kHolguraTabla = 10;  // a table's frame and the gaps beside it
// The client height that is not tables: the size edits, the labels, the
// controls, "Aplicar" and the credit line.
constexpr int kBandas = 188;
// The longest text the operation box shows, which it is wide enough for.
constexpr const char* kOperacionMasLarga = "Generar el sistema (λI - A)X=0";
}  // namespace

VistaMatricial::VistaMatricial(TMatricialForm& modelo, PlataformaQt& plataforma, Ordenes ordenes)
    : modelo_(modelo), plataforma_(plataforma), ordenes_(std::move(ordenes)) {
  setObjectName(QStringLiteral("MatricialForm"));
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);
  comprobar_ = std::make_unique<TComprobarForm>(modelo_);
  plataforma_.VincularDiferida(
      *comprobar_, [this] { return new VistaComprobar(*comprobar_, plataforma_, this); });

  auto* centro = new QWidget;
  auto* columna = new QVBoxLayout(centro);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(CrearFranjaSuperior());
  columna->addWidget(CrearTablas(), 1);
  columna->addWidget(CrearFranjaInferior());
  columna->addWidget(CrearFranjaAplicar());
  auto* credito =
      new QLabel(QStringLiteral("Tessaru Básica %1 · calculadora de matrices con "
                                "números de 80 bits · uso educativo")
                     .arg(QLatin1String(kVersion.data(), static_cast<qsizetype>(kVersion.size()))));
  credito->setObjectName(QStringLiteral("Creditos"));
  credito->setFixedHeight(20);
  credito->setAlignment(Qt::AlignCenter);
  columna->addWidget(credito);
  setCentralWidget(centro);
  CrearMenu();
  // "&Gráfica" and its button only when the last result has a picture.
  auto habilitarGrafica = [this] {
    const bool hay = modelo_.GraficaForm.HayDibujo();
    grafica_->setEnabled(hay);
    graficaBoton_->setEnabled(hay);
  };
  observadorGrafica_ = modelo_.GraficaForm.Observar([habilitarGrafica](const Cambio& c) {
    if (c.aspecto == Aspecto::Dibujo) habilitarGrafica();
  });
  habilitarGrafica();

  OrdenarTabulacion();
  setWindowTitle(AQString(modelo_.Caption()));
  const int menu = menuBar()->sizeHint().height();
  const QSize minimo(kAncho, kAlto + menu);
  const QSize tabla(kFilasAlAbrir * modelo_.A.AnchoColumna() + kHolguraTabla,
                    kFilasAlAbrir * modelo_.A.AltoFila() + kHolguraTabla);
  QSize deseado(std::max(kAncho, 3 * tabla.width() + 16),
                std::max(kAlto, tabla.height() + kBandas) + menu);
  if (const QScreen* pantalla = QApplication::primaryScreen()) {
    // The frame the window manager adds is left out of the free area too.
    const QSize libre = pantalla->availableGeometry().size() - QSize(16, 40);
    deseado = deseado.boundedTo(libre).expandedTo(minimo);
  }
  setMinimumSize(minimo);
  resize(deseado);
  if (const QScreen* pantalla = QApplication::primaryScreen()) {
    move(pantalla->availableGeometry().center() - rect().center());
  }
  qApp->installEventFilter(this);
}

VistaMatricial::~VistaMatricial() {
  qApp->removeEventFilter(this);
  modelo_.GraficaForm.DejarDeObservar(observadorGrafica_);
  // The window of «Comprobar mi respuesta» goes before the model it shows.
  delete findChild<VistaComprobar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's own slots and its key handler call the model through here and not directly, so that
// Proteger surrounds the call.
void VistaMatricial::Ejecutar(const std::function<void()>& accion) {
  Proteger(plataforma_, accion);
}

QWidget* VistaMatricial::CrearFranjaSuperior() {
  auto* franja = new QWidget;
  franja->setFixedHeight(50);
  auto* fila = new QHBoxLayout(franja);
  fila->setContentsMargins(4, 2, 4, 2);
  // Row t holds the two sizes of table t, in the same order as the tables in CrearTablas and the
  // shares in kProporcion. A change of order in one of the three must be made in the others.
  const std::pair<Edicion*, const char*> ediciones[3][2] = {
      {{&modelo_.AFilas, "A: Filas"}, {&modelo_.AColumnas, "A:Columnas"}},
      {{&modelo_.BFilas, "B: Filas"}, {&modelo_.BColumnas, "B:Columnas"}},
      {{&modelo_.CFilas, "C: Filas"}, {&modelo_.CColumnas, "C:Columnas"}}};
  for (int t = 0; t < 3; ++t) {
    auto* grupo = new QWidget;
    auto* par = new QHBoxLayout(grupo);
    par->setContentsMargins(0, 0, 0, 0);
    // This stretch and its twin after the loop keep the pair of edits centred over its table.
    par->addStretch(1);
    for (const auto& [edicion, etiqueta] : ediciones[t]) {
      auto* linea = new QLineEdit;
      linea->setObjectName(AQString(edicion->Name()));
      linea->setFixedWidth(64);
      EstiloEdicionTamano(linea);
      Enlazar(modelo_, plataforma_, *edicion, linea);
      par->addWidget(ConEtiqueta(QString::fromUtf8(etiqueta), linea));
    }
    par->addStretch(1);
    fila->addWidget(grupo, kProporcion[t]);
  }
  return franja;
}

QWidget* VistaMatricial::CrearTablas() {
  auto* zona = new QWidget;
  auto* fila = new QHBoxLayout(zona);
  fila->setContentsMargins(2, 0, 2, 0);
  fila->setSpacing(4);
  TablaCeldas* tablas[3] = {&modelo_.A, &modelo_.B, &modelo_.C};
  for (int t = 0; t < 3; ++t) {
    auto* vista = new VistaTabla(modelo_, plataforma_, *tablas[t]);
    vista->SetHistorial(&modelo_.Historia(), tablas[t]->Name());
    TablaCeldas* tabla = tablas[t];
    vista->SetPegador([this, tabla](const Texto& texto) { modelo_.PegarRango(*tabla, texto); });
    vista->setMinimumWidth(60);
    plataforma_.Vincular(*tablas[t], vista);
    if (t == 2) {
      // Above C, one tab per matrix of a result of several (P, L, U).
      auto* columna = new QVBoxLayout;
      columna->setContentsMargins(0, 0, 0, 0);
      columna->setSpacing(0);
      columna->addWidget(CrearPestanasC());
      columna->addWidget(vista, 1);
      fila->addLayout(columna, kProporcion[t]);
    } else {
      fila->addWidget(vista, kProporcion[t]);
    }
    if (t == 2) {
      vista->Modelo()->TextoCompleto = [this](int32_t c, int32_t r) {
        return modelo_.TextoCompletoC(c, r);
      };
    }
  }
  return zona;
}

QWidget* VistaMatricial::CrearPestanasC() {
  pestanas_ = new QTabBar;
  pestanas_->setObjectName(QStringLiteral("PestanasC"));
  pestanas_->setFont(FuenteNegrita());
  pestanas_->setExpanding(false);
  pestanas_->setDrawBase(false);
  pestanas_->setFocusPolicy(Qt::StrongFocus);
  pestanas_->setAccessibleName(QStringLiteral("Matrices del resultado"));
  pestanas_->hide();
  connect(pestanas_, &QTabBar::currentChanged, this, [this](int i) {
    if (dibujandoPestanas_ || i < 0) return;
    Ejecutar([this, i] { modelo_.VerMatrizC(i); });
  });
  const int observador = modelo_.Observar([this](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Contenido) DibujarPestanasC();
  });
  connect(pestanas_, &QObject::destroyed,
          [modelo = &modelo_, observador] { modelo->DejarDeObservar(observador); });
  return pestanas_;
}

void VistaMatricial::DibujarPestanasC() {
  QStringList nombres;
  if (const auto& r = modelo_.ResultadoC(); r && r->matrices.size() > 1) {
    for (const MatrizNombrada& m : r->matrices) nombres << AQString(m.nombre);
  }
  dibujandoPestanas_ = true;
  QStringList antes;
  for (int i = 0; i < pestanas_->count(); ++i) antes << pestanas_->tabText(i);
  if (antes != nombres) {
    while (pestanas_->count() > 0) pestanas_->removeTab(0);
    for (const QString& n : nombres) pestanas_->addTab(n);
  }
  if (!nombres.isEmpty()) pestanas_->setCurrentIndex(modelo_.MatrizC());
  dibujandoPestanas_ = false;
  pestanas_->setVisible(!nombres.isEmpty());
}

QWidget* VistaMatricial::CrearFranjaInferior() {
  auto* franja = new QWidget;
  auto* columna = new QVBoxLayout(franja);
  columna->setContentsMargins(4, 0, 4, 0);
  columna->setSpacing(0);

  // "Matriz : A " and "Matriz : B" at the top edge, under their tables.
  auto* rotulos = new QHBoxLayout;
  auto* matrizA = new QLabel(QStringLiteral("Matriz : A "));
  auto* matrizB = new QLabel(QStringLiteral("Matriz : B"));
  matrizA->setObjectName(QStringLiteral("LabelMatrizA"));
  matrizB->setObjectName(QStringLiteral("LabelMatrizB"));
  // Under C, what C holds in words, wrapped to the column's width (the whole
  // text is its tooltip).
  auto* matrizC = new QLabel;
  matrizC->setObjectName(QStringLiteral("LabelMatrizC"));
  matrizC->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // A long label (the eigenvalue of every column) wraps instead of being cut.
  matrizC->setWordWrap(true);
  auto mostrarC = [this, matrizC] {
    matrizC->setText(AQString(modelo_.RotuloC.Text()));
    matrizC->setToolTip(matrizC->text());
  };
  const int observador = modelo_.RotuloC.Observar([mostrarC](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Text) mostrarC();
  });
  connect(matrizC, &QObject::destroyed,
          [rotulo = &modelo_.RotuloC, observador] { rotulo->DejarDeObservar(observador); });
  mostrarC();
  rotulos->addWidget(matrizA, kProporcion[0]);
  rotulos->addWidget(matrizB, kProporcion[1]);
  rotulos->addWidget(matrizC, kProporcion[2]);
  columna->addLayout(rotulos);

  auto* controles = new QWidget;
  controles->setFixedHeight(50);
  auto* fila = new QHBoxLayout(controles);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(6);

  auto* editor = new QLineEdit;
  editor->setObjectName(QStringLiteral("Editor"));
  editor->setFont(FuenteNegrita());
  Enlazar(modelo_, plataforma_, modelo_.Editor, editor);
  auto* teclas = new TeclasEditorDeDatos(
      plataforma_, editor, [this] { return modelo_.TablaDelEditor(); },
      [this](int32_t dc, int32_t dr) { modelo_.EditorAvanza(dc, dr); });
  teclas->pegar = [this](TablaCeldas& tabla, const Texto& texto) {
    modelo_.PegarRango(tabla, texto);
  };
  fila->addWidget(ConEtiqueta(QStringLiteral("Edito&r de Datos"), editor), 3);

  auto* funciones = new CajaLista;
  funciones->setObjectName(QStringLiteral("ComboBox2"));
  funciones->setMaxVisibleItems(6);
  Enlazar(modelo_, plataforma_, modelo_.ComboBox2, funciones);
  fila->addWidget(ConEtiqueta(QStringLiteral("F&unción"), funciones), 1);

  auto* exponente = new CajaNumerica;
  exponente->setObjectName(QStringLiteral("Exponente"));
  Enlazar(modelo_, plataforma_, modelo_.Exponente, exponente);
  fila->addWidget(ConEtiqueta(QStringLiteral("Exponente: &k"), exponente), 1);

  auto* numt = new QLineEdit;
  numt->setObjectName(QStringLiteral("btnNumt"));
  Enlazar(modelo_, plataforma_, modelo_.btnNumt, numt);
  fila->addWidget(ConEtiqueta(QStringLiteral("Número: &t"), numt), 1);

  auto* operacion = new CajaLista;
  operacion->setObjectName(QStringLiteral("ComboBox3"));
  operacion->setMaxVisibleItems(6);
  operacion->setFont(FuenteNegrita());
  Enlazar(modelo_, plataforma_, modelo_.ComboBox3, operacion);
  // Room for the text and the arrow: the box's size hint only counts a few
  // characters.
  const int anchoTexto = AnchoDeTexto(operacion->font(), QString::fromUtf8(kOperacionMasLarga));
  operacion->setMinimumWidth(anchoTexto +
                             operacion->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
  fila->addWidget(ConEtiqueta(QStringLiteral("Operació&n"), operacion), 3);

  auto* decimal = new CajaNumerica;
  decimal->setObjectName(QStringLiteral("Decimal"));
  Enlazar(modelo_, plataforma_, modelo_.Decimal, decimal);
  fila->addWidget(ConEtiqueta(QStringLiteral("De&cimales"), decimal), 1);

  auto* fracciones = new QCheckBox(QStringLiteral("&Fracciones"));
  fracciones->setObjectName(QStringLiteral("Fracciones"));
  fracciones->setToolTip(
      QStringLiteral("Muestra cada resultado que es una fracción exacta como 1/3"));
  Enlazar(modelo_, plataforma_, modelo_.Fracciones, fracciones);
  fila->addWidget(fracciones, 0, Qt::AlignBottom);

  columna->addWidget(controles);
  return franja;
}

QWidget* VistaMatricial::CrearFranjaAplicar() {
  auto* franja = new QWidget;
  franja->setFixedHeight(35);
  auto* fila = new QHBoxLayout(franja);
  fila->setContentsMargins(4, 3, 4, 3);
  // Its own mnemonic (Alt+L; Alt+A is the menu "&Archivo") and Ctrl+Return,
  // from anywhere in the window.
  aplicar_ = Boton(QStringLiteral("btnAplicar"), QStringLiteral("Ap&licar"),
                   [this] { modelo_.Orden(&TMatricialForm::btnAplicarClick); });
  aplicar_->setFont(FuenteNegrita());
  aplicar_->setMinimumWidth(120);
  for (const QKeySequence& teclas :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* atajo = new QShortcut(teclas, this);
    connect(atajo, &QShortcut::activated, aplicar_, &QPushButton::click);
  }
  // "Gráfica", beside it, shows the picture of the last result.
  graficaBoton_ = new QPushButton(QStringLiteral("Gráfica"));
  graficaBoton_->setObjectName(QStringLiteral("btnGrafica"));
  connect(graficaBoton_, &QPushButton::clicked, this,
          [this] { Ejecutar([this] { modelo_.Grafica1Click(); }); });
  // «Comprobar mi respuesta», beside it: the student's own answer to the
  // operation of the box.
  QPushButton* comprobar =
      Boton(QStringLiteral("btnComprobar"), QStringLiteral("Compro&bar mi respuesta"),
            [this] { comprobar_->Abrir(); });
  fila->addStretch(1);
  fila->addWidget(aplicar_);
  fila->addWidget(comprobar);
  fila->addWidget(graficaBoton_);
  fila->addStretch(1);
  fila->addWidget(Boton(QStringLiteral("btnPasosInversa"), QStringLiteral("Pasos de la &inversa"),
                        [this] { modelo_.btnPasosInversaClick(); }));
  // No letter of its caption is free in this window: the item of the menu
  // "Descomposiciones" is its keyboard road.
  fila->addWidget(Boton(QStringLiteral("btnPasosMetodo"), QStringLiteral("Pasos del método"),
                        [this] { modelo_.btnPasosMetodoClick(); }));
  return franja;
}

QPushButton* VistaMatricial::Boton(const QString& nombre, const QString& caption,
                                   std::function<void()> accion) {
  auto* boton = new QPushButton(caption);
  boton->setObjectName(nombre);
  EnlazarFoco(modelo_, plataforma_, boton);
  connect(boton, &QPushButton::clicked, this, [this, accion] { Ejecutar(accion); });
  return boton;
}

// The action belongs to the menu. An empty accion gives a disabled item, so a command missing from
// Ordenes shows greyed out and is never called.
QAction* VistaMatricial::Item(QMenu* menu, const QString& nombre, const QString& caption,
                              std::function<void()> accion) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(nombre);
  if (accion) {
    connect(item, &QAction::triggered, this, [this, accion] { Ejecutar(accion); });
  } else {
    item->setEnabled(false);
  }
  return item;
}

void VistaMatricial::CrearMenu() {
  QMenuBar* barra = menuBar();
  // The window's font: the whole bar fits its width. With "Edición", "Propiedades" and
  // "Gráfica" in it, the empty items that used to space it no longer fit.
  barra->setFont(FuenteVentana());

  QMenu* archivo = barra->addMenu(QStringLiteral("&Archivo"));
  archivo->menuAction()->setObjectName(QStringLiteral("Archivo1"));
  archivo->addSeparator();
  Item(archivo, QStringLiteral("Abrir1"), QStringLiteral("&Abrir"),
       [this] { modelo_.Orden(&TMatricialForm::Abrir1Click); });
  archivo->addSeparator();
  Item(archivo, QStringLiteral("Guardar1"), QStringLiteral("&Guardar"),
       [this] { modelo_.Orden(&TMatricialForm::GuardarDesdeMenu); });
  archivo->addSeparator();
  Item(archivo, QStringLiteral("Salir1"), QStringLiteral("&Salir"), ordenes_.salir);

  deshacer_ = new MenuDeshacer(
      this, barra, modelo_.Historia(), plataforma_, [this] { modelo_.Deshacer1Click(); },
      [this] { modelo_.Rehacer1Click(); });
  // C, the result, is what the menu copies until another table has had the focus.
  std::vector<VistaTabla*> copiables;
  for (const TablaCeldas* t : {&modelo_.C, &modelo_.A, &modelo_.B}) {
    if (auto* vista = findChild<VistaTabla*>(AQString(t->Name()))) copiables.push_back(vista);
  }
  new MenuCopiar(this, deshacer_->Menu(), std::move(copiables));

  QMenu* edicion = deshacer_->Menu();
  edicion->addSeparator();
  QAction* comprobar =
      Item(edicion, QStringLiteral("ComprobarRespuesta1"),
           QStringLiteral("Com&probar mi respuesta"), [this] { comprobar_->Abrir(); });
  comprobar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));

  QAction* ecuaciones = barra->addAction(QStringLiteral("&Ecuaciones Lineales"));
  ecuaciones->setObjectName(QStringLiteral("E1"));
  connect(ecuaciones, &QAction::triggered, this,
          [this] { Ejecutar([this] { modelo_.E1Click(); }); });

  // The operation menus and their items come from the registry. Each command is one step of
  // the window's history.
  for (const MenuDeOperaciones& m : MenusDeOperaciones()) {
    if (m.padre.empty()) CrearMenuDeOperaciones(barra->addMenu(AQString(Texto(m.caption))), m);
  }

  grafica_ = barra->addAction(QStringLiteral("&Gráfica"));
  grafica_->setObjectName(QStringLiteral("Grafica1"));
  connect(grafica_, &QAction::triggered, this,
          [this] { Ejecutar([this] { modelo_.Grafica1Click(); }); });

  QMenu* sobre = barra->addMenu(QStringLiteral("&Sobre Tessaru"));
  sobre->menuAction()->setObjectName(QStringLiteral("SobreTessaru1"));
  Item(sobre, QStringLiteral("Documentacn1"), QStringLiteral("&Documentación"),
       ordenes_.documentacion);
  sobre->addSeparator();
  Item(sobre, QStringLiteral("SobreTessaru2"), QStringLiteral("&Sobre Tessaru"), ordenes_.acercaDe);
}

void VistaMatricial::CrearMenuDeOperaciones(QMenu* menu, const MenuDeOperaciones& m) {
  menu->menuAction()->setObjectName(AQString(Texto(m.nombre)));
  std::vector<const Operacion*> entradas;
  std::vector<Texto> captions;
  for (const Operacion& op : Operaciones()) {
    if (op.menu != m.nombre) continue;
    entradas.push_back(&op);
    captions.emplace_back(op.caption);
  }
  std::vector<const MenuDeOperaciones*> submenus;
  for (const MenuDeOperaciones& s : MenusDeOperaciones()) {
    if (s.padre != m.nombre) continue;
    submenus.push_back(&s);
    captions.emplace_back(s.caption);
  }
  // The steps of the methods, at the end of their menu.
  const bool conPasos = m.nombre == u"Descomposiciones1";
  if (conPasos) captions.emplace_back(u"Pasos del M\u00E9todo");
  // The properties menu ends with the steps of the last discussion.
  const bool conPasosDiscusion = m.nombre == u"Propiedades1";
  if (conPasosDiscusion) captions.emplace_back(u"Pasos de la discusi\u00F3n");
  // The registry's captions carry no "&": each item gets a letter of its
  // own within its menu.
  captions = ConMnemonicos(captions);
  for (size_t i = 0; i < entradas.size(); ++i) {
    if (i > 0) menu->addSeparator();
    const Operacion* entrada = entradas[i];
    Item(menu, AQString(Texto(entrada->item)), AQString(captions[i]), [this, entrada] {
      modelo_.Orden([this, entrada] { modelo_.EjecutarDesdeMenu(*entrada); });
    });
  }
  for (size_t i = 0; i < submenus.size(); ++i) {
    menu->addSeparator();
    CrearMenuDeOperaciones(menu->addMenu(AQString(captions[entradas.size() + i])), *submenus[i]);
  }
  if (conPasos) {
    menu->addSeparator();
    Item(menu, QStringLiteral("PasosdelMetodo1"), AQString(captions.back()),
         [this] { modelo_.btnPasosMetodoClick(); });
  }
  if (conPasosDiscusion) {
    menu->addSeparator();
    Item(menu, QStringLiteral("PasosDiscusion1"), AQString(captions.back()),
         [this] { modelo_.btnPasosDiscusionClick(); });
  }
}

void VistaMatricial::OrdenarTabulacion() {
  const char* nombres[] = {"AFilas",
                           "AColumnas",
                           "BFilas",
                           "BColumnas",
                           "CFilas",
                           "CColumnas",
                           "A",
                           "B",
                           "Editor",
                           "ComboBox2",
                           "btnNumt",
                           "Exponente",
                           "ComboBox3",
                           "Decimal",
                           "Fracciones",
                           "btnAplicar",
                           "btnComprobar",
                           "btnGrafica",
                           "btnPasosInversa",
                           "btnPasosMetodo",
                           "PestanasC",
                           "C"};
  tabulacion_.clear();
  for (const char* nombre : nombres) {
    if (auto* w = findChild<QWidget*>(QString::fromUtf8(nombre))) tabulacion_.push_back(w);
  }
  for (size_t i = 1; i < tabulacion_.size(); ++i) {
    setTabOrder(tabulacion_[i - 1], tabulacion_[i]);
  }
}

void VistaMatricial::SaltarControl(bool adelante) {
  const QWidget* foco = QApplication::focusWidget();
  if (foco == nullptr || tabulacion_.empty()) return;
  auto lugar = [this](const QWidget* w) -> std::ptrdiff_t {
    for (size_t i = 0; i < tabulacion_.size(); ++i) {
      if (tabulacion_[i] == w) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  };
  std::ptrdiff_t i = -1;
  for (const QWidget* w = foco; w != nullptr && i < 0; w = w->parentWidget()) i = lugar(w);
  if (i < 0) return;
  if (tabulacion_[static_cast<size_t>(i)]->objectName() == QLatin1String("Editor")) {
    if (const TablaCeldas* T = modelo_.TablaDelEditor()) {
      i = lugar(findChild<QWidget*>(AQString(T->Name())));
    }
  }
  const auto n = static_cast<std::ptrdiff_t>(tabulacion_.size());
  for (std::ptrdiff_t k = 1; k < n; ++k) {
    QWidget* w = tabulacion_[static_cast<size_t>(((i + (adelante ? k : -k)) % n + n) % n)];
    if (!w->isVisible() || !w->isEnabled()) continue;
    w->setFocus(Qt::TabFocusReason);
    if (auto* tabla = qobject_cast<VistaTabla*>(w);
        tabla != nullptr && tabla->Tabla().EdicionEnSitio()) {
      // Entering A or B: the data editor takes its current cell, as a click would.
      Ejecutar([tabla] {
        TablaCeldas& T = tabla->Tabla();
        bool puede = true;
        if (T.OnSelectCell) T.OnSelectCell(T.Col(), T.Row(), puede);
        T.UsuarioClick();
      });
    }
    return;
  }
}

bool VistaMatricial::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) {
    // The model hears of the activation before Qt handles it, and the event still goes on to the
    // base class.
    Ejecutar([this] { modelo_.FormActivate(); });
  }
  return QMainWindow::event(evento);
}

void VistaMatricial::closeEvent(QCloseEvent* evento) {
  // Closing the main window ends the program (without the exit command's
  // restoring of the decimal separator).
  evento->accept();
  // Other windows of the program may still be open, and Qt would keep running for them if this one
  // merely closed.
  QApplication::quit();
}

// Returns true when the key must go no further. The model sees the character before the focused
// widget does, and it can let the key through or take it.
bool VistaMatricial::TeclaDeVentana(QObject* objeto, QKeyEvent* evento) {
  // The application filter also receives events for objects that are not widgets, such as the
  // native window; the cast gives null for them.
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr || widget->window() != this) return false;
  // A key on "Gráfica" only presses it: typed into the window it could blank
  // C and take away the very picture the button shows.
  if (widget == graficaBoton_) return false;
  // The tables report their keys through their own OnKeyPress.
  for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    // The focus may be in a child of the table, so the whole chain of parents up to the window is
    // checked.
    if (qobject_cast<VistaTabla*>(w) != nullptr) return false;
  }
  // One press can pass this filter several times, first for the focused widget and then for its
  // parents. The first answer is repeated for the later passes, so AKeyPress runs once for a
  // press.
  if (const auto respuesta = pulsacion_.Respuesta(*evento)) return *respuesta;
  pulsacion_.Empezar(*evento);
  const std::optional<char16_t> tecleado = CaracterTecleado(*evento);
  // A key that types no character is left to the widget.
  if (!tecleado) return false;
  char16_t tecla = *tecleado;
  Ejecutar([&] { modelo_.AKeyPress(tecla); });
  // The model takes a key by setting tecla to 0. If AKeyPress leaves an "a" as it is, the answer
  // is false and the widget receives it.
  return pulsacion_.Responder(tecla == 0);
}

bool VistaMatricial::eventFilter(QObject* objeto, QEvent* evento) {
  if (deshacer_ != nullptr && deshacer_->Atender(objeto, evento)) return true;
  if (evento->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(objeto);
    const std::optional<bool> adelante = SaltoDeControl(*static_cast<QKeyEvent*>(evento));
    if (adelante && widget != nullptr && widget->window() == this) {
      SaltarControl(*adelante);
      return true;
    }
  }
  if (evento->type() == QEvent::KeyPress &&
      TeclaDeVentana(objeto, static_cast<QKeyEvent*>(evento))) {
    return true;
  }
  // A press that no widget took travels up to the parents: it is one key
  // until it is released.
  if (evento->type() == QEvent::KeyRelease) pulsacion_.Terminar();
  return QMainWindow::eventFilter(objeto, evento);
}

}  // namespace tessaru
