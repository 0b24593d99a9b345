#pragma once
// What the program sets up before its windows exist: Qt's own Spanish
// translations (so that standard buttons and dialogs speak Spanish), the
// application icon and the application title.

#include <QString>

#include "numeric/Texto.h"

class QApplication;
class QIcon;

namespace tessaru {

// Installs Qt's Spanish translations ("qtbase_es" from Qt's translations
// folder, package qt6-translations-l10n, read when Qt first asks for one of
// its texts), sets the program's style, font, icon and names.
// Returns whether the Spanish catalogue is there.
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
