#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "controls/ArchivoTexto.h"
#include "controls/Errores.h"
#include "controls/ListaLineas.h"

namespace tessaru {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Binary mode keeps CR, LF and the mark as they are on disk. A file that cannot be opened gives an
// empty string, not an error.
std::string Bytes(const fs::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cuts an existing file to nothing first. The stream closes on return, so the bytes are in the
// file before the test goes on.
void Poner(const fs::path& ruta, const std::string& bytes) {
  std::ofstream out(ruta, std::ios::binary);
  out << bytes;
}

// Goes through UTF-8 text, so a test about a name in other bytes has to pass its path directly
// instead.
Texto T(const fs::path& ruta) { return DesdeUtf8(ruta.string()); }

// A fresh folder per test, removed afterwards.
class CarpetaTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "tessaru-controls-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X in this same buffer, so carpeta may be set
    // only after it. If it fails, the assertion ends SetUp and carpeta stays empty.
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    std::error_code ec;
    // A test may leave the folder without write permission, and then its entries could not be
    // deleted. The error_code forms keep a failed cleanup from throwing.
    fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(carpeta, ec);
  }
  // Every entry of the folder, so a test can see that no temporary file
  // was left behind.
  std::vector<std::string> Contenido() const {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.push_back(e.path().filename());
    // directory_iterator promises no order. Sorting by bytes lets tests list names with
    // ElementsAre; names that start with a dot come before those with letters.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }
  fs::path carpeta;
};

// U+FEFF in UTF-8. A saved file is expected to start with it, even when it has no lines.
const std::string kBom = "\xEF\xBB\xBF";

// Writes 100 long lines while the process may not write files larger than 64
// bytes (a limit even root cannot get around), so the write fails half-way.
void EscribirConTopeDeTamano(const RutaArchivo& ruta) {
  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  // The default action of SIGXFSZ ends the process. Once ignored, a write past the limit fails
  // with EFBIG instead, which the save can report.
  auto senalAntes = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit corto = antes;
  // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one again
  // without being root.
  corto.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  // A line takes 25 bytes in UTF-8 plus CR LF, so 100 lines and the mark make 2703 bytes against a
  // limit of 64. EXPECT, unlike ASSERT, goes on after a failure, so the limit and the signal
  // action are still restored.
  EXPECT_THROW(EscribirLineas(ruta, std::vector<Texto>(100, u"una línea bastante larga")),
               ErrorArchivo);
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, senalAntes);
}

// ----------------------------------------------------------------- writing

TEST_F(CarpetaTemporal, EscribeUtf8ConMarcaYCrLfTrasCadaLinea) {
  const fs::path ruta = carpeta / "datos.dat";
  EscribirLineas(T(ruta), {u"A;2;2;4;*Alma**", u"1", u"2", u"3", u"sen(pi)"});
  // The last line gets its CR LF too; the reader relies on line ends to tell a final empty line
  // from none.
  EXPECT_EQ(Bytes(ruta), kBom + "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\nsen(pi)\r\n");
  EXPECT_THAT(Contenido(), ElementsAre("datos.dat"));
}

TEST_F(CarpetaTemporal, IdaYVueltaConservaCadaLinea) {
  const std::vector<std::vector<Texto>> casos = {
      {u"Generar el sistema (λI - A)X=0", u"π*2", u"Ecuación", u"€ ½ Ÿ"},
      {u"", u"", u"x"},  // empty lines, also first and last
      {u"solo una"},
      {},  // nothing: the file is the mark alone
  };
  // The cases share one path, so from the second on a save also replaces a file with other
  // content.
  const fs::path ruta = carpeta / "ida.txt";
  for (const auto& lineas : casos) {
    SCOPED_TRACE(lineas.size());
    EscribirLineas(T(ruta), lineas);
    EXPECT_EQ(LeerLineas(T(ruta)), lineas);
  }
  // The last case saved no lines over "solo una", so the mark alone must remain and nothing of the
  // earlier text.
  EXPECT_EQ(Bytes(ruta), kBom);
}

