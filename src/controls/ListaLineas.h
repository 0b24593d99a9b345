#pragma once
// A list of text lines (the windows' line buffers Salida and Entrada): the
// writers collect a file's lines in it, the readers load a file into it.
//
//   Salida.Add(u"A;2;2;4;*Alma**");  ...  Salida.GuardarEnArchivo(ruta);
//   Entrada.CargarDeArchivo(ruta);  Entrada[0] ...
//
// Loading and saving go through LeerLineas / EscribirLineas
// (controls/ArchivoTexto.h): UTF-8 with mark and CR LF on saving, any mark
// or Windows-1252 on loading. A failure throws ErrorArchivo and leaves the
// list as it was.

#include <cstdint>
#include <vector>

#include "controls/ArchivoTexto.h"
#include "numeric/Texto.h"

namespace tessaru {

class ListaLineas {
 public:
  int32_t Count() const { return static_cast<int32_t>(lineas_.size()); }
  bool Vacia() const { return lineas_.empty(); }
  // Line i (0-based); an index outside the list throws ErrorIndice.
  const Texto& operator[](int32_t i) const;
  const std::vector<Texto>& Lineas() const { return lineas_; }

  void Add(Texto linea) { lineas_.push_back(std::move(linea)); }
  void Clear() { lineas_.clear(); }

  // Replaces the list with the file's lines.
  void CargarDeArchivo(const RutaArchivo& ruta, const LimitesLectura& limites = {});
  // Writes the list to the file, replacing it only once written completely.
  void GuardarEnArchivo(const RutaArchivo& ruta) const;

 private:
  std::vector<Texto> lineas_;
};

}  // namespace tessaru
