// Recovery of exact fractions from computed values, and the text of a value
// in a window's number form.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <ostream>

#include "numeric/Fraccion.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

constexpr Extended kPi = 3.14159265358979323846264L;
constexpr Extended kE = 2.71828182845904523536029L;

struct CasoFraccion {
  const char* nombre;
  Extended valor;
  std::optional<Fraccion> esperada;
};

void PrintTo(const CasoFraccion& c, std::ostream* os) { *os << c.nombre; }

class Recuperacion : public testing::TestWithParam<CasoFraccion> {};

TEST_P(Recuperacion, DaLaFraccionExactaONinguna) {
  const CasoFraccion& c = GetParam();
  const std::optional<Fraccion> f = RecuperarFraccion(c.valor);
  ASSERT_EQ(f.has_value(), c.esperada.has_value())
      << (f ? AUtf8(FraccionATexto(*f)) : std::string("ninguna"));
  if (f) {
    EXPECT_EQ(FraccionATexto(*f), FraccionATexto(*c.esperada));
  }
}

const CasoFraccion kCasos[] = {
    // Small denominators, as a reduction leaves them.
    {"un_tercio", 1.0L / 3.0L, Fraccion{1, 3}},
    {"menos_siete_medios", -3.5L, Fraccion{-7, 2}},
    {"decimo_mas_quinto", 0.1L + 0.2L, Fraccion{3, 10}},
    {"tercio_redondeado_hacia_arriba", 0.33333333333333333334L, Fraccion{1, 3}},
    {"tercio_en_16_decimales", 0.3333333333333333L, Fraccion{1, 3}},
    {"dos_tercios_negativo", -2.0L / 3.0L, Fraccion{-2, 3}},
    // Integers, residues and zeros: never "-0".
    {"dos", 2.0L, Fraccion{2, 1}},
    {"menos_cinco", -5.0L, Fraccion{-5, 1}},
    {"cero", 0.0L, Fraccion{0, 1}},
    {"menos_cero", -0.0L, Fraccion{0, 1}},
    {"residuo_positivo", 1.0842021724855044E-19L, Fraccion{0, 1}},
    {"residuo_negativo", -1E-19L, Fraccion{0, 1}},
    {"casi_tres_por_debajo", 3.0L - 4E-16L, Fraccion{3, 1}},
    {"denormal", 1E-4940L, Fraccion{0, 1}},
    // Large denominators, at and just past the bound Q(v) = 10^4 near 1.
    {"un_9973avo", 1.0L / 9973.0L, Fraccion{1, 9973}},
    {"un_diezmilesimo", 1.0L / 10000.0L, Fraccion{1, 10000}},
    {"9999_diezmilesimos", 9999.0L / 10000.0L, Fraccion{9999, 10000}},
    {"un_10001avo", 1.0L / 10001.0L, std::nullopt},
    {"un_10007avo", 1.0L / 10007.0L, std::nullopt},
    // Q(100.001...) = 999: 1/999 above 100 keeps its fraction, 1/1000 not.
    {"cien_y_un_999avo", 100.0L + 1.0L / 999.0L, Fraccion{99901, 999}},
    {"cien_y_un_milesimo", 100.0L + 1.0L / 1000.0L, std::nullopt},
    // Q = 9 just above 10^6.
    {"millon_y_un_noveno", 1000000.0L + 1.0L / 9.0L, Fraccion{9000001, 9}},
    {"millon_y_un_decimo", 1000000.0L + 1.0L / 10.0L, std::nullopt},
    // Q(390625/256) = 256 exactly (256^2 * v = 10^8); one unit more of the
    // numerator and the bound is 255.
    {"cota_exacta", 390625.0L / 256.0L, Fraccion{390625, 256}},
    {"cota_exacta_menos", 390623.0L / 256.0L, Fraccion{390623, 256}},
    {"cota_exacta_mas", 390627.0L / 256.0L, std::nullopt},
    // Up to 10^8 integers only; above it nothing.
    {"cien_millones", 1E8L, Fraccion{100000000, 1}},
    {"casi_cien_millones_y_medio", 99999999.5L, std::nullopt},
    {"cien_millones_y_uno", 1E8L + 1.0L, std::nullopt},
    {"1E300", 1E300L, std::nullopt},
    // Irrational constants are far from every such fraction.
    {"pi", kPi, std::nullopt},
    {"raiz_de_dos", std::sqrt(2.0L), std::nullopt},
    {"e", kE, std::nullopt},
    {"menos_pi", -kPi, std::nullopt},
    // Just inside and just outside the tolerance 1E-15 * max(1, |v|).
    {"tercio_dentro", 1.0L / 3.0L + 8E-16L, Fraccion{1, 3}},
    {"tercio_fuera", 1.0L / 3.0L + 1.2E-15L, std::nullopt},
    {"dos_fuera", 2.0L + 2.5E-15L, std::nullopt},
    {"grande_dentro", 7001.0L / 7.0L + 9E-13L, Fraccion{7001, 7}},
    {"grande_fuera", 7001.0L / 7.0L + 1.2E-12L, std::nullopt},
    // Not finite.
    {"infinito", std::numeric_limits<Extended>::infinity(), std::nullopt},
    {"nan", std::numeric_limits<Extended>::quiet_NaN(), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Recuperacion, testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(CotaDenominador, ValoresYBordes) {
  const struct {
    Extended valor;
    int32_t cota;
  } casos[] = {
      {0.0L, 10000},
      {0.5L, 10000},
      {-1.0L, 10000},
      {1.0000001L, 9999},
      {4.0L, 5000},
      {100.0L, 1000},
      {-100.0L, 1000},
      {390625.0L / 256.0L, 256},
      {390627.0L / 256.0L, 255},
      {1E6L, 10},
      {1E8L, 1},
      {1E8L + 1.0L, 0},
      {std::numeric_limits<Extended>::infinity(), 0},
      {std::numeric_limits<Extended>::quiet_NaN(), 0},
  };
  for (const auto& c : casos) EXPECT_EQ(CotaDenominador(c.valor), c.cota) << double(c.valor);
}

// Every fraction of small denominator, computed as a division would compute
// it, comes back as itself in lowest terms.
TEST(RecuperarFraccion, CadaFraccionDeDenominadorPequenoVuelve) {
  for (int64_t q = 1; q <= 60; ++q) {
    for (int64_t p = -3 * q; p <= 3 * q; ++p) {
      const Extended v = static_cast<Extended>(p) / static_cast<Extended>(q);
      const auto f = RecuperarFraccion(v);
      ASSERT_TRUE(f.has_value()) << p << "/" << q;
      EXPECT_EQ(f->p * q, p * f->q) << p << "/" << q;
      EXPECT_EQ(std::gcd(f->p, f->q), 1) << p << "/" << q;
    }
  }
}

TEST(FraccionATexto, FormasPermitidas) {
  EXPECT_EQ(FraccionATexto({1, 3}), u"1/3");
  EXPECT_EQ(FraccionATexto({-7, 2}), u"-7/2");
  EXPECT_EQ(FraccionATexto({2, 1}), u"2");
  EXPECT_EQ(FraccionATexto({-5, 1}), u"-5");
  EXPECT_EQ(FraccionATexto({0, 1}), u"0");
  EXPECT_EQ(FraccionATexto({100000000, 1}), u"100000000");
  EXPECT_EQ(FraccionATexto({-9000001, 9}), u"-9000001/9");
}

TEST(TextoEnForma, FraccionSoloConLaVistaYSiLaHay) {
  const FormaNumero decimales{4, false};
  const FormaNumero fracciones{4, true};
  EXPECT_EQ(TextoEnForma(1.0L / 3.0L, decimales), u"0.3333");
  EXPECT_EQ(TextoEnForma(1.0L / 3.0L, fracciones), u"1/3");
  EXPECT_EQ(TextoEnForma(-1E-19L, decimales), u"-0");
  EXPECT_EQ(TextoEnForma(-1E-19L, fracciones), u"0");
  // Without a fraction: today's number text at the form's decimals.
  EXPECT_EQ(TextoEnForma(kPi, fracciones), u"3.1416");
  EXPECT_EQ(TextoEnForma(1.5E25L, fracciones), u"1.5*10^(25)");
  EXPECT_EQ(TextoEnForma(1.0L / 10007.0L, {16, true}), RealATexto(1.0L / 10007.0L, 16));
  // A value that is not finite has no fraction and takes the fixed text.
  EXPECT_EQ(TextoEnForma(std::numeric_limits<Extended>::infinity(), fracciones), u"\u221E");
  EXPECT_EQ(TextoEnForma(-std::numeric_limits<Extended>::infinity(), decimales), u"-\u221E");
  EXPECT_EQ(TextoEnForma(std::numeric_limits<Extended>::quiet_NaN(), fracciones), u"NaN");
  // The view off gives exactly what every result cell was given before.
  for (const Extended x : {0.5L, -2.0L / 3.0L, kPi, 1E300L, 1E-30L, 0.0L}) {
    for (uint8_t n = 0; n <= 16; ++n) {
      EXPECT_EQ(TextoEnForma(x, {n, false}), ExponenteATexto(RealATexto(x, n)));
    }
  }
}

}  // namespace
}  // namespace tessaru
