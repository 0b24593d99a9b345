// Speed of the discussion of a system by a parameter. Target: a 4 x 5 system
// whose entries are polynomials of degree 2, read from its cells, discussed
// (elimination with its steps, critical values, every case read exactly) and
// written as the command line writes it, at most 5 ms median.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exact/Discusion.h"
#include "exact/Parametro.h"

namespace tessaru {
namespace {

Texto Ascii(const std::string& s) { return {s.begin(), s.end()}; }

// Argument 0: random entries c2·a^2 + c1·a + c0 with c in -5..5 (generic
// determined, critical values the roots of a degree-8 determinant); 1: a
// system built to have rational, surd and incompatible cases.
std::vector<std::vector<Texto>> Celdas(int64_t cual) {
  if (cual == 1) {
    return {{u"a^2-1", u"a", u"1", u"1", u"1"},
            {u"0", u"a^2-2", u"a", u"1", u"a"},
            {u"a^2-1", u"a", u"a^2+1", u"1", u"a^2"},
            {u"0", u"0", u"0", u"a^2-a", u"a^2-a"}};
  }
  std::mt19937 gen(27);
  std::uniform_int_distribution<int> d(-5, 5);
  std::vector<std::vector<Texto>> c(4);
  for (auto& fila : c) {
    for (int j = 0; j < 5; ++j) {
      fila.push_back(Ascii("(" + std::to_string(d(gen)) + ")a^2+(" + std::to_string(d(gen)) +
                           ")a+(" + std::to_string(d(gen)) + ")"));
    }
  }
  return c;
}

void Discusion4x5(benchmark::State& state) {
  const auto celdas = Celdas(state.range(0));
  for (auto _ : state) {
    const TablaParametrica t = LeerTablaParametrica(celdas);
    const TDiscusion d = DiscutirSistema(t.Valores, 4, t.Letra);
    benchmark::DoNotOptimize(LineasDiscusion(d));
  }
}
BENCHMARK(Discusion4x5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The cells alone.
void CeldasParametricas(benchmark::State& state) {
  const auto celdas = Celdas(0);
  for (auto _ : state) benchmark::DoNotOptimize(LeerTablaParametrica(celdas));
}
BENCHMARK(CeldasParametricas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaru
