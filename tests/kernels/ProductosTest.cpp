/*
 * Checks the matrix product, power, transpose, scalar multiple and identity kernels with exact
 * small cases. Sizes are passed separately from the matrices, and the result goes to an output
 * argument that may be one of the inputs. The product, power and scalar multiple return false on
 * overflow or NaN and then leave the output untouched, while sizes beyond the matrix throw. The
 * final test chains several kernels to fit a line.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "Matrices.h"
#include "kernels/Determinante.h"
#include "kernels/Productos.h"

namespace tessaru {
namespace {

using prueba::EsperarIgual;

TEST(CrearIdentidad, OrdenesPositivosYVacios) {
  TMatrices M = {{7}};
  CrearIdentidad(3, M);
  EsperarIgual({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, M);
  // A zero or negative order must empty the matrix, so the 7 from before may not survive.
  for (int32_t n : {0, -2}) {
    SCOPED_TRACE(n);
    M = {{7}};
    CrearIdentidad(n, M);
    EXPECT_TRUE(M.empty());
  }
}

TEST(MultiplicarMatrices, SumasEnOrdenDeColumnas) {
  const TMatrices A = {{1, 2, 3}, {4, 5, 6}};
  const TMatrices B = {{1}, {10}, {100}};
  TMatrices R;
  ASSERT_TRUE(MultiplicarMatrices(A, B, 2, 3, 1, R));
  // First row: 1 * 1 + 2 * 10 + 3 * 100 = 321.
  EsperarIgual({{321}, {654}}, R);
  // The sum starts from zero and adds k = 0, 1, 2 in order: 1e20 + 1 - 1e20
  // loses the 1 (1e20 needs more than 64 significand bits beside it).
  const TMatrices C = {{1e20L, 1, -1e20L}};
  const TMatrices D = {{1}, {1}, {1}};
  ASSERT_TRUE(MultiplicarMatrices(C, D, 1, 3, 1, R));
  // The expected value is 0. Adding the two large terms first would give 1, so this pins down the
  // order of the sum.
  EXPECT_EQ((1e20L + 1.0L) - 1e20L, R[0][0]);
}

TEST(MultiplicarMatrices, SalidaIgualAUnaEntrada) {
  TMatrices A = {{1, 2}, {3, 4}};
  // The result cannot be written over A while it is being computed: with 7 already in A[0][0], the
  // next entry would be 7 * 2 + 2 * 4 = 22 instead of 10.
  ASSERT_TRUE(MultiplicarMatrices(A, A, 2, 2, 2, A));
  EsperarIgual({{7, 10}, {15, 22}}, A);
}

TEST(MultiplicarMatrices, TamanoCeroDaMatrizSinFilasOColumnas) {
  const TMatrices A = {{1, 2}};
  TMatrices R = {{9}};
  // Zero rows give an empty matrix, whereas one row with zero columns gives a single empty row.
  ASSERT_TRUE(MultiplicarMatrices(A, {{1}, {2}}, 0, 2, 0, R));
  EXPECT_TRUE(R.empty());
  ASSERT_TRUE(MultiplicarMatrices(A, {{1}, {2}}, 1, 2, 0, R));
  ASSERT_EQ(1u, R.size());
  EXPECT_TRUE(R[0].empty());
}

// An exponent of zero or less yields the identity, even for the zero matrix. The k = 50 case holds
// the Fibonacci numbers 51, 50 and 49, which fit in a 64-bit significand and are therefore
// compared exactly.
TEST(PotenciaMatriz, CeroNegativosYGrandes) {
  const TMatrices A = {{1, 1}, {0, 1}};
  const TMatrices cero = {{0, 0}, {0, 0}};
  const struct {
    const char* nombre;
    TMatrices base;
    int32_t k;
    TMatrices esperada;
  } casos[] = {
      {"k = 0", A, 0, {{1, 0}, {0, 1}}},
      {"k = 0 de la matriz nula", cero, 0, {{1, 0}, {0, 1}}},
      {"k = 1", A, 1, A},
      {"k = 3", A, 3, {{1, 3}, {0, 1}}},
      {"k negativo no invierte", A, -3, {{1, 0}, {0, 1}}},
      {"k = 50",
       {{1, 1}, {1, 0}},
       50,
       {{20365011074.0L, 12586269025.0L}, {12586269025.0L, 7778742049.0L}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TMatrices R;
    ASSERT_TRUE(PotenciaMatriz(caso.base, 2, caso.k, R));
    EsperarIgual(caso.esperada, R);
  }
}

TEST(PotenciaMatriz, SalidaIgualALaBase) {
  TMatrices A = {{2, 0}, {0, 3}};
  ASSERT_TRUE(PotenciaMatriz(A, 2, 4, A));
  EsperarIgual({{16, 0}, {0, 81}}, A);
}

TEST(TransponerMatriz, FilaAColumnaYSalidaCompartida) {
  TMatrices R;
  TransponerMatriz({{1, 2, 3, 4}}, 1, 4, R);
  EsperarIgual({{1}, {2}, {3}, {4}}, R);
  TMatrices A = {{1, 2, 3}, {4, 5, 6}};
  // The shape changes from 2x3 to 3x2 while input and output are the same object, so the source
  // must not be resized before it has been read.
  TransponerMatriz(A, 2, 3, A);
  EsperarIgual({{1, 4}, {2, 5}, {3, 6}}, A);
}

TEST(MultiplicarEscalar, CeroYSalidaCompartida) {
  TMatrices A = {{1, -2, 3}, {4, 5, 6}};
  TMatrices R;
  ASSERT_TRUE(MultiplicarEscalar(A, 2, 3, 0.0L, R));
  ASSERT_EQ(2u, R.size());
  for (const auto& fila : R) {
    ASSERT_EQ(3u, fila.size());
    // 0 * -2 is -0, which compares equal to 0.
    for (Extended v : fila) EXPECT_EQ(0.0L, v);
  }
  // The factor must stay 4 throughout. If it were read again after A[1][0] became 16, the next
  // entry would be 5 * 16 = 80 instead of 20.
  ASSERT_TRUE(MultiplicarEscalar(A, 2, 3, A[1][0], A));  // c read from the output
  EsperarIgual({{4, -8, 12}, {16, 20, 24}}, A);
}

// Finite on its own, but its square 1e6000 is beyond the Extended range.
constexpr Extended grande = 1e3000L;
constexpr Extended inf = std::numeric_limits<Extended>::infinity();
constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();

// An overflow anywhere is reported and leaves the output as it was.
TEST(Productos, DesbordamientoSeInformaSinTocarLaSalida) {
  // Its 2x2 shape differs from most of the results below, so a resize would show up as well as a
  // changed entry.
  const TMatrices centinela = {{-1, -2}, {-3, -4}};
  const struct {
    const char* nombre;
    // The lambdas capture nothing, which lets them convert to a plain function pointer.
    bool (*operacion)(TMatrices&);
  } casos[] = {
      {"producto de entradas enormes",
       [](TMatrices& R) { return MultiplicarMatrices({{grande}}, {{grande}}, 1, 1, 1, R); }},
      {"suma que desborda",
       [](TMatrices& R) {
         // Both products are finite; their sum 2e4932 is what exceeds the maximum near 1.19e4932.
         const TMatrices A = {{1e4932L, 1e4932L}};
         return MultiplicarMatrices(A, {{1}, {1}}, 1, 2, 1, R);
       }},
      {"infinito menos infinito",
       [](TMatrices& R) {
         // The sum is inf + (-inf) = NaN, so looking for infinities alone would miss it.
         return MultiplicarMatrices({{inf, inf}}, {{1}, {-1}}, 1, 2, 1, R);
       }},
      {"nan en la entrada",
       [](TMatrices& R) { return MultiplicarMatrices({{nan}}, {{1}}, 1, 1, 1, R); }},
      {"potencia",
       [](TMatrices& R) {
         // 1e200 to the 50th would be 1e10000.
         return PotenciaMatriz({{1e200L, 0}, {0, 1}}, 2, 50, R);
       }},
      {"multiplo escalar",
       [](TMatrices& R) {
         // The first entry, 1 * 1e3000, is fine and the second overflows, so a result written
         // entry by entry would already have altered the output.
         return MultiplicarEscalar({{1, grande}}, 1, 2, grande, R);
       }},
      {"escalar infinito por cero",
       [](TMatrices& R) { return MultiplicarEscalar({{0}}, 1, 1, inf, R); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TMatrices R = centinela;
    EXPECT_FALSE(caso.operacion(R));
    EsperarIgual(centinela, R);
  }
}

TEST(Productos, TamanosMayoresQueLasMatricesSeRechazan) {
  const TMatrices A = {{1, 2}, {3, 4}};
  TMatrices R;
  EXPECT_THROW((void)MultiplicarMatrices(A, A, 2, 3, 2, R), std::invalid_argument);
  EXPECT_THROW((void)MultiplicarMatrices(A, A, 3, 2, 2, R), std::invalid_argument);
  EXPECT_THROW((void)PotenciaMatriz(A, 3, 2, R), std::invalid_argument);
  EXPECT_THROW(TransponerMatriz(A, 2, 5, R), std::invalid_argument);
  EXPECT_THROW((void)MultiplicarEscalar(A, 4, 2, 2.0L, R), std::invalid_argument);
}

// The least-squares line chains the kernels on its normal equations:
// (intercept, slope) = adj(XᵀX) Xᵀ Y / det(XᵀX).
TEST(Productos, RectaDeMinimosCuadrados) {
  const Extended xs[] = {0, 1, 2, 3};
  const Extended ys[] = {1, 3, 5, 7.5L};
  const int32_t m = 4;
  TMatrices X, Y;
  Redimensionar(X, m, 2);
  Redimensionar(Y, m, 1);
  for (int32_t i = 0; i < m; ++i) {
    X[i][0] = 1;
    X[i][1] = xs[i];
    Y[i][0] = ys[i];
  }
  TMatrices Xt, N, v, s;
  TransponerMatriz(X, m, 2, Xt);
  // N = XᵀX = {{4, 6}, {6, 14}}, with determinant 56 - 36 = 20.
  ASSERT_TRUE(MultiplicarMatrices(Xt, X, 2, m, 2, N));
  const Extended d = CalcularDeterminante(N, 2);
  ASSERT_EQ(4.0L * 14.0L - 36.0L, d);
  // Swapping the diagonal and negating the other two entries turns N into its adjugate {{14, -6},
  // {-6, 4}}.
  std::swap(N[0][0], N[1][1]);
  N[0][1] = -N[0][1];
  N[1][0] = -N[1][0];
  ASSERT_TRUE(MultiplicarMatrices(Xt, Y, 2, m, 1, v));
  ASSERT_TRUE(MultiplicarMatrices(N, v, 2, 2, 1, s));
  // Before scaling, s = (18, 43); a twentieth of it is (0.9, 2.15). Multiplying by 1/20 may round
  // differently from dividing by 20, hence the tolerance below.
  ASSERT_TRUE(MultiplicarEscalar(s, 2, 1, 1.0L / d, s));
  // Sums: Σx = 6, Σx² = 14, Σy = 16.5, Σxy = 35.5.
  EXPECT_PRED_FORMAT3(prueba::Cerca, (14.0L * 16.5L - 6.0L * 35.5L) / 20.0L, s[0][0], 1e-17L);
  EXPECT_PRED_FORMAT3(prueba::Cerca, (4.0L * 35.5L - 6.0L * 16.5L) / 20.0L, s[1][0], 1e-17L);
}

}  // namespace
}  // namespace tessaru
