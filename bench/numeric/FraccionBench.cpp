// The recovery of a fraction from a computed value, which runs for every
// result cell while the fraction view is on; the target is a median under
// 2 µs per value. The values range from an integer (one step of the
// continued fraction) to those that run through every convergent up to the
// bound without finding one (pi, sqrt(2), 1/10007).

#include <benchmark/benchmark.h>

#include <cmath>

#include "numeric/Fraccion.h"

namespace {

struct Valor {
  const char* nombre;
  tessaru::Extended x;
};

const Valor kValores[] = {
    {"entero", 14.0L},
    {"residuo", 1.0842021724855044E-19L},
    {"1/3", 1.0L / 3.0L},
    {"-7/2", -3.5L},
    {"1/9973", 1.0L / 9973.0L},
    {"4181/6765", 4181.0L / 6765.0L},  // Fibonacci: the most steps below 10^4
    {"pi", 3.14159265358979323846L},
    {"raiz2", std::sqrt(2.0L)},
    {"1/10007", 1.0L / 10007.0L},
    {"grande", 123456.789L},
    {"1E300", 1E300L},
};

void BM_RecuperarFraccion(benchmark::State& state) {
  const Valor& v = kValores[state.range(0)];
  state.SetLabel(v.nombre);
  for (auto _ : state) benchmark::DoNotOptimize(tessaru::RecuperarFraccion(v.x));
}
BENCHMARK(BM_RecuperarFraccion)->DenseRange(0, std::size(kValores) - 1);

// The whole cell text in the fraction view: the recovery, then the fraction
// text or, when there is none, the number text at 16 decimals.
void BM_TextoEnFormaFracciones(benchmark::State& state) {
  const Valor& v = kValores[state.range(0)];
  state.SetLabel(v.nombre);
  const tessaru::FormaNumero forma{16, true};
  for (auto _ : state) benchmark::DoNotOptimize(tessaru::TextoEnForma(v.x, forma));
}
BENCHMARK(BM_TextoEnFormaFracciones)->DenseRange(0, std::size(kValores) - 1);

}  // namespace
