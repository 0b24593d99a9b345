#pragma once
// Texts are UTF-16 code-unit strings, as the windows show them; these helpers
// convert at the edges (files, command line, terminals).

#include <string>
#include <string_view>

namespace tessaru {

using Texto = std::u16string;

// UTF-8 bytes to UTF-16; an invalid sequence becomes U+FFFD.
Texto DesdeUtf8(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string AUtf8(std::u16string_view texto);
// ASCII/Latin-1 literal convenience for code and tests: u"..." is preferred,
// this is for numbers formatted by the standard library.
Texto DesdeAscii(std::string_view ascii);

}  // namespace tessaru
