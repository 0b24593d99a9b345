/*
 * Checks eigenvalues with their multiplicities, and eigenvectors, of small real matrices in
 * extended precision. Fixed matrices with known structure verify the order of the values, the
 * number of vectors and their scaling. Vectors are judged by the residual of (A - λI)v, which does
 * not depend on how they were scaled. Random matrices are then compared with Eigen's complex
 * solver, keeping the worst errors and testing them at the end.
 */
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <random>
#include <stdexcept>

#include "kernels/Propios.h"

namespace tessaru {
namespace {

using MatrizR = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using MatrizC = Eigen::Matrix<Complejo, Eigen::Dynamic, Eigen::Dynamic>;

// Frobenius norm, the same one that Eigen's norm() gives for the random matrices below.
Extended Norma(const TMatrices& M) {
  Extended s = 0.0L;
  for (const auto& fila : M) {
    for (Extended x : fila) s += x * x;
  }
  return std::sqrt(s);
}

// ‖(A - λI)v‖ / (‖A‖ ‖v‖), with ‖A‖ taken as 1 for the zero matrix.
Extended ResiduoRelativo(const TMatrices& M, const VectorPropio& p) {
  const size_t n = M.size();
  Extended r = 0.0L;
  Extended nv = 0.0L;
  for (size_t i = 0; i < n; ++i) {
    // Starting from -λ·v[i] and adding row i of A times v gives component i of (A - λI)v without
    // building the shifted matrix.
    Complejo s = -p.valor * p.v[i];
    for (size_t j = 0; j < n; ++j) s += M[i][j] * p.v[j];
    // std::norm is the squared modulus, so the square roots are left for the return.
    r += std::norm(s);
    nv += std::norm(p.v[i]);
  }
  const Extended a = Norma(M) == 0.0L ? 1.0L : Norma(M);
  return std::sqrt(r) / (a * std::sqrt(nv));
}

struct CasoExacto {
  const char* nombre;
  TMatrices M;
  // The multiplicity is algebraic: the defective matrix {{2, 1}, {0, 2}} has the value 2 counted
  // twice.
  std::vector<ValorPropio> valores;  // sorted as the kernel sorts them
  // Counts independent vectors over all the values, which may be fewer than the order: the
  // defective 2x2 matrix has 1, and the rank-one 3x3 matrix has 1 for the value 3 plus 2 for the
  // value 0.
  int32_t vectores;                  // how many eigenvectors in all
};

void PrintTo(const CasoExacto& c, std::ostream* os) { *os << c.nombre; }

class ValoresExactos : public ::testing::TestWithParam<CasoExacto> {};

TEST_P(ValoresExactos, ValoresMultiplicidadesYVectores) {
  const CasoExacto& c = GetParam();
  const auto n = static_cast<int32_t>(c.M.size());
  std::vector<ValorPropio> valores;
  ASSERT_EQ(ValoresPropiosDe(c.M, n, valores), EstadoPropios::Bien);
  ASSERT_EQ(valores.size(), c.valores.size());
  // The floor of 1 keeps the tolerance from shrinking to zero for the zero matrix.
  const Extended escala = std::max(Norma(c.M), 1.0L);
  // Comparing by index also checks the order: in the table real values descend, complex ones
  // follow them, and of a conjugate pair the one with positive imaginary part comes first.
  for (size_t i = 0; i < valores.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(std::abs(valores[i].valor - c.valores[i].valor), 1e-15L * escala);
    EXPECT_EQ(valores[i].multiplicidad, c.valores[i].multiplicidad);
  }
  std::vector<VectorPropio> vectores;
  ASSERT_EQ(VectoresPropiosDe(c.M, n, vectores), EstadoPropios::Bien);
  EXPECT_EQ(static_cast<int32_t>(vectores.size()), c.vectores);
  for (const VectorPropio& p : vectores) {
    EXPECT_LE(ResiduoRelativo(c.M, p), 1e-12L);
    Extended mayor = 0.0L;
    for (const Complejo& z : p.v) mayor = std::max(mayor, std::abs(z));
    // Fixes the scaling: the component of largest modulus has modulus exactly 1.
    EXPECT_EQ(mayor, 1.0L);
  }
}

const Complejo kI(0.0L, 1.0L);

INSTANTIATE_TEST_SUITE_P(
    Estructuras, ValoresExactos,
    ::testing::Values(
        CasoExacto{"diagonal_repetida", {{3, 0, 0}, {0, -1, 0}, {0, 0, 3}}, {{3, 2}, {-1, 1}}, 3},
        CasoExacto{"identidad_3", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 3}}, 3},
        CasoExacto{"cero_4", TMatrices(4, std::vector<Extended>(4, 0.0L)), {{0, 4}}, 4},
        CasoExacto{"uno_por_uno", {{-7.5L}}, {{-7.5L, 1}}, 1},
        CasoExacto{"defectuosa", {{2, 1}, {0, 2}}, {{2, 2}}, 1},
        CasoExacto{"jordan_3", {{5, 1, 0}, {0, 5, 1}, {0, 0, 5}}, {{5, 3}}, 1},
        CasoExacto{"triangular", {{1, 2, 3}, {0, 4, 5}, {0, 0, 6}}, {{6, 1}, {4, 1}, {1, 1}}, 3},
        CasoExacto{"simetrica", {{2, 1}, {1, 2}}, {{3, 1}, {1, 1}}, 2},
        CasoExacto{"rotacion", {{0, -1}, {1, 0}}, {{kI, 1}, {-kI, 1}}, 2},
        CasoExacto{"rango_uno", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{3, 1}, {0, 2}}, 3},
        CasoExacto{"bloques",
                   {{1, -2, 0}, {2, 1, 0}, {0, 0, 3}},
                   {{3, 1}, {Complejo(1, 2), 1}, {Complejo(1, -2), 1}},
                   3}),
    [](const ::testing::TestParamInfo<CasoExacto>& caso) {
      // The case names serve as test names unchanged, so they must be unique and keep to letters,
      // digits and underscores.
      return std::string(caso.param.nombre);
    });

