#pragma once
// Windows put back where the user left them in an earlier run. A place is
// always passed through Restituir (controls/Colocacion.h) against the
// screens there are now, so a window saved on a screen since removed, or
// larger than the present one, opens whole and within reach.

#include "controls/Preferencias.h"

class QWidget;

namespace tessaru {

// Where the window is now: its frame's corner and its client size, those
// it would return to if it is maximized.
LugarVentana LugarDe(const QWidget* ventana);

// Moves and sizes the window to the place, kept on the screens.
void PonerEnLugar(QWidget* ventana, const LugarVentana& lugar);

// The window takes the place the first time it is placed (ColocarVentana,
// when it first shows) instead of the place beside the main window.
void RecordarLugar(QWidget* ventana, const LugarVentana& lugar);
// Puts the window in the place RecordarLugar gave it, once; false when it
// was given none.
bool ColocarEnLugarRecordado(QWidget* ventana);

}  // namespace tessaru
