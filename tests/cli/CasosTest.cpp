// Runs the golden cases of casos/*.txt through the built tessaru-calc.
//
// File format, one item per line ("#" lines and blank lines are ignored):
//   caso: <name>        starts a case
//   arg: <text>         one argument, exactly as written after "arg: "
//   out: <text>         one expected line of standard output, in order
//   out~ <text>         standard output must contain this text; a case with
//                       such lines checks its output by them alone
//   err~ <text>         standard error must contain this text
//   estado: <n>         expected exit status (0 when omitted)
//   archivo: <name>     a file the case needs, written into a fresh folder
//                       before the run; the "| <text>" lines that follow are
//                       its lines (LF endings)
//   | <text>            one line of the file above
// In arguments, "{carpeta}" stands for that folder, so "{carpeta}/s.dat"
// names the file s.dat of the case.
// Standard output must match the "out:" lines exactly, no more and no less.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Caso {
  std::string nombre;
  std::string archivo;
  std::vector<std::string> argumentos;
  std::vector<std::string> salida;
  std::vector<std::string> contenidos;
  std::vector<std::string> errores;
  int estado = 0;
  std::vector<std::pair<std::string, std::string>> archivos;  // name, contents
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.archivo << ": " << c.nombre; }

bool Quitar(std::string& linea, std::string_view prefijo) {
  if (!linea.starts_with(prefijo)) return false;
  linea.erase(0, prefijo.size());
  return true;
}

std::vector<Caso> LeerArchivo(const std::filesystem::path& ruta) {
  std::vector<Caso> casos;
  std::ifstream entrada(ruta);
  std::string linea;
  while (std::getline(entrada, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    if (Quitar(linea, "caso: ")) {
      casos.push_back({linea, ruta.filename().string(), {}, {}, {}, {}, 0, {}});
    } else if (casos.empty()) {
      continue;
    } else if (Quitar(linea, "arg: ")) {
      casos.back().argumentos.push_back(linea);
    } else if (Quitar(linea, "out: ") || linea == "out:") {
      casos.back().salida.push_back(linea == "out:" ? "" : linea);
    } else if (Quitar(linea, "out~ ")) {
      casos.back().contenidos.push_back(linea);
    } else if (Quitar(linea, "err~ ")) {
      casos.back().errores.push_back(linea);
    } else if (Quitar(linea, "estado: ")) {
      casos.back().estado = std::stoi(linea);
    } else if (Quitar(linea, "archivo: ")) {
      casos.back().archivos.emplace_back(linea, "");
    } else if ((Quitar(linea, "| ") || linea == "|") && !casos.back().archivos.empty()) {
      casos.back().archivos.back().second += (linea == "|" ? "" : linea) + "\n";
    }
  }
  return casos;
}

std::vector<Caso> LeerCasos() {
  std::vector<std::filesystem::path> archivos;
  for (const auto& e : std::filesystem::directory_iterator(TESSARU_CASOS)) {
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

std::string LeerTodo(const std::string& ruta) {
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

// Spawns the tool with the arguments as they are (no shell in between),
// its outputs going to temporary files.
Resultado Ejecutar(const std::vector<std::string>& argumentos) {
  char salida[] = "/tmp/tessaru-calc-salida-XXXXXX";
  char errores[] = "/tmp/tessaru-calc-errores-XXXXXX";
  const int fdSalida = mkstemp(salida);
  const int fdErrores = mkstemp(errores);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, fdSalida, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&acciones, fdErrores, STDERR_FILENO);
  std::string programa = TESSARU_CALC;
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
  close(fdSalida);
  close(fdErrores);
  r.salida = LeerTodo(salida);
  r.errores = LeerTodo(errores);
  std::remove(salida);
  std::remove(errores);
  return r;
}

class CasosCalc : public ::testing::TestWithParam<Caso> {};

// The case's files in a fresh folder, and its arguments with "{carpeta}"
// replaced by that folder.
class Carpeta {
 public:
  explicit Carpeta(const Caso& c) {
    if (c.archivos.empty()) return;
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "tessaru-casos-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) return;
    ruta_ = plantilla;
    for (const auto& [nombre, contenido] : c.archivos) {
      std::ofstream(ruta_ / nombre, std::ios::binary) << contenido;
    }
  }
  ~Carpeta() {
    std::error_code ec;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
  }
  std::vector<std::string> Argumentos(std::vector<std::string> argumentos) const {
    static const std::string kMarca = "{carpeta}";
    for (auto& a : argumentos) {
      for (auto p = a.find(kMarca); p != std::string::npos; p = a.find(kMarca)) {
        a.replace(p, kMarca.size(), ruta_.string());
      }
    }
    return argumentos;
  }

 private:
  std::filesystem::path ruta_;
};

TEST_P(CasosCalc, SalidaExacta) {
  const Caso& c = GetParam();
  SCOPED_TRACE(c.archivo + ": " + c.nombre);
  const Carpeta carpeta(c);
  const Resultado r = Ejecutar(carpeta.Argumentos(c.argumentos));
  EXPECT_EQ(r.estado, c.estado) << r.errores;
  if (c.contenidos.empty()) {
    EXPECT_EQ(Lineas(r.salida), c.salida);
  }
  for (const auto& t : c.contenidos) {
    EXPECT_NE(r.salida.find(t), std::string::npos) << "stdout: " << r.salida;
  }
  for (const auto& e : c.errores) {
    EXPECT_NE(r.errores.find(e), std::string::npos) << "stderr: " << r.errores;
  }
  if (c.errores.empty()) {
    EXPECT_EQ(r.errores, "");
  }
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
