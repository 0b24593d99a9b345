#pragma once
// What the program sets up before its windows exist: Qt's own Spanish
// translations (so that standard buttons and dialogs speak Spanish), the
// application icon and the application title.

#include <QString>

#include "numeric/Texto.h"

class QApplication;
class QIcon;

namespace tessaru {

// Loads "qtbase_es" from Qt's translations folder (package
// qt6-translations-l10n) when it is there, sets the program's style, font,
// icon and names.
// Returns whether the translation was loaded.
bool PrepararAplicacion(QApplication& app);

// The program's icon (tessaru.png from the resources), read the first time
// it is drawn or measured: on most desktops nothing asks for it before the
// main window is on screen.
QIcon IconoAplicacion();

// The title of this program, from the running executable's name.
Texto TituloDeEsteEjecutable();

// The manual: <carpeta>/Documentación/Tessaru.pdf, or, when that is missing
// and the program is installed, <carpeta>/../share/tessaru/Documentación/
// Tessaru.pdf. When neither exists the first path is given (opening it
// simply does nothing).
QString RutaDocumentacion(const QString& carpetaEjecutable);

}  // namespace tessaru
