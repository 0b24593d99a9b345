// Speed of the kernels on the largest sizes the windows hand them.
// Target: every case under 200 µs median.

#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <random>
#include <vector>

#include "kernels/Caracteristico.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/Pasos.h"
#include "kernels/Raices.h"
#include "numeric/Extended.h"

namespace tessaru {
namespace {

TMatrices Aleatoria(int32_t n, uint32_t semilla) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<int> d(-1000, 1000);
  TMatrices M;
  Redimensionar(M, n, n);
  for (auto& fila : M) {
    for (auto& v : fila) v = static_cast<Extended>(d(gen)) / 100.0L;
  }
  return M;
}

void Determinante(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const TMatrices A = Aleatoria(n, 11);
  for (auto _ : state) benchmark::DoNotOptimize(CalcularDeterminante(A, n));
}
BENCHMARK(Determinante)->Arg(5)->Arg(11)->Unit(benchmark::kMicrosecond);

// [A | I] for a random A of order n.
TMatrices Aumentada(int32_t n) {
  const TMatrices A = Aleatoria(n, 12);
  TMatrices original;
  Redimensionar(original, n, 2 * n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) original[i][j] = A[i][j];
    original[i][n + i] = 1.0L;
  }
  return original;
}

// The inverse of the workbench: [A | I] reduced to [I | A^-1].
void InversaAumentada(benchmark::State& state) {
  const int32_t n = 11;
  const TMatrices original = Aumentada(n);
  TMatrices W;
  for (auto _ : state) {
    W = original;
    benchmark::DoNotOptimize(EscalonarReducida(W, n, 2 * n, n));
  }
}
BENCHMARK(InversaAumentada)->Unit(benchmark::kMicrosecond);

// The same with the steps recorded, as the inverse of the workbench and the
// systems window do: what hearing the steps costs on top.
void InversaAumentadaConPasos(benchmark::State& state) {
  const int32_t n = 11;
  const TMatrices original = Aumentada(n);
  TMatrices W;
  TRegistroPasos registro;
  for (auto _ : state) {
    W = original;
    registro.Iniciar(W, n, 2 * n);
    benchmark::DoNotOptimize(EscalonarReducida(W, n, 2 * n, n, &registro));
  }
}
BENCHMARK(InversaAumentadaConPasos)->Unit(benchmark::kMicrosecond);

void Caracteristico10(benchmark::State& state) {
  const TMatrices A = Aleatoria(10, 13);
  TMatrices R;
  for (auto _ : state) {
    CaracteristicoDesde6(A, R, 10);
    benchmark::DoNotOptimize(R.data());
  }
}
BENCHMARK(Caracteristico10)->Unit(benchmark::kMicrosecond);

// Degree 20 with ten real roots and five conjugate pairs.
TMatrices Polinomio20() {
  std::vector<Extended> c = {1};
  auto multiplicar = [&c](const std::vector<Extended>& f) {
    std::vector<Extended> nuevo(c.size() + f.size() - 1, 0.0L);
    for (size_t i = 0; i < c.size(); ++i) {
      for (size_t j = 0; j < f.size(); ++j) nuevo[i + j] += c[i] * f[j];
    }
    c = nuevo;
  };
  for (int r = 0; r < 10; ++r) multiplicar({1, -(r % 2 ? -1.0L : 1.0L) * (0.4L + 0.23L * r)});
  for (int p = 0; p < 5; ++p) {
    const auto z = std::polar<Extended>(0.7L + 0.15L * p, 0.4L + 0.5L * p);
    multiplicar({1, -2 * z.real(), std::norm(z)});
  }
  TMatrices P;
  for (Extended v : c) P.push_back({v});
  return P;
}

void Raices20(benchmark::State& state) {
  const TMatrices original = Polinomio20();
  TMatrices P;
  for (auto _ : state) {
    P = original;
    if (RaicesPolinomio(P, 20) != RaicesEncontradas) state.SkipWithError("sin raices");
  }
}
BENCHMARK(Raices20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaru
