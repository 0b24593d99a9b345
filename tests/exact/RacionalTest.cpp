#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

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
  a = a;  // NOLINT: self-assignment keeps the value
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

}  // namespace
}  // namespace tessaru
