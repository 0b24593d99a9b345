/*
 * Gives menu captions an "&" before a letter that no other caption has claimed. ConMnemonicos
 * gathers the letters in use through LetraMnemonica, then asks LugarLibre for a place in each
 * caption without one. Letters are compared and stored in lower case throughout, so tomadas must
 * hold lower-case letters.
 */
#include "controls/Mnemonicos.h"

namespace tessaru {

namespace {

char16_t Minuscula(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

bool PuedeSerMnemonico(char16_t c) {
  const char16_t m = Minuscula(c);
  return (m >= u'a' && m <= u'z') || (m >= u'0' && m <= u'9') ||
         (m >= 0xE0 && m <= 0xFE && m != 0xF7);
}

// The place of the free letter for the caption, or npos: first letters of
// words, then any letter.
size_t LugarLibre(const Texto& caption, const Texto& tomadas) {
  auto libre = [&](size_t i) {
    return PuedeSerMnemonico(caption[i]) && tomadas.find(Minuscula(caption[i])) == Texto::npos;
  };
  for (size_t i = 0; i < caption.size(); ++i) {
    const bool empiezaPalabra = i == 0 || caption[i - 1] == u' ' || caption[i - 1] == u'(';
    if (empiezaPalabra && libre(i)) return i;
  }
  for (size_t i = 0; i < caption.size(); ++i) {
    if (libre(i)) return i;
  }
  return Texto::npos;
}

}  // namespace

char16_t LetraMnemonica(const Texto& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    // Both characters of "&&" are skipped, so "A&&B&C" gives c and not b.
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return Minuscula(caption[i + 1]);
  }
  return 0;
}

std::vector<Texto> ConMnemonicos(const std::vector<Texto>& captions, Texto tomadas) {
  // Existing letters are all collected before any is handed out: with "Abrir" and "&Archivo", a is
  // already taken and the first becomes "A&brir".
  for (const Texto& c : captions) {
    if (const char16_t letra = LetraMnemonica(c); letra != 0) tomadas += letra;
  }
  std::vector<Texto> salida;
  salida.reserve(captions.size());
  for (const Texto& c : captions) {
    Texto con = c;
    if (LetraMnemonica(c) == 0) {
      if (const size_t i = LugarLibre(c, tomadas); i != Texto::npos) {
        tomadas += Minuscula(c[i]);
        con.insert(i, 1, u'&');
      }
    }
    salida.push_back(std::move(con));
  }
  return salida;
}

}  // namespace tessaru
