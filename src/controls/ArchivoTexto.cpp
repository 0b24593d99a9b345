#include "controls/ArchivoTexto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <limits>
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

Texto Nombre(const fs::path& ruta) { return RutaLegible(ruta.filename()); }

// What a name that is not a regular file is.
Texto QueEs(mode_t modo) {
  if (S_ISDIR(modo)) return u"es una carpeta";
  if (S_ISFIFO(modo)) return u"es una tubería (FIFO), no un archivo normal";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return u"es un dispositivo, no un archivo normal";
  if (S_ISSOCK(modo)) return u"es un socket, no un archivo normal";
  return u"no es un archivo normal";
}

[[noreturn]] void FallaLectura(const fs::path& ruta, const Texto& causa) {
  throw ErrorArchivo(u"No se pudo leer el archivo " + Nombre(ruta) + u": " + causa);
}

[[noreturn]] void FallaEscritura(const fs::path& ruta, const Texto& causa) {
  throw ErrorArchivo(u"No se pudo escribir el archivo " + Nombre(ruta) + u": " + causa);
}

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
  // A folder, a FIFO or a device is refused before it is opened: opening
  // some devices already does something.
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) FallaLectura(ruta, CausaDelSistema(errno));
  if (!S_ISREG(st.st_mode)) FallaLectura(ruta, QueEs(st.st_mode));
  // O_NONBLOCK so that a FIFO put in the file's place meanwhile cannot hang
  // the open.
  Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) FallaLectura(ruta, CausaDelSistema(errno));
  if (::fstat(fd.get(), &st) != 0) FallaLectura(ruta, CausaDelSistema(errno));
  if (!S_ISREG(st.st_mode)) FallaLectura(ruta, QueEs(st.st_mode));
  if (static_cast<std::uintmax_t>(st.st_size) > limite) {
    FallaLectura(ruta, u"es demasiado grande (más de " +
                           EnteroATexto(static_cast<int64_t>(limite)) + u" bytes)");
  }
  std::string bytes;
  std::array<char, 65536> bloque{};
  for (;;) {
    const ssize_t n = ::read(fd.get(), bloque.data(), bloque.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FallaLectura(ruta, CausaDelSistema(errno));
    if (n == 0) break;
    bytes.append(bloque.data(), static_cast<size_t>(n));
    // The file may grow while it is read.
    if (bytes.size() > limite) FallaLectura(ruta, u"es demasiado grande");
  }
  return bytes;
}

// ----------------------------------------------------------------- writing

// Enough for any real chain of links; the kernel's own limit is 40.
constexpr int kSaltosMaximos = 40;

void EscribirTodo(int fd, std::string_view datos, const fs::path& destino) {
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FallaEscritura(destino, CausaDelSistema(errno));
    datos.remove_prefix(static_cast<size_t>(n));
  }
}

// The target of a symbolic link, read whole however long it is.
fs::path LeerEnlace(const fs::path& enlace, const fs::path& ruta) {
  std::string destino(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(enlace.c_str(), destino.data(), destino.size());
    if (n < 0) FallaEscritura(ruta, CausaDelSistema(errno));
    if (static_cast<size_t>(n) < destino.size()) {
      destino.resize(static_cast<size_t>(n));
      return destino;
    }
    destino.resize(destino.size() * 2);
  }
}

