// Speed of the methods of the course on the largest tables (11 x 11), with
// their steps recorded as the steps window reads them. Target: each method
// at most 1 ms median, SVD at most 2 ms. Exact: integer entries -9..9
// (argument 0) and Hilbert's 1/(i+j+1) (argument 1); the symmetric methods
// take B·Bᵀ + I of the integer table. 80 bits: the integer table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "../exact/TablasExactas.h"
#include "exact/Algebra.h"
#include "exact/Cofactores.h"
#include "exact/Cramer.h"
#include "exact/Descomposiciones.h"
#include "exact/Espectral.h"
#include "exact/Subespacios.h"
#include "kernels/CofactoresDecimales.h"
#include "kernels/DescomposicionesDecimales.h"

namespace tessaru {
namespace {

using bench::Entera;
using bench::Hilbert;
using bench::kOrden;
using bench::Tabla;

MatrizRacional Simetrica(const benchmark::State& state) {
  if (state.range(0) == 1) return Hilbert();
  const MatrizRacional B = Entera(26);
  return B * B.Traspuesta() + MatrizRacional::Identidad(kOrden);
}

// A rank-7 table for the bases.
MatrizRacional Deficiente(const benchmark::State& state) {
  // Argument 1 gives full rank instead: Hilbert's table is invertible, so its kernel is only the
  // zero vector. BaseNucleo is therefore registered with argument 0 alone.
  if (state.range(0) == 1) return Hilbert();
  // An 11 x 7 table times a 7 x 11 one has rank at most 7, which leaves a kernel of dimension at
  // least 4.
  return Entera(27, kOrden, 7) * Entera(28, 7, kOrden);
}

// The kernel and the maker of its table are both template arguments, so each pair registered below
// becomes a benchmark of its own. The table is built once, outside the timed loop.
template <TMetodoExacto (*F)(const MatrizRacional&),
          MatrizRacional (*Entrada)(const benchmark::State&)>
void Exacto(benchmark::State& state) {
  const MatrizRacional A = Entrada(state);
  for (auto _ : state) benchmark::DoNotOptimize(F(A));
}

BENCHMARK(Exacto<LUExacta, Tabla>)->Name("LUExacta")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<LDLExacta, Simetrica>)
    ->Name("LDLExacta")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<CholeskyExacta, Simetrica>)
    ->Name("CholeskyExacta")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<QRExacta, Tabla>)->Name("QRExacta")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<AdjuntosExacta, Tabla>)
    ->Name("AdjuntosExacta")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
// With rank at most 7 in order 11, every minor of order 10 is zero, and so is the determinant:
// this times the case without an inverse.
BENCHMARK(Exacto<AdjuntosExacta, Deficiente>)
    ->Name("AdjuntosExactaSingular")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<DeterminanteDesarrolloExacta, Tabla>)
    ->Name("DeterminanteDesarrollo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<DeterminanteEliminacionExacta, Tabla>)
    ->Name("DeterminanteEliminacion")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<BaseNucleoExacta, Deficiente>)
    ->Name("BaseNucleo")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<BaseColumnasExacta, Deficiente>)
    ->Name("BaseColumnas")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Exacto<BaseFilasExacta, Deficiente>)
    ->Name("BaseFilas")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// S·J·S⁻¹ with J of blocks 2 (size 3), 2 (size 1), -1 (size 2), 5 (5 of size
// 1): rational eigenvalues, defective (argument 0); or J diagonal (argument 1).
MatrizRacional ConJordan(const benchmark::State& state) {
  MatrizRacional J(kOrden, kOrden);
  const int64_t valores[kOrden] = {-1, -1, 2, 2, 2, 2, 5, 5, 5, 5, 5};
  for (int32_t k = 0; k < kOrden; ++k) J.Poner(k, k, Racional(valores[k]));
  // Each 1 above the diagonal ties two neighbours of equal value into one block. Indices 2, 3 and
  // 4 form the block of size 3 for the value 2, and index 5 stays alone.
  if (state.range(0) == 0) {
    J.Poner(0, 1, Racional(1));
    J.Poner(2, 3, Racional(1));
    J.Poner(3, 4, Racional(1));
  }
  MatrizRacional S = Entera(30);
  // The similarity keeps the eigenvalues and block sizes of J while filling the table. The inverse
  // is dereferenced directly, so a new seed for S must still give an invertible table.
  return S * J * *InversaExacta(S);
}
BENCHMARK(Exacto<JordanExacta, ConJordan>)
    ->Name("JordanExacta")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
// Argument 0 is left out because that table has no basis of eigenvectors: its blocks give 1 + 2 +
// 5 = 8 independent ones, and 11 are needed.
BENCHMARK(Exacto<DiagonalizarExacta, ConJordan>)
    ->Name("DiagonalizarExacta")
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void Cramer(benchmark::State& state) {
  const MatrizRacional A = Tabla(state);
  const MatrizRacional b = Entera(29, kOrden, 1);
  for (auto _ : state) benchmark::DoNotOptimize(CramerExacta(A, b));
}
BENCHMARK(Cramer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

template <TMetodoDecimal (*F)(const TMatrices&, int32_t, int32_t)>
void Decimal(benchmark::State& state) {
  const TMatrices A = Entera(25).AExtended();
  for (auto _ : state) benchmark::DoNotOptimize(F(A, kOrden, kOrden));
}
// Simetrica reads the benchmark's argument, so every registration of this template needs an Arg,
// unlike those of Decimal.
template <TMetodoDecimal (*F)(const TMatrices&, int32_t)>
void DecimalCuadrado(benchmark::State& state) {
  const TMatrices A = Simetrica(state).AExtended();
  for (auto _ : state) benchmark::DoNotOptimize(F(A, kOrden));
}
BENCHMARK(Decimal<LUDecimal>)->Name("LUDecimal")->Unit(benchmark::kMicrosecond);
BENCHMARK(Decimal<QRDecimal>)->Name("QRDecimal")->Unit(benchmark::kMicrosecond);
BENCHMARK(Decimal<SVDDecimal>)->Name("SVDDecimal")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecimalCuadrado<CholeskyDecimal>)
    ->Name("CholeskyDecimal")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DecimalCuadrado<DiagonalizarDecimal>)
    ->Name("DiagonalizarDecimal")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DecimalCuadrado<LDLDecimal>)->Name("LDLDecimal")->Arg(0)->Unit(benchmark::kMicrosecond);

// Not a case of DecimalCuadrado, which would hand it the symmetric table instead of the general
// one.
void AdjuntosDec(benchmark::State& state) {
  const TMatrices A = Entera(25).AExtended();
  for (auto _ : state) benchmark::DoNotOptimize(AdjuntosDecimal(A, kOrden));
}
BENCHMARK(AdjuntosDec)->Name("AdjuntosDecimal")->Unit(benchmark::kMicrosecond);

void CramerDec(benchmark::State& state) {
  // The system goes in as one 11 x 12 table [A | b], with the seeds of Cramer's argument 0, so
  // both time the same system.
  const TMatrices A = Entera(25).Junto(Entera(29, kOrden, 1)).AExtended();
  for (auto _ : state) benchmark::DoNotOptimize(CramerDecimal(A, kOrden));
}
BENCHMARK(CramerDec)->Name("CramerDecimal")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaru
