/*
 * Draws the model's picture as a row of charts and lets the user zoom, copy or save them. Each
 * pane keeps its own copy of the data and samples its curves again for the range shown, so zooming
 * does not touch the model. The window rebuilds its panes when the model reports a new drawing,
 * and rewrites just the titles when the main window's C changes. Saving runs the other way: the
 * model calls back through OnEscribirImagen. The destructor undoes these three registrations, so
 * both models must outlive the window.
 */
#include "app/VistaGrafica.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include "app/Conversion.h"
#include "app/Dialogos.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

namespace {

// Client area as it opens: two panes side by side, each near square.
constexpr int kAncho = 960;
constexpr int kAlto = 520;
// One notch of the wheel shows this share of the range (or its inverse).
constexpr double kPasoZoom = 0.8;
// Colours that tell the series apart on screen, in print and in grey.
const QColor kColorPuntos(31, 78, 156);  // dark blue
const QColor kColorCurva(192, 57, 43);   // brick red
const QColor kColorRaices(30, 132, 73);  // green
const QColor kColorReferencia(175, 175, 175);
constexpr qreal kMarcaPuntos = 10;
constexpr qreal kMarcaRaices = 13;

// Six significant digits, with an exponent when the number needs it: 0.33333333 gives 0.333333 and
// 1234567 gives 1.23457e+06.
QString Numero(double v) { return QString::number(v, 'g', 6); }

// Points and roots become scatter series, everything else a line: solid for a curve, dashed for
// the rest. The caller receives a series without an owner and has to add it to a chart, which then
// owns it.
QXYSeries* CrearSerie(const SerieGrafica& s) {
  QXYSeries* serie = nullptr;
  if (s.estilo == EstiloSerie::Puntos || s.estilo == EstiloSerie::Raices) {
    auto* marcas = new QScatterSeries;
    const bool raiz = s.estilo == EstiloSerie::Raices;
    marcas->setMarkerShape(raiz ? QScatterSeries::MarkerShapeRotatedRectangle
                                : QScatterSeries::MarkerShapeCircle);
    marcas->setMarkerSize(raiz ? kMarcaRaices : kMarcaPuntos);
    marcas->setColor(raiz ? kColorRaices : kColorPuntos);
    marcas->setBorderColor(raiz ? kColorRaices : kColorPuntos);
    serie = marcas;
  } else {
    auto* linea = new QLineSeries;
    const bool curva = s.estilo == EstiloSerie::Curva;
    linea->setPen(QPen(curva ? kColorCurva : kColorReferencia, curva ? 2.5 : 1.2,
                       curva ? Qt::SolidLine : Qt::DashLine));
    serie = linea;
  }
  serie->setName(AQString(s.nombre));
  QList<QPointF> puntos;
  puntos.reserve(static_cast<qsizetype>(s.puntos.size()));
  for (const PuntoGrafica& q : s.puntos) puntos.append(QPointF(q.x, q.y));
  // One replacement tells the chart once, where appending point by point would notify it for each
  // point.
  serie->replace(puntos);
  return serie;
}

QValueAxis* CrearEje(const EjeGrafica& e) {
  auto* eje = new QValueAxis;
  eje->setTitleText(AQString(e.titulo));
  eje->setLabelFormat(QStringLiteral("%g"));
  eje->setTickType(QValueAxis::TicksDynamic);
  // Ticks fall on multiples of the interval, whatever the range: with an interval of 2, the range
  // [-3, 5] gets -2, 0, 2 and 4. The interval itself comes from PonerRango.
  eje->setTickAnchor(0);
  eje->setGridLineVisible(true);
  eje->setMinorGridLineVisible(false);
  return eje;
}

// Shows exactly [a, b]. From EjeQueContiene it takes just the step between ticks, not the limits,
// so a zoom is not widened to round numbers.
void PonerRango(QValueAxis* eje, double a, double b) {
  eje->setRange(a, b);
  eje->setTickInterval(EjeQueContiene(a, b, Texto()).paso);
}

}  // namespace

// --- One pane ---

