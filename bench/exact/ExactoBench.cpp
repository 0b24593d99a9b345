// Speed of the exact kernels on the largest tables (11 x 11), integer
// entries -9..9 and Hilbert's 1/(i+j+1). Target: inverse, determinant, rank
// and reduced form each at most 0.3 ms median; the reduction with its steps
// recorded, the roots of an order-11 characteristic polynomial and the exact
// value of a cell are measured beside them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "TablasExactas.h"
#include "exact/Algebra.h"
#include "exact/Celda.h"
#include "exact/Decimal.h"
#include "exact/Escalonar.h"
#include "exact/MatrizRacional.h"
#include "exact/Raices.h"

namespace tessaru {
namespace {

using bench::Entera;
using bench::Hilbert;
using bench::kOrden;
using bench::Tabla;

void Inversa(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) benchmark::DoNotOptimize(InversaExacta(A));
}
BENCHMARK(Inversa)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Determinante(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) benchmark::DoNotOptimize(DeterminanteExacto(A));
}
BENCHMARK(Determinante)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Rango(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) benchmark::DoNotOptimize(RangoExacto(A));
}
BENCHMARK(Rango)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Reducida(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) benchmark::DoNotOptimize(ReducidaExacta(A));
}
BENCHMARK(Reducida)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Gauss-Jordan of [A | I] in our own steps, every row operation recorded.
void InversaConPasos(benchmark::State& state) {
  const TMatricesRacionales AI = Tabla(state).Junto(MatrizRacional::Identidad(kOrden)).ComoFilas();
  for (auto _ : state) {
    TMatricesRacionales M = AI;
    TRegistroPasosExactos registro;
    registro.Iniciar(M, kOrden, 2 * kOrden);
    EscalonarReducidaExacta(M, kOrden, 2 * kOrden, kOrden, &registro);
    benchmark::DoNotOptimize(registro.Pasos().size());
  }
}
BENCHMARK(InversaConPasos)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Caracteristico(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) benchmark::DoNotOptimize(CaracteristicoExacto(A));
}
BENCHMARK(Caracteristico)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Factoring and isolating the eigenvalues, and writing each one's texts.
void ValoresPropios(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  for (auto _ : state) {
    for (const Escalar& v : ListaDeRaices(ValoresPropiosExactos(A))) {
      benchmark::DoNotOptimize(v.TextoEnForma({16, true}));
      benchmark::DoNotOptimize(v.TextoImaginaria({16, true}));
    }
  }
}
BENCHMARK(ValoresPropios)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A 16-decimal cell read once: the 80-bit value and the exact one.
void CeldaDe16Decimales(benchmark::State& state) {
  const Texto texto = u"-0.1234567890123456";
  for (auto _ : state) benchmark::DoNotOptimize(EvaluarCeldaExacta(texto));
}
BENCHMARK(CeldaDe16Decimales)->Unit(benchmark::kMicrosecond);

void TextoDeValorExacto(benchmark::State& state) {
  const auto inversa = InversaExacta(Hilbert());
  const Racional q = inversa->En(5, 5);
  for (auto _ : state) benchmark::DoNotOptimize(TextoExacto(q, {16, false}));
}
BENCHMARK(TextoDeValorExacto)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaru
