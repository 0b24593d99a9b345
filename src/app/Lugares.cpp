#include "app/Lugares.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace tessaru {

namespace {

constexpr const char* kLugar = "tessaruLugar";
constexpr const char* kMaximizada = "tessaruMaximizada";

Marco AMarco(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The free areas of the screens, the primary's first.
std::vector<Marco> AreasLibres() {
  std::vector<Marco> libres;
  if (const QScreen* primaria = QGuiApplication::primaryScreen()) {
    libres.push_back(AMarco(primaria->availableGeometry()));
  }
  for (const QScreen* pantalla : QGuiApplication::screens()) {
    if (pantalla != QGuiApplication::primaryScreen()) {
      libres.push_back(AMarco(pantalla->availableGeometry()));
    }
  }
  return libres;
}

// What the frame adds to the client area: measured on a window already on
// the screen, else a title bar's height as the style draws one.
Marco Bordes(const QWidget* ventana) {
  for (const QWidget* w : {ventana, static_cast<const QWidget*>(QApplication::activeWindow())}) {
    if (w != nullptr && w->isVisible()) {
      const QSize extra = w->frameGeometry().size() - w->geometry().size();
      return {0, 0, extra.width(), extra.height()};
    }
  }
  return {0, 0, 0, ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

}  // namespace

LugarVentana LugarDe(const QWidget* ventana) {
  const bool maximizada = ventana->isMaximized() || ventana->isFullScreen();
  if (!maximizada) {
    return {{ventana->x(), ventana->y(), ventana->width(), ventana->height()}, false};
  }
  // The normal geometry is the client area's; its frame is where the frame
  // was before the window grew.
  const QRect normal = ventana->normalGeometry();
  const QPoint borde = ventana->geometry().topLeft() - ventana->frameGeometry().topLeft();
  const QPoint esquina = normal.topLeft() - borde;
  return {{esquina.x(), esquina.y(), normal.width(), normal.height()}, true};
}

void PonerEnLugar(QWidget* ventana, const LugarVentana& lugar) {
  // The window's own least size wins over a smaller remembered one, and is
  // the size the place on the screen is found for.
  const QSize menor = ventana->minimumSize().expandedTo(ventana->minimumSizeHint());
  const Marco& guardado = lugar.marco;
  const Marco m = Restituir(AreasLibres(),
                            {guardado.x, guardado.y, std::max(guardado.ancho, menor.width()),
                             std::max(guardado.alto, menor.height())},
                            Bordes(ventana));
  ventana->resize(QSize(m.ancho, m.alto).expandedTo(menor));
  ventana->move(m.x, m.y);
  if (lugar.maximizada) ventana->setWindowState(ventana->windowState() | Qt::WindowMaximized);
}

void RecordarLugar(QWidget* ventana, const LugarVentana& lugar) {
  const Marco& m = lugar.marco;
  ventana->setProperty(kLugar, QRect(m.x, m.y, m.ancho, m.alto));
  ventana->setProperty(kMaximizada, lugar.maximizada);
}

bool ColocarEnLugarRecordado(QWidget* ventana) {
  const QVariant guardado = ventana->property(kLugar);
  if (!guardado.isValid()) return false;
  const QRect r = guardado.toRect();
  const bool maximizada = ventana->property(kMaximizada).toBool();
  ventana->setProperty(kLugar, QVariant());
  ventana->setProperty(kMaximizada, QVariant());
  PonerEnLugar(ventana, {{r.x(), r.y(), r.width(), r.height()}, maximizada});
  return true;
}

}  // namespace tessaru
