// Runs the golden cases of casos/*.txt through the built tessaru-calc.
//
// Each case is a block: the files it needs, written inline, then each run directly above what
// it must print. One item per line; "#" lines and blank lines are ignored.
//   caso: <name>            starts a case; its runs share a fresh folder, their working folder
//   archivo: <name> [crlf] [bom]
//                           a file written into that folder before the next run, made of the
//                           "|" lines below it; each line ends in "\n" ("\r\n" with crlf), and
//                           bom puts a UTF-8 byte-order mark first
//   | <text>                one line of the file ("|" alone: an empty line)
//   $ <arguments>           one run of tessaru-calc; the arguments are split at blanks, and
//                           "..." keeps blanks and takes \" and \\ ("" is an empty argument)
//   out: <text>             one expected line of the run's standard output, in order; the output
//                           must match these lines exactly, no more and no less
//   out~ <text>             the output must contain this text; a run with such lines is checked
//                           by them alone
//   err: <text>             one expected line of standard error, exactly (as out: for the output)
//   err~ <text>             standard error must contain this text
//                           (a run with neither err line must leave standard error empty)
//   estado: <n>             expected exit status (0 when omitted)
//   escrito: <name> [crlf] [bom]
//                           after the run, the file <name> of the folder must hold exactly the
//                           "|" lines below it, written as for archivo:

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RutaDesdePrueba.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file of a case, as its "|" lines describe it.
struct ArchivoEnLinea {
  std::string nombre;
  std::vector<std::string> lineas;
  bool crlf = false;
  bool bom = false;

  std::string Bytes() const {
    std::string b = bom ? "\xEF\xBB\xBF" : "";
    for (const auto& l : lineas) b += l + (crlf ? "\r\n" : "\n");
    return b;
  }
};

// One run of the tool and what it must do.
struct Corrida {
  std::string orden;  // the "$" line, for the trace
  std::vector<std::string> argumentos;
  std::vector<ArchivoEnLinea> antes;     // written before the run
  std::vector<ArchivoEnLinea> escritos;  // checked after it
  std::vector<std::string> salida;
  std::vector<std::string> contenidos;
  std::vector<std::string> errores;
  std::vector<std::string> erroresContenidos;
  int estado = 0;
};

struct Caso {
  std::string nombre;
  std::string archivo;
  std::vector<Corrida> corridas;
};

// The case's name is already in the test's; the file tells where to find it.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.archivo; }

bool Quitar(std::string& linea, std::string_view prefijo) {
  if (!linea.starts_with(prefijo)) return false;
  linea.erase(0, prefijo.size());
  return true;
}

// The arguments of a "$" line: split at blanks, with "..." quoting.
std::vector<std::string> PartirArgumentos(const std::string& linea) {
  std::vector<std::string> args;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && linea[i] == ' ') ++i;
    if (i == linea.size()) break;
    std::string a;
    while (i < linea.size() && linea[i] != ' ') {
      if (linea[i] != '"') {
        a += linea[i++];
        continue;
      }
      for (++i; i < linea.size() && linea[i] != '"'; ++i) {
        if (linea[i] == '\\' && i + 1 < linea.size()) ++i;
        a += linea[i];
      }
      if (i == linea.size()) throw std::runtime_error("comillas sin cerrar: " + linea);
      ++i;
    }
    args.push_back(a);
  }
  return args;
}

ArchivoEnLinea LeerCabeceraDeArchivo(const std::string& resto) {
  std::istringstream s(resto);
  ArchivoEnLinea a;
  s >> a.nombre;
  for (std::string opcion; s >> opcion;) {
    if (opcion == "crlf") a.crlf = true;
    if (opcion == "bom") a.bom = true;
  }
  return a;
}

class LectorDeCasos {
 public:
  explicit LectorDeCasos(std::string archivo) : archivo_(std::move(archivo)) {}

  void Linea(std::string linea) {
    if (Quitar(linea, "| ") || linea == "|") {
      if (archivoAbierto_ == nullptr) Fallo("una línea \"|\" fuera de un archivo");
      archivoAbierto_->lineas.push_back(linea == "|" ? "" : linea);
      return;
    }
    archivoAbierto_ = nullptr;
    if (linea.empty() || linea[0] == '#') return;
    if (Quitar(linea, "caso: ")) {
      casos_.push_back({linea, archivo_, {}});
      pendientes_.clear();
      return;
    }
    if (casos_.empty()) Fallo("una línea antes del primer caso: " + linea);
    Caso& caso = casos_.back();
    if (Quitar(linea, "archivo: ")) {
      pendientes_.push_back(LeerCabeceraDeArchivo(linea));
      archivoAbierto_ = &pendientes_.back();
    } else if (Quitar(linea, "$ ") || Quitar(linea, "$")) {
      caso.corridas.push_back({linea, PartirArgumentos(linea), pendientes_, {}, {}, {}, {}, {}, 0});
      pendientes_.clear();
    } else if (caso.corridas.empty()) {
      Fallo("una línea antes de la primera orden \"$\": " + linea);
    } else {
      LineaDeCorrida(caso.corridas.back(), linea);
    }
  }

  std::vector<Caso> Casos() const { return casos_; }

