#include "controls/RutaArchivo.h"

#include <string_view>

#include "controls/ArchivoTexto.h"

namespace tessaru {

namespace {

// The length of the valid UTF-8 sequence at the start of s and its code
// point, or 0 when the first byte does not begin one (overlong forms,
// surrogates and values above U+10FFFF are not valid).
size_t SecuenciaUtf8(std::string_view s, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t largo = 0;
  char32_t minimo = 0;
  if ((b0 & 0xE0) == 0xC0) {
    largo = 2, cp = b0 & 0x1Fu, minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    largo = 3, cp = b0 & 0x0Fu, minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    largo = 4, cp = b0 & 0x07u, minimo = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < largo) return 0;
  for (size_t k = 1; k < largo; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return largo;
}

void Agregar(Texto& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

Texto RutaLegible(const RutaArchivo& ruta) {
  const std::string_view bytes = ruta.native();
  Texto out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t cp = 0;
    const size_t largo = SecuenciaUtf8(bytes.substr(i), cp);
    if (largo == 0) {
      out.push_back(DesdeWindows1252(static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      Agregar(out, cp);
      i += largo;
    }
  }
  return out;
}

RutaArchivo RutaDesdeTexto(const Texto& texto) { return RutaArchivo(AUtf8(texto)); }

}  // namespace tessaru