TEST_F(CarpetaTemporal, ReemplazaElArchivoAnteriorYConservaSusPermisos) {
  const fs::path ruta = carpeta / "datos.dat";
  // Longer than the new text, so a save that did not cut the file would leave a visible tail.
  Poner(ruta, "contenido anterior mucho más largo que el nuevo\r\n");
  // Sets exactly 0640, whatever the umask. A newly made file would usually get 0644 or 0600, so a
  // mode that was not carried over shows.
  fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EscribirLineas(T(ruta), {u"nuevo"});
  EXPECT_EQ(Bytes(ruta), kBom + "nuevo\r\n");
  EXPECT_EQ(fs::status(ruta).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CarpetaTemporal, EscribirPorUnEnlaceActualizaSuDestino) {
  const fs::path real = carpeta / "real.dat";
  const fs::path enlace = carpeta / "enlace.dat";
  Poner(real, "viejo");
  fs::create_symlink(real, enlace);
  EscribirLineas(T(enlace), {u"nuevo"});
  // A rename onto the link's own name would put a plain file in its place and leave real.dat old.
  // This check and the next rule out both.
  EXPECT_TRUE(fs::is_symlink(enlace));
  EXPECT_EQ(Bytes(real), kBom + "nuevo\r\n");
}

TEST_F(CarpetaTemporal, EscrituraImposibleLanzaYNoTocaNada) {
  const fs::path anterior = carpeta / "anterior.dat";
  Poner(anterior, "intacto");
  // Replacing a file by rename needs write access to its folder, not to the file, so a read-only
  // target has to be refused for its own mode.
  fs::permissions(anterior, fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(carpeta / "subcarpeta");

  struct Caso {
    const char* que;
    fs::path ruta;
  };
  const Caso casos[] = {
      {"carpeta inexistente", carpeta / "no-existe" / "x.dat"},
      {"el destino es una carpeta", carpeta / "subcarpeta"},
      {"archivo de solo lectura", anterior},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    EXPECT_THROW(EscribirLineas(T(caso.ruta), {u"nuevo"}), ErrorArchivo);
  }
  EXPECT_EQ(Bytes(anterior), "intacto");
  EXPECT_TRUE(fs::is_directory(carpeta / "subcarpeta"));
  // Checked once after the three attempts: a temporary file left by one of them would appear here.
  EXPECT_THAT(Contenido(), ElementsAre("anterior.dat", "subcarpeta"));
}

TEST_F(CarpetaTemporal, ElMensajeNombraElArchivoSinCarpeta) {
  // Caught by hand because the text matters, not just the type. FAIL covers the case where nothing
  // is thrown.
  try {
    EscribirLineas(T(carpeta / "no-existe" / "datos.dat"), {u"x"});
    FAIL() << "no exception";
  } catch (const ErrorArchivo& e) {
    EXPECT_EQ(e.Mensaje(),
              u"No se pudo escribir el archivo datos.dat: el archivo o la carpeta no existe");
  }
}

// Whether `prueba` returns true when run without privileges. Root writes into any folder, so
// under root it runs in a child process that has dropped to the unprivileged user "nobody"
// (65534), the owner of `carpeta`; the folder keeps its read-only mode either way.
template <typename Prueba>
bool SinPrivilegios(const fs::path& carpeta, Prueba prueba) {
  if (::geteuid() != 0) return prueba();
  constexpr uid_t kNadie = 65534;
  if (::chown(carpeta.c_str(), kNadie, kNadie) != 0) return false;
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    const bool sinPrivilegios = ::setgroups(0, nullptr) == 0 && ::setgid(kNadie) == 0 &&
                                ::setuid(kNadie) == 0 && ::geteuid() == kNadie;
    ::_exit(sinPrivilegios && prueba() ? 0 : 1);
  }
  int estado = 0;
  return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) &&
         WEXITSTATUS(estado) == 0;
}

// The message of the save into `ruta`, or nothing when it succeeds.
std::optional<Texto> MensajeAlGuardar(const fs::path& ruta,
                                      const std::vector<Texto>& lineas = {u"nuevo"}) {
  try {
    EscribirLineas(T(ruta), lineas);
  } catch (const ErrorArchivo& e) {
    return e.Mensaje();
  }
  return std::nullopt;
}

// Whether the save into `ruta` fails with ErrorArchivo, run without privileges.
bool GuardarFallaSinPrivilegios(const fs::path& carpeta, const fs::path& ruta) {
  return SinPrivilegios(carpeta, [&ruta] { return MensajeAlGuardar(ruta).has_value(); });
}

void QuitarPermisoDeEscritura(const fs::path& carpeta) {
  fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
}

