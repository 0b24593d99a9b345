/*
 * Builds the Spanish-course step texts from 0-based indices, which Numero turns into the 1-based
 * numbers that the row, entry and normalisation names share. PlantillaFila leaves the factor as
 * {0}, for TextoDePaso to fill in later. NombrandoTabla instead rewrites a finished text, letter
 * by letter, for another table.
 */
#include "kernels/PasosMetodo.h"

#include <string>

namespace tessaru {

namespace {

// Widened before adding 1, so the largest int32_t cannot overflow.
Texto Numero(int32_t k) { return DesdeAscii(std::to_string(static_cast<int64_t>(k) + 1)); }

bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

// A letter or digit of a word: ASCII, or a Latin letter ("ú", "ñ").
bool DePalabra(char16_t c) {
  if (EsDigito(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  // × and ÷ lie inside this range but are operators, so an "A" right after one still counts as a
  // word.
  return c >= u'\u00C0' && c <= u'\u024F' && c != u'\u00D7' && c != u'\u00F7';
}

}  // namespace

Texto TextoEntero(int64_t k) { return DesdeAscii(std::to_string(k)); }

Texto NombrandoTabla(const Texto& texto, char16_t tabla) {
  Texto t = texto;
  const auto minuscula = static_cast<char16_t>(tabla - u'A' + u'a');
  for (size_t i = 0; i < t.size(); ++i) {
    // t[i - 1] may already be renamed, but a letter replaces a letter, so the word boundary holds.
    if (i > 0 && DePalabra(t[i - 1])) continue;
    const char16_t siguiente = i + 1 < t.size() ? t[i + 1] : u' ';
    if (t[i] == u'A' && !DePalabra(siguiente)) t[i] = tabla;
    if (t[i] == u'a' && (EsDigito(siguiente) || siguiente == u'(')) t[i] = minuscula;
  }
  return t;
}

Texto NombreFila(int32_t fila) { return u"F" + Numero(fila); }

Texto NombreEntrada(std::u16string_view matriz, int32_t fila, int32_t columna) {
  const Texto i = Numero(fila);
  const Texto j = Numero(columna);
  // Without the brackets, (1,12) and (11,2) would both read "112".
  if (i.size() == 1 && j.size() == 1) return Texto(matriz) + i + j;
  return Texto(matriz) + u"(" + i + u"," + j + u")";
}

Texto Normalizacion(int32_t k, std::u16string_view norma) {
  const Texto v = u"v" + Numero(k);
  Texto t = u"q" + Numero(k);
  t += u" = ";
  t += v;
  t += u" / ‖";
  t += v;
  t += u"‖,  ‖";
  t += v;
  t += u"‖ = ";
  t += norma;
  t += u" = ";
  t += NombreEntrada(u"R", k, k);
  return t;
}

Texto PlantillaFila(TipoPaso tipo, int32_t fila, int32_t otra) {
  switch (tipo) {
    case TipoPaso::Intercambio:
      return NombreFila(fila) + u" <-> " + NombreFila(otra);
    case TipoPaso::Escala:
      return NombreFila(fila) + u" <- ({0})*" + NombreFila(fila);
    case TipoPaso::Suma:
      return NombreFila(fila) + u" <- " + NombreFila(fila) + u" + ({0})*" + NombreFila(otra);
    // For Cero, otra is a column, so the text names an entry and has no {0}.
    case TipoPaso::Cero:
      break;
  }
  return NombreEntrada(u"F", fila, otra) + u" <- 0";
}

}  // namespace tessaru
