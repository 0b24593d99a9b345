// The "Gráfica" window: each kind of picture drawn offscreen at a fixed
// size and read back pixel by pixel, and the window driven through its
// widgets (the main window's button and menu item, zoom, coordinates,
// saving and copying).

#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWheelEvent>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ProgramaPrueba.h"
#include "app/VistaGrafica.h"
#include "controls/Entero.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

// The colours the window gives its series.
const QColor kAzulPuntos(31, 78, 156);
const QColor kRojoCurva(192, 57, 43);
const QColor kVerdeRaices(30, 132, 73);
const QColor kGrisReferencia(175, 175, 175);

// With one fixed size, the pixel radii and tolerances used below mean the same distance in each
// drawing made through Dibujado.
constexpr QSize kTamano(640, 480);

// Adds up the differences of the three channels and ignores alpha, so an antialiased pixel still
// counts. Blue (31, 78, 156) against green (30, 132, 73) gives 1 + 54 + 83 = 138, well over the
// limit of 60, so the series colours are not taken for one another.
bool Parecido(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         60;
}

// Whether a pixel of the colour lies within `radio` pixels of p.
bool ColorCerca(const QImage& imagen, QPointF p, QColor color, int radio) {
  // The position is rounded to a whole pixel, then a square around it is searched: radio 2 covers
  // 5 x 5 pixels.
  const QPoint c = p.toPoint();
  for (int dy = -radio; dy <= radio; ++dy) {
    for (int dx = -radio; dx <= radio; ++dx) {
      const QPoint q = c + QPoint(dx, dy);
      // A point near the border has neighbours outside the image; valid() skips them, since
      // pixelColor() needs a position within the image.
      if (imagen.valid(q) && Parecido(imagen.pixelColor(q), color)) return true;
    }
  }
  return false;
}

// Scans the whole image, for tests that must show a colour is nowhere in it or that don't know
// where it should be.
bool ColorEnAlgunLugar(const QImage& imagen, QColor color) {
  for (int y = 0; y < imagen.height(); ++y) {
    for (int x = 0; x < imagen.width(); ++x) {
      if (Parecido(imagen.pixelColor(x, y), color)) return true;
    }
  }
  return false;
}

// Returns the first series of that style, as a reference into panel, so the panel must outlive it.
// A style that is absent throws, and the exception fails the test instead of giving it an empty
// series.
const SerieGrafica& SerieDe(const PanelGrafica& panel, EstiloSerie estilo) {
  for (const SerieGrafica& s : panel.series) {
    if (s.estilo == estilo) return s;
  }
  throw std::runtime_error("no series of that style");
}

// A pane drawn on its own at a fixed size.
class Dibujado {
 public:
  // The canvas is shown, exposed and given its pending events before the grab; an earlier grab
  // could catch it before its layout at the new size. Without a frame the viewport fills the whole
  // widget. The check is an EXPECT because GoogleTest's fatal assertions can't be used in a
  // constructor.
  explicit Dibujado(const PanelGrafica& panel) : lienzo(panel) {
    lienzo.setFrameShape(QFrame::NoFrame);
    lienzo.resize(kTamano);
    lienzo.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&lienzo));
    QCoreApplication::processEvents();
    // RGB32 has no alpha channel, so the colours compared later are the opaque ones seen on
    // screen.
    imagen = lienzo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Where the model's ranges put (x, y) within the chart's plot area.
  QPointF Esperado(double x, double y) {
    // Each coordinate is scaled linearly into the plot area. Screen y grows downwards, so y is
    // measured up from the bottom: y = minimo lands on bottom() and y = maximo on top(). The
    // result goes from chart to scene to view coordinates, the ones PixelDe is compared in.
    const PanelGrafica& p = lienzo.Panel();
    const QRectF area = lienzo.chart()->plotArea();
    const QPointF enGrafico(
        area.left() + (x - p.x.minimo) / (p.x.maximo - p.x.minimo) * area.width(),
        area.bottom() - (y - p.y.minimo) / (p.y.maximo - p.y.minimo) * area.height());
    return lienzo.mapFromScene(lienzo.chart()->mapToScene(enGrafico));
  }

  // The pixel the chart draws (x, y) at, checked against the model's ranges.
  QPointF Pixel(double x, double y) {
    // Two independent answers for the same point, one from the canvas and one from Esperado, may
    // differ by 2 pixels on each axis. The checks are not fatal, so the pixel is still returned
    // and the caller's colour check runs too.
    const QPointF dibujado = lienzo.PixelDe(x, y);
    const QPointF esperado = Esperado(x, y);
    EXPECT_LE(std::abs(dibujado.x() - esperado.x()), 2) << x << ", " << y;
    EXPECT_LE(std::abs(dibujado.y() - esperado.y()), 2) << x << ", " << y;
    return dibujado;
  }

  LienzoGrafica lienzo;
  // A snapshot from the constructor: zooming or retitling lienzo afterwards doesn't change it.
  QImage imagen;
};