TEST_F(CarpetaTemporal, CarpetaSinPermisoDeEscrituraDejaElAnteriorIntacto) {
  const fs::path ruta = carpeta / "datos.dat";
  Poner(ruta, "intacto");
  // Mode 0505: entries can be listed and reached, but none can be added, renamed or removed.
  fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  EXPECT_TRUE(GuardarFallaSinPrivilegios(carpeta, ruta));
  fs::permissions(carpeta, fs::perms::owner_all);
  EXPECT_EQ(Bytes(ruta), "intacto");
  EXPECT_THAT(Contenido(), ElementsAre("datos.dat"));
}

// A file the user may write, in a folder that takes no new files, is written in place: no
// temporary file can stand beside it, and the file is not to blame.
TEST_F(CarpetaTemporal, ArchivoEscribibleEnCarpetaSinPermisoSeEscribeEnSitio) {
  const fs::path ruta = carpeta / "datos.dat";
  Poner(ruta, "contenido anterior mucho más largo que el nuevo");
  fs::permissions(ruta, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                            ~fs::perms::others_exec);
  struct stat antes {};
  ASSERT_EQ(::stat(ruta.c_str(), &antes), 0);
  QuitarPermisoDeEscritura(carpeta);
  EXPECT_TRUE(SinPrivilegios(carpeta, [&ruta] { return !MensajeAlGuardar(ruta).has_value(); }));
  fs::permissions(carpeta, fs::perms::owner_all);
  EXPECT_EQ(Bytes(ruta), kBom + "nuevo\r\n");
  struct stat despues {};
  ASSERT_EQ(::stat(ruta.c_str(), &despues), 0);
  EXPECT_EQ(despues.st_ino, antes.st_ino);
  EXPECT_THAT(Contenido(), ElementsAre("datos.dat"));
}

// When the new content cannot be written whole there, the former content, held in memory, is
// written back.
TEST_F(CarpetaTemporal, FalloEnSitioSinCopiaDevuelveElContenidoAnterior) {
  const fs::path ruta = carpeta / "datos.dat";
  Poner(ruta, "intacto");
  fs::permissions(ruta, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                            ~fs::perms::others_exec);
  QuitarPermisoDeEscritura(carpeta);
  const bool fallo = SinPrivilegios(carpeta, [&ruta] {
    // No file may grow beyond 64 bytes, so the long content fails half-way; the limit is
    // lifted again, since without root this runs in the test's own process.
    struct rlimit antes {};
    if (::getrlimit(RLIMIT_FSIZE, &antes) != 0) return false;
    auto senalAntes = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit corto = antes;
    corto.rlim_cur = 64;
    if (::setrlimit(RLIMIT_FSIZE, &corto) != 0) return false;
    const auto mensaje =
        MensajeAlGuardar(ruta, std::vector<Texto>(100, u"una línea bastante larga"));
    ::setrlimit(RLIMIT_FSIZE, &antes);
    ::signal(SIGXFSZ, senalAntes);
    return mensaje && mensaje->starts_with(u"No se pudo escribir el archivo datos.dat: ");
  });
  fs::permissions(carpeta, fs::perms::owner_all);
  EXPECT_TRUE(fallo);
  EXPECT_EQ(Bytes(ruta), "intacto");
  EXPECT_THAT(Contenido(), ElementsAre("datos.dat"));
}

// A new file there cannot be made: the message names the folder, not the file.
TEST_F(CarpetaTemporal, ArchivoNuevoEnCarpetaSinPermisoNombraLaCarpeta) {
  const fs::path ruta = carpeta / "nuevo.dat";
  QuitarPermisoDeEscritura(carpeta);
  const Texto esperado =
      u"No se pudo escribir el archivo nuevo.dat: no se pueden crear archivos "
      u"en la carpeta " +
      T(carpeta) + u" (permiso denegado)";
  EXPECT_TRUE(SinPrivilegios(carpeta, [&] { return MensajeAlGuardar(ruta) == esperado; }));
  fs::permissions(carpeta, fs::perms::owner_all);
  EXPECT_THAT(Contenido(), IsEmpty());
}

