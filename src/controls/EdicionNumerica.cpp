/*
 * Keeps no number of its own: every read parses the text again and every write goes through
 * SetText, so the two cannot disagree.
 */
#include "controls/EdicionNumerica.h"

#include <algorithm>

#include "controls/Entero.h"

namespace tessaru {

// Bounds given in reverse collapse to minimo, because std::clamp requires a low bound no greater
// than the high one.
EdicionNumerica::EdicionNumerica(Texto nombre, int32_t minimo, int32_t maximo)
    : Edicion(std::move(nombre)), min_(minimo), max_(std::max(minimo, maximo)) {
  SetText(EnteroATexto(min_));
}

int32_t EdicionNumerica::Acotar(int64_t v) const {
  return static_cast<int32_t>(std::clamp<int64_t>(v, min_, max_));
}

int32_t EdicionNumerica::Value() const {
  const auto n = TextoAEntero(Text());
  return n ? Acotar(*n) : min_;
}

void EdicionNumerica::SetValue(int32_t valor) { SetText(EnteroATexto(Acotar(valor))); }

void EdicionNumerica::UsuarioSube() {
  // Widened to 64 bits so that a step up from INT32_MAX is clamped instead of overflowing.
  if (!ReadOnly()) SetValue(Acotar(static_cast<int64_t>(Value()) + 1));
}

void EdicionNumerica::UsuarioBaja() {
  if (!ReadOnly()) SetValue(Acotar(static_cast<int64_t>(Value()) - 1));
}

void EdicionNumerica::AlPerderFoco() {
  const auto n = TextoAEntero(Text());
  if (n && Acotar(*n) != *n) SetValue(*n);
}

}  // namespace tessaru
