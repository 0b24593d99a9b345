/*
 * Reads the decimal separator from the C library at each call and changes it by switching the
 * LC_NUMERIC locale, so the current value is never cached here.
 */
#include "app/SeparadorLocale.h"

#include <clocale>

namespace tessaru {

namespace {
char16_t SeparadorActual() {
  const std::lconv* conv = std::localeconv();
  if (conv == nullptr || conv->decimal_point == nullptr || conv->decimal_point[0] == '\0') {
    return u'.';
  }
  // By way of unsigned char a byte of 0x80 or more is not sign-extended: 0xA0 becomes 0x00A0, not
  // 0xFFA0.
  return static_cast<char16_t>(static_cast<unsigned char>(conv->decimal_point[0]));
}
}  // namespace

SeparadorLocale::SeparadorLocale() : separadorOriginal_(SeparadorActual()) {
  const char* nombre = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the returned string.
  original_ = nombre != nullptr ? nombre : "C";
}

char16_t SeparadorLocale::Leer() const { return SeparadorActual(); }

void SeparadorLocale::Poner(char16_t separador) {
  if (separador == SeparadorActual()) return;
  if (separador == separadorOriginal_) {
    std::setlocale(LC_NUMERIC, original_.c_str());
  } else if (separador == u'.') {
    std::setlocale(LC_NUMERIC, "C");
  }
}

}  // namespace tessaru
