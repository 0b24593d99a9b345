#pragma once
// Checks on the texts the windows write, shared by the targets that read
// them: a number text never shows the fixed word of a value that is not
// finite, and a cell never shows "-0".

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "numeric/Texto.h"

namespace tessaru::fuzz {

// "NaN", "∞" or "-∞" anywhere in the text.
inline bool MuestraNoFinito(const Texto& texto) {
  return texto.find(u"NaN") != Texto::npos || texto.find(u'\u221E') != Texto::npos;
}

inline bool EsMenosCero(const Texto& texto) { return texto == u"-0"; }

// The cell texts of a fuzz input: the bytes from `desde` on, as UTF-8, cut
// at each line end.
inline std::vector<Texto> LineasDe(const uint8_t* datos, size_t tamano, size_t desde) {
  std::vector<Texto> lineas;
  if (desde > tamano) return lineas;
  const std::string_view bytes(reinterpret_cast<const char*>(datos) + desde, tamano - desde);
  size_t inicio = 0;
  while (inicio <= bytes.size()) {
    const size_t fin = std::min(bytes.find('\n', inicio), bytes.size());
    lineas.push_back(DesdeUtf8(bytes.substr(inicio, fin - inicio)));
    inicio = fin + 1;
  }
  return lineas;
}

}  // namespace tessaru::fuzz