TextoDeNumero Decimales16() {
  return [](Extended x) { return ExponenteATexto(RealATexto(x, 16)); };
}

TEST(LienzoGrafica, AjusteLosPuntosDondeDebenYLaCurvaPasandoPorEllos) {
  // The coefficients of x² + x + 1, which passes exactly through the three points: 1 at x = 0, 3
  // at x = 1 and 7 at x = 2.
  const Coeficientes c = {1, 1, 1};
  const Grafica g = GraficaDeAjuste({{0, 1}, {1, 3}, {2, 7}}, c, c, u"Polinomio ajustado");
  Dibujado d(g.paneles[0]);
  for (const PuntoGrafica& q : SerieDe(g.paneles[0], EstiloSerie::Puntos).puntos) {
    const QPointF p = d.Pixel(q.x, q.y);
    EXPECT_TRUE(ColorCerca(d.imagen, p, kAzulPuntos, 2)) << q.x;
    // The curve leaves the marker's edge.
    EXPECT_TRUE(ColorCerca(d.imagen, p, kRojoCurva, 9)) << q.x;
  }
  // Between the points and beyond them, where the polynomial is.
  for (const double x : {-0.05, 0.5, 1.5, 2.05}) {
    // For these x the curve is at 0.9525, 1.75, 4.75 and 7.2525. The first and last lie outside
    // the data, so the pane's ranges have to reach a little beyond the outermost points.
    const double y = static_cast<double>(ValorPolinomio(c, x));
    EXPECT_TRUE(ColorCerca(d.imagen, d.Pixel(x, y), kRojoCurva, 2)) << x;
  }
  // Away from the curve: only the background and the grid.
  EXPECT_FALSE(ColorCerca(d.imagen, d.Pixel(1.8, 1.5), kRojoCurva, 3));
  // The title is written with the number format handed over here. Coefficients of 1 are left out
  // before a power of x but kept as the constant term.
  d.lienzo.Retitular(Decimales16());
  EXPECT_EQ(d.lienzo.chart()->title(), QStringLiteral("y = x² + x + 1"));
  // value(0) gives a null pointer when there is no horizontal axis, so the assertion stops the
  // test before the axis is used.
  auto* ejeX = qobject_cast<QValueAxis*>(d.lienzo.chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(ejeX, nullptr);
  EXPECT_EQ(ejeX->titleText(), QStringLiteral("x"));
  EXPECT_TRUE(d.lienzo.chart()->legend()->isVisible());
}

TEST(LienzoGrafica, AjusteDeGradoCeroUnPuntoYUnaRectaHorizontal) {
  // A single point has no spread in x or y. The model must still give both ranges a width above
  // zero, as Esperado divides by it, and at least half a unit on either side of x = 5 for the
  // checks at 4.5 and 5.5.
  const Grafica g = GraficaDeAjuste({{5, 7}}, {7}, {7}, u"Polinomio ajustado");
  Dibujado d(g.paneles[0]);
  const QPointF p = d.Pixel(5, 7);
  EXPECT_TRUE(ColorCerca(d.imagen, p, kAzulPuntos, 2));
  // Well inside the plot area, not on its border.
  const QRectF area = QRectF(d.Esperado(g.paneles[0].x.minimo, g.paneles[0].y.maximo),
                             d.Esperado(g.paneles[0].x.maximo, g.paneles[0].y.minimo));
  // The rectangle is built from (least x, greatest y) as its top left and (greatest x, least y) as
  // its bottom right. It is then shrunk by 20 pixels on each side, so a point on the border would
  // fail.
  EXPECT_TRUE(area.adjusted(20, 20, -20, -20).contains(p));
  for (const double x : {4.5, 5.5}) {
    EXPECT_TRUE(ColorCerca(d.imagen, d.Pixel(x, 7), kRojoCurva, 2)) << x;
  }
}

TEST(LienzoGrafica, RaicesRealesMarcadasEnElGrafoYTodasEnElPlano) {
  // Coefficients go from the highest power down: x² − 3x + 2 = (x − 1)(x − 2), with roots 1 and 2.
  const auto g = GraficaDePolinomio({1, -3, 2});
  ASSERT_TRUE(g.has_value());
  Dibujado grafo(g->paneles[0]);
  for (const double r : {1.0, 2.0}) {
    EXPECT_TRUE(ColorCerca(grafo.imagen, grafo.Pixel(r, 0), kVerdeRaices, 2)) << r;
    // The marker covers the curve at the root itself, so the red is looked for up to 10 pixels
    // away.
    EXPECT_TRUE(ColorCerca(grafo.imagen, grafo.Pixel(r, 0), kRojoCurva, 10)) << r;
  }
  // The turning point (1.5, -0.25) is drawn inside the pane.
  EXPECT_TRUE(ColorCerca(grafo.imagen, grafo.Pixel(1.5, -0.25), kRojoCurva, 2));
  // The second pane is the complex plane, where a real root r is the point (r, 0).
  Dibujado plano(g->paneles[1]);
  for (const double r : {1.0, 2.0}) {
    EXPECT_TRUE(ColorCerca(plano.imagen, plano.Pixel(r, 0), kVerdeRaices, 2)) << r;
  }
}

TEST(LienzoGrafica, SinRaicesRealesLaCurvaSinMarcasYElPlanoConElPar) {
  const auto g = GraficaDePolinomio({1, 2, 5});  // roots -1 ± 2i
  ASSERT_TRUE(g.has_value());
  Dibujado grafo(g->paneles[0]);
  // The whole image is searched because a wrongly drawn mark could be anywhere. The curve's lowest
  // point is (−1, 4), as 1 − 2 + 5 = 4, so it never meets the x axis.
  EXPECT_FALSE(ColorEnAlgunLugar(grafo.imagen, kVerdeRaices));
  EXPECT_TRUE(ColorCerca(grafo.imagen, grafo.Pixel(-1, 4), kRojoCurva, 2));
  Dibujado plano(g->paneles[1]);
  for (const double y : {2.0, -2.0}) {
    EXPECT_TRUE(ColorCerca(plano.imagen, plano.Pixel(-1, y), kVerdeRaices, 2)) << y;
  }
  // The unit circle, faint and dashed: most of its points are drawn.
  int vistos = 0;
  for (int k = 0; k < 16; ++k) {
    // The half step puts the samples at 11.25°, 33.75° and so on, so none of them falls on an
    // axis, where other lines could be mistaken for the circle.
    const double t = 2 * std::numbers::pi * (k + 0.5) / 16;
    if (ColorCerca(plano.imagen, plano.Pixel(std::cos(t), std::sin(t)), kGrisReferencia, 2)) {
      ++vistos;
    }
  }
  // Up to 6 of the 16 samples may fall in the gaps between dashes.
  EXPECT_GE(vistos, 10);
}

TEST(LienzoGrafica, LaRuedaAcercaAlrededorDelCursorYRestablecerVuelve) {
  const Grafica g =
      GraficaDeAjuste({{0, 1}, {1, 3}, {2, 7}}, {1, 1, 1}, {1, 1, 1}, u"Polinomio ajustado");
  Dibujado d(g.paneles[0]);
  const QPointF cursor = d.lienzo.PixelDe(1, 3);
  // An angle delta of 120 is one notch of an ordinary wheel. The event goes to the viewport, which
  // is where a graphics view receives its mouse input.
  QWheelEvent rueda(cursor, d.lienzo.viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(d.lienzo.viewport(), &rueda);
  auto* ejeX = qobject_cast<QValueAxis*>(d.lienzo.chart()->axes(Qt::Horizontal).value(0));
  const double ancho = g.paneles[0].x.maximo - g.paneles[0].x.minimo;
  // One notch forward leaves 80% of the width visible.
  EXPECT_NEAR(ejeX->max() - ejeX->min(), 0.8 * ancho, 1e-9);
  // The value under the cursor stays under it.
  const auto valor = d.lienzo.ValorEn(cursor);
  ASSERT_TRUE(valor.has_value());
  EXPECT_NEAR(valor->x(), 1, 0.02);
  EXPECT_NEAR(valor->y(), 3, 0.05);
  // After the reset the axis must be back at the model's own range, not merely one notch further
  // out.
  d.lienzo.Restablecer();
  EXPECT_DOUBLE_EQ(ejeX->min(), g.paneles[0].x.minimo);
  EXPECT_DOUBLE_EQ(ejeX->max(), g.paneles[0].x.maximo);
}

// --- The window within the program ---

class VentanaGrafica : public ProgramaPrueba {
 protected:
  QPushButton* Boton() { return En<QPushButton>(Principal(), "btnGrafica"); }
  QAction* Item() { return Principal().findChild<QAction*>("Grafica1"); }
  VistaGrafica& Vista() { return programa->Graficas(); }
  QString Titulo(size_t panel = 0) { return Vista().Lienzos().at(panel)->chart()->title(); }
  // The directory and the images saved in it are removed when the fixture is destroyed.
  QTemporaryDir carpeta;
};

TEST_F(VentanaGrafica, ElBotonYElMenuSoloCuandoHayAlgoQueDibujar) {
  ASSERT_NE(Item(), nullptr);
  EXPECT_EQ(Item()->text(), QStringLiteral("&Gráfica"));
  EXPECT_EQ(Boton()->text(), QStringLiteral("Gráfica"));
  EXPECT_FALSE(Boton()->isEnabled());
  EXPECT_FALSE(Item()->isEnabled());
  PonerA({{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}});
  Principal().findChild<QAction*>("AjustePolinomialdeA1")->trigger();
  EXPECT_TRUE(Boton()->isEnabled());
  EXPECT_TRUE(Item()->isEnabled());
  Click(Boton());
  ASSERT_TRUE(Vista().isVisible());
  EXPECT_EQ(Vista().windowTitle(), QStringLiteral("Gráfica"));
  ASSERT_EQ(Vista().Lienzos().size(), 1u);
  EXPECT_EQ(Titulo(), QStringLiteral("y = x² + x + 1"));
  // Activating the main window leaves it open (unlike the systems window).
  QEvent activacion(QEvent::WindowActivate);
  QApplication::sendEvent(&Principal(), &activacion);
  EXPECT_TRUE(Vista().isVisible());
  // A sum blanks C and takes the picture away; the open window says so.
  M().ComboBox3.SetText(u"Suma(A+A)");
  M().btnAplicarClick();
  EXPECT_FALSE(Boton()->isEnabled());
  EXPECT_FALSE(Item()->isEnabled());
  // The open window must drop its old canvases as well as disable copying, or it would go on
  // showing a picture that no longer belongs to C.
  EXPECT_TRUE(Vista().Lienzos().empty());
  EXPECT_TRUE(En<QLabel>(Vista(), "NadaQueDibujar")->isVisible());
  EXPECT_FALSE(En<QPushButton>(Vista(), "btnCopiar")->isEnabled());
}

TEST_F(VentanaGrafica, LaBarraEspaciadoraEnElBotonLaMuestraSinBorrarC) {
  PonerA({{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}});
  M().AjustePolinomialdeA1Click();
  Boton()->setFocus();
  // A button acts when Space is released, so the key press reaches the window first. If that press
  // blanked C, the picture would be gone before the click; HayDibujo and the cell of C show that
  // both are still there.
  QTest::keyClick(Boton(), Qt::Key_Space);
  EXPECT_TRUE(M().GraficaForm.HayDibujo());
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), QStringLiteral("1"));
  EXPECT_TRUE(Vista().isVisible());
}

