#pragma once
// The one function every fuzz target defines. libFuzzer calls it with each
// generated input (EntradaLibFuzzer.cpp); the replay driver (Reproducir.cpp)
// calls it with every file of a target's corpus and crashes folders, so a
// fault found once stays fixed.
//
// It returns 0. A broken promise does not return: Fallo() reports it and
// aborts, which libFuzzer records as a crash and ctest as a failed test.

#include <cstddef>
#include <cstdint>

namespace tessaru::fuzz {

int ProbarEntrada(const uint8_t* datos, size_t tamano);

}  // namespace tessaru::fuzz