// A name that is not UTF-8 (the Latin-1 "ñ", byte F1, of older Spanish
// systems) names the very file it names on disk, for writing, reading and
// the existence checks, and reads as "ñ" in messages.
TEST_F(CarpetaTemporal, UnNombreQueNoEsUtf8EsElArchivoQueNombra) {
  // A POSIX path is plain bytes, so F1 reaches the disk unchanged. T() is not used because it
  // would turn the name into text first.
  const RutaArchivo ruta = carpeta / std::string("a\xF1o.dat");
  EscribirLineas(ruta, {u"A;1;1;16;*Alma**", u"1"});
  EXPECT_THAT(Contenido(), ElementsAre(std::string("a\xF1o.dat")));
  EXPECT_TRUE(ArchivoExiste(ruta));
  EXPECT_TRUE(NombreOcupado(ruta));
  EXPECT_THAT(LeerLineas(ruta), ElementsAre(u"A;1;1;16;*Alma**", u"1"));
  EXPECT_EQ(NombreSinCarpeta(ruta), u"año.dat");
  // The same name in UTF-8 is another file, which does not exist.
  EXPECT_FALSE(ArchivoExiste(carpeta / "año.dat"));
  try {
    EscribirLineas(carpeta / std::string("no-existe") / std::string("\xF1.dat"), {u"x"});
    FAIL() << "no exception";
  } catch (const ErrorArchivo& e) {
    EXPECT_EQ(e.Mensaje(),
              u"No se pudo escribir el archivo ñ.dat: el archivo o la carpeta no existe");
  }
}

TEST(RutaLegible, Utf8ComoEsYCadaByteSueltoComoWindows1252) {
  // Bytes that form no valid UTF-8 sequence are read one at a time as Windows-1252: ED A0 80
  // becomes í, a no-break space and €. A valid sequence beside them would keep its own reading.
  // The four-byte case gives one character in two char16_t units.
  const struct {
    std::string bytes;
    Texto legible;
  } casos[] = {
      {"datos.dat", u"datos.dat"},
      {"a\xC3\xB1o", u"año"},               // UTF-8
      {"a\xF1o", u"año"},                   // Latin-1
      {"\x80\xC3", u"€Ã"},                  // a lone lead byte at the end
      {"\xED\xA0\x80", u"í\u00A0\u20AC"},   // an encoded surrogate is no UTF-8
      {"\xC0\xAF", u"À¯"},                  // nor an overlong "/"
      {"\xF0\x9D\x9B\x80", u"\U0001D6C0"},  // four bytes
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(RutaLegible(RutaArchivo(c.bytes)), c.legible);
  }
  // The way back always produces UTF-8. A name shown as "año" from the byte F1 would come back as
  // C3 B1, another file, so the readable form is for messages and not for opening.
  EXPECT_EQ(RutaDesdeTexto(u"año").native(), "a\xC3\xB1o");
}

// A link is followed to its target, which is written, or created when it is
// missing; the link stays a link, also one that points into another folder
// by a relative name.
TEST_F(CarpetaTemporal, EscribirPorUnEnlaceRotoCreaSuDestino) {
  fs::create_directory(carpeta / "sub");
  fs::create_symlink("nuevo.dat", carpeta / "roto.dat");
  // A relative target counts from the folder of the link: "../lejos.dat" inside sub means
  // lejos.dat in carpeta. Resolved from the working directory, it would land elsewhere.
  fs::create_symlink("../lejos.dat", carpeta / "sub" / "relativo.dat");
  EscribirLineas(carpeta / "roto.dat", {u"uno"});
  EscribirLineas(carpeta / "sub" / "relativo.dat", {u"dos"});
  EXPECT_TRUE(fs::is_symlink(carpeta / "roto.dat"));
  EXPECT_TRUE(fs::is_symlink(carpeta / "sub" / "relativo.dat"));
  EXPECT_EQ(Bytes(carpeta / "nuevo.dat"), kBom + "uno\r\n");
  EXPECT_EQ(Bytes(carpeta / "lejos.dat"), kBom + "dos\r\n");
  // The listing does not go into subfolders, so relativo.dat is not in it.
  EXPECT_THAT(Contenido(), ElementsAre("lejos.dat", "nuevo.dat", "roto.dat", "sub"));
}

