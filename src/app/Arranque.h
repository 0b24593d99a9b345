#pragma once
// What the program sets up before its windows exist: Qt's own Spanish
// translations (so that standard buttons and dialogs speak Spanish), the
// application icon and the application title.

#include <QString>

#include "numeric/Texto.h"

class QApplication;

namespace tessaru {

// Loads "qtbase_es" from Qt's translations folder (package
// qt6-translations-l10n) when it is there, sets the icon and the names.
// Returns whether the translation was loaded.
bool PrepararAplicacion(QApplication& app);

// The title of this program, from the running executable's name.
Texto TituloDeEsteEjecutable();

// The manual: <carpeta>/Documentación/Tessaru.pdf, or, when that is missing
// and the program is installed, <carpeta>/../share/tessaru/Documentación/
// Tessaru.pdf. When neither exists the first path is given (opening it
// simply does nothing).
QString RutaDocumentacion(const QString& carpetaEjecutable);

}  // namespace tessaru
