/*
 * Sorts a given file by the mark in its first line, hands it to the systems window or the main
 * window, and picks file names out of command-line arguments.
 */
#include "workbench/ArchivoDado.h"

#include "controls/ArchivoTexto.h"
#include "controls/Errores.h"
#include "numeric/NumeroTexto.h"
#include "systems/TSistemaForm.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

bool EsArchivoDeSistema(const RutaArchivo& ruta) {
  if (!ArchivoExiste(ruta)) return false;
  std::vector<Texto> lineas;
  try {
    lineas = LeerLineas(ruta);
  } catch (const ErrorArchivo&) {
    // A failed read counts as "not a system", which leaves the file, and the report of the
    // failure, to the main window.
    return false;
  }
  if (lineas.empty()) return false;
  // The mark is everything after the fourth ";", as both readers cut it.
  Texto campo;
  Texto resto = lineas.front();
  // For "-4;5;4;16;*SisLin**" the cuts leave "5;4;16;*SisLin**", "4;16;*SisLin**", "16;*SisLin**"
  // and at last "*SisLin**".
  for (int i = 0; i < 4; ++i) PartirTexto(resto, u';', campo, resto);
  return resto == u"*SisLin**";
}

void AbrirArchivoDado(TMatricialForm& principal, TSistemaForm& sistemas, const RutaArchivo& ruta) {
  if (EsArchivoDeSistema(ruta)) {
    sistemas.AbrirArchivo(ruta);
  } else {
    // One step of the main window's history, as its «Abrir» is.
    principal.Orden([&] { principal.AbrirArchivo(ruta); });
  }
}

std::vector<RutaArchivo> ArchivosDeArgumentos(const std::vector<std::string>& argumentos) {
  std::vector<RutaArchivo> archivos;
  bool soloArchivos = false;
  for (const std::string& a : argumentos) {
    // Only the first "--" is dropped; a later one is taken as a file name.
    if (!soloArchivos && a == "--") {
      soloArchivos = true;
    } else if (soloArchivos || !a.starts_with('-')) {
      if (!a.empty()) archivos.emplace_back(a);
    }
  }
  return archivos;
}

}  // namespace tessaru