TEST_F(VentanaGrafica, ElTituloDiceLoQueMuestraC) {
  M().Decimal.SetValue(2);
  PonerA({{u"0", u"0"}, {u"1", u"1"}, {u"2", u"1"}});
  M().LneaMnimosCuadradosdeA1Click();
  M().Grafica1Click();
  ASSERT_TRUE(Vista().isVisible());
  // Least squares through (0, 0), (1, 1) and (2, 1): the slope is 1/2 and the intercept 2/3 − 1/2
  // = 1/6, shown as 0.17 with two decimals.
  EXPECT_EQ(Titulo(), QStringLiteral("y = 0.5x + 0.17"));
  // The characteristic polynomial keeps every digit behind C: C and the
  // open window's title both follow the decimals.
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  // The eigenvalues are 1/3 and 1, so the polynomial is λ² − (4/3)λ + 1/3. Raising the decimals
  // from 2 to 4 must turn 1.33 into 1.3333; rounded text kept from before could not supply the
  // extra digits.
  M().PolinomioCaracteristicodeA1Click();
  ASSERT_EQ(Vista().Lienzos().size(), 2u);
  EXPECT_EQ(Titulo(), QStringLiteral("p(λ) = λ² − 1.33λ + 0.33"));
  M().Decimal.SetValue(4);
  QCoreApplication::processEvents();
  // The cell has a plain hyphen, the title a true minus sign between its terms, so the two texts
  // can't be compared directly.
  EXPECT_EQ(Celda(Tabla("C"), 1, 2), QStringLiteral("-1.3333"));
  EXPECT_EQ(Titulo(), QStringLiteral("p(λ) = λ² − 1.3333λ + 0.3333"));
}

