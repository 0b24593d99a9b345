#pragma once
// A file name as the operating system has it. On Linux that is a string of
// bytes which need not be UTF-8: a name written by an older Spanish system
// has its "ñ" as the single byte F1. Names travel in this form from the
// command line and the file dialogs down to open() and rename(), so the file
// the user chose is the file written; they become text only to be shown.

#include <filesystem>

#include "numeric/Texto.h"

namespace tessaru {

using RutaArchivo = std::filesystem::path;

// The name as the user reads it: UTF-8 where the bytes are UTF-8, and each
// byte that is not part of a valid sequence as its Windows-1252 character
// (F1 shows as "ñ"), so that no name is shown as a row of "?".
Texto RutaLegible(const RutaArchivo& ruta);

// A name given as text (typed, or from a toolkit that holds names as text):
// its UTF-8 bytes.
RutaArchivo RutaDesdeTexto(const Texto& texto);

}  // namespace tessaru
