// EvaluarExpresion on typical cell texts; the target is a median under 2 µs
// per text (run with --benchmark_repetitions=9 to read the median).

#include <benchmark/benchmark.h>

#include "eval/Evaluador.h"
#include "eval/Preparar.h"

namespace {

using tessaru::Texto;

const Texto& TextoDeCaso(int64_t i) {
  static const Texto kTextos[] = {
      u"2+3*4",
      u"sen(pi/6)",
      u"(1+2)(3-4)/5",
      u"raiz(2)^2-1",
      u"2sen(pi/6)^2+raiz(3)*cos(0.5)-ln(10)/exp(1.5)+abs(0-2.5)^3+1",  // 60 characters
      u"1.2345678901234568*10^(23)",                                    // a number text read back
  };
  return kTextos[i];
}

void BM_EvaluarExpresion(benchmark::State& state) {
  const Texto& texto = TextoDeCaso(state.range(0));
  state.SetLabel(tessaru::AUtf8(texto));
  for (auto _ : state) {
    bool error = false;
    uint8_t codigo = 0;
    benchmark::DoNotOptimize(tessaru::EvaluarExpresion(texto, error, codigo));
    benchmark::DoNotOptimize(error);
  }
}
BENCHMARK(BM_EvaluarExpresion)->DenseRange(0, 5);

void BM_PrepararExpresion(benchmark::State& state) {
  const Texto& texto = TextoDeCaso(state.range(0));
  state.SetLabel(tessaru::AUtf8(texto));
  for (auto _ : state) {
    bool error = false;
    uint8_t codigo = 0;
    Texto variables;
    benchmark::DoNotOptimize(tessaru::PrepararExpresion(texto, variables, error, codigo));
  }
}
BENCHMARK(BM_PrepararExpresion)->DenseRange(0, 5);

// A 1 MB cell: 200,000 "(-1)" joined by "+". Every step of preparation and
// evaluation is one pass over the text, so this stays well under a second
// (a "0" inserted in place after each "(" made it take most of a minute).
const Texto& CeldaGrande() {
  static const Texto kCelda = [] {
    Texto t;
    for (int i = 0; i < 200000; ++i) t += u"(-1)+";
    return t + u"(-1)";
  }();
  return kCelda;
}

void BM_PrepararCeldaGrande(benchmark::State& state) {
  for (auto _ : state) {
    bool error = false;
    uint8_t codigo = 0;
    Texto variables;
    benchmark::DoNotOptimize(tessaru::PrepararExpresion(CeldaGrande(), variables, error, codigo));
  }
}
BENCHMARK(BM_PrepararCeldaGrande)->Unit(benchmark::kMillisecond);

// A definition head of 250,000 letters, each looked up for every character
// of the body: a list searched once per character makes this take minutes.
const Texto& ListaLarga() {
  static const Texto kCelda = [] {
    Texto t = u"f(";
    for (int i = 0; i < 250000; ++i) t += u"x,";
    t += u"y)=";
    for (int i = 0; i < 125000; ++i) t += u"x.1+";
    return t + u"y";
  }();
  return kCelda;
}

void BM_PrepararListaLarga(benchmark::State& state) {
  for (auto _ : state) {
    bool error = false;
    uint8_t codigo = 0;
    Texto variables;
    benchmark::DoNotOptimize(tessaru::PrepararExpresion(ListaLarga(), variables, error, codigo));
  }
}
BENCHMARK(BM_PrepararListaLarga)->Unit(benchmark::kMillisecond);

void BM_EvaluarCeldaGrande(benchmark::State& state) {
  for (auto _ : state) {
    bool error = false;
    uint8_t codigo = 0;
    benchmark::DoNotOptimize(tessaru::EvaluarExpresion(CeldaGrande(), error, codigo));
  }
}
BENCHMARK(BM_EvaluarCeldaGrande)->Unit(benchmark::kMillisecond);

}  // namespace
