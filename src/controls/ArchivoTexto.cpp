#include "controls/ArchivoTexto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <random>

#include "controls/Entero.h"
#include "controls/Errores.h"

namespace tessaru {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- encoding

constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool Empieza(std::string_view bytes, std::string_view marca) {
  return bytes.substr(0, marca.size()) == marca;
}

Texto DesdeUtf16(std::string_view bytes, bool bigEndian) {
  Texto out;
  out.reserve(bytes.size() / 2 + 1);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  if (i < bytes.size()) out.push_back(u'\uFFFD');  // an odd byte at the end
  return out;
}

Texto Decodificar(std::string_view bytes) {
  if (Empieza(bytes, "\xEF\xBB\xBF")) return DesdeUtf8(bytes.substr(3));
  if (Empieza(bytes, "\xFF\xFE")) return DesdeUtf16(bytes.substr(2), false);
  if (Empieza(bytes, "\xFE\xFF")) return DesdeUtf16(bytes.substr(2), true);
  Texto out;
  out.reserve(bytes.size());
  for (const char ch : bytes) out.push_back(DesdeWindows1252(static_cast<unsigned char>(ch)));
  return out;
}

// ---------------------------------------------------------------- messages

Texto Nombre(const fs::path& ruta) { return DesdeUtf8(ruta.filename().string()); }

Texto Causa(int err) {
  switch (err) {
    case ENOENT:
      return u"el archivo o la carpeta no existe";
    case EACCES:
    case EPERM:
      return u"permiso denegado";
    case EROFS:
      return u"el disco es de solo lectura";
    case ENOSPC:
    case EDQUOT:
      return u"no queda espacio en el disco";
    case EFBIG:
      return u"el archivo es demasiado grande";
    case EISDIR:
      return u"es una carpeta";
    case ENOTDIR:
      return u"la carpeta no existe";
    case ENAMETOOLONG:
      return u"el nombre es demasiado largo";
    default:
      return u"error del sistema " + EnteroATexto(err);
  }
}

[[noreturn]] void FallaLectura(const fs::path& ruta, const Texto& causa) {
  throw ErrorArchivo(u"No se pudo leer el archivo " + Nombre(ruta) + u": " + causa);
}

[[noreturn]] void FallaEscritura(const fs::path& ruta, const Texto& causa) {
  throw ErrorArchivo(u"No se pudo escribir el archivo " + Nombre(ruta) + u": " + causa);
}

fs::path RutaNativa(const Texto& ruta) { return fs::path(AUtf8(ruta)); }

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result (a delayed write error shows here).
  int Cerrar() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

// ----------------------------------------------------------------- reading

std::string LeerBytes(const fs::path& ruta, std::uintmax_t limite) {
  // O_NONBLOCK so that a FIFO given as a file name cannot hang the open.
  Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) FallaLectura(ruta, Causa(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) FallaLectura(ruta, Causa(errno));
  if (!S_ISREG(st.st_mode)) FallaLectura(ruta, u"no es un archivo de datos");
  if (static_cast<std::uintmax_t>(st.st_size) > limite) {
    FallaLectura(ruta, u"es demasiado grande (más de " +
                           EnteroATexto(static_cast<int64_t>(limite)) + u" bytes)");
  }
  std::string bytes;
  std::array<char, 65536> bloque{};
  for (;;) {
    const ssize_t n = ::read(fd.get(), bloque.data(), bloque.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FallaLectura(ruta, Causa(errno));
    if (n == 0) break;
    bytes.append(bloque.data(), static_cast<size_t>(n));
    // The file may grow while it is read.
    if (bytes.size() > limite) FallaLectura(ruta, u"es demasiado grande");
  }
  return bytes;
}

// ----------------------------------------------------------------- writing

void EscribirTodo(int fd, std::string_view datos, const fs::path& destino) {
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FallaEscritura(destino, Causa(errno));
    datos.remove_prefix(static_cast<size_t>(n));
  }
}

// Where the bytes really go: a symbolic link is followed, so that the link
// stays and its target gets the new content.
fs::path Destino(const fs::path& ruta) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(ruta, ec))) {
    const fs::path real = fs::weakly_canonical(ruta, ec);
    if (!ec) return real;
  }
  return ruta;
}