TEST_F(VentanaGrafica, LasRaicesEnDosPanelesYLasCoordenadasEnLaLineaDeEstado) {
  PonerA({{u"1"}, {u"-3"}, {u"2"}});
  M().RaicesdePolinomioA1Click();
  M().Grafica1Click();
  ASSERT_EQ(Vista().Lienzos().size(), 2u);
  EXPECT_EQ(Titulo(0), QStringLiteral("p(x) = x² − 3x + 2"));
  EXPECT_EQ(Titulo(1), QStringLiteral("Raíces en el plano complejo"));
  // The window must be laid out before PixelDe is asked for a position, or the mouse event would
  // aim at the wrong place.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Vista()));
  QCoreApplication::processEvents();
  LienzoGrafica* grafo = Vista().Lienzos()[0];
  const QPointF sobre = grafo->PixelDe(1.5, 0);
  QMouseEvent movimiento(QEvent::MouseMove, sobre, grafo->viewport()->mapToGlobal(sobre),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grafo->viewport(), &movimiento);
  const QString estado = Vista().statusBar()->currentMessage();
  // Only the start is compared, because the position is rounded to pixels and further digits may
  // follow 1.5.
  EXPECT_TRUE(estado.startsWith(QStringLiteral("x = 1.5"))) << estado.toStdString();
  EXPECT_TRUE(estado.contains(QStringLiteral("p(x) = "))) << estado.toStdString();
  // Outside the plot area the line is empty again.
  QMouseEvent fuera(QEvent::MouseMove, QPointF(1, 1), grafo->viewport()->mapToGlobal(QPointF(1, 1)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grafo->viewport(), &fuera);
  EXPECT_TRUE(Vista().statusBar()->currentMessage().isEmpty());
}

TEST_F(VentanaGrafica, GuardarImagenEnPngYSvgYCopiar) {
  PonerA({{u"0", u"1"}, {u"1", u"3"}});
  M().AjustePolinomialdeA1Click();
  M().Grafica1Click();
  QCoreApplication::processEvents();
  const QString png = carpeta.filePath(QStringLiteral("ajuste.png"));
  const QString svg = carpeta.filePath(QStringLiteral("ajuste.svg"));
  // The answers for the file dialogs, used in this order by the three clicks below: a PNG, an SVG
  // and an extension the program refuses.
  archivos.push_back(png);
  archivos.push_back(svg);
  archivos.push_back(carpeta.filePath(QStringLiteral("ajuste.txt")));
  auto* guardar = En<QPushButton>(Vista(), "btnGuardarImagen");
  EXPECT_EQ(guardar->text(), QStringLiteral("&Guardar imagen…"));
  Click(guardar);
  Click(guardar);
  Click(guardar);
  ASSERT_EQ(dialogos.size(), 3u);
  EXPECT_EQ(dialogos[0].filtros, (QStringList{QStringLiteral("Imagen PNG (*.png)"),
                                              QStringLiteral("Imagen SVG (*.svg)")}));
  QImage leida(png);
  ASSERT_FALSE(leida.isNull());
  EXPECT_EQ(leida.size(), Vista().Imagen().size());
  EXPECT_TRUE(ColorEnAlgunLugar(leida.convertToFormat(QImage::Format_RGB32), kRojoCurva));
  QFile archivoSvg(svg);
  ASSERT_TRUE(archivoSvg.open(QIODevice::ReadOnly));
  const QByteArray contenido = archivoSvg.readAll();
  EXPECT_TRUE(contenido.contains("<svg")) << contenido.left(200).toStdString();
  // One box after three saves: the two good names passed silently and the .txt was refused.
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].texto,
            QStringLiteral("El nombre de la imagen debe terminar en .png o en .svg"));
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("ajuste.txt"))));
  // Replacing asks first; No keeps the former file.
  const auto antes = QFileInfo(png).size();
  // The same PNG path again, this time with No queued as the answer to the question about
  // replacing it.
  archivos.push_back(png);
  respuestas.push_back(QMessageBox::No);
  Click(guardar);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[1].texto,
            QStringLiteral("El archivo ajuste.png ya existe, lo quiere reemplazar? "));
  // A new QFileInfo reads the size from disk again, as an existing one may hold a cached value.
  EXPECT_EQ(QFileInfo(png).size(), antes);

  Click(En<QPushButton>(Vista(), "btnCopiar"));
  const QImage copiada = QApplication::clipboard()->image();
  EXPECT_EQ(copiada.size(), Vista().Imagen().size());
}

}  // namespace
}  // namespace tessaru