// Where the bytes really go: every symbolic link is followed, also one whose
// target is missing (the target is then created), so that the link stays a
// link. A chain of links that never ends is refused.
fs::path Destino(const fs::path& ruta) {
  fs::path actual = ruta;
  for (int saltos = 0;; ++saltos) {
    struct stat st {};
    // Anything else than a link (or nothing at all) ends the chain; a
    // folder on the way that is missing is reported when writing.
    if (::lstat(actual.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return actual;
    if (saltos == kSaltosMaximos) {
      FallaEscritura(ruta, u"los enlaces simbólicos forman un ciclo (o son demasiados)");
    }
    const fs::path siguiente = LeerEnlace(actual, ruta);
    actual = siguiente.is_absolute() ? siguiente : actual.parent_path() / siguiente;
  }
}

fs::path Carpeta(const fs::path& destino) {
  return destino.has_parent_path() ? destino.parent_path() : fs::path(".");
}

// The beginning of the names of this program's temporary files for a target:
// ".<name>.tessaru-". A very long name is cut so that the temporary name
// still fits the 255 bytes a folder entry allows.
std::string PrefijoTemporal(const fs::path& destino) {
  constexpr size_t kLargoMaximo = 200;
  return "." + destino.filename().native().substr(0, kLargoMaximo) + ".tessaru-";
}

// The process that made a temporary file of ours, from its name
// "<prefix><process>-<number>.tmp"; 0 when the name has another form.
pid_t ProcesoDelTemporal(std::string_view nombre, std::string_view prefijo) {
  if (!nombre.starts_with(prefijo) || !nombre.ends_with(".tmp")) return 0;
  nombre.remove_prefix(prefijo.size());
  pid_t pid = 0;
  const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), pid);
  if (r.ec != std::errc() || r.ptr == nombre.data() + nombre.size() || *r.ptr != '-') return 0;
  return pid;
}

// A temporary file of ours is stale when the process that made it is gone,
// or when it is older than an hour (its process number may have been reused;
// no save takes that long).
bool Abandonado(const fs::path& temporal, pid_t pid) {
  constexpr auto kVejez = std::chrono::hours(1);
  if (pid < 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) return true;
  std::error_code ec;
  const auto cambio = fs::last_write_time(temporal, ec);
  return !ec && fs::file_time_type::clock::now() - cambio > kVejez;
}

// Removes the temporary files that earlier saves of the same target left
// behind when they were killed before their rename. Nothing here may stop
// the save: a folder that cannot be listed is simply not cleaned.
void QuitarTemporalesAbandonados(const fs::path& destino) {
  const std::string prefijo = PrefijoTemporal(destino);
  std::error_code ec;
  fs::directory_iterator it(Carpeta(destino), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string nombre = it->path().filename().native();
    const pid_t pid = ProcesoDelTemporal(nombre, prefijo);
    if (pid != 0 && Abandonado(it->path(), pid)) ::unlink(it->path().c_str());
  }
}

// Whether this process may create files in the folder of `destino`.
bool CarpetaEscribible(const fs::path& destino) {
  return ::faccessat(AT_FDCWD, Carpeta(destino).c_str(), W_OK, AT_EACCESS) == 0;
}

// Why a file cannot be created beside `destino`: a folder that refuses new
// files is named, since the file itself is not to blame.
Texto CausaAlCrear(const fs::path& destino, int numero) {
  if (numero != EACCES && numero != EPERM && numero != EROFS) return CausaDelSistema(numero);
  return u"no se pueden crear archivos en la carpeta " + RutaLegible(Carpeta(destino)) + u" (" +
         CausaDelSistema(numero) + u")";
}

// Creates a new file beside `destino` that no one else has; returns its
// descriptor and name.
std::pair<int, fs::path> CrearTemporal(const fs::path& destino) {
  const std::string prefijo = PrefijoTemporal(destino) + std::to_string(::getpid()) + "-";
  std::random_device azar;
  for (int intento = 0; intento < 100; ++intento) {
    const fs::path nombre = Carpeta(destino) / (prefijo + std::to_string(azar()) + ".tmp");
    const int fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, nombre};
    if (errno != EEXIST) FallaEscritura(destino, CausaAlCrear(destino, errno));
  }
  FallaEscritura(destino, u"no se pudo crear un archivo temporal");
}

