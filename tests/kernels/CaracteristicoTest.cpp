/*
 * Checks the two kernels that expand det(A - λI) into a column of n + 1 coefficients, highest
 * power of λ first. A local chooser sends orders up to 5 to one kernel and larger ones to the
 * other, so a single loop over n can cross both methods. Two tests call the kernels directly, to
 * compare them on the same matrix and to probe the orders they accept. Expected values come from
 * literal columns, the trace, or a product of linear factors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "Matrices.h"
#include "kernels/Caracteristico.h"

namespace tessaru {
namespace {

using prueba::Diagonal;
using prueba::EsperarIgual;

// The kernel the workbench picks for order n.
void Caracteristico(const TMatrices& A, TMatrices& R, int32_t n) {
  if (n > 5) {
    CaracteristicoDesde6(A, R, n);
  } else {
    CaracteristicoHasta5(A, R, n);
  }
}

TMatrices Columna(std::initializer_list<Extended> v) {
  TMatrices C;
  for (Extended x : v) C.push_back({x});
  return C;
}

// For {{1, 2}, {3, 4}} the trace is 5 and the determinant 4 - 6 = -2, hence λ² - 5λ - 2. The
// leading sign is (-1)^n, which is why the identity of order 3 starts with -1 and that of order 6
// with 1.
TEST(Caracteristico, Ejemplos) {
  const struct {
    const char* nombre;
    TMatrices A;
    TMatrices R;
  } casos[] = {
      {"2x2", {{1, 2}, {3, 4}}, Columna({1, -5, -2})},
      {"identidad 3", prueba::Identidad(3), Columna({-1, 3, -3, 1})},
      {"identidad 5", prueba::Identidad(5), Columna({-1, 5, -10, 10, -5, 1})},
      {"identidad 6", prueba::Identidad(6), Columna({1, -6, 15, -20, 15, -6, 1})},
      {"identidad 10", prueba::Identidad(10),
       Columna({1, -10, 45, -120, 210, -252, 210, -120, 45, -10, 1})},
      // A 2 x 2 principal minor of 1e-18: order 4 thresholds it away, order 6
      // (pivoting, no threshold) keeps it.
      {"menor 1e-18 en orden 4", Diagonal({1e-9L, 1e-9L, 0, 0}), Columna({1, -2e-9L, 0, 0, 0})},
      {"menor 1e-18 en orden 6", Diagonal({1e-9L, 1e-9L, 0, 0, 0, 0}),
       Columna({1, -2e-9L, 1e-9L * 1e-9L, 0, 0, 0, 0})},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto n = static_cast<int32_t>(caso.A.size());
    // R starts with the wrong size and stale values, so the kernel has to resize and overwrite it.
    TMatrices R = {{99}, {99}};
    Caracteristico(caso.A, R, n);
    EsperarIgual(caso.R, R);
  }
}

TEST(Caracteristico, OrdenImparEmpiezaConMenosUno) {
  std::mt19937 gen(17);
  for (int32_t n : {3, 5, 7, 9}) {
    SCOPED_TRACE(n);
    const TMatrices A = prueba::Dominante(n, gen);
    TMatrices R;
    Caracteristico(A, R, n);
    Extended traza = 0;
    for (int32_t i = 0; i < n; ++i) traza = traza + A[i][i];
    EXPECT_EQ(-1.0L, R[0][0]);
    // The coefficient of λ^(n-1) is (-1)^(n-1) times the trace, so for odd n it is the trace
    // itself. The comparison is exact, so a kernel that adds the diagonal in another order could
    // fail by rounding alone.
    EXPECT_EQ(traza, R[1][0]);
  }
}

// Coefficients of prod (d_i - λ), highest power of λ first.
std::vector<Extended> ProductoDeFactores(const std::vector<Extended>& d) {
  std::vector<Extended> c = {1};  // ascending powers of λ
  for (Extended di : d) {
    std::vector<Extended> nuevo(c.size() + 1, 0.0L);
    for (size_t p = 0; p < c.size(); ++p) {
      // Multiplying by (di - λ) adds di·c[p] at power p and -c[p] at power p + 1. For d = {2, 3},
      // c goes {1}, {2, -1}, {6, -5, 1}, and is returned reversed as {1, -5, 6}.
      nuevo[p] += di * c[p];
      nuevo[p + 1] -= c[p];
    }
    c = nuevo;
  }
  return {c.rbegin(), c.rend()};
}

TEST(Caracteristico, MatricesTriangulares) {
  // det(A - λI) of a triangular A is the product of (a_ii - λ), whatever lies
  // above the diagonal. Small integer diagonals keep every coefficient exact
  // in exact arithmetic; the elimination may still round a little.
  std::mt19937 gen(42);
  std::uniform_int_distribution<int> diag(-3, 3);
  std::uniform_int_distribution<int> resto(-9, 9);
  for (int32_t n = 2; n <= 10; ++n) {
    SCOPED_TRACE(n);
    TMatrices A;
    // Only the diagonal and the entries above it are filled below; the test relies on the resized
    // matrix holding zeros elsewhere.
    Redimensionar(A, n, n);
    std::vector<Extended> d;
    for (int32_t i = 0; i < n; ++i) {
      A[i][i] = diag(gen);
      d.push_back(A[i][i]);
      for (int32_t j = i + 1; j < n; ++j) A[i][j] = resto(gen);
    }
    TMatrices R;
    Caracteristico(A, R, n);
    const auto esperado = ProductoDeFactores(d);
    // A fatal check, because the loop indexes R up to row n.
    ASSERT_EQ(static_cast<size_t>(n + 1), R.size());
    for (int32_t k = 0; k <= n; ++k) {
      ASSERT_EQ(1u, R[k].size());
      // The added 1 keeps the tolerance at 1e-12 when the expected coefficient is 0.
      EXPECT_PRED_FORMAT3(prueba::Cerca, esperado[k], R[k][0],
                          1e-12L * (1.0L + std::fabs(esperado[k])))
          << "k = " << k;
    }
  }
}

TEST(Caracteristico, LosDosMetodosCoincidenEnOrdenesBajos) {
  std::mt19937 gen(5);
  for (int32_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const TMatrices A = prueba::Dominante(n, gen);
    TMatrices cofactores, pivoteo;
    CaracteristicoHasta5(A, cofactores, n);
    // The pivoting kernel also accepts orders below 6, which makes this comparison possible.
    CaracteristicoDesde6(A, pivoteo, n);
    for (int32_t k = 0; k <= n; ++k) {
      EXPECT_PRED_FORMAT3(prueba::Cerca, cofactores[k][0], pivoteo[k][0],
                          1e-15L * (1.0L + std::fabs(pivoteo[k][0])))
          << "k = " << k;
    }
  }
}

TEST(Caracteristico, SalidaIgualALaEntradaYEntradaIntacta) {
  for (int32_t n : {4, 8}) {
    SCOPED_TRACE(n);
    TMatrices A = prueba::Identidad(n);
    // The corner entry makes A differ from its transpose without changing the polynomial.
    A[0][n - 1] = 5;
    const TMatrices copia = A;
    TMatrices R;
    Caracteristico(A, R, n);
    EsperarIgual(copia, A);
    // Input and output are the same object here: a kernel that resized R before it finished
    // reading A would destroy its own input.
    Caracteristico(A, A, n);
    EsperarIgual(R, A);
  }
}

TEST(Caracteristico, OrdenesFueraDeRangoSeRechazan) {
  const TMatrices A = prueba::Identidad(11);
  TMatrices R;
  // A is 11 x 11, large enough for each order tried with it, so the order alone causes the
  // rejection: 2 to 5 for one kernel, 2 to 10 for the other.
  EXPECT_THROW(CaracteristicoHasta5(A, R, 1), std::out_of_range);
  EXPECT_THROW(CaracteristicoHasta5(A, R, 6), std::out_of_range);
  EXPECT_THROW(CaracteristicoDesde6(A, R, 1), std::out_of_range);
  EXPECT_THROW(CaracteristicoDesde6(A, R, 11), std::out_of_range);
  // Order 7 is within range but the matrix has only 6 rows, which is reported with a different
  // exception type.
  EXPECT_THROW(CaracteristicoDesde6(prueba::Identidad(6), R, 7), std::invalid_argument);
}

}  // namespace
}  // namespace tessaru
