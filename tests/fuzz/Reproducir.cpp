// Replays saved inputs through a fuzz target, deterministically, with no
// fuzzing engine: every regular file named on the command line, and every
// regular file inside each folder named there (names starting with "." are
// skipped, so a folder can hold a .gitkeep). The files run in name order;
// each name is printed before it runs, so a failure shows which input broke
// the promise.
//
//   tessaru_reproducir_evaluar tests/fuzz/evaluar/corpus tests/fuzz/evaluar/crashes

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Objetivo.h"

namespace fs = std::filesystem;

namespace {

bool EsEntrada(const fs::directory_entry& e) {
  return e.is_regular_file() && !e.path().filename().string().starts_with(".");
}

std::vector<fs::path> Entradas(int argc, char** argv) {
  std::vector<fs::path> archivos;
  for (int i = 1; i < argc; ++i) {
    const fs::path ruta(argv[i]);
    if (fs::is_directory(ruta)) {
      for (const auto& e : fs::directory_iterator(ruta)) {
        if (EsEntrada(e)) archivos.push_back(e.path());
      }
    } else if (fs::is_regular_file(ruta)) {
      archivos.push_back(ruta);
    } else {
      std::fprintf(stderr, "No existe: %s\n", ruta.c_str());
      archivos.clear();
      return archivos;
    }
  }
  std::sort(archivos.begin(), archivos.end());
  return archivos;
}

std::vector<uint8_t> Leer(const fs::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<fs::path> archivos = Entradas(argc, argv);
  if (archivos.empty()) {
    std::fprintf(stderr, "Uso: %s CARPETA|ARCHIVO... (al menos una entrada)\n", argv[0]);
    return 2;
  }
  for (const fs::path& ruta : archivos) {
    std::printf("%s\n", ruta.c_str());
    std::fflush(stdout);
    const std::vector<uint8_t> datos = Leer(ruta);
    tessaru::fuzz::ProbarEntrada(datos.data(), datos.size());
  }
  std::printf("%zu entradas reproducidas sin fallos\n", archivos.size());
  return 0;
}
