/*
 * Checks the determinant at two levels: the general entry point, which expands by cofactors with a
 * threshold up to order 5 and eliminates with row pivoting from order 6, and the pivoting routines
 * beneath it, which work on a TAreaPivoteo and apply no threshold. Results are held against exact
 * values, against algebraic identities such as det(AB) = det(A)·det(B), and against a plain
 * step-by-step elimination. That last comparison is bit for bit, so the order of the
 * floating-point operations is part of what the tests fix. The minor extraction used in cofactor
 * expansion is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "Matrices.h"
#include "kernels/Determinante.h"
#include "kernels/Productos.h"

namespace tessaru {
namespace {

using prueba::Diagonal;
using prueba::EsperarIgual;

// The order is not stored: the test takes it from the number of rows of M.
struct CasoDeterminante {
  const char* nombre;
  TMatrices M;
  Extended esperado;
};

// These values are compared with exact equality. The threshold lies between 1e-18, which becomes
// 0, and 1e-16, which survives. In the last case the full product would be 1e-8, well above it,
// but the minor of 1e-18 is zeroed before the factor 1e10 is applied.
const CasoDeterminante kExactos[] = {
    {"1x1 bajo el umbral", {{1e-18L}}, 0.0L},
    {"1x1 sobre el umbral", {{1e-16L}}, 1e-16L},
    {"2x2", {{1, 2}, {3, 4}}, -2.0L},
    {"2x2 con 1e-18 se anula", {{1e-9L, 0}, {0, 1e-9L}}, 0.0L},
    {"3x3", {{2, -1, 0}, {1, 3, 2}, {0, 1, 4}}, 2.0L * 10 + 1.0L * 4},
    {"4x4 triangular", {{2, 9, 9, 9}, {0, 3, 9, 9}, {0, 0, 5, 9}, {0, 0, 0, 7}}, 210.0L},
    {"5x5 cofactores con 1e-7", Diagonal({1, 1, 1, 1, 1e-7L}), 1e-7L},
    {"6x6 con 1e-7 al final", Diagonal({1, 1, 1, 1, 1, 1e-7L}), 1e-7L},
    {"6x6 con 1e-7 al principio", Diagonal({1e-7L, 1, 1, 1, 1, 1}), 1e-7L},
    {"6x6 singular", Diagonal({1, 2, 3, 0, 5, 6}), 0.0L},
    {"7x7 diagonal", Diagonal({1, 2, 3, 4, 5, 6, 7}), 5040.0L},
    // The cofactor expansion thresholds every minor: the order-3 minor
    // diag(1e-9, 1e-9, 1) counts as 0 although a(0, 0) = 1e10.
    {"umbral en cada nivel", Diagonal({1e10L, 1e-9L, 1e-9L, 1}), 0.0L},
};

TEST(CalcularDeterminante, Ejemplos) {
  for (const auto& caso : kExactos) {
    SCOPED_TRACE(caso.nombre);
    const TMatrices copia = caso.M;
    EXPECT_EQ(caso.esperado, CalcularDeterminante(caso.M, static_cast<int32_t>(caso.M.size())));
    EsperarIgual(copia, caso.M);
  }
}

// Orders 1 to 12 cross from cofactors to elimination at 6, and neither may introduce any rounding
// here.
TEST(CalcularDeterminante, IdentidadDeTodoOrden) {
  for (int32_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(1.0L, CalcularDeterminante(prueba::Identidad(n), n));
  }
}

TEST(CalcularDeterminante, IntercambioDeFilasEnOrden6) {
  // a(0,0) = 0 and the only non-zero entry of column 0 in row 2, so a row
  // exchange is needed.
  TMatrices M = {{0, 1, 7, 1, 1, 1}, {0, 2, 0, 1, 1, 1}, {4, 1, 1, 1, 1, 1},
                 {0, 0, 0, 3, 1, 1}, {0, 0, 0, 0, 5, 1}, {0, 0, 0, 0, 0, 6}};
  // Block triangular: det [[0,1,7],[0,2,0],[4,1,1]] = 4 * (1*0 - 7*2) = -56,
  // times 3 * 5 * 6 for the lower block. The caller's matrix stays as it was.
  const TMatrices copia = M;
  // Column 0 has a zero in row 0, so elimination without an exchange would divide by zero. The
  // expected value is -5040.
  EXPECT_PRED_FORMAT3(prueba::Cerca, -56.0L * 90.0L, CalcularDeterminante(M, 6), 1e-12L);
  EsperarIgual(copia, M);
}

TEST(CalcularDeterminante, Orden5YOrden6Coinciden) {
  // diag-block(A, 1) has the determinant of A: order 5 goes by cofactors,
  // order 6 by pivoting elimination; the two methods must agree.
  std::mt19937 gen(51);
  for (int vez = 0; vez < 20; ++vez) {
    SCOPED_TRACE(vez);
    TMatrices A = prueba::Dominante(5, gen);
    if (vez % 4 == 0) A[4][4] = 1e-7L;  // the case elimination with zeroing lost
    TMatrices B;
    Redimensionar(B, 6, 6);
    for (int32_t i = 0; i < 5; ++i) {
      for (int32_t j = 0; j < 5; ++j) B[i][j] = A[i][j];
    }
    // Row and column 5 must be zero apart from this 1; the test relies on the resized B for that.
    B[5][5] = 1.0L;
    const Extended d5 = CalcularDeterminante(A, 5);
    const Extended d6 = CalcularDeterminante(B, 6);
    // The tolerance is relative to d5, so the cases with a tiny corner entry are held to the same
    // precision as the others.
    EXPECT_PRED_FORMAT3(prueba::Cerca, d5, d6, 1e-15L * std::fabs(d5));
  }
}

TEST(CalcularDeterminante, ProductoDeDeterminantes) {
  std::mt19937 gen(7);
  for (int32_t n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const TMatrices A = prueba::Dominante(n, gen);
    const TMatrices B = prueba::Dominante(n, gen);
    TMatrices AB;
    // A fatal check: without the product there is nothing to compare.
    ASSERT_TRUE(MultiplicarMatrices(A, B, n, n, n, AB));
    const Extended esperado = CalcularDeterminante(A, n) * CalcularDeterminante(B, n);
    EXPECT_PRED_FORMAT3(prueba::Cerca, esperado, CalcularDeterminante(AB, n),
                        1e-15L * std::fabs(esperado));
  }
}

TEST(CalcularDeterminante, IntercambiarDosFilasCambiaElSigno) {
  std::mt19937 gen(3);
  for (int32_t n = 2; n <= 8; ++n) {
    SCOPED_TRACE(n);
    TMatrices A = prueba::Dominante(n, gen);
    const Extended d = CalcularDeterminante(A, n);
    // Swaps whole rows. The loop starts at 2 because with n = 1 this would swap a row with itself
    // and the sign would not change.
    std::swap(A[0], A[n - 1]);
    EXPECT_PRED_FORMAT3(prueba::Cerca, -d, CalcularDeterminante(A, n), 1e-15L * std::fabs(d));
  }
}

TEST(CalcularDeterminante, MatrizAumentadaSoloLeeElBloqueCuadrado) {
  for (int32_t n : {3, 5, 7}) {
    SCOPED_TRACE(n);
    TMatrices M;
    Redimensionar(M, n, n + 2);
    for (int32_t i = 0; i < n; ++i) {
      M[i][i] = 2.0L;
      // If either extra column were read, values this large would swamp the expected 2^n, which is
      // 8, 32 and 128 for the orders tried.
      M[i][n] = 1e30L;
      M[i][n + 1] = -5.0L;
    }
    const TMatrices copia = M;
    EXPECT_EQ(std::ldexp(1.0L, n), CalcularDeterminante(M, n));
    EsperarIgual(copia, M);
  }
}

TEST(CalcularDeterminante, DesbordamientoDaUnValorNoFinito) {
  // The product 1e6000 is beyond the largest Extended, about 1.19e4932. The overflow comes back as
  // a non-finite value rather than an exception, so callers have to test the result.
  const TMatrices M = Diagonal({1e3000L, 1e3000L});
  EXPECT_FALSE(std::isfinite(CalcularDeterminante(M, 2)));
}

TEST(CalcularDeterminante, MatrizMenorQueElOrdenSeRechaza) {
  const TMatrices M = {{1, 2}, {3, 4}};
  EXPECT_THROW(CalcularDeterminante(M, 3), std::invalid_argument);
  // The row count is right but the second row is short, so checking the number of rows alone would
  // not be enough.
  EXPECT_THROW(CalcularDeterminante({{1, 2}, {3}}, 2), std::invalid_argument);
}

TEST(ExtraerMenor, QuitaLaFila0YLaColumnaK) {
  const TMatrices M = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  const struct {
    int32_t k;
    TMatrices menor;
  } casos[] = {{1, {{5, 6}, {8, 9}}}, {2, {{4, 6}, {7, 9}}}, {3, {{4, 5}, {7, 8}}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.k);
    TMatrices menor = {{42}};
    // The column k counts from 1, while the removed row is always the first: k = 2 drops 2, 5 and
    // 8 and leaves {{4, 6}, {7, 9}}. The 1 x 1 content of menor must be replaced.
    ExtraerMenor(M, menor, 3, caso.k);
    EsperarIgual(caso.menor, menor);
  }
  TMatrices menor;
  EXPECT_THROW(ExtraerMenor(M, menor, 3, 0), std::invalid_argument);
  EXPECT_THROW(ExtraerMenor(M, menor, 3, 4), std::invalid_argument);
}

TEST(DeterminantePivoteo, EmpateDeMagnitudesConservaLaFilaSuperior) {
  // Column 0 reads 3 and -3. Keeping the upper row as pivot gives exactly 18;
  // taking the lower one would round to 18.0000000000000000035.
  TAreaPivoteo K(3);
  const Extended v[3][3] = {{3, 1, 1}, {-3, 1, 1}, {1, 2, 5}};
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 3; ++j) K(i, j) = v[i][j];
  }
  // With the upper row as pivot, row 1 becomes {0, 2, 2} and row 2 {0, 5/3, 14/3}; the pivots are
  // then 3, 2 and 3, whose product is 18.
  EXPECT_EQ(18.0L, DeterminantePivoteo(K, 3));
}

TEST(DeterminantePivoteo, ElMayorEnMagnitudEsElPivote) {
  TAreaPivoteo K(2);
  K(0, 0) = 1;
  K(0, 1) = 2;
  K(1, 0) = -4;
  K(1, 1) = 3;
  // Row 1 moves up because |-4| > 1. The factor is 1 / -4, the second pivot 2 + 3/4 = 2.75, and
  // the product -11 changes sign for the exchange.
  EXPECT_EQ(11.0L, DeterminantePivoteo(K, 2));
}

TEST(DeterminantePivoteo, ColumnaNulaTerminaConCero) {
  // Column 1 is zero from row 1 down: the result is 0 at once, whatever
  // column 2 holds (elimination would turn its entries into nan).
  TAreaPivoteo K(3);
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended v[3][3] = {{1, 2, nan}, {0, 0, 5}, {0, 0, 6}};
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 3; ++j) K(i, j) = v[i][j];
  }
  EXPECT_EQ(0.0L, DeterminantePivoteo(K, 3));
}

// The elimination written out step by step, entries moved by each exchange:
// the reference every faster arrangement must match bit for bit.
Extended PivoteoLiteral(TMatrices K) {
  const auto m = static_cast<int32_t>(K.size());
  Extended signo = 1.0L;
  for (int32_t j = 0; j < m; ++j) {
    int32_t p = j;
    for (int32_t r = j + 1; r < m; ++r) {
      // The strict comparison keeps the upper row on a tie; >= would choose another pivot and
      // change the rounding.
      if (std::fabs(K[r][j]) > std::fabs(K[p][j])) p = r;
    }
    if (p != j) {
      // Columns left of j are finished and are not read again, so they need not move.
      for (int32_t c = j; c < m; ++c) std::swap(K[p][c], K[j][c]);
      signo = -signo;
    }
    // Returns plain +0 whatever the sign so far. The sign bit is compared too, so a routine
    // returning -0 here would not match.
    if (K[j][j] == 0.0L) return 0.0L;
    for (int32_t r = j + 1; r < m; ++r) {
      // Saved first because the inner loop overwrites K[r][j] on its first pass, at c = j.
      const Extended v = K[r][j];
      // The division comes before the multiplication. Computing v * K[j][c] / K[j][j] is equal on
      // paper but can round differently and break the bitwise match.
      for (int32_t c = j; c < m; ++c) K[r][c] = K[r][c] - (v / K[j][j]) * K[j][c];
    }
  }
  Extended producto = 1.0L;
  // The diagonal is multiplied from the top down and the sign applied last, again to fix the
  // rounding.
  for (int32_t i = 0; i < m; ++i) producto = producto * K[i][i];
  return signo * producto;
}

TEST(DeterminantePivoteo, IgualBitABitQueLaEliminacionPasoAPaso) {
  std::mt19937 gen(1234);
  std::uniform_int_distribution<int> d(-99, 99);
  std::uniform_int_distribution<int> especial(0, 9);
  for (int32_t m = 1; m <= 12; ++m) {
    for (int vez = 0; vez < 30; ++vez) {
      SCOPED_TRACE(::testing::Message() << "orden " << m << ", caso " << vez);
      TMatrices M;
      Redimensionar(M, m, m);
      for (auto& fila : M) {
        for (auto& v : fila) {
          // Zeros and repeated magnitudes exercise ties and early exits.
          const int e = especial(gen);
          // One draw in ten gives 0, one gives 3 and one -3, which have equal magnitude. The rest
          // are sevenths, mostly not exact in binary, so a changed order of operations shows up in
          // the last bits.
          v = e == 0 ? 0.0L : e == 1 ? 3.0L : e == 2 ? -3.0L : static_cast<Extended>(d(gen)) / 7.0L;
        }
      }
      TAreaPivoteo K(m);
      for (int32_t i = 0; i < m; ++i) {
        for (int32_t j = 0; j < m; ++j) K(i, j) = M[i][j];
      }
      const Extended esperado = PivoteoLiteral(M);
      const Extended obtenido = DeterminantePivoteo(K, m);
      EXPECT_EQ(esperado, obtenido);
      // Needed besides the equality check, because +0 and -0 compare equal.
      EXPECT_EQ(std::signbit(esperado), std::signbit(obtenido));
    }
  }
}

TEST(DeterminantePivoteo, SinUmbral) {
  TAreaPivoteo K(2);
  K(0, 0) = 1e-9L;
  K(1, 1) = 1e-9L;
  // The off-diagonal entries are never assigned, so this relies on a new area starting at zero.
  // The product 1e-18, which the cofactor path would zero, must survive here.
  EXPECT_EQ(1e-9L * 1e-9L, DeterminantePivoteo(K, 2));
  EXPECT_THROW(DeterminantePivoteo(K, 3), std::invalid_argument);
}

TEST(DeterminantePrincipal, IgualBitABitQueCopiarYPivotear) {
  std::mt19937 gen(99);
  std::uniform_int_distribution<int> d(-50, 50);
  TAreaPivoteo W(7);
  for (int32_t i = 0; i < 7; ++i) {
    for (int32_t j = 0; j < 7; ++j) W(i, j) = static_cast<Extended>(d(gen)) / 7.0L;
  }
  W(2, 2) = 0;  // zeros and ties exercise the pivot choice
  // In the sets that include 2, 3 and 4, column 2 now holds two entries of equal magnitude and
  // opposite sign.
  W(4, 2) = -W(3, 2);
  W(5, 5) = 0;
  // With the zero at (5, 5), the set {5, 6} has a null first column, so that case takes the early
  // exit with 0.
  W(6, 5) = 0;
  // Each row lists indices used for both rows and columns of W. Only the first tamanos[caso]
  // entries count; the zeros at the end of the shorter sets are padding. {6, 5, 4, 3, 2} picks the
  // same submatrix as {2, 3, 4, 5, 6} in reverse, so the order of the indices is exercised as
  // well.
  const int32_t conjuntos[][5] = {{0, 1, 2, 3, 4}, {2, 3, 4, 5, 6}, {6, 5, 4, 3, 2},
                                  {1, 3, 5, 0, 0}, {2, 4, 6, 0, 0}, {5, 6, 0, 0, 0}};
  const int32_t tamanos[] = {5, 5, 5, 3, 3, 2};
  // K is shared by the cases without being cleared, so leftovers from a larger set must not affect
  // a smaller one. Both areas have order 7 while m is at most 5, so only their leading block takes
  // part.
  TAreaPivoteo K(7);
  TAreaPivoteo copia(7);
  for (size_t caso = 0; caso < std::size(tamanos); ++caso) {
    SCOPED_TRACE(caso);
    const int32_t m = tamanos[caso];
    const int32_t* s = conjuntos[caso];
    for (int32_t p = 0; p < m; ++p) {
      for (int32_t q = 0; q < m; ++q) copia(p, q) = W(s[p], s[q]);
    }
    const Extended esperado = DeterminantePivoteo(copia, m);
    const Extended obtenido = DeterminantePrincipal(W, s, m, K);
    EXPECT_EQ(esperado, obtenido);
    EXPECT_EQ(std::signbit(esperado), std::signbit(obtenido));
  }
}

}  // namespace
}  // namespace tessaru
