#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exact/Algebra.h"
#include "exact/MatrizRacional.h"
#include "exact/PolinomioRacional.h"
#include "exact/Racional.h"

namespace tessaru {
namespace {

TEST(Racional, LeeNumeralesYFraccionesEnTerminosMinimos) {
  struct Caso {
    const char* texto;
    const char* fraccion;
  };
  const std::vector<Caso> casos = {
      {"0.25", "1/4"},
      {"5.", "5"},
      {".5", "1/2"},
      {".", "0"},
      {"-7/2", "-7/2"},
      {"6/4", "3/2"},
      {"0.1", "1/10"},
      {"-0.000", "0"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Racional::DeTexto(c.texto).Ascii(), c.fraccion) << c.texto;
  }
  EXPECT_THROW(Racional::DeTexto("1.2.3"), std::invalid_argument);
  EXPECT_THROW(Racional::DeTexto("1e5"), std::invalid_argument);
  EXPECT_THROW(Racional::DeTexto("1/0"), std::domain_error);
  EXPECT_THROW(Racional::DeTexto(""), std::invalid_argument);
}

// Numerals of up to 18 digits are read in 64-bit integers, longer ones by
// FLINT's text reading: leading zeros take a numeral to the long road with
// the same value, and both must give the same reduced fraction.
TEST(Racional, NumeralesCortosYLargosDanLaMismaFraccion) {
  std::mt19937_64 azar(20270101);
  std::vector<std::string> numerales = {"999999999999999999",
                                        ".999999999999999999",
                                        "-99999999999999999.9",
                                        "100000000000000000",
                                        "0.000000000000000001",
                                        "-0",
                                        "0.50"};
  for (int i = 0; i < 2000; ++i) {
    std::string t = azar() % 2 == 0 ? "-" : "";
    const auto cifras = 1 + azar() % 18;
    const auto punto = azar() % (cifras + 1);
    for (uint64_t k = 0; k < cifras; ++k) {
      if (k == punto) t += '.';
      t += static_cast<char>('0' + azar() % 10);
    }
    numerales.push_back(t);
  }
  for (const auto& t : numerales) {
    const bool negativo = t.front() == '-';
    const std::string largo =
        (negativo ? "-" : "") + std::string(20, '0') + t.substr(negativo ? 1 : 0);
    const Racional corto = Racional::DeTexto(t);
    EXPECT_EQ(corto, Racional::DeTexto(largo)) << t;
    EXPECT_EQ(corto.Ascii(), Racional::DeTexto(largo).Ascii()) << t;
  }
}

TEST(Racional, AritmeticaExactaYErroresDeDivision) {
  const Racional tercio(1, 3);
  EXPECT_EQ(tercio + tercio + tercio, Racional(1));
  EXPECT_EQ(Racional(1, 10) + Racional(2, 10) - Racional(3, 10), Racional(0));
  EXPECT_EQ((Racional(2, 3) * Racional(9, 4)).Ascii(), "3/2");
  EXPECT_EQ(Racional(-2, 3).Potencia(-3).Ascii(), "-27/8");
  EXPECT_LT(Racional(1, 3), Racional(1, 2));
  EXPECT_THROW(Racional(1) / Racional(0), std::domain_error);
  EXPECT_THROW(Racional(0).Inverso(), std::domain_error);
  EXPECT_THROW(Racional(0).Potencia(-1), std::domain_error);
  EXPECT_THROW(Racional(1, 0), std::domain_error);
}

TEST(Racional, ValorSemanticoCopiasYMovimientos) {
  Racional a(5, 7);
  Racional b = a;
  b += Racional(1);
  EXPECT_EQ(a, Racional(5, 7));
  Racional c = std::move(b);
  EXPECT_EQ(c, Racional(12, 7));
  EXPECT_TRUE(b.EsCero());  // NOLINT(bugprone-use-after-move): a moved-from value is 0
  a = std::move(c);
  EXPECT_EQ(a, Racional(12, 7));
  const Racional& mismo = a;
  a = mismo;  // self-assignment keeps the value
  EXPECT_EQ(a, Racional(12, 7));
}

TEST(Racional, ConversionesConExtendedSonExactasYRedondeanAlMasCercano) {
  for (Extended x :
       {0.0L, 1.0L, -0.1L, 1e-300L, 3.0L / 7.0L, 1e4000L,
        std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max()}) {
    EXPECT_EQ(Racional::DeExtended(x).AExtended(), x) << static_cast<double>(x);
  }
  EXPECT_EQ(Racional::DeExtended(0.5L), Racional(1, 2));
  EXPECT_NE(Racional::DeExtended(0.1L), Racional(1, 10));
  EXPECT_EQ(Racional(1, 3).AExtended(), 1.0L / 3.0L);
  EXPECT_EQ(Racional(-2, 3).AExtended(), -2.0L / 3.0L);
  EXPECT_TRUE(std::isinf(Racional(10).Potencia(5000).AExtended()));
}

TEST(MatrizRacional, ValorSemanticoYOperaciones) {
  MatrizRacional a({{Racional(1), Racional(2)}, {Racional(3), Racional(4)}});
  MatrizRacional b = a;
  b.Poner(0, 0, Racional(1, 2));
  EXPECT_EQ(a.En(0, 0), Racional(1));
  EXPECT_EQ((a * MatrizRacional::Identidad(2)), a);
  EXPECT_EQ((a + a), a.PorEscalar(Racional(2)));
  EXPECT_EQ((a - a), MatrizRacional(2, 2));
  EXPECT_EQ(a.Traspuesta().En(0, 1), Racional(3));
  const MatrizRacional j = a.Junto(MatrizRacional::Identidad(2));
  EXPECT_EQ(j.Columnas(), 4);
  EXPECT_EQ(j.BloqueColumnas(2, 2), MatrizRacional::Identidad(2));
  MatrizRacional m = std::move(b);
  EXPECT_EQ(m.En(0, 0), Racional(1, 2));
  EXPECT_THROW(a * MatrizRacional(3, 1), std::invalid_argument);
  EXPECT_THROW(a + MatrizRacional(2, 3), std::invalid_argument);
  EXPECT_THROW(MatrizRacional({{Racional(1)}, {Racional(1), Racional(2)}}), std::invalid_argument);
  const TMatrices e = MatrizRacional::DeExtended({{0.25L, -3.0L}}, 1, 2).AExtended();
  EXPECT_EQ(e, (TMatrices{{0.25L, -3.0L}}));
}

TEST(PolinomioRacional, CoeficientesDesdeElMayorYEvaluacion) {
  const auto p = PolinomioRacional::DesdeMayor({Racional(1), Racional(-3), Racional(2)});
  EXPECT_EQ(p.Grado(), 2);
  EXPECT_EQ(p.Evaluar(Racional(2)), Racional(0));
  EXPECT_EQ(p.Evaluar(Racional(1, 2)), Racional(3, 4));
  EXPECT_EQ(p.CoeficientesDesdeMayor(),
            (std::vector<Racional>{Racional(1), Racional(-3), Racional(2)}));
  PolinomioRacional q = p * Racional(2);
  EXPECT_EQ(q.Coeficiente(0), Racional(4));
  PolinomioRacional r = std::move(q);
  EXPECT_EQ(r.Grado(), 2);
  EXPECT_EQ(PolinomioRacional().Grado(), -1);
}

// The product by a scalar on every kind of operand FLINT treats apart (the
// zero polynomial, a zero, integer or fractional scalar, coefficients of
// hundreds of bits, the result written over its own operand, a moved-from
// polynomial): the exact product, in FLINT's canonical form. Run under the
// sanitizers, an aliased or uninitialised operand shows here.
TEST(PolinomioRacional, ProductoPorEscalarEnCadaCaso) {
  const Racional grande = Racional(2).Potencia(200) / Racional(3).Potencia(90);
  const PolinomioRacional p =
      PolinomioRacional::DesdeMayor({Racional(3, 4), Racional(-5), Racional(0), Racional(7, 6)});
  const PolinomioRacional polinomios[] = {
      PolinomioRacional(), PolinomioRacional::DesdeMayor({Racional(-2)}), p, p * grande};
  const Racional escalares[] = {Racional(0),     Racional(1),    Racional(-1),     Racional(6),
                                Racional(-7, 2), Racional(4, 3), grande.Inverso(), -grande};
  for (const PolinomioRacional& a : polinomios) {
    for (const Racional& c : escalares) {
      SCOPED_TRACE(AUtf8(c.TextoFraccion()));
      PolinomioRacional r = a * c;
      EXPECT_NE(fmpq_poly_is_canonical(r.Puntero()), 0);
      EXPECT_EQ(r.Grado(), c.EsCero() ? -1 : a.Grado());
      for (int64_t k = 0; k <= a.Grado(); ++k) EXPECT_EQ(r.Coeficiente(k), a.Coeficiente(k) * c);
      r = r * c;  // over its own operand
      EXPECT_EQ(r, a * (c * c));
      PolinomioRacional movido = a;
      PolinomioRacional destino = std::move(movido);
      EXPECT_EQ(destino * c, a * c);
      EXPECT_EQ((movido * c).Grado(), -1);  // moved from: the zero polynomial
    }
  }
  // A power below 0 has no coefficient: reading it gives 0, writing it
  // is refused before FLINT would write outside the polynomial.
  EXPECT_EQ(p.Coeficiente(-1), Racional(0));
  PolinomioRacional q = p;
  EXPECT_THROW(q.PonerCoeficiente(-1, Racional(1)), std::invalid_argument);
  EXPECT_EQ(q, p);
}

// det(λI - A) with the sign of det(A - λI): at λ = k it is det(A - kI),
// for the empty matrix to order 7, integer and fractional.
TEST(PolinomioRacional, ElCaracteristicoEvaluadoEsElDeterminante) {
  std::mt19937 gen(6);
  for (int32_t n = 0; n <= 7; ++n) {
    for (int32_t denominador : {1, 5}) {
      MatrizRacional A(n, n);
      std::uniform_int_distribution<int> e(-9, 9);
      std::uniform_int_distribution<int> d(1, denominador);
      for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) A.Poner(i, j, Racional(e(gen), d(gen)));
      }
      const PolinomioRacional p = CaracteristicoExacto(A);
      EXPECT_NE(fmpq_poly_is_canonical(p.Puntero()), 0);
      EXPECT_EQ(p.Grado(), n);
      for (const Racional& k : {Racional(0), Racional(2), Racional(-1, 3)}) {
        EXPECT_EQ(p.Evaluar(k), DeterminanteExacto(A - MatrizRacional::Identidad(n).PorEscalar(k)))
            << n;
      }
    }
  }
}

}  // namespace
}  // namespace tessaru