LienzoGrafica::LienzoGrafica(PanelGrafica panel, QWidget* parent)
    : QChartView(parent), panel_(std::move(panel)) {
  auto* grafico = new QChart;
  grafico->legend()->setAlignment(Qt::AlignBottom);
  grafico->setBackgroundRoundness(0);
  ejeX_ = CrearEje(panel_.x);
  ejeY_ = CrearEje(panel_.y);
  grafico->addAxis(ejeX_, Qt::AlignBottom);
  grafico->addAxis(ejeY_, Qt::AlignLeft);
  // Lines first, markers over them.
  for (const bool marcas : {false, true}) {
    for (const SerieGrafica& s : panel_.series) {
      const bool esMarca = s.estilo == EstiloSerie::Puntos || s.estilo == EstiloSerie::Raices;
      // The first pass takes the lines and the second the markers, since series added later are
      // painted on top. For the list points, curve, the curve goes in first and the points after
      // it.
      if (esMarca != marcas) continue;
      QXYSeries* serie = CrearSerie(s);
      grafico->addSeries(serie);
      // A series accepts an axis once both belong to the same chart, so these calls come after
      // addSeries.
      serie->attachAxis(ejeX_);
      serie->attachAxis(ejeY_);
      if (s.estilo == EstiloSerie::Curva) {
        // CrearSerie makes a QLineSeries for this style, which is what the cast relies on. The
        // polynomial is kept beside it so that MostrarRango can sample it again.
        curvas_.emplace_back(static_cast<QLineSeries*>(serie), s.polinomio);
      }
    }
  }
  setChart(grafico);
  setRenderHint(QPainter::Antialiasing);
  // Asks for move events with no button held, from which the coordinates are reported.
  setMouseTracking(true);
  setMinimumSize(240, 200);
  // Comes last because it needs the axes and the gathered curves: it sets the first ranges and
  // tick intervals and samples the curves.
  Restablecer();
}

// The pane does not know how numbers are written, so the caller passes the function that does. The
// constructor sets no title; one appears with the first call.
void LienzoGrafica::Retitular(const TextoDeNumero& numero) {
  chart()->setTitle(AQString(TituloDePanel(panel_, numero)));
}

void LienzoGrafica::Restablecer() {
  MostrarRango(panel_.x.minimo, panel_.x.maximo, panel_.y.minimo, panel_.y.maximo);
}

void LienzoGrafica::MostrarRango(double x0, double x1, double y0, double y1) {
  // Written with negations so that NaN is refused as well as an empty or reversed range. A refused
  // range leaves the former view in place.
  if (!(x1 > x0) || !(y1 > y0)) return;
  PonerRango(ejeX_, x0, x1);
  PonerRango(ejeY_, y0, y1);
  // Curves get fresh samples for the new range, so they stay smooth when zoomed in and reach both
  // edges when zoomed out. The other series keep their points.
  for (auto& [serie, polinomio] : curvas_) {
    QList<QPointF> puntos;
    for (const PuntoGrafica& q : MuestrasDeCurva(polinomio, x0, x1, y0, y1)) {
      puntos.append(QPointF(q.x, q.y));
    }
    serie->replace(puntos);
  }
}

// Goes from value to chart, to scene, to widget, the reverse of ValorEn. The last step rounds to
// whole pixels, so a round trip gives back a nearby value, not the same one.
QPointF LienzoGrafica::PixelDe(double x, double y) {
  const QPointF enGrafico = chart()->mapToPosition(QPointF(x, y));
  return mapFromScene(chart()->mapToScene(enGrafico));
}

std::optional<QPointF> LienzoGrafica::ValorEn(const QPointF& pixel) {
  const QPointF enGrafico = chart()->mapFromScene(mapToScene(pixel.toPoint()));
  // Titles, legend and axis labels lie outside the plot area, and a position there has no value.
  if (!chart()->plotArea().contains(enGrafico)) return std::nullopt;
  return chart()->mapToValue(enGrafico);
}

void LienzoGrafica::wheelEvent(QWheelEvent* evento) {
  const auto centro = ValorEn(evento->position());
  const int giro = evento->angleDelta().y();
  // Off the plot area, or with no vertical turn, the event is left for the parent widget.
  if (!centro || giro == 0) {
    evento->ignore();
    return;
  }
  // Just the direction of the turn counts, not its size: each event scales by 0.8 inwards or 1.25
  // outwards, and the two cancel out.
  const double f = giro > 0 ? kPasoZoom : 1 / kPasoZoom;
  const double cx = centro->x();
  const double cy = centro->y();
  // Each distance from the cursor to an edge is scaled by f, so the value under the cursor stays
  // put. With [0, 10], the cursor at 4 and f = 0.8, the range becomes [0.8, 8.8], and 4 is still
  // 40 % of the way along.
  MostrarRango(cx - (cx - ejeX_->min()) * f, cx + (ejeX_->max() - cx) * f,
               cy - (cy - ejeY_->min()) * f, cy + (ejeY_->max() - cy) * f);
  evento->accept();
}

