// CPU time and peak memory of start-up: runs each program the same number of
// times, in turns (so that a change of load on the machine touches them all
// alike), and prints for each the median of its CPU time (user + system) and
// of its peak resident memory, as the kernel counts them for the ended
// process.
//
//   tessaru_arranque_medir CORRIDAS NOMBRE=PROGRAMA [NOMBRE=PROGRAMA...]
//
// prints one line per program: "NOMBRE cpu_ms memoria_kb". The programs run
// with this process's environment, their output thrown away; a program that
// fails ends the measurement with an error.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Programa {
  std::string nombre;
  std::string ruta;
  std::vector<double> cpu;    // ms
  std::vector<long> memoria;  // KB
};

double Segundos(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs the program once; false when it could not start or did not end well.
bool Correr(Programa& p, bool anotar) {
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{p.ruta.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, p.ruta.c_str(), &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (error != 0) return false;
  int estado = 0;
  rusage uso{};
  if (wait4(pid, &estado, 0, &uso) != pid) return false;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return false;
  if (anotar) {
    p.cpu.push_back((Segundos(uso.ru_utime) + Segundos(uso.ru_stime)) * 1000);
    p.memoria.push_back(uso.ru_maxrss);
  }
  return true;
}

template <class T>
T Mediana(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int corridas = argc > 1 ? std::atoi(argv[1]) : 0;
  if (corridas <= 0 || argc < 3) {
    std::fputs("uso: tessaru_arranque_medir CORRIDAS NOMBRE=PROGRAMA...\n", stderr);
    return 2;
  }
  std::vector<Programa> programas;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t igual = arg.find('=');
    if (igual == std::string::npos) {
      std::fprintf(stderr, "falta NOMBRE= en %s\n", argv[i]);
      return 2;
    }
    programas.push_back({arg.substr(0, igual), arg.substr(igual + 1), {}, {}});
  }
  constexpr int kCalentamiento = 3;
  for (int vuelta = 0; vuelta < kCalentamiento + corridas; ++vuelta) {
    for (Programa& p : programas) {
      if (!Correr(p, vuelta >= kCalentamiento)) {
        std::fprintf(stderr, "%s (%s) no terminó bien\n", p.nombre.c_str(), p.ruta.c_str());
        return 1;
      }
    }
  }
  for (const Programa& p : programas) {
    std::printf("%s %.3f %ld\n", p.nombre.c_str(), Mediana(p.cpu), Mediana(p.memoria));
  }
  return 0;
}
