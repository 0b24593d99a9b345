/*
 * The tests call RaicesPolinomio with a one-column matrix of coefficients, highest power first,
 * and a degree n. On RaicesEncontradas the same matrix must hold n rows of real and imaginary
 * part. With the failure codes tested here it must still hold the coefficients. As the result
 * replaces the input, the table-driven tests work on a copy and keep the case's matrix for
 * comparison. Columna and Polinomio build the inputs, the latter from chosen roots so that the
 * answer is known beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "Matrices.h"
#include "kernels/Raices.h"

namespace tessaru {
namespace {

using prueba::EsperarIgual;
using Complejo = std::complex<Extended>;

// Each value becomes a row of its own with one element, so a polynomial of degree n needs n + 1
// rows: {2, -4} gives two rows and stands for 2x - 4.
TMatrices Columna(const std::vector<Extended>& v) {
  TMatrices C;
  for (Extended x : v) C.push_back({x});
  return C;
}

// Valid for a coefficient matrix only. After a successful call P has n rows instead of n + 1 and
// this would give n - 1, which is why callers pass the untouched caso.P.
int32_t Grado(const TMatrices& P) { return static_cast<int32_t>(P.size()) - 1; }

TEST(RaicesPolinomio, FormulasCerradas) {
  // Rows are listed with the plus sign of the quadratic formula first. For x^2 - 3x + 2 that is (3
  // + 1)/2 = 2, then 1. A negative leading coefficient swaps a complex pair: with discriminant
  // -16, 4/(2a) is 2 for a = 1 but -2 for a = -1, so -1 - 2i comes first in the fourth case.
  const struct {
    const char* nombre;
    TMatrices P;
    TMatrices raices;
  } casos[] = {
      {"2x - 4", Columna({2, -4}), {{2, 0}}},
      {"x^2 - 3x + 2", Columna({1, -3, 2}), {{2, 0}, {1, 0}}},
      {"x^2 + 2x + 5", Columna({1, 2, 5}), {{-1, 2}, {-1, -2}}},
      {"-x^2 - 2x - 5", Columna({-1, -2, -5}), {{-1, -2}, {-1, 2}}},
      {"x^2 + 1", Columna({1, 0, 1}), {{-0.0L, 1}, {-0.0L, -1}}},
      {"x^2 doble", Columna({1, 0, 0}), {{0, 0}, {0, 0}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TMatrices P = caso.P;
    ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, Grado(caso.P)));
    EsperarIgual(caso.raices, P);
  }
}

// Since -0.0L == 0.0L holds, a plain comparison cannot see the sign of a zero; signbit can. With b
// = 0 and a = 1, -b/(2a) is -0.0, and both rows must keep that sign.
TEST(RaicesPolinomio, ParteRealNegativaDeXCuadradoMasUno) {
  TMatrices P = Columna({1, 0, 1});
  ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, 2));
  EXPECT_TRUE(std::signbit(P[0][0]));
  EXPECT_TRUE(std::signbit(P[1][0]));
}

TEST(RaicesPolinomio, FallosDejanPIntacto) {
  constexpr Extended inf = std::numeric_limits<Extended>::infinity();
  constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  // The overflow cases use finite coefficients whose intermediate results leave the range of about
  // 1.19e4932: 1e4000/1e-4000 is 1e8000, 1e3000 squared is 1e6000, and twice 1e4932 is already too
  // large. Degrees 0, 21 and -1 give a different code from bad coefficients.
  const struct {
    const char* nombre;
    TMatrices P;
    int32_t n;
    int32_t codigo;
  } casos[] = {
      {"grado 0", Columna({5}), 0, RaicesGradoInvalido},
      {"grado 21", Columna(std::vector<Extended>(22, 1.0L)), 21, RaicesGradoInvalido},
      {"grado negativo", Columna({1}), -1, RaicesGradoInvalido},
      {"coeficiente principal nulo", Columna({0, 1, 2}), 2, RaicesErrorCoeficientes},
      {"grado 1 que desborda", Columna({1e-4000L, 1e4000L}), 1, RaicesErrorCoeficientes},
      {"discriminante que desborda", Columna({1, 1e3000L, 1}), 2, RaicesErrorCoeficientes},
      {"grado 2 con 2a que desborda", Columna({1e4932L, 1, 1}), 2, RaicesErrorCoeficientes},
      {"iteracion que desborda", Columna({1, 1e4900L, 1e4900L, 1}), 3, RaicesErrorCoeficientes},
      {"coeficientes enormes de grado 20", Columna(std::vector<Extended>(21, 1e4000L)), 20,
       RaicesErrorCoeficientes},
      {"coeficiente infinito", Columna({1, inf, 1, 1}), 3, RaicesErrorCoeficientes},
      {"coeficiente nan", Columna({1, 1, nan}), 2, RaicesErrorCoeficientes},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TMatrices P = caso.P;
    EXPECT_EQ(caso.codigo, RaicesPolinomio(P, caso.n));
    // The loop below indexes caso.P by the size of P, so the sizes must agree before it starts.
    ASSERT_EQ(caso.P.size(), P.size());
    for (size_t i = 0; i < P.size(); ++i) {
      // A row of width 1 shows that no pair of real and imaginary part was written over the
      // coefficient.
      ASSERT_EQ(1u, P[i].size());
      const Extended antes = caso.P[i][0];
      // A NaN is unequal even to itself, so an untouched NaN coefficient has to be recognised by
      // isnan.
      if (std::isnan(antes)) {
        EXPECT_TRUE(std::isnan(P[i][0]));
      } else {
        EXPECT_EQ(antes, P[i][0]);
      }
    }
  }
}

// Degree 3 needs four rows and only two are given. This mismatch between arguments is reported by
// an exception, not by one of the return codes.
TEST(RaicesPolinomio, MatrizMenorQueElGradoSeRechaza) {
  TMatrices P = Columna({1, 2});
  EXPECT_THROW(RaicesPolinomio(P, 3), std::invalid_argument);
}

TEST(RaicesPolinomio, RaizCeroSinIterar) {
  // x^3 - x: the constant term is exactly zero, so (0, 0) comes first.
  TMatrices P = Columna({1, 0, -1, 0});
  ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, 3));
  ASSERT_EQ(3u, P.size());
  EXPECT_EQ(0.0L, P[0][0]);
  EXPECT_EQ(0.0L, P[0][1]);
  // The order of 1 and -1 is left open: the magnitude is checked here, and the next line requires
  // the other root to be its opposite.
  EXPECT_PRED_FORMAT3(prueba::Cerca, 1.0L, std::fabs(P[1][0]), 1e-15L);
  EXPECT_PRED_FORMAT3(prueba::Cerca, -P[1][0], P[2][0], 1e-15L);
  EXPECT_EQ(0.0L, P[1][1]);
  EXPECT_EQ(0.0L, P[2][1]);
}

TEST(RaicesPolinomio, ParComplejoEnFilasConsecutivas) {
  // (x - 2)(x^2 + 2x + 5) = x^3 + x - 10.
  TMatrices P = Columna({1, 0, 1, -10});
  ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, 3));
  ASSERT_EQ(3u, P.size());
  // The real root is found by its imaginary part being exactly 0; -1 means that no row had one.
  int32_t real = -1;
  for (int32_t i = 0; i < 3; ++i) {
    if (P[i][1] == 0.0L) real = i;
  }
  ASSERT_NE(-1, real);
  EXPECT_PRED_FORMAT3(prueba::Cerca, 2.0L, P[real][0], 1e-15L);
  // The pair must fill two neighbouring rows. A real root in row 0 leaves rows 1 and 2, one in row
  // 2 leaves rows 0 and 1. In row 1 it would split the pair: par is then 0 and par + 1 equals
  // real, which the assertion rejects.
  const int32_t par = real == 0 ? 1 : 0;
  ASSERT_NE(par + 1, real);
  EXPECT_PRED_FORMAT3(prueba::Cerca, -1.0L, P[par][0], 1e-15L);
  EXPECT_EQ(P[par][0], P[par + 1][0]);
  EXPECT_EQ(-P[par][1], P[par + 1][1]);
  EXPECT_PRED_FORMAT3(prueba::Cerca, 2.0L, std::fabs(P[par][1]), 1e-15L);
}

// Coefficients of prod (x - r), highest power first, for real r and for
// conjugate pairs given once.
std::vector<Extended> Polinomio(const std::vector<Extended>& reales,
                                const std::vector<Complejo>& pares) {
  std::vector<Extended> c = {1};  // highest power first
  // Multiplies c by factor through convolution: {1, -2} times {1, 2, 5} gives {1, 0, 1, -10}. The
  // sums go to a separate vector because c is still being read while they build up.
  auto multiplicar = [&c](const std::vector<Extended>& factor) {
    std::vector<Extended> nuevo(c.size() + factor.size() - 1, 0.0L);
    for (size_t i = 0; i < c.size(); ++i) {
      for (size_t j = 0; j < factor.size(); ++j) nuevo[i + j] += c[i] * factor[j];
    }
    c = nuevo;
  };
  for (Extended r : reales) multiplicar({1, -r});
  // (x - z)(x - conj z) is x^2 - 2 Re(z) x + |z|^2, and std::norm gives the squared magnitude, so
  // the factor has real coefficients.
  for (Complejo z : pares) multiplicar({1, -2 * z.real(), std::norm(z)});
  return c;
}

TEST(RaicesPolinomio, RaicesConocidasHastaGrado20) {
  std::mt19937 gen(2026);
  std::uniform_real_distribution<double> modulo(0.5, 1.5);
  // Angles keep clear of 0 and pi, so an imaginary part is at least about 0.5 * sin(0.3) = 0.15
  // and no pair is near enough to the real axis to be taken as two real roots.
  std::uniform_real_distribution<double> angulo(0.3, 2.8);
  for (int32_t n = 3; n <= 20; ++n) {
    SCOPED_TRACE(n);
    // Roots spread over an annulus, distinct: a well-conditioned problem.
    std::vector<Extended> reales;
    std::vector<Complejo> pares;
    // A third of the degree goes to pairs and the rest to real roots, at least one: n = 3 gives 1
    // and 1, n = 20 gives 6 pairs and 8 real roots.
    const int32_t numPares = n / 3;
    for (int32_t p = 0; p < numPares; ++p) {
      pares.push_back(std::polar<Extended>(modulo(gen), angulo(gen)));
    }
    for (int32_t r = 0; r < n - 2 * numPares; ++r) {
      // Signs alternate while the size grows: 0.4, -0.63, 0.86, -1.09 and so on, so no two real
      // roots coincide.
      reales.push_back((r % 2 == 0 ? 1.0L : -1.0L) * (0.4L + 0.23L * static_cast<Extended>(r)));
    }
    std::vector<Complejo> esperadas;
    for (Extended r : reales) esperadas.emplace_back(r, 0.0L);
    for (Complejo z : pares) {
      esperadas.push_back(z);
      esperadas.push_back(std::conj(z));
    }
    TMatrices P = Columna(Polinomio(reales, pares));
    ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, n));
    ASSERT_EQ(static_cast<size_t>(n), P.size());
    // Each root found matches a distinct expected one.
    for (int32_t i = 0; i < n; ++i) {
      ASSERT_EQ(2u, P[i].size());
      const Complejo z(P[i][0], P[i][1]);
      // Starting at index 0 needs a non-empty list. It holds n roots at first and loses one per
      // round, so at least one is left in each of the n rounds.
      size_t mejor = 0;
      for (size_t j = 1; j < esperadas.size(); ++j) {
        if (std::abs(esperadas[j] - z) < std::abs(esperadas[mejor] - z)) mejor = j;
      }
      EXPECT_LT(std::abs(esperadas[mejor] - z), 1e-9L) << "raiz " << i << ": " << z;
      if (esperadas[mejor].imag() == 0.0L) {
        EXPECT_EQ(0.0L, z.imag()) << "una raiz real se guarda con parte imaginaria 0";
      }
      // Taking the matched root out keeps a root that was found twice from passing as two
      // different ones.
      esperadas.erase(esperadas.begin() + static_cast<std::ptrdiff_t>(mejor));
    }
  }
}

}  // namespace
}  // namespace tessaru

namespace tessaru {
namespace {

TEST(RaicesPolinomio, RaizMultipleSinConvergerDaMenos4) {
  // (x - 1)^20: near the twenty-fold root the polynomial is rounding noise,
  // no attempt converges, and P keeps the coefficients.
  const TMatrices original = Columna(Polinomio(std::vector<Extended>(20, 1.0L), {}));
  TMatrices P = original;
  EXPECT_EQ(RaicesNoLocalizada, RaicesPolinomio(P, 20));
  EsperarIgual(original, P);
}

TEST(RaicesPolinomio, ParteRealExactamenteCeroEsComplejaSiHayParteImaginaria) {
  // The polish of x^4 - 1 and x^3 + x ends on x = 0 exactly for ±i: those
  // roots are removed as a conjugate pair, and the real ones stay real.
  const struct {
    const char* nombre;
    TMatrices P;
    int32_t reales;
  } casos[] = {
      {"x^4 - 1", Columna({1, 0, 0, 0, -1}), 2},
      {"x^3 + x", Columna({1, 0, 1, 0}), 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TMatrices P = caso.P;
    const int32_t n = Grado(caso.P);
    ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, n));
    ASSERT_EQ(static_cast<size_t>(n), P.size());
    int32_t reales = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (P[i][1] == 0.0L) {
        ++reales;
        const Extended m = std::fabs(P[i][0]);  // the real roots are 0 and ±1
        EXPECT_TRUE(m == 0.0L || std::fabs(m - 1.0L) <= 1e-15L) << P[i][0];
        continue;
      }
      // A complex root is followed by its conjugate.
      ASSERT_LT(i + 1, n);
      EXPECT_EQ(0.0L, P[i][0]);
      EXPECT_EQ(P[i][0], P[i + 1][0]);
      EXPECT_EQ(-P[i][1], P[i + 1][1]);
      EXPECT_PRED_FORMAT3(prueba::Cerca, 1.0L, std::fabs(P[i][1]), 1e-15L);
      // Skips the conjugate just checked, so that the next round starts on a new root.
      ++i;
    }
    // The checks in the loop hold for whatever split into real and complex rows they meet; this
    // count fixes it, for example two real roots and one pair for x^4 - 1.
    EXPECT_EQ(caso.reales, reales);
  }
}

}  // namespace
}  // namespace tessaru

namespace tessaru {
namespace {

TEST(RaicesPolinomio, ParCasiRealSeGuardaComoDosRaicesReales) {
  // (x^2 - 4x + 4 + 1e-10)(x - 5): roots 2 ± 1e-5 i and 5. |y / x| = 5e-6 is
  // under 1e-4, so each root of the pair is taken as real, with imaginary
  // part exactly 0, and removed alone.
  const TMatrices original = Columna(Polinomio({5}, {Complejo(2, 1e-5L)}));
  TMatrices P = original;
  ASSERT_EQ(RaicesEncontradas, RaicesPolinomio(P, 3));
  ASSERT_EQ(3u, P.size());
  int32_t cercaDe2 = 0;
  for (const auto& raiz : P) {
    EXPECT_EQ(0.0L, raiz[1]);
    // The tolerance is ten times the distance of 1e-5 between the original roots and the real
    // axis, and 5 lies far outside it, so exactly the two roots of the former pair are counted.
    if (std::fabs(raiz[0] - 2.0L) < 1e-4L) ++cercaDe2;
  }
  EXPECT_EQ(2, cercaDe2);
}

}  // namespace
}  // namespace tessaru