TEST_F(CarpetaTemporal, EnlacesEnCicloSeRechazanSinTocarNada) {
  fs::create_symlink("b.dat", carpeta / "a.dat");
  fs::create_symlink("a.dat", carpeta / "b.dat");
  // The shortest cycle, a link to itself, beside the cycle of two above.
  fs::create_symlink("solo.dat", carpeta / "solo.dat");
  for (const char* nombre : {"a.dat", "solo.dat"}) {
    SCOPED_TRACE(nombre);
    try {
      EscribirLineas(carpeta / nombre, {u"x"});
      FAIL() << "no exception";
    } catch (const ErrorArchivo& e) {
      // The message carries the name that was asked for, not that of a link met on the way.
      EXPECT_EQ(e.Mensaje(), u"No se pudo escribir el archivo " + DesdeUtf8(nombre) +
                                 u": los enlaces simbólicos forman un ciclo (o son demasiados)");
    }
  }
  EXPECT_THAT(Contenido(), ElementsAre("a.dat", "b.dat", "solo.dat"));
  EXPECT_TRUE(fs::is_symlink(carpeta / "a.dat"));
  // The name is taken although no file can be reached through it.
  EXPECT_TRUE(NombreOcupado(carpeta / "a.dat"));
  EXPECT_THROW(LeerLineas(carpeta / "a.dat"), ErrorArchivo);
}

// Root saving a user's file leaves it the user's.
TEST_F(CarpetaTemporal, ReemplazarConservaDuenoYGrupo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const fs::path ruta = carpeta / "ajeno.dat";
  Poner(ruta, "viejo");
  // Poner made the file as the root user. A replacement created by root would belong to root
  // unless the save hands it over, so finding 65534 in both ids shows the owner was kept.
  ASSERT_EQ(::chown(ruta.c_str(), 65534, 65534), 0);
  EscribirLineas(ruta, {u"nuevo"});
  struct stat st {};
  ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(Bytes(ruta), kBom + "nuevo\r\n");
}

// A file with two names is written in place: both names show the new
// content and it stays one file; no copy is left behind.
TEST_F(CarpetaTemporal, UnArchivoConOtroNombreSeEscribeEnSitio) {
  const fs::path uno = carpeta / "uno.dat";
  const fs::path otro = carpeta / "otro.dat";
  Poner(uno, "contenido anterior, más largo que el nuevo");
  fs::create_hard_link(uno, otro);
  struct stat antes {};
  ASSERT_EQ(::stat(uno.c_str(), &antes), 0);
  EscribirLineas(uno, {u"nuevo"});
  struct stat despues {};
  // Looks through the other name. A rename over uno.dat would leave otro.dat on the old inode,
  // with one name and the old text.
  ASSERT_EQ(::stat(otro.c_str(), &despues), 0);
  EXPECT_EQ(despues.st_ino, antes.st_ino);
  EXPECT_EQ(despues.st_nlink, 2u);
  EXPECT_EQ(Bytes(otro), kBom + "nuevo\r\n");
  EXPECT_THAT(Contenido(), ElementsAre("otro.dat", "uno.dat"));
}

// In place too, a write that fails half-way puts the former content back.
TEST_F(CarpetaTemporal, FalloEnSitioDevuelveElContenidoAnterior) {
  const fs::path uno = carpeta / "uno.dat";
  Poner(uno, "intacto");
  // The second name is what makes the save write in place.
  fs::create_hard_link(uno, carpeta / "otro.dat");
  EscribirConTopeDeTamano(uno);
  // Both names share one inode, so a half-written file would show here too. Putting the text back
  // happens under the 64-byte limit, which its 7 bytes fit.
  EXPECT_EQ(Bytes(carpeta / "otro.dat"), "intacto");
  EXPECT_THAT(Contenido(), ElementsAre("otro.dat", "uno.dat"));
}

// A save killed between its write and its rename leaves a temporary file
// named after the program; the next save of the same file removes it once
// its process is gone (or after an hour), and leaves everything else.
TEST_F(CarpetaTemporal, ElSiguienteGuardadoQuitaLosTemporalesAbandonados) {
  const pid_t muerto = ::fork();
  ASSERT_GE(muerto, 0);
  if (muerto == 0) ::_exit(0);
  // Collects the child, so that its process number no longer exists; until then it would remain as
  // a zombie and still look present.
  ASSERT_EQ(::waitpid(muerto, nullptr, 0), muerto);
  const std::string vivo = std::to_string(::getpid());
  // The name holds the target file, the program, the process number and one more number. This one
  // must go because its process is gone.
  const std::string deMuerto = ".datos.dat.tessaru-" + std::to_string(muerto) + "-1.tmp";
  // Its process is this test, still alive, so only its age of two hours can condemn it.
  const std::string viejo = ".datos.dat.tessaru-" + vivo + "-2.tmp";
  // Alive and recent: it could be a save in progress, so it must stay.
  const std::string enCurso = ".datos.dat.tessaru-" + vivo + "-3.tmp";
  // From a dead process, but for another target, so saving datos.dat must not touch it.
  const std::string deOtro = ".otro.dat.tessaru-" + std::to_string(muerto) + "-4.tmp";
  const std::string ajeno = ".datos.dat.tmp123";
  for (const auto& n : {deMuerto, viejo, enCurso, deOtro, ajeno}) Poner(carpeta / n, "a medias");
  // Has to come after Poner, since writing sets the time to now.
  fs::last_write_time(carpeta / viejo, fs::file_time_type::clock::now() - std::chrono::hours(2));

  EscribirLineas(carpeta / "datos.dat", {u"x"});
  // In byte order: "te" sorts before "tm", then ".otro", then the name without a dot. The first
  // entry is enCurso.
  EXPECT_THAT(Contenido(),
              ElementsAre(".datos.dat.tessaru-" + vivo + "-3.tmp", ajeno, deOtro, "datos.dat"));
}

