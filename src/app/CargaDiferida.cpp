// The loader behind the stubs of deferred loading (cmake/CargaDiferida.cmake).
// The first call of a stub comes here with the stub's index: its library is
// loaded, every entry of that library's functions is filled, and the stub
// jumps to its function. Later calls go straight through the filled entry.
//
// Each library is loaded once, whichever thread calls first: the others wait
// for it. A library that cannot be loaded or lacks a function is an
// installation fault; the program says which and ends, as the dynamic loader
// would have at start.

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" {
// The generated tables (Diferidas.cpp).
extern void* tessaru_diferidas_direcciones[];
extern const unsigned tessaru_diferidas_cuantas;
extern const char tessaru_diferidas_nombres[];
extern const unsigned tessaru_diferidas_inicios[];
extern const unsigned char tessaru_diferidas_biblioteca[];
extern const char tessaru_diferidas_sonames[];
extern const unsigned tessaru_diferidas_inicios_sonames[];

__attribute__((visibility("hidden"))) void* tessaru_diferidas_resolver(unsigned indice) noexcept;
}

namespace {

// The generator refuses more libraries than this.
constexpr unsigned kMaximoBibliotecas = 8;
std::array<std::once_flag, kMaximoBibliotecas> cargadas;

// Names the library, and the function when it is one that is missing.
[[noreturn]] void Falla(const char* soname, const char* funcion) {
  const char* razon = dlerror();
  std::fprintf(stderr, "tessaru: no se puede cargar %s%s%s: %s\n", soname,
               funcion != nullptr ? " para " : "", funcion != nullptr ? funcion : "",
               razon != nullptr ? razon : "");
  std::_Exit(127);
}

void Cargar(unsigned biblioteca) {
  const char* soname = tessaru_diferidas_sonames + tessaru_diferidas_inicios_sonames[biblioteca];
  // Bound at once, so that a library that does not fit fails here and not in
  // the middle of a computation; kept out of the global scope, so that what
  // the program loads later still binds to what it did before.
  void* manejador = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (manejador == nullptr) {
    Falla(soname, nullptr);
  }
  for (unsigned i = 0; i < tessaru_diferidas_cuantas; ++i) {
    if (tessaru_diferidas_biblioteca[i] != biblioteca) {
      continue;
    }
    const char* nombre = tessaru_diferidas_nombres + tessaru_diferidas_inicios[i];
    void* direccion = dlsym(manejador, nombre);
    if (direccion == nullptr) {
      Falla(soname, nombre);
    }
    __atomic_store_n(&tessaru_diferidas_direcciones[i], direccion, __ATOMIC_RELEASE);
  }
}

}  // namespace

void* tessaru_diferidas_resolver(unsigned indice) noexcept {
  const unsigned biblioteca = tessaru_diferidas_biblioteca[indice];
  std::call_once(cargadas[biblioteca], Cargar, biblioteca);
  return __atomic_load_n(&tessaru_diferidas_direcciones[indice], __ATOMIC_ACQUIRE);
}
