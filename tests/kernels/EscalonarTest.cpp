/*
 * Runs row echelon reduction and its reduced variant in place on small matrices and checks the
 * resulting entries, the row exchange sign, the pivot counter and the overflow flag. A call gives
 * the matrix, its row and column counts and the number of leading columns in which pivots are
 * sought; columns past that count just follow the row operations. Most results are compared
 * exactly, and the inverse of an augmented block within a tolerance. The last tests drive a
 * TEscalonador directly, where the single steps work on the state left by the preceding Escalonar
 * call.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "Matrices.h"
#include "kernels/Escalonar.h"
#include "kernels/Productos.h"

namespace tessaru {
namespace {

using prueba::EsperarCerca;
using prueba::EsperarIgual;

// One input with two expected results, escalonada after the forward pass and reducida after the
// full reduction. pivote is a count of leading columns, not an index.
struct CasoEscalon {
  const char* nombre;
  TMatrices entrada;
  int32_t filas, columnas, pivote;
  TMatrices escalonada;
  // Changes sign with each row exchange, so the cyclic case with two exchanges is back at 1.
  int32_t signo;
  // Not the rank: a pivot landing in the last row is left out of the count. The single row expects
  // 0, and the 3x3 case that ends as the identity expects 2.
  int32_t pivotes;
  TMatrices reducida;
};

// Small systems whose every step can be followed by hand; results exact.
// clang-format off
const CasoEscalon kCasos[] = {
    {"intercambio inicial",
     {{0, 1, 2}, {2, 4, 6}}, 2, 3, 2,
     {{2, 4, 6}, {0, 1, 2}}, -1, 1,
     {{1, 0, -1}, {0, 1, 2}}},
    {"una sola fila",
     {{0, 2, 4, 6}}, 1, 4, 3,
     {{0, 2, 4, 6}}, 1, 0,
     {{0, 1, 2, 3}}},
    {"primera columna nula, pivotes a la derecha de la diagonal",
     {{0, 1, 1, 1}, {0, 1, 2, 2}, {0, 2, 5, 3}}, 3, 4, 3,
     {{0, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, -2}}, 1, 2,
     {{0, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, -2}}},
    {"se sube la primera fila no nula, no la mayor",
     {{0, 1}, {1, 0}, {5, 0}}, 3, 2, 2,
     {{1, 0}, {0, 1}, {0, 0}}, -1, 2,
     {{1, 0}, {0, 1}, {0, 0}}},
    {"dos intercambios devuelven el signo",
     {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, 3, 3, 3,
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1, 2,
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"entrada minima bajo el pivote se anula aunque el factor sea cero",
     {{1, 5e-7L, 3}, {0, 5e-7L, 1}, {0, 1, 2}}, 3, 3, 3,
     {{1, 5e-7L, 3}, {0, 1, 2}, {0, 0, 1}}, -1, 2,
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"mas ecuaciones que incognitas",
     {{1, 1, 2}, {1, -1, 0}, {2, 0, 3}}, 3, 3, 2,
     {{1, 1, 2}, {0, -2, -2}, {0, 0, 1}}, 1, 2,
     {{1, 0, 1}, {0, 1, 1}, {0, 0, 1}}},
    {"parte de coeficientes nula",
     {{0, 0, 5}, {0, 0, 7}}, 2, 3, 2,
     {{0, 0, 5}, {0, 0, 7}}, 1, 0,
     {{0, 0, 5}, {0, 0, 7}}},
    {"sin filas",
     {}, 0, 0, 0,
     {}, 1, 0,
     {}},
};
// clang-format on

TEST(Escalonar, CasosSeguidosAMano) {
  for (const auto& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    // The reduction overwrites its argument, so each variant starts from its own copy of the table
    // entry.
    TMatrices M = caso.entrada;
    const TEstadoEscalon e = Escalonar(M, caso.filas, caso.columnas, caso.pivote);
    EsperarIgual(caso.escalonada, M);
    EXPECT_EQ(caso.signo, e.SignoPermutacion);
    EXPECT_EQ(caso.pivotes, e.NumPivotes);
    EXPECT_EQ(caso.filas, e.FilasEsc);
    EXPECT_EQ(caso.columnas, e.ColumnasEsc);
    EXPECT_EQ(caso.pivote, e.ColumnasPivote);
    EXPECT_FALSE(e.Desbordamiento);

    TMatrices R = caso.entrada;
    EscalonarReducida(R, caso.filas, caso.columnas, caso.pivote);
    EsperarIgual(caso.reducida, R);
  }
}

TEST(Escalonar, PivoteDiminutoSeTomaTalCual) {
  // The tolerance governs entries covered by an elimination, never the choice
  // of a pivot: 1e-9 is a pivot and no row is swapped.
  TMatrices M = {{1e-9L, 1}, {1, 1}};
  const auto e = Escalonar(M, 2, 2, 2);
  EXPECT_EQ(1, e.SignoPermutacion);
  EXPECT_EQ(1e-9L, M[0][0]);
  EXPECT_EQ(0.0L, M[1][0]);
  // Repeats the elimination in the same order, factor 1 / 1e-9 first and then 1 - factor * 1, so
  // both sides round alike and can be compared exactly.
  EXPECT_EQ(1.0L - (1.0L / 1e-9L) * 1.0L, M[1][1]);
}

TEST(Escalonar, ResiduoGrandeEsOtroPivoteEnLaMismaColumna) {
  // With entries near 1e25 the residue of an elimination can exceed 1e-6; the
  // scan then takes it as a further pivot in the same column.
  // fl(fl(1 / 41) * 41) != 1, and scaling by a power of two keeps that.
  const Extended pivote = 41.0L;
  // 2^83 is about 9.7e24. With a 64-bit significand, neighbouring values just below it lie 2^19
  // apart, so one rounding error is far above 1e-6.
  const Extended x = std::ldexp(1.0L, 83);
  // Checks the premise: if the quotient multiplied back exactly, there would be no residue to
  // find.
  ASSERT_NE(x, (x / pivote) * pivote);
  TMatrices M = {{pivote}, {x}, {1}};
  const auto e = Escalonar(M, 3, 1, 1);
  EXPECT_NE(0.0L, M[1][0]);
  EXPECT_EQ(0.0L, M[2][0]);
  // Row 0 gives the first pivot and the residue in row 1 the second, although there is a single
  // column.
  EXPECT_EQ(2, e.NumPivotes);
}

TEST(Escalonar, SoloLasColumnasPivoteBuscanPivote) {
  // Column 2 is a right-hand side: its non-zero entry in row 1 is no pivot,
  // but it follows the row operations.
  TMatrices M = {{2, 4, 6}, {1, 2, 4}};
  const auto e = Escalonar(M, 2, 3, 2);
  // The factor is 1/2, so row 1 becomes (1 - 1, 2 - 2, 4 - 3) = (0, 0, 1).
  EsperarIgual({{2, 4, 6}, {0, 0, 1}}, M);
  EXPECT_EQ(1, e.NumPivotes);
  EscalonarReducida(M = {{2, 4, 6}, {1, 2, 4}}, 2, 3, 2);
  // Row 0 is halved, but its 3 stays above the 1 because column 2 supplies no pivot.
  EsperarIgual({{1, 2, 3}, {0, 0, 1}}, M);
}

TEST(Escalonar, ColumnasFueraDelBloqueNoSeTocan) {
  TMatrices M = {{0, 1, 9}, {1, 0, 8}};
  Escalonar(M, 2, 2, 2);
  // The exchange covers the two columns passed in, so 9 and 8 stay in their rows while the entries
  // to their left swap.
  EsperarIgual({{1, 0, 9}, {0, 1, 8}}, M);
}

TEST(Escalonar, InversaDeBloqueAumentado) {
  std::mt19937 gen(20261215);
  for (int32_t n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const TMatrices A = prueba::Dominante(n, gen);
    TMatrices W;
    Redimensionar(W, n, 2 * n);
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = 0; j < n; ++j) W[i][j] = A[i][j];
      W[i][n + i] = 1.0L;
    }
    // Pivots come from the first n columns, so reducing [A | I] leaves the identity on the left
    // and the inverse of A on the right.
    const auto e = EscalonarReducida(W, n, 2 * n, n);
    EXPECT_FALSE(e.Desbordamiento);
    TMatrices inversa;
    Redimensionar(inversa, n, n);
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = 0; j < n; ++j) {
        // Exact on purpose: the reduction must store true ones and zeros in the left block.
        // Rounding is tolerated just in the product below.
        EXPECT_EQ(i == j ? 1.0L : 0.0L, W[i][j]) << i << ", " << j;
        inversa[i][j] = W[i][n + j];
      }
    }
    TMatrices producto;
    ASSERT_TRUE(MultiplicarMatrices(A, inversa, n, n, n, producto));
    EsperarCerca(prueba::Identidad(n), producto, 1e-15L);
  }
}

TEST(Escalonar, BloqueAumentadoSingularNoDaLaIdentidad) {
  TMatrices W = {{1, 2, 1, 0}, {2, 4, 0, 1}};
  // Row 1 minus twice row 0 has 4 - 2 * 2 = 0 in column 1.
  EscalonarReducida(W, 2, 4, 2);
  EXPECT_EQ(1.0L, W[0][0]);
  EXPECT_EQ(0.0L, W[1][0]);
  EXPECT_EQ(0.0L, W[1][1]);  // no pivot in column 1: not invertible
}

TEST(Escalonar, DesbordamientoSeInforma) {
  // The factor 1 / 1e-4930 = 1e4930 is still finite, but multiplied by 1e10 it passes the largest
  // Extended, near 1.19e4932.
  TMatrices M = {{1e-4930L, 1e10L}, {1, 1}};
  const auto e = Escalonar(M, 2, 2, 2);
  EXPECT_TRUE(e.Desbordamiento);
}

TEST(Escalonar, TamanosMayoresQueLaMatrizSeRechazan) {
  TMatrices M = {{1, 2}, {3, 4}};
  EXPECT_THROW(Escalonar(M, 3, 2, 2), std::invalid_argument);
  EXPECT_THROW(Escalonar(M, 2, 3, 2), std::invalid_argument);
  EXPECT_THROW(Escalonar(M, 2, 2, 3), std::invalid_argument);
  // The sizes must be checked before the first write, so three rejected calls leave the matrix
  // intact.
  EsperarIgual({{1, 2}, {3, 4}}, M);
}

TEST(Escalonar, PasosSueltosLeenElEstadoDeLaUltimaReduccion) {
  TEscalonador esc;
  TMatrices M = {{2, 4, 6}, {1, 3, 4}};
  esc.Escalonar(M, 2, 3, 2);
  EsperarIgual({{2, 4, 6}, {0, 1, 1}}, M);
  // Takes no sizes: they come from the reduction just run. Rows must have unit pivots before
  // ReducirArriba, which then computes row 0 as (1, 2 - 2 * 1, 3 - 2 * 1) = (1, 0, 1).
  esc.NormalizarFilas(M);
  EsperarIgual({{1, 2, 3}, {0, 1, 1}}, M);
  esc.ReducirArriba(M);
  EsperarIgual({{1, 0, 1}, {0, 1, 1}}, M);
  // A new reduction resets the counters.
  TMatrices N = {{5}};
  esc.Escalonar(N, 1, 1, 1);
  EXPECT_EQ(0, esc.Estado().NumPivotes);
  EXPECT_EQ(1, esc.Estado().SignoPermutacion);
}

TEST(Escalonar, EliminarArribaAnulaResiduosDelBloque) {
  TEscalonador esc;
  TMatrices M = {{1, 3, 2e-7L}, {0, 1, 0}};
  esc.Escalonar(M, 2, 3, 2);
  // Subtracting 3 times row 1 leaves 2e-7 in the last column, which is below the tolerance and is
  // stored as 0.
  esc.EliminarArriba(M, 1, 1);
  EsperarIgual({{1, 0, 0}, {0, 1, 0}}, M);
}

}  // namespace
}  // namespace tessaru
