/*
 * Tests the exact matrix functions on fractions, so results are compared with plain equality and
 * no tolerance. Expected values come from closed formulas for Hilbert matrices, from identities
 * that hold for any matrix (tried on random ones with fixed seeds), and from small systems and
 * fits solved by hand. The last test ties the sign and order of the characteristic coefficients to
 * those of the 80-bit kernel, so both can be read the same way.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "MatricesExactas.h"
#include "exact/Algebra.h"
#include "kernels/Caracteristico.h"

namespace tessaru {
namespace {

using prueba::Aleatoria;
using prueba::DeEnteros;
using prueba::Hilbert;

// C(n, k) as a fraction over 1. Both arguments must be zero or more, since the casts to unsigned
// would turn a negative one into a huge number. The temporary Racional(1) lives until the end of
// the call that reads its denominator, so that pointer stays valid, and b has to be cleared by
// hand because fmpz_t has no destructor.
Racional Binomial(int64_t n, int64_t k) {
  fmpz_t b;
  fmpz_init(b);
  fmpz_bin_uiui(b, static_cast<ulong>(n), static_cast<ulong>(k));
  Racional r;
  fmpq_set_fmpz_frac(r.Puntero(), b, fmpq_denref(Racional(1).Puntero()));
  fmpz_clear(b);
  return r;
}

// (H^-1)(i, j), from 1: (-1)^(i+j) (i+j-1) C(n+i-1, n-j) C(n+j-1, n-i) C(i+j-2, i-1)^2.
Racional InversaHilbertConocida(int64_t n, int64_t i, int64_t j) {
  // This is the factor that appears squared. For n = 2, i = 1, j = 2 it is C(1, 0) = 1, and the
  // product below is 2 * C(2, 0) * C(3, 1) = 6; i + j is odd, so the entry is -6.
  const Racional c = Binomial(i + j - 2, i - 1);
  Racional v =
      Racional(i + j - 1) * Binomial(n + i - 1, n - j) * Binomial(n + j - 1, n - i) * c * c;
  return (i + j) % 2 == 0 ? v : -v;
}

// det H_n = c_n^4 / c_2n with c_n = 1!·2!···(n-1)!.
Racional DeterminanteHilbertConocido(int64_t n) {
  // f runs through the factorials while p gathers their product, and c(1) is the empty product 1.
  // For n = 2 the result is c(2)^4 / c(4) = 1 / (1 * 2 * 6) = 1/12, which agrees with 1/3 - 1/4.
  const auto c = [](int64_t m) {
    Racional p(1);
    Racional f(1);
    for (int64_t k = 1; k < m; ++k) {
      f *= Racional(k);
      p *= f;
    }
    return p;
  };
  return c(n).Potencia(4) / c(2 * n);
}

TEST(AlgebraExacta, HilbertDe2A11SeInviertenYSuDeterminanteEsElConocido) {
  for (int32_t n = 2; n <= 11; ++n) {
    const MatrizRacional H = Hilbert(n);
    const auto inversa = InversaExacta(H);
    ASSERT_TRUE(inversa.has_value()) << n;
    EXPECT_EQ(H * *inversa, MatrizRacional::Identidad(n)) << n;
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = 0; j < n; ++j) {
        EXPECT_EQ(inversa->En(i, j), InversaHilbertConocida(n, i + 1, j + 1)) << n;
      }
    }
    EXPECT_EQ(DeterminanteExacto(H), DeterminanteHilbertConocido(n)) << n;
    EXPECT_EQ(RangoExacto(H), n);
  }
  // A literal value, so a mistake shared by the formula above and the function under test would
  // still show.
  EXPECT_EQ(DeterminanteExacto(Hilbert(6)).Ascii(), "1/186313420339200000");
}

TEST(AlgebraExacta, PropiedadesSobreMatricesAleatoriasHasta11) {
  std::mt19937 gen(25);
  for (int32_t n = 1; n <= 11; ++n) {
    for (int32_t denominador : {1, 7}) {
      const MatrizRacional A = Aleatoria(n, n, gen, denominador);
      const MatrizRacional B = Aleatoria(n, n, gen, denominador);
      EXPECT_EQ(DeterminanteExacto(A * B), DeterminanteExacto(A) * DeterminanteExacto(B)) << n;
      EXPECT_EQ(DeterminanteExacto(A.Traspuesta()), DeterminanteExacto(A)) << n;
      // A random matrix may be singular, most easily at order 1. Then the missing inverse is
      // itself checked: it is right only if the determinant is zero. Both products are tested
      // because each order of the factors runs through different sums.
      if (const auto inv = InversaExacta(A)) {
        EXPECT_EQ(A * *inv, MatrizRacional::Identidad(n)) << n;
        EXPECT_EQ(*inv * A, MatrizRacional::Identidad(n)) << n;
        EXPECT_EQ(DeterminanteExacto(*inv) * DeterminanteExacto(A), Racional(1)) << n;
      } else {
        EXPECT_TRUE(DeterminanteExacto(A).EsCero()) << n;
      }
      EXPECT_EQ(TrazaExacta(A + B), TrazaExacta(A) + TrazaExacta(B)) << n;
      EXPECT_EQ(PotenciaExacta(A, 3), A * A * A) << n;
      // The characteristic polynomial: det(A - λI) at λ = 0 is det A and at
      // λ = 2 is det(A - 2I); its leading coefficient is (-1)^n.
      const PolinomioRacional p = CaracteristicoExacto(A);
      EXPECT_EQ(p.Evaluar(Racional(0)), DeterminanteExacto(A)) << n;
      EXPECT_EQ(p.Evaluar(Racional(2)),
                DeterminanteExacto(A - MatrizRacional::Identidad(n).PorEscalar(Racional(2))));
      EXPECT_EQ(p.Coeficiente(n), Racional(n % 2 == 0 ? 1 : -1)) << n;
    }
  }
}

// rank(A·B) for A n x r and B r x n of rank r is r (Sylvester's inequality
// gives at least r + r - r).
TEST(AlgebraExacta, RangoDeProductosConstruidosDeficientes) {
  std::mt19937 gen(7);
  for (int32_t n = 2; n <= 11; ++n) {
    for (int32_t r = 1; r < n; ++r) {
      const MatrizRacional A = Aleatoria(n, r, gen, 3);
      const MatrizRacional B = Aleatoria(r, n, gen);
      // Random factors can fall short of rank r, and then the product need not have rank r, so
      // such pairs are skipped. Since r stays below n, each product that is kept is singular and
      // must have no inverse.
      if (RangoExacto(A) != r || RangoExacto(B) != r) continue;
      const MatrizRacional P = A * B;
      EXPECT_EQ(RangoExacto(P), r) << n << " " << r;
      EXPECT_TRUE(DeterminanteExacto(P).EsCero());
      EXPECT_FALSE(InversaExacta(P).has_value());
    }
  }
}

TEST(AlgebraExacta, CasosQueLos80BitsLeenMal) {
  // The decimal is read from text because a floating literal would already be rounded. The
  // determinant is 1.0000001 - 1 = 1/10000000: tiny, but not zero, so the rank is 2. The matrix
  // after it is the opposite extreme, with determinant 10^24 and inverse entries of 1/10^8.
  const MatrizRacional casiSingular(
      {{Racional(1), Racional(1)}, {Racional(1), Racional::DeTexto("1.0000001")}});
  EXPECT_EQ(RangoExacto(casiSingular), 2);
  EXPECT_EQ(DeterminanteExacto(casiSingular), Racional(1, 10000000));
  const MatrizRacional grande = MatrizRacional::Identidad(3).PorEscalar(Racional(100000000));
  EXPECT_EQ(*InversaExacta(grande),
            MatrizRacional::Identidad(3).PorEscalar(Racional(1, 100000000)));
  // [H_n | H_n·1] has the only solution x = 1.
  for (int32_t n = 2; n <= 11; ++n) {
    const MatrizRacional H = Hilbert(n);
    MatrizRacional unos(n, 1);
    for (int32_t i = 0; i < n; ++i) unos.Poner(i, 0, Racional(1));
    const TSolucionExacta s = ResolverExacto(H, H * unos);
    ASSERT_EQ(s.Tipo, TipoSistemaExacto::Determinado) << n;
    EXPECT_EQ(s.Rango, n);
    for (const auto& v : s.Variables) EXPECT_EQ(v.Constante, Racional(1)) << n;
  }
}

TEST(AlgebraExacta, ResolverLeeLasTresClasesDeSistema) {
  // x + y + z = 2, y - z = 1: x = 1 - 2z, y = 1 + z, z free.
  const auto ind = ResolverExacto(DeEnteros({{1, 1, 1}, {0, 1, -1}}), DeEnteros({{2}, {1}}));
  // Subtracting the second equation from the first gives x + 2z = 1, hence the constant 1 and a
  // single term: the index of z counted from 0, which is 2, paired with its coefficient -2.
  ASSERT_EQ(ind.Tipo, TipoSistemaExacto::Indeterminado);
  EXPECT_EQ(ind.Rango, 2);
  EXPECT_EQ(ind.Variables[0].Constante, Racional(1));
  ASSERT_EQ(ind.Variables[0].Terminos.size(), 1U);
  EXPECT_EQ(ind.Variables[0].Terminos[0].first, 2);
  EXPECT_EQ(ind.Variables[0].Terminos[0].second, Racional(-2));
  EXPECT_TRUE(ind.Variables[2].Libre);
  // The second row minus twice the first reads 0 = 1, so the augmented matrix has one more rank
  // than A. FilaIncompatible counts from 0, so 1 is the second row.
  const auto inc = ResolverExacto(DeEnteros({{1, 2}, {2, 4}}), DeEnteros({{1}, {3}}));
  EXPECT_EQ(inc.Tipo, TipoSistemaExacto::Incompatible);
  EXPECT_EQ(inc.Rango, 1);
  EXPECT_EQ(inc.RangoAumentada, 2);
  EXPECT_EQ(inc.FilaIncompatible, 1);
  // One row but two columns on the right-hand side: bad shapes throw, while a system without
  // solution is an ordinary result.
  EXPECT_THROW(ResolverExacto(DeEnteros({{1}}), DeEnteros({{1, 2}})), std::invalid_argument);
}

TEST(AlgebraExacta, AjustesDePuntosExactos) {
  // (0, 1), (1, 3), (2, 7) lie on x^2 + x + 1.
  EXPECT_EQ(*AjustePolinomicoExacto(DeEnteros({{0, 1}, {1, 3}, {2, 7}})),
            (std::vector<Racional>{1, 1, 1}));
  // Through (1/2, 1/3) and (1/3, 1/2): y = -x + 5/6.
  const MatrizRacional dos({{Racional(1, 2), Racional(1, 3)}, {Racional(1, 3), Racional(1, 2)}});
  EXPECT_EQ(*AjustePolinomicoExacto(dos), (std::vector<Racional>{-1, Racional(5, 6)}));
  // Two points with the same x and different y lie on no polynomial, which is reported as an empty
  // optional.
  EXPECT_FALSE(AjustePolinomicoExacto(DeEnteros({{1, 2}, {1, 3}})).has_value());
  // Eleven points of y = x^10 give exactly x^10.
  MatrizRacional once(11, 2);
  for (int32_t i = 0; i < 11; ++i) {
    once.Poner(i, 0, Racional(i, 3));
    once.Poner(i, 1, Racional(i, 3).Potencia(10));
  }
  std::vector<Racional> x10(11, Racional(0));
  // Coefficients go from the highest power down, so position 0 belongs to x^10. Eleven distinct
  // abscissas fix a polynomial of degree at most 10, which leaves no other right answer.
  x10[0] = Racional(1);
  EXPECT_EQ(*AjustePolinomicoExacto(once), x10);
  // The means are 1 and 4/3, the sum of products of deviations is 3 and that of squares in x is 2:
  // slope 3/2 and intercept 4/3 - 3/2 = -1/6. With both x equal to 2, as below, the squares add up
  // to 0 and there is no line.
  const auto recta = RectaMinimosCuadradosExacta(DeEnteros({{0, 0}, {1, 1}, {2, 3}}));
  ASSERT_TRUE(recta.has_value());
  EXPECT_EQ(recta->Pendiente, Racional(3, 2));
  EXPECT_EQ(recta->Ordenada, Racional(-1, 6));
  EXPECT_FALSE(RectaMinimosCuadradosExacta(DeEnteros({{2, 0}, {2, 1}})).has_value());
  EXPECT_THROW(RectaMinimosCuadradosExacta(MatrizRacional(2, 3)), std::invalid_argument);
}

TEST(AlgebraExacta, CaracteristicoSigueElConvenioDeLos80Bits) {
  // det(A - λI) is (1 - λ)(4 - λ) - 6 = λ^2 - 5λ - 2. The identity of order 3 gives (1 - λ)^3,
  // whose leading coefficient is -1, so an odd order tells this convention apart from det(λI - A).
  const auto p = CaracteristicoExacto(DeEnteros({{1, 2}, {3, 4}}));
  EXPECT_EQ(p.CoeficientesDesdeMayor(), (std::vector<Racional>{1, -5, -2}));
  EXPECT_EQ(CaracteristicoExacto(MatrizRacional::Identidad(3)).CoeficientesDesdeMayor(),
            (std::vector<Racional>{-1, 3, -3, 1}));
  // Small integer matrices, where the 80-bit kernel is exact, give the same
  // coefficients.
  std::mt19937 gen(3);
  for (int32_t n = 2; n <= 5; ++n) {
    const MatrizRacional A = Aleatoria(n, n, gen);
    TMatrices R;
    CaracteristicoHasta5(A.AExtended(), R, n);
    const auto c = CaracteristicoExacto(A).CoeficientesDesdeMayor();
    // The kernel leaves its coefficients in column 0 of R with the highest power in row 0, the
    // same order as c.
    for (int32_t k = 0; k <= n; ++k) EXPECT_EQ(c[static_cast<size_t>(k)].AExtended(), R[k][0]);
  }
  EXPECT_THROW(CaracteristicoExacto(MatrizRacional(2, 3)), std::invalid_argument);
  EXPECT_THROW(DeterminanteExacto(MatrizRacional(2, 3)), std::invalid_argument);
}

}  // namespace
}  // namespace tessaru