void LienzoGrafica::mouseMoveEvent(QMouseEvent* evento) {
  QChartView::mouseMoveEvent(evento);
  const auto valor = ValorEn(evento->position());
  if (!valor) {
    emit Coordenadas(QString());
    return;
  }
  // The four texts go into one arg call, so a percent sign followed by a digit in an axis title is
  // not taken for a placeholder.
  emit Coordenadas(QStringLiteral("%1 = %2    %3 = %4")
                       .arg(AQString(panel_.x.titulo), Numero(valor->x()),
                            AQString(panel_.y.titulo), Numero(valor->y())));
}

void LienzoGrafica::leaveEvent(QEvent* evento) {
  QChartView::leaveEvent(evento);
  // The last move may have been inside the plot area, so leaving the widget has to clear the text
  // itself.
  emit Coordenadas(QString());
}

// --- The window ---

VistaGrafica::VistaGrafica(TGraficaForm& modelo, TMatricialForm& principal,
                           PlataformaQt& plataforma, QWidget* parent)
    : QMainWindow(parent), modelo_(modelo), principal_(principal), plataforma_(plataforma) {
  setObjectName(QStringLiteral("GraficaForm"));
  // Qt::Window keeps it a separate window although it has a parent, which would otherwise embed
  // it.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);

  auto* centro = new QWidget;
  auto* columna = new QVBoxLayout(centro);
  columna->setContentsMargins(4, 4, 4, 0);
  lienzo_ = new QWidget;
  lienzo_->setObjectName(QStringLiteral("Lienzo"));
  auto* paneles = new QHBoxLayout(lienzo_);
  paneles->setContentsMargins(0, 0, 0, 0);
  paneles->setSpacing(4);
  columna->addWidget(lienzo_, 1);
  vacio_ = new QLabel(QStringLiteral(
      "No hay nada que dibujar: la gráfica aparece tras un ajuste polinomial, una línea de "
      "mínimos cuadrados, unas raíces o un polinomio característico."));
  vacio_->setObjectName(QStringLiteral("NadaQueDibujar"));
  vacio_->setWordWrap(true);
  vacio_->setAlignment(Qt::AlignCenter);
  columna->addWidget(vacio_, 1);

  auto* fila = new QHBoxLayout;
  const struct {
    const char* nombre;
    const char* caption;
    std::function<void()> accion;
  } botones[] = {
      {"btnGuardarImagen", "&Guardar imagen…", [this] { modelo_.GuardarImagenClick(); }},
      {"btnCopiar", "&Copiar", [this] { Copiar(); }},
      {"btnRestablecer", "&Restablecer",
       [this] {
         for (LienzoGrafica* l : Lienzos()) l->Restablecer();
       }},
      {"btnCerrar", "C&errar", [this] { modelo_.Cerrar(); }},
  };
  fila->addStretch(1);
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromUtf8(b.caption));
    boton->setObjectName(QString::fromUtf8(b.nombre));
    // The action is copied into the closure because the array of buttons ends with the
    // constructor.
    connect(boton, &QPushButton::clicked, this,
            [this, accion = b.accion] { Proteger(plataforma_, accion); });
    fila->addWidget(boton);
    botones_.push_back(boton);
  }
  columna->addLayout(fila);
  setCentralWidget(centro);
  // Esc closes it, as "Cerrar" does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this,
          [this] { Proteger(plataforma_, [this] { modelo_.Cerrar(); }); });
  statusBar()->setSizeGripEnabled(true);

  setWindowTitle(AQString(modelo_.Caption()));
  resize(kAncho, kAlto);

  // The model asks for the image through this hook and gets back whether the file was written.
  modelo_.OnEscribirImagen = [this](const RutaArchivo& ruta, FormatoImagen formato) {
    return EscribirImagen(ruta, formato);
  };
  observador_ = modelo_.Observar([this](const Cambio& c) {
    // Other changes of the model leave the panes alone, and with them the user's zoom.
    if (c.aspecto == Aspecto::Dibujo) Reconstruir();
  });
  // C is written again when its numbers' form changes (decimals, and any
  // other form it learns): the titles follow it, once per burst of cells.
  observadorC_ = principal_.C.Observar([this](const Cambio&) {
    // If 36 cells of C are written in one go, the first queues the timer and the other 35 return
    // here, so the titles are written once, after the last cell.
    if (retitularPendiente_) return;
    retitularPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared before the titles are written, so that a later change of C can queue another turn.
      retitularPendiente_ = false;
      Retitular();
    });
  });
  Reconstruir();
}

