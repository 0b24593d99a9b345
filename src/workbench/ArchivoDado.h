#pragma once
// A file given to the program from outside its dialogs (named on the command
// line, opened from the file manager, picked from «Archivos recientes») is
// opened as «Abrir» opens it, in the window its kind belongs to: a system
// file (its first line ends in "*SisLin**") in the systems window, any other
// file in the main window, which reads a matrix file into the table its
// header names and reports what it cannot read with its usual messages.
//
//   AbrirArchivoDado(principal, sistemas, "ejercicio.dat");  // -4;5;4;16;*SisLin**
//   // the systems window shows the four equations

#include <string>
#include <vector>

#include "controls/RutaArchivo.h"

namespace tessaru {

class TMatricialForm;
class TSistemaForm;

// Whether the file reads and its first line carries the mark of a system
// file; false for anything that cannot be read.
bool EsArchivoDeSistema(const RutaArchivo& ruta);

void AbrirArchivoDado(TMatricialForm& principal, TSistemaForm& sistemas, const RutaArchivo& ruta);

// The files named on the desktop program's command line (without the
// program's name): every argument that is not an option ("--demo"), and
// after "--" every argument, so that a file named "-x" can be given.
//   ArchivosDeArgumentos({"--demo", "a.dat", "--", "-b.dat"}) == {"a.dat", "-b.dat"}
std::vector<RutaArchivo> ArchivosDeArgumentos(const std::vector<std::string>& argumentos);

}  // namespace tessaru