void SincronizarCarpeta(const fs::path& destino) {
  const int fd = ::open(Carpeta(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename already happened; this only hurries it to disk
  ::fsync(fd);
  ::close(fd);
}

void ComprobarDestino(const fs::path& destino, struct stat& anterior, bool& existe) {
  existe = ::stat(destino.c_str(), &anterior) == 0;
  if (!existe) return;
  if (!S_ISREG(anterior.st_mode)) FallaEscritura(destino, QueEs(anterior.st_mode));
  // A read-only file is not replaced behind the user's back, even though the
  // folder would allow the rename.
  if (::access(destino.c_str(), W_OK) != 0) FallaEscritura(destino, CausaDelSistema(errno));
  if ((anterior.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    FallaEscritura(destino, u"el archivo es de solo lectura");
  }
}

// The new file takes the former one's owner and group where the process may
// give them (root may; anyone may give a group they belong to), then its
// permissions (a change of owner clears the set-id bits).
void HeredarDueno(int fd, const struct stat& anterior) {
  if (::fchown(fd, anterior.st_uid, anterior.st_gid) != 0) {
    [[maybe_unused]] const int r = ::fchown(fd, static_cast<uid_t>(-1), anterior.st_gid);
  }
  ::fchmod(fd, anterior.st_mode & 07777);
}

// Writes all of datos at the start of fd and cuts the file there, synced.
// Gives 0 or the error number.
int Sobrescribir(int fd, std::string_view datos) {
  off_t pos = 0;
  while (!datos.empty()) {
    const ssize_t n = ::pwrite(fd, datos.data(), datos.size(), pos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    datos.remove_prefix(static_cast<size_t>(n));
    pos += n;
  }
  if (::ftruncate(fd, pos) != 0 || ::fsync(fd) != 0) return errno;
  return 0;
}

void Reemplazar(const fs::path& destino, std::string_view datos, const struct stat* anterior) {
  auto [fdTemporal, temporal] = CrearTemporal(destino);
  Descriptor fd(fdTemporal);
  try {
    if (anterior != nullptr) HeredarDueno(fd.get(), *anterior);
    EscribirTodo(fd.get(), datos, destino);
    if (::fsync(fd.get()) != 0) FallaEscritura(destino, CausaDelSistema(errno));
    if (fd.Cerrar() != 0) FallaEscritura(destino, CausaDelSistema(errno));
    if (::rename(temporal.c_str(), destino.c_str()) != 0) {
      FallaEscritura(destino, CausaDelSistema(errno));
    }
  } catch (...) {
    ::unlink(temporal.c_str());
    throw;
  }
  SincronizarCarpeta(destino);
}

// A writable file in a folder that takes no new files (a shared folder, a
// teacher's) is written in place, as the user may: no temporary file can
// stand beside it. Its former content is kept in memory and written back if
// the new content cannot be written whole.
void EscribirEnSitioSinCopia(const fs::path& destino, std::string_view datos) {
  const std::string antes = LeerBytes(destino, std::numeric_limits<std::uintmax_t>::max());
  Descriptor fd(::open(destino.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) FallaEscritura(destino, CausaDelSistema(errno));
  const int error = Sobrescribir(fd.get(), datos);
  if (error == 0) return;
  if (Sobrescribir(fd.get(), antes) != 0) {
    FallaEscritura(destino, CausaDelSistema(error) +
                                u"; el contenido anterior no se pudo devolver y la carpeta " +
                                RutaLegible(Carpeta(destino)) + u" no admite una copia");
  }
  FallaEscritura(destino, CausaDelSistema(error));
}

// A file with other names is written in place: a rename would give this
// name a new file and leave the others with the old content. Its former
// content is copied aside first, and written back if the new content cannot
// be written whole.
void EscribirEnSitio(const fs::path& destino, std::string_view datos) {
  const std::string antes = LeerBytes(destino, std::numeric_limits<std::uintmax_t>::max());
  auto [fdCopia, copia] = CrearTemporal(destino);
  {
    Descriptor fd(fdCopia);
    try {
      EscribirTodo(fd.get(), antes, destino);
      if (::fsync(fd.get()) != 0 || fd.Cerrar() != 0) {
        FallaEscritura(destino, CausaDelSistema(errno));
      }
    } catch (...) {
      ::unlink(copia.c_str());
      throw;
    }
  }
  Descriptor fd(::open(destino.c_str(), O_WRONLY | O_CLOEXEC));
  const int error = fd.get() < 0 ? errno : Sobrescribir(fd.get(), datos);
  if (error == 0) {
    ::unlink(copia.c_str());
    return;
  }
  if (fd.get() >= 0 && Sobrescribir(fd.get(), antes) != 0) {
    // Under a name that no later save takes for a stale temporary file.
    fs::path guardada = destino;
    guardada += ".anterior";
    if (::rename(copia.c_str(), guardada.c_str()) != 0) guardada = copia;
    FallaEscritura(
        destino, CausaDelSistema(error) + u"; el contenido anterior quedó en " + Nombre(guardada));
  }
  ::unlink(copia.c_str());
  FallaEscritura(destino, CausaDelSistema(error));
}

void EscribirAtomico(const fs::path& ruta, std::string_view datos) {
  const fs::path destino = Destino(ruta);
  struct stat anterior {};
  bool existe = false;
  ComprobarDestino(destino, anterior, existe);
  QuitarTemporalesAbandonados(destino);
  if (existe && !CarpetaEscribible(destino)) {
    EscribirEnSitioSinCopia(destino, datos);
  } else if (existe && anterior.st_nlink > 1) {
    EscribirEnSitio(destino, datos);
  } else {
    Reemplazar(destino, datos, existe ? &anterior : nullptr);
  }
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

std::vector<Texto> LeerLineas(const RutaArchivo& ruta, const LimitesLectura& limites) {
  const std::string bytes = LeerBytes(ruta, limites.bytes);
  try {
    return DecodificarLineas(bytes, limites);
  } catch (const ErrorArchivo&) {
    FallaLectura(ruta, u"tiene demasiadas líneas (más de " +
                           EnteroATexto(static_cast<int64_t>(limites.lineas)) + u")");
  }
}

void EscribirLineas(const RutaArchivo& ruta, const std::vector<Texto>& lineas) {
  EscribirAtomico(ruta, CodificarLineas(lineas));
}

void EscribirBytes(const RutaArchivo& ruta, std::string_view bytes) {
  EscribirAtomico(ruta, bytes);
}

bool ArchivoExiste(const RutaArchivo& ruta) {
  std::error_code ec;
  return fs::is_regular_file(ruta, ec);
}

bool NombreOcupado(const RutaArchivo& ruta) {
  struct stat st {};
  if (ruta.empty()) return false;
  // A name that cannot be looked at (a link loop, a folder without
  // permission) is there; reading it says why it cannot be read.
  return ::stat(ruta.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

Texto NombreSinCarpeta(const RutaArchivo& ruta) { return Nombre(ruta); }

std::optional<Texto> AvisoDeFinAnticipado(const Texto& archivo, int64_t anunciados,
                                          int64_t presentes, const Texto& resto) {
  if (presentes >= anunciados) return std::nullopt;
  return u"El archivo " + archivo + u" termina antes de tiempo\nsu encabezado anuncia " +
         EnteroATexto(anunciados) + (anunciados == 1 ? u" dato" : u" datos") + u" y solo trae " +
         EnteroATexto(std::max<int64_t>(presentes, 0)) + u"; " + resto;
}

Texto CausaDelSistema(int numero) {
  switch (numero) {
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
    case EOVERFLOW:
      return u"el archivo es demasiado grande";
    case EISDIR:
      return u"es una carpeta";
    case ENOTDIR:
      return u"la carpeta no existe";
    case ENAMETOOLONG:
      return u"el nombre es demasiado largo";
    case ELOOP:
      return u"los enlaces simbólicos forman un ciclo (o son demasiados)";
    case EIO:
      return u"error de lectura o escritura en el disco o el dispositivo";
    case EXDEV:
      return u"el archivo está montado aparte y no se puede reemplazar desde su carpeta";
    case EAGAIN:
      return u"el archivo no está disponible en este momento; inténtelo de nuevo";
    case EBUSY:
    case ETXTBSY:
      return u"el archivo está en uso por otro programa";
    case EMFILE:
    case ENFILE:
      return u"hay demasiados archivos abiertos";
    case ENOMEM:
      return u"no queda memoria";
    case EINTR:
      return u"la operación fue interrumpida";
    case ENXIO:
    case ENODEV:
      return u"el dispositivo no existe o no está conectado";
    case EINVAL:
      return u"el nombre o la operación no valen en este disco";
    case EMLINK:
      return u"el archivo tiene demasiados enlaces";
    case ESTALE:
    case ETIMEDOUT:
    case ENOTCONN:
    case EHOSTDOWN:
      return u"el disco de red no responde o ya no está disponible";
    default:
      return u"el sistema informó un fallo sin descripción en español (código " +
             EnteroATexto(numero) + u")";
  }
}

}  // namespace tessaru