// All three closures hold this window and would otherwise be called after its end.
VistaGrafica::~VistaGrafica() {
  modelo_.DejarDeObservar(observador_);
  principal_.C.DejarDeObservar(observadorC_);
  modelo_.OnEscribirImagen = nullptr;
}

std::vector<LienzoGrafica*> VistaGrafica::Lienzos() const {
  std::vector<LienzoGrafica*> lienzos;
  for (QObject* o : lienzo_->children()) {
    // The holder's children include its layout as well, which the cast filters out.
    if (auto* l = qobject_cast<LienzoGrafica*>(o)) lienzos.push_back(l);
  }
  return lienzos;
}

void VistaGrafica::Reconstruir() {
  // Lienzos returns a separate vector, so deleting while looping is sound. A deleted pane also
  // leaves the layout, whose count falls back to 0, and the names below start again at Panel1.
  for (LienzoGrafica* l : Lienzos()) delete l;
  const bool hay = modelo_.HayDibujo();
  if (hay) {
    for (const PanelGrafica& panel : modelo_.Dibujo()->paneles) {
      auto* l = new LienzoGrafica(panel, lienzo_);
      l->setObjectName(QStringLiteral("Panel%1").arg(lienzo_->layout()->count() + 1));
      lienzo_->layout()->addWidget(l);
      connect(l, &LienzoGrafica::Coordenadas, this, [this](const QString& texto) {
        if (texto.isEmpty()) {
          statusBar()->clearMessage();
        } else {
          statusBar()->showMessage(texto);
        }
      });
    }
  }
  lienzo_->setVisible(hay);
  vacio_->setVisible(!hay);
  for (QPushButton* b : botones_) b->setEnabled(hay);
  // Freshly made panes have no title until this call.
  Retitular();
}

void VistaGrafica::Retitular() {
  // The number's form is looked up in the main window at each call, so the titles follow its
  // current settings.
  const TextoDeNumero numero = [this](Extended x) { return principal_.NumeroTexto(x); };
  for (LienzoGrafica* l : Lienzos()) l->Retitular(numero);
}

QImage VistaGrafica::Imagen() const {
  QImage imagen(lienzo_->size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is filled before painting; white shows wherever the
  // panes paint nothing.
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  lienzo_->render(&pintor);
  return imagen;
}

void VistaGrafica::Copiar() {
  // With no picture the clipboard keeps what it had.
  if (!modelo_.HayDibujo()) return;
  QApplication::clipboard()->setImage(Imagen());
}

// Through a QSaveFile: a failed write leaves the former file as it was.
bool VistaGrafica::EscribirImagen(const RutaArchivo& ruta, FormatoImagen formato) const {
  QSaveFile archivo(NombreQt(ruta));
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  if (formato == FormatoImagen::Png) {
    if (!Imagen().save(&archivo, "PNG")) {
      // Drops what was written so far, so that the target file is not replaced by a partial image.
      archivo.cancelWriting();
      return false;
    }
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&archivo);
    svg.setSize(lienzo_->size());
    // The view box matches the size, so one SVG unit is one pixel of the widget and the panes keep
    // their proportions.
    svg.setViewBox(QRect(QPoint(0, 0), lienzo_->size()));
    svg.setTitle(AQString(modelo_.Caption()));
    QPainter pintor;
    if (!pintor.begin(&svg)) {
      archivo.cancelWriting();
      return false;
    }
    lienzo_->render(&pintor);
    // The generator writes its document when painting ends, so this must come before commit or the
    // file would lack it.
    pintor.end();
  }
  // Here the finished file takes the target's place; an earlier write error makes this return
  // false and leaves the target alone.
  return archivo.commit();
}

// The first time it shows, beside the main window (below it, or else to
// its right) where the screen has room, so that C stays in sight; else
// over its centre.
void VistaGrafica::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // Later showings keep the place the user gave the window.
  if (colocada_ || parentWidget() == nullptr) return;
  colocada_ = true;
  // Beside the main window, so that it stays in view, and wholly on the screen.
  ColocarVentana(this, parentWidget()->window(), Colocacion::AlLado);
}

void VistaGrafica::closeEvent(QCloseEvent* evento) {
  // Accepted first, so the window closes whatever the model does with the news.
  evento->accept();
  Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); });
}

}  // namespace tessaru
