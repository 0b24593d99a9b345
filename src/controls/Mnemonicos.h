#pragma once
// Mnemonics ("&Abrir": Alt+A) for captions that carry none, such as the
// menu items the operation registry names: each caption gets the first
// letter not yet taken in its menu, the first letters of its words before
// the others ("Traza de A" -> "&Traza de A", then "Traza &de B"), so that
// every item of a menu can be reached with one key and no two share it.

#include <vector>

#include "numeric/Texto.h"

namespace tessaru {

// The letter a caption's "&" marks, in lower case; 0 when it has none ("&&"
// is a literal "&").
char16_t LetraMnemonica(const Texto& caption);

// The captions with a mnemonic each: one they have is kept (and taken); the
// others get a free letter (ASCII and Latin-1 letters and digits, compared
// without regard to case). `tomadas` holds letters already taken around
// them. A caption with no free letter is left as it is.
std::vector<Texto> ConMnemonicos(const std::vector<Texto>& captions, Texto tomadas = {});

}  // namespace tessaru