 private:
  void LineaDeCorrida(Corrida& c, std::string linea) {
    if (Quitar(linea, "out: ") || linea == "out:") {
      c.salida.push_back(linea == "out:" ? "" : linea);
    } else if (Quitar(linea, "out~ ")) {
      c.contenidos.push_back(linea);
    } else if (Quitar(linea, "err: ") || linea == "err:") {
      c.errores.push_back(linea == "err:" ? "" : linea);
    } else if (Quitar(linea, "err~ ")) {
      c.erroresContenidos.push_back(linea);
    } else if (Quitar(linea, "estado: ")) {
      c.estado = std::stoi(linea);
    } else if (Quitar(linea, "escrito: ")) {
      c.escritos.push_back(LeerCabeceraDeArchivo(linea));
      archivoAbierto_ = &c.escritos.back();
    } else {
      Fallo("línea desconocida: " + linea);
    }
  }

  [[noreturn]] void Fallo(const std::string& que) const {
    throw std::runtime_error(archivo_ + ": " + que);
  }

  std::string archivo_;
  std::vector<Caso> casos_;
  std::vector<ArchivoEnLinea> pendientes_;
  ArchivoEnLinea* archivoAbierto_ = nullptr;
};

std::vector<Caso> LeerArchivo(const fs::path& ruta) {
  LectorDeCasos lector(ruta.filename().string());
  std::ifstream entrada(ruta);
  for (std::string linea; std::getline(entrada, linea);) lector.Linea(linea);
  return lector.Casos();
}

std::vector<Caso> LeerCasos() {
  std::vector<fs::path> archivos;
  for (const auto& e : fs::directory_iterator(tessaru::prueba::JuntoAlEjecutable(TESSARU_CASOS))) {
    if (e.path().extension() == ".txt") archivos.push_back(e.path());
  }
  std::sort(archivos.begin(), archivos.end());
  std::vector<Caso> casos;
  for (const auto& a : archivos) {
    auto uno = LeerArchivo(a);
    casos.insert(casos.end(), uno.begin(), uno.end());
  }
  return casos;
}

std::string LeerTodo(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream s(texto);
  std::string l;
  while (std::getline(s, l)) lineas.push_back(l);
  return lineas;
}

struct Resultado {
  int estado = -1;
  std::string salida;
  std::string errores;
};

// Spawns the tool in the folder with the arguments as they are (no shell in between), its
// outputs going to files outside the folder.
Resultado Ejecutar(const fs::path& carpeta, const std::vector<std::string>& argumentos) {
  const fs::path salida = carpeta.parent_path() / (carpeta.filename().string() + ".salida");
  const fs::path errores = carpeta.parent_path() / (carpeta.filename().string() + ".errores");
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, salida.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, errores.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  std::string programa = tessaru::prueba::JuntoAlEjecutable(TESSARU_CALC);
  std::vector<char*> argv{programa.data()};
  std::vector<std::string> copia = argumentos;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  Resultado r;
  pid_t pid = 0;
  if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) == 0) {
    int estado = 0;
    waitpid(pid, &estado, 0);
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  posix_spawn_file_actions_destroy(&acciones);
  r.salida = LeerTodo(salida);
  r.errores = LeerTodo(errores);
  fs::remove(salida);
  fs::remove(errores);
  return r;
}

void Comprobar(const fs::path& carpeta, const Corrida& c) {
  SCOPED_TRACE("$ " + c.orden);
  for (const auto& a : c.antes) std::ofstream(carpeta / a.nombre, std::ios::binary) << a.Bytes();
  const Resultado r = Ejecutar(carpeta, c.argumentos);
  EXPECT_EQ(r.estado, c.estado) << r.errores;
  if (c.contenidos.empty()) {
    EXPECT_EQ(Lineas(r.salida), c.salida);
  }
  for (const auto& t : c.contenidos) {
    EXPECT_NE(r.salida.find(t), std::string::npos) << "stdout: " << r.salida;
  }
  if (!c.errores.empty() || c.erroresContenidos.empty()) {
    EXPECT_EQ(Lineas(r.errores), c.errores);
  }
  for (const auto& e : c.erroresContenidos) {
    EXPECT_NE(r.errores.find(e), std::string::npos) << "stderr: " << r.errores;
  }
  for (const auto& e : c.escritos) {
    EXPECT_EQ(LeerTodo(carpeta / e.nombre), e.Bytes()) << e.nombre;
  }
}

class CasosCalc : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "tessaru-casos-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
  fs::path carpeta;
};

TEST_P(CasosCalc, SalidaExacta) {
  const Caso& c = GetParam();
  ASSERT_FALSE(c.corridas.empty()) << "un caso sin ninguna orden \"$\"";
  for (const Corrida& corrida : c.corridas) Comprobar(carpeta, corrida);
}

std::string NombreDeCaso(const ::testing::TestParamInfo<Caso>& info) {
  std::string n = std::to_string(info.index) + "_";
  for (char ch : info.param.nombre) {
    n.push_back(std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
  }
  return n;
}

INSTANTIATE_TEST_SUITE_P(Golden, CasosCalc, ::testing::ValuesIn(LeerCasos()), NombreDeCaso);

}  // namespace