// Creates a new file beside `destino` that no one else has; returns its
// descriptor and name.
std::pair<int, fs::path> CrearTemporal(const fs::path& destino) {
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  std::random_device azar;
  for (int intento = 0; intento < 100; ++intento) {
    const fs::path nombre =
        carpeta / ("." + destino.filename().string() + ".tmp" + std::to_string(azar()));
    const int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, nombre};
    if (errno != EEXIST) FallaEscritura(destino, Causa(errno));
  }
  FallaEscritura(destino, u"no se pudo crear un archivo temporal");
}

void SincronizarCarpeta(const fs::path& destino) {
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename already happened; this only hurries it to disk
  ::fsync(fd);
  ::close(fd);
}

void ComprobarDestino(const fs::path& destino, struct stat& anterior, bool& existe) {
  existe = ::stat(destino.c_str(), &anterior) == 0;
  if (!existe) return;
  if (S_ISDIR(anterior.st_mode)) FallaEscritura(destino, Causa(EISDIR));
  if (!S_ISREG(anterior.st_mode)) FallaEscritura(destino, u"no es un archivo de datos");
  // A read-only file is not replaced behind the user's back, even though the
  // folder would allow the rename.
  if (::access(destino.c_str(), W_OK) != 0) FallaEscritura(destino, Causa(errno));
  if ((anterior.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    FallaEscritura(destino, u"el archivo es de solo lectura");
  }
}

void EscribirAtomico(const fs::path& ruta, std::string_view datos) {
  const fs::path destino = Destino(ruta);
  struct stat anterior {};
  bool existe = false;
  ComprobarDestino(destino, anterior, existe);

  auto [fdTemporal, temporal] = CrearTemporal(destino);
  Descriptor fd(fdTemporal);
  try {
    if (existe) ::fchmod(fd.get(), anterior.st_mode & 07777);  // keep the former permissions
    EscribirTodo(fd.get(), datos, destino);
    if (::fsync(fd.get()) != 0) FallaEscritura(destino, Causa(errno));
    if (fd.Cerrar() != 0) FallaEscritura(destino, Causa(errno));
    if (::rename(temporal.c_str(), destino.c_str()) != 0) FallaEscritura(destino, Causa(errno));
  } catch (...) {
    ::unlink(temporal.c_str());
    throw;
  }
  SincronizarCarpeta(destino);
}

}  // namespace

char16_t DesdeWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kCp1252Alto[byte - 0x80];
  return static_cast<char16_t>(byte);
}

std::vector<Texto> DecodificarLineas(std::string_view bytes, const LimitesLectura& limites) {
  const Texto texto = Decodificar(bytes);
  std::vector<Texto> lineas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    if (lineas.size() >= limites.lineas) {
      throw ErrorArchivo(u"El archivo tiene demasiadas líneas (más de " +
                         EnteroATexto(static_cast<int64_t>(limites.lineas)) + u")");
    }
    const size_t fin = std::min(texto.find_first_of(u"\r\n", inicio), texto.size());
    lineas.push_back(texto.substr(inicio, fin - inicio));
    if (fin == texto.size()) break;
    inicio = fin + 1;
    if (texto[fin] == u'\r' && inicio < texto.size() && texto[inicio] == u'\n') ++inicio;
  }
  return lineas;
}

std::string CodificarLineas(const std::vector<Texto>& lineas) {
  std::string out = "\xEF\xBB\xBF";
  for (const auto& linea : lineas) {
    out += AUtf8(linea);
    out += "\r\n";
  }
  return out;
}

std::vector<Texto> LeerLineas(const Texto& ruta, const LimitesLectura& limites) {
  const fs::path nativa = RutaNativa(ruta);
  const std::string bytes = LeerBytes(nativa, limites.bytes);
  try {
    return DecodificarLineas(bytes, limites);
  } catch (const ErrorArchivo&) {
    FallaLectura(nativa, u"tiene demasiadas líneas (más de " +
                             EnteroATexto(static_cast<int64_t>(limites.lineas)) + u")");
  }
}

void EscribirLineas(const Texto& ruta, const std::vector<Texto>& lineas) {
  EscribirAtomico(RutaNativa(ruta), CodificarLineas(lineas));
}

bool ArchivoExiste(const Texto& ruta) {
  std::error_code ec;
  return fs::is_regular_file(RutaNativa(ruta), ec);
}

Texto NombreSinCarpeta(const Texto& ruta) { return Nombre(RutaNativa(ruta)); }

}  // namespace tessaru
