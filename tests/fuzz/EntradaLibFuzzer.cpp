// libFuzzer's entry: every generated input goes to the target's function.

#include <cstddef>
#include <cstdint>

#include "Objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  return tessaru::fuzz::ProbarEntrada(datos, tamano);
}
