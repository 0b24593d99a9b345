#pragma once
// Pure helpers of the Qt file dialogs, kept apart so that they are tested
// without a display.

#include <QString>
#include <QStringList>

#include "numeric/Texto.h"

namespace tessaru {

// "desc|pattern|desc|pattern|" as the windows give it, to Qt's name filters
// ("Archivo de Datos (*.dat)"). A description that does not already end with
// its patterns in parentheses gets them appended; several patterns separated
// by ";" become Qt's blank-separated list. A missing last pattern counts as
// "*".
QStringList FiltrosQt(const Texto& filtro);

// The name typed into a save dialog, with "." + extension added when the
// file name (without its folder) has none. An empty name stays empty.
QString ConExtension(const QString& ruta, const QString& extension);
inline QString ConExtensionDat(const QString& ruta) {
  return ConExtension(ruta, QStringLiteral("dat"));
}

}  // namespace tessaru