// A write that fails half-way (here: the process may not write files larger
// than a few bytes, which even root cannot get around).
TEST_F(CarpetaTemporal, FalloAMitadDeEscrituraDejaElAnteriorIntacto) {
  // With a single name the save need not write in place, so this covers the other path than
  // FalloEnSitioDevuelveElContenidoAnterior. The listing shows that the partial copy was removed.
  const fs::path ruta = carpeta / "datos.dat";
  Poner(ruta, "intacto");
  EscribirConTopeDeTamano(ruta);
  EXPECT_EQ(Bytes(ruta), "intacto");
  EXPECT_THAT(Contenido(), ElementsAre("datos.dat"));
}

// ----------------------------------------------------------------- reading

TEST(DecodificarLineas, MarcasYWindows1252) {
  // The mark alone picks the encoding; without one, bytes are Windows-1252 even if they would be
  // valid UTF-8. CR LF is one line end, while a lone CR or LF is one each, so "x\r\r\n" ends "x"
  // and then an empty line. An end after the last line opens no further line.
  struct Caso {
    const char* que;
    std::string bytes;
    std::vector<Texto> lineas;
  };
  // Cases with NUL bytes give their length, since a plain literal would stop at the first NUL.
  // Literals are split where the next character would be taken into the escape: "\xFE" followed by
  // "A" would read as one longer hex number, and "\0" followed by "1" as octal.
  const std::vector<Caso> casos = {
      {"UTF-8 con marca", kBom + "A;1;1;16;*Alma**\r\nπ\r\n", {u"A;1;1;16;*Alma**", u"π"}},
      {"UTF-8 con marca y bytes rotos",
       kBom + "a\xFF"
              "b",
       {u"a\uFFFDb"}},
      {"UTF-16 LE",
       std::string("\xFF\xFE"
                   "A\0;\0\xC0\x03\r\0\n\0"
                   "1\0",
                   14),
       {u"A;π", u"1"}},
      {"UTF-16 BE",
       std::string("\xFE\xFF\0A\0;\x03\xC0\0\r\0\n\0"
                   "1",
                   14),
       {u"A;π", u"1"}},
      {"UTF-16 LE con un byte suelto al final",
       std::string("\xFF\xFE"
                   "x\0y",
                   5),
       {u"x\uFFFD"}},
      {"Windows-1252", "Ecuaci\xF3n;\x80\x85\x9F\x8A", {u"Ecuación;€…ŸŠ"}},
      {"Windows-1252, bytes sin definir",
       "\x81\x8D\x8F\x90\x9D",
       {u"\u0081\u008D\u008F\u0090\u009D"}},
      {"UTF-8 sin marca se toma como Windows-1252", "\xCF\x80", {u"Ï€"}},
      {"finales mezclados", "a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
      {"última línea sin final", "a\nb", {u"a", u"b"}},
      {"líneas vacías", "\r\n\r\n", {u"", u""}},
      {"LF y luego CR son dos finales", "x\n\r", {u"x", u""}},
      {"CR CR LF", "x\r\r\n", {u"x", u""}},
      {"vacío", "", {}},
      {"solo la marca", kBom, {}},
      {"un NUL no corta", std::string("a\0b", 3), {Texto(u"a\0b", 3)}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    EXPECT_EQ(DecodificarLineas(caso.bytes), caso.lineas);
  }
}

TEST(DecodificarLineas, TablaCompletaDeWindows1252) {
  const char16_t esperado[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char16_t c = DesdeWindows1252(static_cast<unsigned char>(b));
    // The table covers 0x80 to 0x9F, so byte 0x9F reads entry 31. Outside that range a byte is its
    // own code point, as in Latin-1.
    if (b >= 0x80 && b <= 0x9F) {
      EXPECT_EQ(c, esperado[b - 0x80]);
    } else {
      EXPECT_EQ(c, static_cast<char16_t>(b));
    }
  }
}

TEST(DecodificarLineas, DemasiadasLineasSeRechazan) {
  // The limit is inclusive: "a\nb\nc\n" has three lines and passes, while "d", even without a line
  // end, is a fourth.
  LimitesLectura limites;
  limites.lineas = 3;
  EXPECT_EQ(DecodificarLineas("a\nb\nc\n", limites).size(), 3u);
  EXPECT_THROW(DecodificarLineas("a\nb\nc\nd", limites), ErrorArchivo);
}

TEST_F(CarpetaTemporal, LeeArchivosDeOtrosProgramas) {
  const fs::path ruta = carpeta / "de-otro.txt";
  Poner(ruta, "B;2;3;16;*Alma**\n1\r2\r\n3");
  EXPECT_THAT(LeerLineas(T(ruta)), ElementsAre(u"B;2;3;16;*Alma**", u"1", u"2", u"3"));
}

// Each thing that is not a regular file is named for what it is.
TEST_F(CarpetaTemporal, ElMensajeDiceQueEsLoQueNoSePuedeLeer) {
  fs::create_directory(carpeta / "sub");
  // Opening a FIFO for reading normally waits for a writer, and there is none here. A reader that
  // opened it that way would hang instead of failing.
  ASSERT_EQ(::mkfifo((carpeta / "tubo").c_str(), 0600), 0);
  const struct {
    fs::path ruta;
    Texto mensaje;
  } casos[] = {
      {carpeta / "sub", u"No se pudo leer el archivo sub: es una carpeta"},
      {carpeta / "tubo",
       u"No se pudo leer el archivo tubo: es una tubería (FIFO), no un archivo "
       u"normal"},
      {"/dev/null", u"No se pudo leer el archivo null: es un dispositivo, no un archivo normal"},
      {carpeta / "no.dat", u"No se pudo leer el archivo no.dat: el archivo o la carpeta no existe"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    try {
      LeerLineas(c.ruta);
      FAIL() << "no exception";
    } catch (const ErrorArchivo& e) {
      EXPECT_EQ(e.Mensaje(), c.mensaje);
    }
  }
  // Unlike ArchivoExiste, this is true for whatever holds the name, a folder or a FIFO included. A
  // missing parent folder or an empty path gives false.
  EXPECT_TRUE(NombreOcupado(carpeta / "sub"));
  EXPECT_TRUE(NombreOcupado(carpeta / "tubo"));
  EXPECT_FALSE(NombreOcupado(carpeta / "no.dat"));
  EXPECT_FALSE(NombreOcupado(carpeta / "no" / "x.dat"));
  EXPECT_FALSE(NombreOcupado(RutaArchivo()));
}

// Every system error gets a Spanish sentence, never a bare number; the
// ones this program does not describe still say so in words.
TEST(CausaDelSistema, CadaErrorTieneUnaFrase) {
  for (int numero :
       {ENOENT,       EACCES, EPERM, EROFS,  ENOSPC, EDQUOT, EFBIG,   EISDIR,   ENOTDIR,
        ENAMETOOLONG, ELOOP,  EIO,   EXDEV,  EAGAIN, EBUSY,  ETXTBSY, EMFILE,   ENFILE,
        ENOMEM,       EINTR,  ENXIO, ENODEV, EINVAL, EMLINK, ESTALE,  ETIMEDOUT}) {
    SCOPED_TRACE(numero);
    const Texto causa = CausaDelSistema(numero);
    // "código" belongs to the general sentence for errors without a description, so finding it
    // would mean that this number has none of its own.
    EXPECT_EQ(causa.find(u"código"), Texto::npos) << AUtf8(causa);
    EXPECT_EQ(causa.find(u"error del sistema"), Texto::npos) << AUtf8(causa);
    EXPECT_GT(causa.size(), 10u);
  }
  EXPECT_EQ(CausaDelSistema(EIO), u"error de lectura o escritura en el disco o el dispositivo");
  // ENOEXEC is not in the list above and stands for the errors without their own sentence; the
  // number is then added to the words.
  EXPECT_EQ(CausaDelSistema(ENOEXEC),
            u"el sistema informó un fallo sin descripción en español (código " +
                DesdeAscii(std::to_string(ENOEXEC)) + u")");
}

TEST_F(CarpetaTemporal, LecturaImposibleOAbsurdaSeRechaza) {
  fs::create_directory(carpeta / "subcarpeta");
  ASSERT_EQ(::mkfifo((carpeta / "tubo").c_str(), 0600), 0);
  Poner(carpeta / "grande.dat", std::string(2000, 'x'));
  // 200 bytes stay below the limit of 1000, so only the limit of 100 lines can refuse this file.
  // The 2000 bytes above have no line end, so there it is the size.
  Poner(carpeta / "lineas.dat", std::string(200, '\n'));
  LimitesLectura limites;
  limites.bytes = 1000;
  limites.lineas = 100;

  struct Caso {
    const char* que;
    fs::path ruta;
  };
  const Caso casos[] = {
      {"no existe", carpeta / "no-existe.dat"},
      {"una carpeta", carpeta / "subcarpeta"},
      {"una tubería (no debe colgarse)", carpeta / "tubo"},
      {"demasiado grande", carpeta / "grande.dat"},
      {"demasiadas líneas", carpeta / "lineas.dat"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    EXPECT_THROW(LeerLineas(T(caso.ruta), limites), ErrorArchivo);
  }
}

TEST_F(CarpetaTemporal, ElLimitePorDefectoEsDe16MiB) {
  const fs::path ruta = carpeta / "enorme.dat";
  { std::ofstream(ruta, std::ios::binary).flush(); }
  // 16777217 bytes, one more than allowed. The message gives the limit, not the size of the file.
  fs::resize_file(ruta, 16u * 1024u * 1024u + 1u);  // sparse: costs no disk
  try {
    LeerLineas(T(ruta));
    FAIL() << "no exception";
  } catch (const ErrorArchivo& e) {
    EXPECT_EQ(e.Mensaje(),
              u"No se pudo leer el archivo enorme.dat: es demasiado grande (más de "
              u"16777216 bytes)");
  }
}

// ----------------------------------------------------------------- helpers

TEST_F(CarpetaTemporal, ArchivoExisteSoloParaArchivos) {
  // An empty file still counts as existing.
  Poner(carpeta / "si.dat", "");
  fs::create_directory(carpeta / "carpeta.dat");
  EXPECT_TRUE(ArchivoExiste(T(carpeta / "si.dat")));
  EXPECT_FALSE(ArchivoExiste(T(carpeta / "carpeta.dat")));
  EXPECT_FALSE(ArchivoExiste(T(carpeta / "no.dat")));
  EXPECT_FALSE(ArchivoExiste(u""));
}

TEST(NombreSinCarpeta, QuitaLaCarpeta) {
  EXPECT_EQ(NombreSinCarpeta(u"/tmp/x/datos.dat"), u"datos.dat");
  EXPECT_EQ(NombreSinCarpeta(u"Ecuación.txt"), u"Ecuación.txt");
  // Everything up to the last slash is cut, so a path that ends in one leaves an empty name.
  EXPECT_EQ(NombreSinCarpeta(u"/tmp/x/"), u"");
}

TEST_F(CarpetaTemporal, ListaLineasGuardaYCarga) {
  const Texto ruta = T(carpeta / "lista.dat");
  ListaLineas salida;
  salida.Add(u"-2;3;2;16;*SisLin**");
  salida.Add(u"1");
  salida.GuardarEnArchivo(ruta);
  ListaLineas entrada;
  entrada.CargarDeArchivo(ruta);
  EXPECT_EQ(entrada.Lineas(), salida.Lineas());
  EXPECT_EQ(entrada.Count(), 2);
  EXPECT_EQ(entrada[1], u"1");
  EXPECT_THROW(entrada[2], ErrorIndice);
  EXPECT_THROW(entrada[-1], ErrorIndice);

  // A failed load leaves the list as it was.
  EXPECT_THROW(entrada.CargarDeArchivo(T(carpeta / "no-existe")), ErrorArchivo);
  EXPECT_EQ(entrada.Count(), 2);
  entrada.Clear();
  EXPECT_TRUE(entrada.Vacia());
}

}  // namespace
}  // namespace tessaru
