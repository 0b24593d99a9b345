#pragma once
// The list of files last opened or saved (Archivo › «Archivos recientes»):
// newest first, each file once, at most kMaximo. A file is one file however
// its name was written: "datos/../a.dat" and the absolute name of a.dat are
// the same entry.
//
//   ArchivosRecientes r;
//   r.Anotar("/home/ana/a.dat");
//   r.Anotar("/home/ana/b.dat");
//   r.Anotar("/home/ana/a.dat");  // back to the top: a.dat, b.dat

#include <cstddef>
#include <vector>

#include "controls/RutaArchivo.h"

namespace tessaru {

class ArchivosRecientes {
 public:
  static constexpr size_t kMaximo = 8;

  // The file goes to the top; an older entry of it is dropped, and the
  // oldest entry beyond kMaximo. An empty name changes nothing.
  void Anotar(const RutaArchivo& ruta);
  // Drops the entry of the file, if it is in the list.
  void Quitar(const RutaArchivo& ruta);
  void Vaciar() { lista_.clear(); }

  const std::vector<RutaArchivo>& Lista() const { return lista_; }
  bool Vacia() const { return lista_.empty(); }

  // The form a name is kept in: absolute (against the current folder) and
  // without "." or ".." steps. Links are not followed: the list shows the
  // name the user chose.
  static RutaArchivo Normalizar(const RutaArchivo& ruta);

 private:
  std::vector<RutaArchivo> lista_;
};

}  // namespace tessaru