TEST(VectoresPropios, LosDeUnaRotacionSonComplejosYConjugados) {
  const TMatrices M = {{0, -1}, {1, 0}};
  std::vector<VectorPropio> vectores;
  ASSERT_EQ(VectoresPropiosDe(M, 2, vectores), EstadoPropios::Bien);
  ASSERT_EQ(vectores.size(), 2u);
  EXPECT_EQ(vectores[0].valor, kI);
  EXPECT_EQ(vectores[1].valor, -kI);
  // (A - iI)v = 0 asks v2 = -i v1: the vector (1, -i), or (i, 1) scaled.
  EXPECT_NE(vectores[0].v[0].imag() + vectores[0].v[1].imag(), 0.0L);
  // Exact equality: the second vector must be the conjugate of the first, scaling included, not
  // just some other eigenvector for -i.
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(vectores[1].v[k], std::conj(vectores[0].v[k]));
}

TEST(VectoresPropios, LosRealesVanAntesQueLosComplejos) {
  const TMatrices M = {{1, -2, 0}, {2, 1, 0}, {0, 0, -3}};
  std::vector<VectorPropio> vectores;
  ASSERT_EQ(VectoresPropiosDe(M, 3, vectores), EstadoPropios::Bien);
  ASSERT_EQ(vectores.size(), 3u);
  // -3 comes first although it is less than the real part of 1 ± 2i, so being real outranks size.
  EXPECT_EQ(vectores[0].valor, Complejo(-3.0L));
  EXPECT_EQ(vectores[0].v, (std::vector<Complejo>{0.0L, 0.0L, 1.0L}));
}

TEST(ValoresPropios, RechazaLoQueNoPuedeCalcular) {
  std::vector<ValorPropio> valores;
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // A non-finite entry is reported through the status, whereas a wrong order or too few rows
  // throws.
  EXPECT_EQ(ValoresPropiosDe({{1, inf}, {0, 1}}, 2, valores), EstadoPropios::Desbordamiento);
  // Entries near the top of the range: the norm itself overflows.
  const Extended enorme = std::numeric_limits<Extended>::max() / 2;
  // The entries themselves are finite, so testing the input for infinities would not be enough.
  EXPECT_EQ(ValoresPropiosDe({{enorme, enorme}, {enorme, enorme}}, 2, valores),
            EstadoPropios::Desbordamiento);
  EXPECT_THROW(ValoresPropiosDe({}, 0, valores), std::invalid_argument);
  // The matrix really is 12x12, so the rejection is due to the order limit and not to missing
  // rows.
  EXPECT_THROW(ValoresPropiosDe(TMatrices(12, std::vector<Extended>(12)), 12, valores),
               std::invalid_argument);
  EXPECT_THROW(ValoresPropiosDe({{1, 2}}, 2, valores), std::invalid_argument);
}

