#pragma once
// The integer in a text, as the size edits, spin edits and file headers read
// it. Independent of the process locale.

#include <cstdint>
#include <optional>

#include "numeric/Texto.h"

namespace tessaru {

// Optional leading blanks, an optional sign, then one or more decimal digits
// and nothing else; the value must fit in 32 bits. Anything else (empty text,
// trailing blanks, "4a", "1e3", "99999999999") gives no value.
std::optional<int32_t> TextoAEntero(std::u16string_view texto);

// Like TextoAEntero but a text that holds no integer throws ErrorConversion
// with the message "'<texto>' no es un valor entero válido".
int32_t EnteroDe(std::u16string_view texto);

// The decimal text of n ("-12", "0", "7").
Texto EnteroATexto(int64_t n);

}  // namespace tessaru
