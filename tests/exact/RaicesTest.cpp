/*
 * Exercises the exact roots of rational polynomials, the eigenvalues and eigenvectors of rational
 * matrices, and the scalar that carries the results. Roots that are rational or quadratic surds
 * are compared as exact values or texts; the others are compared by their decimal digits. Surd and
 * decimal texts are also fed back through the evaluator, so what is printed must be something the
 * program can read. The random matrices come from fixed seeds, which keeps a failure repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "MatricesExactas.h"
#include "eval/Evaluador.h"
#include "exact/Algebra.h"
#include "exact/Raices.h"

namespace tessaru {
namespace {

using prueba::DeEnteros;

// Coefficients go from the leading one down and zeros must be written out: {1, 0, 0, -2} is x^3 -
// 2.
PolinomioRacional P(std::initializer_list<Racional> desdeMayor) {
  return PolinomioRacional::DesdeMayor(desdeMayor);
}

// With fracciones the text may be a fraction or a surd; without it, a decimal with up to 16 digits
// after the point, as 1/3 at 4 digits gives 0.3333.
Texto Real(const Escalar& e, bool fracciones = true) { return e.TextoEnForma({16, fracciones}); }
Texto Imag(const Escalar& e, bool fracciones = true) { return e.TextoImaginaria({16, fracciones}); }

Extended Leer(const Texto& t) {
  // Starts as true, so the check below passes only if the evaluator clears it.
  bool error = true;
  uint8_t codigo = 0;
  const Extended v = EvaluarExpresion(t, error, codigo);
  EXPECT_FALSE(error) << AUtf8(t);
  return v;
}

TEST(RaicesExactas, RacionalesConSuMultiplicidad) {
  // (x - 2)^2 (2x + 1) = 2x^3 - 7x^2 + 4x + 4.
  const auto r = RaicesExactas(P({2, -7, 4, 4}));
  ASSERT_EQ(r.size(), 2U);
  // Distinct roots come in ascending order, -1/2 before 2, each with its own multiplicity.
  EXPECT_EQ(r[0].Valor, Escalar(Racional(-1, 2)));
  EXPECT_EQ(r[0].Multiplicidad, 1);
  EXPECT_EQ(r[1].Valor, Escalar(Racional(2)));
  EXPECT_EQ(r[1].Multiplicidad, 2);
  // The list repeats each root by its multiplicity: 1 + 2 = 3 entries from 2 distinct roots.
  EXPECT_EQ(ListaDeRaices(r).size(), 3U);
  // x^3 (x + 1)^2 keeps the triple root 0.
  const auto s = RaicesExactas(P({1, 2, 1, 0, 0, 0}));
  ASSERT_EQ(s.size(), 2U);
  EXPECT_EQ(s[1].Multiplicidad, 3);
  EXPECT_EQ(AUtf8(Real(s[1].Valor)), "0");
  EXPECT_THROW(RaicesExactas(P({5})), std::invalid_argument);
}

// Surd texts in the evaluator's syntax read back to the same values.
TEST(RaicesExactas, FactoresCuadraticosDanRaicesConRaiz) {
  // The eigenvalues of [[2,1],[1,3]]: x^2 - 5x + 5.
  const auto r = ValoresPropiosExactos(DeEnteros({{2, 1}, {1, 3}}));
  // The discriminant is 25 - 20 = 5, hence (5 ± raiz(5))/2 with the smaller root first.
  ASSERT_EQ(r.size(), 2U);
  EXPECT_EQ(AUtf8(Real(r[0].Valor)), "(5-raiz(5))/2");
  EXPECT_EQ(AUtf8(Real(r[1].Valor)), "(5+raiz(5))/2");
  EXPECT_EQ(AUtf8(Real(r[1].Valor, false)), "3.6180339887498948");
  for (const auto& x : r) {
    EXPECT_LE(std::fabs(Leer(Real(x.Valor)) - x.Valor.Real()), 4e-18L);
    EXPECT_EQ(AUtf8(Imag(x.Valor)), "0");
  }
  // x^2 + x + 1: -1/2 ± raiz(3)/2 i, the positive imaginary part first.
  const auto c = RaicesExactas(P({1, 1, 1}));
  ASSERT_EQ(c.size(), 2U);
  EXPECT_EQ(AUtf8(Real(c[0].Valor)), "-1/2");
  EXPECT_EQ(AUtf8(Imag(c[0].Valor)), "raiz(3)/2");
  EXPECT_EQ(AUtf8(Imag(c[1].Valor)), "-raiz(3)/2");
  EXPECT_EQ(AUtf8(c[1].Valor.TextoCompleto()), "-1/2");
  EXPECT_EQ(AUtf8(c[1].Valor.TextoImaginariaCompleta()), "-raiz(3)/2");
  EXPECT_EQ(AUtf8(Imag(c[0].Valor, false)), "0.8660254037844386");
  EXPECT_LE(std::fabs(Leer(Imag(c[1].Valor)) - c[1].Valor.Imaginaria()), 2e-18L);
  // 2 x 2 integer matrices with irrational eigenvalues give surds.
  std::mt19937 gen(2);
  std::uniform_int_distribution<int> d(-9, 9);
  for (int k = 0; k < 200; ++k) {
    const MatrizRacional A = DeEnteros({{d(gen), d(gen)}, {d(gen), d(gen)}});
    for (const auto& v : ValoresPropiosExactos(A)) {
      EXPECT_TRUE(v.Valor.EsExacto());
      if (v.Valor.Tipo() == Escalar::Clase::Cuadratico) {
        EXPECT_NE(AUtf8(Real(v.Valor)).find("raiz("), std::string::npos);
        // The bound is relative plus a small absolute part, since a surd such as (a - raiz(b))/2
        // can nearly cancel and leave a value close to 0.
        EXPECT_LE(std::fabs(Leer(Real(v.Valor)) - v.Valor.Real()),
                  1e-17L * std::fabs(v.Valor.Real()) + 1e-18L);
      }
    }
  }
}

TEST(RaicesExactas, LasDemasSeAislanConCifrasCiertas) {
  // x^3 - 2: 2^(1/3) and -2^(1/3)/2 ± 2^(1/3)·raiz(3)/2 i.
  const auto r = RaicesExactas(P({1, 0, 0, -2}));
  // The real root comes first, then the conjugate pair with its positive imaginary part ahead. The
  // real part of the pair is -1.25992.../2 = -0.62996...
  ASSERT_EQ(r.size(), 3U);
  EXPECT_EQ(AUtf8(Real(r[0].Valor)), "1.2599210498948732");
  EXPECT_EQ(AUtf8(r[0].Valor.TextoEnForma({5, false})), "1.25992");
  EXPECT_EQ(AUtf8(Imag(r[0].Valor)), "0");
  EXPECT_EQ(AUtf8(Real(r[1].Valor)), "-0.6299605249474366");
  EXPECT_EQ(AUtf8(Imag(r[1].Valor)), "1.0911236359717214");
  EXPECT_EQ(AUtf8(Imag(r[2].Valor)), "-1.0911236359717214");
  // A skew-symmetric matrix has eigenvalues with real part exactly 0, and
  // one shifted by I exactly 1 (x^4 + 14x^2 + 9 is irreducible).
  const MatrizRacional S = DeEnteros({{0, 1, 0, 0}, {-1, 0, 2, 0}, {0, -2, 0, 3}, {0, 0, -3, 0}});
  // The coefficients are 14 = 1 + 4 + 9 and 9 = (1·3)^2, so x^2 = -7 ± raiz(40), both negative:
  // every root is purely imaginary, yet none is a plain quadratic surd.
  for (const auto& v : ValoresPropiosExactos(S)) {
    EXPECT_EQ(v.Valor.Tipo(), Escalar::Clase::Aislado);
    EXPECT_EQ(AUtf8(Real(v.Valor, false)), "0");
  }
  for (const auto& v : ValoresPropiosExactos(S + MatrizRacional::Identidad(4))) {
    EXPECT_EQ(AUtf8(Real(v.Valor, false)), "1");
    EXPECT_EQ(AUtf8(v.Valor.TextoEnForma({0, false})), "1");
  }
}

TEST(RaicesExactas, PolinomioCaracteristicoDeOrden11) {
  std::mt19937 gen(5);
  const MatrizRacional A = prueba::Aleatoria(11, 11, gen);
  const auto r = ListaDeRaices(ValoresPropiosExactos(A));
  ASSERT_EQ(r.size(), 11U);
  Extended suma = 0.0L;
  Extended imaginaria = 0.0L;
  for (const auto& v : r) {
    suma += v.Real();
    imaginaria += v.Imaginaria();
    // Every text is a number the evaluator reads.
    (void)Leer(Real(v, false));
    (void)Leer(Imag(v, false));
  }
  // The eigenvalues add up to the trace, and the imaginary parts of a real matrix cancel in
  // conjugate pairs. The margin only covers the rounding of eleven terms.
  EXPECT_LE(std::fabs(suma - TrazaExacta(A).AExtended()), 1e-14L);
  EXPECT_LE(std::fabs(imaginaria), 1e-14L);
}

TEST(VectoresPropiosExactos, BaseDelNucleoDeAMenosLambda) {
  const MatrizRacional A = DeEnteros({{2, 1, 0}, {1, 2, 0}, {0, 0, 3}});
  const MatrizRacional V3 = VectoresPropiosExactos(A, Racional(3));
  EXPECT_EQ(V3.Columnas(), 2);
  EXPECT_EQ(A * V3, V3.PorEscalar(Racional(3)));
  const MatrizRacional V1 = VectoresPropiosExactos(A, Racional(1));
  ASSERT_EQ(V1.Columnas(), 1);
  EXPECT_EQ(A * V1, V1);
  // 5 is no eigenvalue, so the kernel of A - 5I is {0} and the basis has no columns instead of
  // raising an error.
  EXPECT_EQ(VectoresPropiosExactos(A, Racional(5)).Columnas(), 0);
  // A·V = 3V would also hold with repeated or zero columns; the rank shows that the two are
  // independent.
  EXPECT_EQ(RangoExacto(V3), 2);
}

TEST(Escalar, AritmeticaExactaMientrasSePuede) {
  const Escalar tercio(Racional(1, 3));
  EXPECT_EQ(tercio + tercio + tercio, Escalar(Racional(1)));
  const Escalar r2(Cuadratico::Raiz(Racional(2)));
  EXPECT_EQ(r2 * r2, Escalar(Racional(2)));
  EXPECT_TRUE((r2 + tercio).EsExacto());
  const Escalar i(ComplejoCuadratico{Cuadratico(), Cuadratico(Racional(1))});
  EXPECT_EQ(i * i, Escalar(Racional(-1)));
  EXPECT_EQ((Escalar(Racional(1)) / i), -i);
  const Escalar r3(Cuadratico::Raiz(Racional(3)));
  // Two unrelated radicands do not fit in one a + b·raiz(r), so the sum falls back to an
  // approximate value.
  const Escalar mezcla = r2 + r3;
  EXPECT_FALSE(mezcla.EsExacto());
  EXPECT_NEAR(static_cast<double>(mezcla.Real()), 3.1462643699419726, 1e-15);
  // A scalar built from an Extended counts as inexact, even for 0.5, and makes the whole sum
  // inexact.
  EXPECT_FALSE((tercio + Escalar(0.5L)).EsExacto());
  EXPECT_THROW(tercio / Escalar(Racional(0)), std::domain_error);
  EXPECT_EQ(AUtf8(tercio.TextoEnForma({4, true})), "1/3");
  EXPECT_EQ(AUtf8(tercio.TextoEnForma({4, false})), "0.3333");
  EXPECT_EQ(AUtf8(Escalar(0.5L).TextoEnForma({4, true})), "1/2");  // the 80-bit rule
  EXPECT_EQ(AUtf8(r2.TextoCompleto()), "raiz(2)");
}

}  // namespace
}  // namespace tessaru
