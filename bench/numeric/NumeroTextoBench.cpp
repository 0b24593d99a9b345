// The number text of typical values (RealATexto, then ExponenteATexto, as a
// result cell is written); the target is a median under 2 µs per value.

#include <benchmark/benchmark.h>

#include "numeric/NumeroTexto.h"

namespace {

constexpr tessaru::Extended kValores[] = {
    14.0L,
    0.5L,
    1.0L / 3.0L,
    -2.0L / 3.0L,
    3.14159265358979323846L,
    1.5E25L,
    -1.2345678901E23L,
    1E-17L,
    123456.789L,
    0.0L,
};

void BM_TextoDeNumero(benchmark::State& state) {
  const tessaru::Extended x = kValores[state.range(0)];
  const auto decimales = static_cast<uint8_t>(state.range(1));
  state.SetLabel(tessaru::AUtf8(tessaru::RealATexto(x, decimales)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(tessaru::ExponenteATexto(tessaru::RealATexto(x, decimales)));
  }
}
BENCHMARK(BM_TextoDeNumero)->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {4, 16}});

void BM_LeerNumeral(benchmark::State& state) {
  const tessaru::Texto numeral = state.range(0) == 0 ? u"0.125" : u"3.1415926535897932385";
  for (auto _ : state) benchmark::DoNotOptimize(tessaru::LeerNumeral(numeral));
}
BENCHMARK(BM_LeerNumeral)->DenseRange(0, 1);

}  // namespace
