/*
 * Converts between UTF-8 and UTF-16 one code point at a time: a loop assembles each code point in
 * a char32_t, then an append helper encodes it in the other form. Malformed input doesn't stop a
 * conversion, since a replacement character takes its place and reading goes on. Widening ASCII
 * text bypasses both helpers.
 */
#include "numeric/Texto.h"

namespace tessaru {

namespace {
constexpr char32_t kReemplazo = 0xFFFD;

void AgregarUtf16(Texto& out, char32_t cp) {
  if (cp >= 0x10000) {
    // The 20 bits left are split ten and ten: U+1F600 leaves 0xF600, giving 0xD83D then 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

void AgregarUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

Texto DesdeUtf8(std::string_view s) {
  Texto out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    // Smallest code point that needs this length; it rejects overlong forms such as C0 80, which
    // decodes to 0.
    char32_t minimo = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1, cp = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, minimo = 0x10000;
    } else {
      out.push_back(kReemplazo);
      ++i;
      continue;
    }
    bool valido = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) {
        valido = false;
        break;
      }
      const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80) {
        valido = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!valido || (extra > 0 && cp < minimo) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReemplazo);
      // Only the lead byte is skipped, so a valid character right after a broken sequence
      // survives; a truncated E2 82 gives two replacements.
      ++i;
      continue;
    }
    AgregarUtf16(out, cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string AUtf8(std::u16string_view t) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t cp = t[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 &&
        t[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      // The low half is already consumed here; otherwise it would be read again as a lone
      // surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReemplazo;
    }
    AgregarUtf8(out, cp);
  }
  return out;
}

Texto DesdeAscii(std::string_view ascii) {
  Texto out;
  out.reserve(ascii.size());
  // Going through unsigned char prevents sign extension where char is signed: 0xE9 stays 0x00E9,
  // not 0xFFE9.
  for (char c : ascii) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace tessaru
