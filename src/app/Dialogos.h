#pragma once
// Pure helpers of the Qt file dialogs, kept apart so that they are tested
// without a display.

#include <QString>
#include <QStringList>

#include "controls/RutaArchivo.h"
#include "numeric/Texto.h"

namespace tessaru {

// "desc|pattern|desc|pattern|" as the windows give it, to Qt's name filters
// ("Archivo de Datos (*.dat)"). A description that does not already end with
// its patterns in parentheses gets them appended; several patterns separated
// by ";" become Qt's blank-separated list. A missing last pattern counts as
// "*".
QStringList FiltrosQt(const Texto& filtro);

// A file name between Qt and the file layer: Qt holds names as text and
// converts them with QFile::encodeName / decodeName, which is what QFile
// itself opens.
RutaArchivo RutaDeNombreQt(const QString& nombre);
QString NombreQt(const RutaArchivo& ruta);

// The file a dialog's answer names, as the system's bytes. A name that is
// not valid UTF-8 (an "ñ" written as the byte F1 by an older system) reaches
// Qt's dialog with U+FFFD in its place, and encoding that back gives another
// name; when no file has the encoded name but exactly one entry of the
// folder reads as the answer, that entry's own bytes are taken.
RutaArchivo RutaDeNombreElegido(const QString& nombre);

// The name typed into a save dialog, with "." + extension added when the
// file name (without its folder) has none. An empty name stays empty.
QString ConExtension(const QString& ruta, const QString& extension);
// The extension of a Qt name filter ("Página web (*.html)" gives "html"):
// that of its first pattern, or porDefecto when it has none ("*.*", "*").
QString ExtensionDeFiltro(const QString& filtro, const QString& porDefecto);
inline QString ConExtensionDat(const QString& ruta) {
  return ConExtension(ruta, QStringLiteral("dat"));
}

}  // namespace tessaru
