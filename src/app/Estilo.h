#pragma once
// The look shared by the windows: the platform's own sans font at the sizes
// the windows were designed for, bold where the layout asks for it, and the
// 3D-light colour (QPalette::Midlight) behind the controls and in the fixed
// cells of the tables.

#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QString>
#include <functional>

#include "controls/Colocacion.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace tessaru {

// The font of a window: the platform's sans font, 11 pixels high.
QFont FuenteVentana();
// Bold and one pixel larger, as the tables' system font: table cells, size
// edits, the data editor and the operation box.
QFont FuenteNegrita();

// The advance of `texto` in `fuente` in whole pixels, as
// QFontMetrics::horizontalAdvance gives it, but with the letters of another
// script than Latin taken from the font itself when it has them: measuring
// them through QFontMetrics makes Qt look up (through fontconfig) the fonts
// that could stand in for that script, which start-up can do without.
int AnchoDeTexto(const QFont& fuente, const QString& texto);

// An icon read only when it is first drawn or measured: cargar gives the
// real icon, which must not be empty. Reading an image wakes Qt's image
// format plugins (several libraries to load), which start-up can do without.
QIcon IconoDiferido(std::function<QIcon()> cargar);

// The platform's style (or the one chosen with -style), with one change: the
// icon of the menu bar's overflow button is read when it is first shown,
// since the menu bars are built before the first window is on screen.
class EstiloPrograma : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                     const QWidget* widget = nullptr) const override;
  // Menu-bar items a little narrower than the platform style draws them: the main window's
  // nine menus then fit its starting width.
  QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcion, const QSize& tamano,
                         const QWidget* widget = nullptr) const override;
};

// Gives the window the 3D-light background and its font.
void AplicarEstiloVentana(QWidget* ventana);

// A label above a control, in a widget of their own.
QWidget* ConEtiqueta(const QString& etiqueta, QWidget* control, QLabel** creada = nullptr);

// A size edit: digits only (the model filters keys), centred bold text.
void EstiloEdicionTamano(QLineEdit* edicion);

// Puts a window or dialog about to be shown where Colocar
// (controls/Colocacion.h) says, on the screen that holds `principal`:
// wholly inside its free area, shrunk when larger, beside `principal` when
// asked and there is room.
void ColocarVentana(QWidget* ventana, const QWidget* principal, Colocacion como);

}  // namespace tessaru
