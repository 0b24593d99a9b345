#pragma once
// What the fuzz targets do when an input breaks a promise of the code under
// test: say which promise, with what detail, and abort.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tessaru::fuzz {

[[noreturn]] inline void Fallo(const char* promesa, const std::string& detalle = {}) {
  std::fprintf(stderr, "\nPROMESA ROTA: %s\n", promesa);
  if (!detalle.empty()) std::fprintf(stderr, "%s\n", detalle.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Exigir(bool cumplida, const char* promesa) {
  if (!cumplida) Fallo(promesa);
}

}  // namespace tessaru::fuzz