// Against an independent solver (the complex Schur form instead of the real
// one) on random matrices of every order: each eigenvalue counted with its
// multiplicity agrees to 1e-12 relative to ‖A‖, the multiplicities add up
// to the order, and every eigenvector passes its residual.
TEST(ValoresPropios, CoincidenConOtroSolverEnMatricesAlAzar) {
  // A fixed seed repeats the same generator sequence on each run; the n and prueba in the trace
  // then identify a failing matrix.
  std::mt19937_64 azar(20261215);
  std::uniform_real_distribution<double> entrada(-10.0, 10.0);
  // The worst errors accumulate over all orders and are tested after the loops, so the figures are
  // printed even when a bound fails.
  Extended peorValor = 0.0L;
  Extended peorResiduo = 0.0L;
  for (int32_t n = 1; n <= kOrdenMaximoPropios; ++n) {
    for (int prueba = 0; prueba < 30; ++prueba) {
      SCOPED_TRACE(::testing::Message() << "n=" << n << " prueba " << prueba);
      TMatrices M(static_cast<size_t>(n), std::vector<Extended>(static_cast<size_t>(n)));
      MatrizR A(n, n);
      for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
          // Every third matrix has small integer entries, as typed by hand.
          const Extended x = prueba % 3 == 0 ? std::round(entrada(azar) / 2)
                                             : static_cast<Extended>(entrada(azar));
          M[static_cast<size_t>(i)][static_cast<size_t>(j)] = x;
          A(i, j) = x;
        }
      }
      std::vector<ValorPropio> valores;
      ASSERT_EQ(ValoresPropiosDe(M, n, valores), EstadoPropios::Bien);
      std::vector<Complejo> nuestros;
      // Repeats each value as often as its multiplicity, so {3, 2} contributes two entries and the
      // list can be paired one to one with the other solver's.
      for (const ValorPropio& v : valores)
        nuestros.insert(nuestros.end(), v.multiplicidad, v.valor);
      // Must hold before the matching below, which removes one entry for each of the n values and
      // needs one left to remove.
      ASSERT_EQ(static_cast<int32_t>(nuestros.size()), n);
      // false skips the eigenvectors, since just the values are compared.
      Eigen::ComplexEigenSolver<MatrizC> otro(A.cast<Complejo>(), false);
      ASSERT_EQ(otro.info(), Eigen::Success);
      const Extended norma = A.norm();
      for (Eigen::Index k = 0; k < n; ++k) {
        const Complejo z = otro.eigenvalues()(k);
        // The two solvers order their values differently, so each one is matched with the nearest
        // of ours still in the list.
        auto cerca = std::min_element(nuestros.begin(), nuestros.end(),
                                      [&](const Complejo& a, const Complejo& b) {
                                        return std::abs(a - z) < std::abs(b - z);
                                      });
        peorValor = std::max(peorValor, std::abs(*cerca - z) / norma);
        // Once matched, an entry is removed so that it cannot stand for two values and hide a
        // wrong multiplicity.
        nuestros.erase(cerca);
      }
      std::vector<VectorPropio> vectores;
      ASSERT_EQ(VectoresPropiosDe(M, n, vectores), EstadoPropios::Bien);
      // Each distinct value has at least one eigenvector; repeated values may bring more, and
      // defective ones keep the total below n.
      EXPECT_GE(static_cast<int32_t>(vectores.size()), static_cast<int32_t>(valores.size()));
      for (const VectorPropio& p : vectores) {
        peorResiduo = std::max(peorResiduo, ResiduoRelativo(M, p));
      }
    }
  }
  std::cout << "peor error relativo de un valor propio: " << static_cast<double>(peorValor)
            << "; peor residuo relativo de un vector: " << static_cast<double>(peorResiduo) << "\n";
  EXPECT_LE(peorValor, 1e-12L);
  EXPECT_LE(peorResiduo, 1e-12L);
}

}  // namespace
}  // namespace tessaru
