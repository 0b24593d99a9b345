/*
 * Gives windows their fonts, background, labelled controls and position, and puts off costly icon
 * and font work until something needs it. IconoDiferido wraps a loader in an icon engine that runs
 * it at the first drawing or measuring, and EstiloPrograma uses that for the toolbar extension
 * icons while passing other icons to the platform style. ColocarVentana prefers a remembered place
 * and otherwise lets Colocar choose, converting between outer frames and client areas on the way
 * in and out.
 */
#include "app/Estilo.h"

#include <QApplication>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRawFont>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "app/Lugares.h"

namespace tessaru {

namespace {

// Each drawing or measuring call goes through Icono(), which runs cargar_ on the first one and
// keeps the result for the rest.
class MotorIconoDiferido : public QIconEngine {
 public:
  explicit MotorIconoDiferido(std::function<QIcon()> cargar) : cargar_(std::move(cargar)) {}

  void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override {
    Icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
  }
  QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
    return Icono().actualSize(tamano, modo, estado);
  }
  QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
    return Icono().pixmap(tamano, modo, estado);
  }
  QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado,
                       qreal escala) override {
    return Icono().pixmap(tamano, escala, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return Icono().availableSizes(modo, estado);
  }
  // Saying whether the icon is empty would mean reading it; the callers only
  // hand over icons that are not.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("tessaru-diferido"); }
  // The copy takes the loader but not an icon already read, so it reads its own when first used.
  QIconEngine* clone() const override { return new MotorIconoDiferido(cargar_); }

 private:
  const QIcon& Icono() {
    if (!icono_) icono_.emplace(cargar_());
    return *icono_;
  }

  std::function<QIcon()> cargar_;
  std::optional<QIcon> icono_;
};

}  // namespace

QIcon IconoDiferido(std::function<QIcon()> cargar) {
  return QIcon(new MotorIconoDiferido(std::move(cargar)));
}

QIcon EstiloPrograma::standardIcon(StandardPixmap icono, const QStyleOption* opcion,
                                   const QWidget* widget) const {
  if (icono != SP_ToolBarHorizontalExtensionButton && icono != SP_ToolBarVerticalExtensionButton) {
    return QProxyStyle::standardIcon(icono, opcion, widget);
  }
  // The icon may be drawn long after this call, so the base style is held by a QPointer and gives
  // an empty icon if it has been deleted by then. The option and widget are not captured, since
  // they may not live that long.
  QPointer<QStyle> base = baseStyle();
  return IconoDiferido([base, icono] { return base ? base->standardIcon(icono) : QIcon(); });
}

QFont FuenteVentana() {
  QFont fuente = QApplication::font();
  fuente.setPixelSize(11);
  return fuente;
}

QFont FuenteNegrita() {
  QFont fuente = QApplication::font();
  fuente.setPixelSize(12);
  fuente.setBold(true);
  return fuente;
}

int AnchoDeTexto(const QFont& fuente, const QString& texto) {
  const auto latino = [](QChar c) {
    const QChar::Script escritura = c.script();
    return escritura == QChar::Script_Latin || escritura == QChar::Script_Common ||
           escritura == QChar::Script_Inherited;
  };
  // Qt shapes each run of one script on its own, so the runs add up.
  const QFontMetricsF medidas(fuente);
  std::optional<QRawFont> propia;
  qreal ancho = 0;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (latino(c)) continue;
    if (!propia) propia = QRawFont::fromFont(fuente);
    const QList<quint32> glifos = propia->glyphIndexesForString(QString(c));
    // Glyph 0 means the font lacks the letter and Qt would draw it from another font; half of a
    // surrogate pair cannot be looked up alone. In such cases the partial sum is dropped and Qt
    // measures the whole text.
    if (c.isSurrogate() || !propia->isValid() || glifos.size() != 1 || glifos.front() == 0) {
      return QFontMetrics(fuente).horizontalAdvance(texto);
    }
    // For "aβc", at i = 1 this adds the width of "a" and the advance of β, and inicio becomes 2;
    // the "c" is added after the loop. The sum stays fractional until the one rounding at the end.
    ancho += medidas.horizontalAdvance(texto.mid(inicio, i - inicio)) +
             propia->advancesForGlyphIndexes(glifos).front().x();
    inicio = i + 1;
  }
  return qRound(ancho + medidas.horizontalAdvance(texto.mid(inicio)));
}

void AplicarEstiloVentana(QWidget* ventana) {
  QPalette paleta = ventana->palette();
  paleta.setColor(QPalette::Window, QApplication::palette().color(QPalette::Midlight));
  ventana->setPalette(paleta);
  ventana->setAutoFillBackground(true);
  ventana->setFont(FuenteVentana());
}

// The layout makes the label and the control children of the returned widget, which has no parent
// yet: the caller must place it or delete it. As the label's buddy, the control gets the focus
// from a mnemonic in the label.
QWidget* ConEtiqueta(const QString& etiqueta, QWidget* control, QLabel** creada) {
  auto* caja = new QWidget;
  auto* columna = new QVBoxLayout(caja);
  columna->setContentsMargins(2, 0, 2, 0);
  columna->setSpacing(1);
  auto* rotulo = new QLabel(etiqueta);
  rotulo->setBuddy(control);
  columna->addWidget(rotulo);
  columna->addWidget(control);
  if (creada != nullptr) *creada = rotulo;
  return caja;
}

void ColocarVentana(QWidget* ventana, const QWidget* principal, Colocacion como) {
  if (ventana == nullptr || principal == nullptr) return;
  // Where the user left it in an earlier run, if the program remembers.
  if (ColocarEnLugarRecordado(ventana)) return;
  const QScreen* pantalla = principal->screen();
  if (pantalla == nullptr) return;
  const QRect libre = pantalla->availableGeometry();
  const QRect dueno = principal->frameGeometry();
  // A window not yet shown has no frame yet: it will have the main window's
  // (title bar above, borders around), which the rule must count.
  const QPoint esquina = principal->geometry().topLeft() - dueno.topLeft();
  const QSize bordes = dueno.size() - principal->geometry().size();
  // With a main frame of 804 x 630 around a client area of 800 x 600, bordes is 4 x 30, so a
  // window of 400 x 300 is placed as 404 x 330. If Colocar cuts the height to 200, cabe leaves a
  // client area of 400 x 170.
  const QSize marco = ventana->size() + bordes;
  const Marco m = Colocar({libre.x(), libre.y(), libre.width(), libre.height()},
                          {dueno.x(), dueno.y(), dueno.width(), dueno.height()}, marco.width(),
                          marco.height(), como);
  const QSize cabe(m.ancho - bordes.width(), m.alto - bordes.height());
  // The client area inside that frame: the title bar stays on the screen.
  ventana->setGeometry(QRect(QPoint(m.x, m.y) + esquina, ventana->size().boundedTo(cabe)));
}

void EstiloEdicionTamano(QLineEdit* edicion) {
  edicion->setAlignment(Qt::AlignCenter);
  edicion->setFont(FuenteNegrita());
}

QSize EstiloPrograma::sizeFromContents(ContentsType tipo, const QStyleOption* opcion,
                                       const QSize& tamano, const QWidget* widget) const {
  QSize medida = QProxyStyle::sizeFromContents(tipo, opcion, tamano, widget);
  // Six pixels less per item frees 54 across nine menus.
  if (tipo == CT_MenuBarItem) medida.rwidth() -= 6;
  return medida;
}

}  // namespace tessaru
