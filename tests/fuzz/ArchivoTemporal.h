#pragma once
// A file holding the given bytes for as long as the object lives, so that a
// window's open dialog can be answered with it.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Comprobar.h"
#include "numeric/Texto.h"

namespace tessaru::fuzz {

class ArchivoTemporal {
 public:
  ArchivoTemporal(const uint8_t* datos, size_t tamano) {
    ruta_ = (std::filesystem::temp_directory_path() / "tessaru-fuzz-XXXXXX.dat").string();
    const int fd = ::mkstemps(ruta_.data(), 4);
    if (fd < 0) Fallo("no se pudo crear el archivo temporal", ruta_);
    size_t escritos = 0;
    while (escritos < tamano) {
      const ssize_t n = ::write(fd, datos + escritos, tamano - escritos);
      if (n <= 0) {
        ::close(fd);
        ::unlink(ruta_.c_str());
        Fallo("no se pudo escribir el archivo temporal", ruta_);
      }
      escritos += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  ~ArchivoTemporal() { ::unlink(ruta_.c_str()); }
  ArchivoTemporal(const ArchivoTemporal&) = delete;
  ArchivoTemporal& operator=(const ArchivoTemporal&) = delete;

  Texto Ruta() const { return DesdeUtf8(ruta_); }

 private:
  std::string ruta_;
};

}  // namespace tessaru::fuzz
