#pragma once
// Where a test finds the files the build names for it (a program, a folder of cases, the
// manual): the build gives their paths relative to the test's own executable, so that no
// checkout's absolute path is compiled into a test, where it would make every clean checkout
// compile the test again instead of taking it from the compiler cache.

#include <filesystem>
#include <string>

namespace tessaru::prueba {

inline std::string JuntoAlEjecutable(const char* relativa) {
  const std::filesystem::path carpeta =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return (carpeta / relativa).lexically_normal().string();
}

}  // namespace tessaru::prueba
