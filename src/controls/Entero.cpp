/*
 * Converts between decimal text and integers; TextoAEntero does the parsing, and EnteroDe turns
 * its empty result into an exception.
 */
#include "controls/Entero.h"

#include <string>

#include "controls/Errores.h"

namespace tessaru {

std::optional<int32_t> TextoAEntero(std::u16string_view texto) {
  size_t i = 0;
  while (i < texto.size() && texto[i] == u' ') ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
    negativo = texto[i] == u'-';
    ++i;
  }
  // An empty text, blanks alone or a lone sign end here.
  if (i == texto.size()) return std::nullopt;
  // Accumulate as a negative number so that INT32_MIN fits.
  int64_t valor = 0;
  for (; i < texto.size(); ++i) {
    const char16_t ch = texto[i];
    if (ch < u'0' || ch > u'9') return std::nullopt;
    valor = valor * 10 - (ch - u'0');
    // Checked after each digit, so valor stays small enough for the next 64-bit multiplication
    // however long the text is.
    if (valor < INT32_MIN) return std::nullopt;
  }
  if (!negativo) {
    // Only 2147483648 without a minus sign gets here: it passed the check above but is one more
    // than INT32_MAX.
    if (-valor > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(-valor);
  }
  return static_cast<int32_t>(valor);
}

int32_t EnteroDe(std::u16string_view texto) {
  if (auto n = TextoAEntero(texto)) return *n;
  throw ErrorConversion(u"'" + Texto(texto) + u"' no es un valor entero válido");
}

Texto EnteroATexto(int64_t n) { return DesdeAscii(std::to_string(n)); }

}  // namespace tessaru
