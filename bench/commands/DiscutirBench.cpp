// «Discutir» as a click runs it, and `tessaru-calc sistema discutir` as a
// user runs it (in process, from a file). Target: a 4 x 5 system whose
// entries are polynomials of degree 2, <= 5 ms median each: the check of
// every cell, the fraction-free elimination with its steps, the critical
// values, every case read exactly and the text written.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Suborden.h"
#include "controls/PlataformaFalsa.h"
#include "numeric/Texto.h"
#include "systems/VentanasSistemas.h"

namespace tessaru {
namespace {

// 0: random entries c2·a^2 + c1·a + c0 with c in -5..5 (generic determined,
// the critical values the real roots of a determinant of degree 8); 1: a
// system built to have rational, surd and incompatible cases.
std::vector<std::vector<std::string>> Celdas(int64_t cual) {
  if (cual == 1) {
    return {{"a^2-1", "a", "1", "1", "1"},
            {"0", "a^2-2", "a", "1", "a"},
            {"a^2-1", "a", "a^2+1", "1", "a^2"},
            {"0", "0", "0", "a^2-a", "a^2-a"}};
  }
  std::mt19937 gen(27);
  std::uniform_int_distribution<int> d(-5, 5);
  std::vector<std::vector<std::string>> c(4);
  for (auto& fila : c) {
    for (int j = 0; j < 5; ++j) {
      fila.push_back("(" + std::to_string(d(gen)) + ")a^2+(" + std::to_string(d(gen)) + ")a+(" +
                     std::to_string(d(gen)) + ")");
    }
  }
  return c;
}

void DiscutirVentana4x5(benchmark::State& state) {
  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  s.MFilas.SetText(u"4");
  s.MVariables.SetText(u"4");
  s.MColumnas.SetText(u"5");
  s.MFilasExit();
  const auto celdas = Celdas(state.range(0));
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 5; ++c) s.StringGrid1.SetCells(c, r, DesdeUtf8(celdas[r - 1][c - 1]));
  }
  s.btnDiscutirClick();
  if (!p.Cajas().empty() || s.DiscusionActual() == nullptr) {
    state.SkipWithError("no se discutio el sistema");
    return;
  }
  for (auto _ : state) {
    s.btnDiscutirClick();
    benchmark::DoNotOptimize(s.Lectura.Text().data());
  }
}
BENCHMARK(DiscutirVentana4x5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DiscutirOrden4x5(benchmark::State& state) {
  std::string carpeta = "/tmp/tessaru-bench-XXXXXX";
  if (::mkdtemp(carpeta.data()) == nullptr) {
    state.SkipWithError("sin carpeta temporal");
    return;
  }
  const std::string archivo = carpeta + "/s.dat";
  {
    std::ofstream out(archivo);
    out << "-4;5;4;0;*SisLin**\n";
    for (const auto& fila : Celdas(state.range(0))) {
      for (const auto& celda : fila) out << celda << "\n";
    }
  }
  const std::vector<std::string> argumentos = {"sistema", "discutir", archivo};
  for (auto _ : state) {
    std::ostringstream salida;
    std::ostringstream errores;
    cli::Consola consola{salida, errores};
    if (cli::EjecutarCalc(argumentos, consola) != cli::kSalidaBien) {
      state.SkipWithError("la orden fallo");
      break;
    }
    benchmark::DoNotOptimize(salida.str().data());
  }
  std::remove(archivo.c_str());
  ::rmdir(carpeta.c_str());
}
BENCHMARK(DiscutirOrden4x5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaru
