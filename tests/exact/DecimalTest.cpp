/*
 * Pins down how exact rationals and quadratic surds are written as text, and checks that the texts
 * can be read back. Tables pair a value with its expected text; the round trips then feed a text
 * to the expression evaluator and compare the result with the value's own 80-bit rounding. Surds
 * also get arithmetic and sign checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eval/Evaluador.h"
#include "exact/Cuadratico.h"
#include "exact/Decimal.h"

namespace tessaru {
namespace {

struct CasoDecimal {
  const char* valor;  // a fraction Racional::DeTexto reads
  uint8_t decimales;
  const char16_t* texto;
};

Racional Leer(const char* t) { return Racional::DeTexto(t); }

void ComprobarTextos(const std::vector<CasoDecimal>& casos) {
  for (const auto& c : casos) {
    EXPECT_EQ(AUtf8(TextoDecimal(Leer(c.valor), c.decimales)), AUtf8(c.texto))
        << c.valor << " con " << int{c.decimales};
  }
}

TEST(TextoDecimal, RedondeaElValorExactoConLosDecimalesDeLaVentana) {
  // 10^20 is written in full, but 100000000000000000001 becomes a power of ten whose mantissa
  // takes the decimals: 1.0000, shown as 1. Rounding can carry: 23 nines at 2 decimals give a
  // mantissa of 10.00, so it goes back to 1 and the exponent rises to 23.
  const std::vector<CasoDecimal> casos = {
      {"1/3", 16, u"0.3333333333333333"},
      {"2/3", 16, u"0.6666666666666667"},
      {"-2/3", 4, u"-0.6667"},
      {"1/8", 2, u"0.13"},  // a tie rounds away from zero
      {"-1/8", 2, u"-0.13"},
      {"5/2", 0, u"3"},
      {"-5/2", 0, u"-3"},
      {"100", 3, u"100"},
      {"0", 16, u"0"},
      {"1/20", 2, u"0.05"},
      {"-54499/2418", 16, u"-22.5388751033912324"},
      // Beyond the 18 digits an 80-bit value keeps, every digit is right.
      {"123456789012345678901/10", 2, u"12345678901234567890.1"},
      {"100000000000000000000", 4, u"100000000000000000000"},
      {"100000000000000000001", 4, u"1*10^(20)"},
      {"15000000000000000000000000", 4, u"1.5*10^(25)"},
      {"-15000000000000000000000000", 0, u"-2*10^(25)"},
      {"99999999999999999999999", 2, u"1*10^(23)"},
  };
  ComprobarTextos(casos);
}

// A nonzero exact value never reads 0, and with 6 decimals or more it keeps
// at least 6 significant places; otherwise it goes to 16 significant digits.
TEST(TextoDecimal, UnValorNoNuloNuncaSeMuestraComoCeroNiConMenosDeSeisCifras) {
  // Places are counted from the first nonzero decimal: 1/1000 at 8 decimals has places 3 to 8, six
  // of them, and stays 0.001, while 1/100000 has four and becomes 1*10^(-5). With fewer than 6
  // decimals the switch comes when the value would round to 0, as 1/4000 does at 2 decimals.
  const std::vector<CasoDecimal> casos = {
      {"12345/1000000000000000", 16, u"0.000000000012345"},  // 6 places left
      {"12345/10000000000000000", 16, u"1.2345*10^(-12)"},   // 5 places left
      {"1/1000000000000", 16, u"1*10^(-12)"},
      {"1/3000000000000", 16, u"3.333333333333333*10^(-13)"},
      {"-1/3000000000000", 16, u"-3.333333333333333*10^(-13)"},
      {"1/186313420339200000", 16, u"5.367299887358688*10^(-18)"},  // det H6
      {"1/4000", 2, u"2.5*10^(-4)"},
      {"2/5", 0, u"4*10^(-1)"},
      {"1/10000000", 6, u"1*10^(-7)"},
      {"1/1000", 8, u"0.001"},
      {"1/100000", 8, u"1*10^(-5)"},
      {"99999999999999999/1000000000000000000000000000000", 16, u"1*10^(-13)"},
  };
  ComprobarTextos(casos);
}

TEST(TextoExacto, FraccionHastaCuarentaCaracteresYDecimalDespues) {
  // "1/" and 38 digits is 40 characters; one digit more is 41.
  const Racional cuarenta = Racional(1) / Racional(10).Potencia(37);
  const Racional cuarentaYUno = Racional(1) / Racional(10).Potencia(38);
  // The lengths are asserted first, so that the expectations below really sit on either side of
  // the limit of 40.
  ASSERT_EQ(cuarenta.TextoFraccion().size(), 40U);
  ASSERT_EQ(cuarentaYUno.TextoFraccion().size(), 41U);
  EXPECT_EQ(TextoExacto(cuarenta, {16, true}), cuarenta.TextoFraccion());
  EXPECT_EQ(AUtf8(TextoExacto(cuarentaYUno, {16, true})), "1*10^(-38)");
  EXPECT_EQ(AUtf8(TextoExacto(Racional(-7, 2), {16, true})), "-7/2");
  // The fraction would fit easily, so here the flag alone turns it into a decimal.
  EXPECT_EQ(AUtf8(TextoExacto(Racional(-7, 2), {16, false})), "-3.5");
  EXPECT_EQ(AUtf8(TextoExacto(Racional(1, 3), {4, false})), "0.3333");
}

// Every text, fraction or decimal, reads back through the evaluator to the
// exact value within the last shown digit.
TEST(TextoExacto, CadaTextoSeLeeDeNuevo) {
  for (const char* v : {"1/3", "-54499/2418", "1/4000", "1/186313420339200000",
                        "15000000000000000000000000", "-1/3000000000000", "7"}) {
    const Racional q = Leer(v);
    for (bool fracciones : {false, true}) {
      const Texto t = TextoExacto(q, {16, fracciones});
      // Starts as true, so the assertion below passes only if the evaluator clears it.
      bool error = true;
      uint8_t codigo = 0;
      const Extended leido = EvaluarExpresion(t, error, codigo);
      ASSERT_FALSE(error) << AUtf8(t);
      const Extended x = q.AExtended();
      // The relative part allows for texts with 16 significant digits, the absolute part for those
      // cut at 16 decimals: 0.3333333333333333 is about 3.3E-17 from 1/3, and the bound there is
      // about 4.3E-16.
      EXPECT_LE(std::fabs(leido - x), std::fabs(x) * 1e-15L + 1e-16L) << AUtf8(t);
    }
  }
}

struct CasoSurd {
  Cuadratico valor;
  const char* texto;
  const char16_t* decimal;  // 16 decimals
};

TEST(Cuadratico, TextosEnLaSintaxisDelEvaluadorQueSeLeenAlMismoValor) {
  const Racional r5(5);
  // The arguments a, b, r stand for a + b*raiz(r). Square factors leave the root: raiz(8) is
  // written 2raiz(2), and 3 + 2*raiz(9) is the plain number 9. The root of 1/2 is written
  // raiz(2)/2, with no root in the denominator.
  const std::vector<CasoSurd> casos = {
      {Cuadratico(Racional(5, 2), Racional(1, 2), r5), "(5+raiz(5))/2", u"3.6180339887498948"},
      {Cuadratico(Racional(5, 2), Racional(-1, 2), r5), "(5-raiz(5))/2", u"1.3819660112501052"},
      {Cuadratico(Racional(), Racional(1, 2), Racional(3)), "raiz(3)/2", u"0.8660254037844386"},
      {Cuadratico(Racional(), Racional(-3, 4), Racional(2)), "-3raiz(2)/4", u"-1.0606601717798213"},
      {Cuadratico(Racional(1), Racional(1), Racional(2)), "1+raiz(2)", u"2.4142135623730950"},
      {Cuadratico(Racional(), Racional(1), Racional(8)), "2raiz(2)", u"2.8284271247461901"},
      {Cuadratico(Racional(), Racional(-1), Racional(12)), "-2raiz(3)", u"-3.4641016151377546"},
      {Cuadratico(Racional(3), Racional(2), Racional(9)), "9", u"9"},
      {Cuadratico::Raiz(Racional(1, 2)), "raiz(2)/2", u"0.7071067811865475"},
      {Cuadratico(Racional(), Racional(1, 1000000000000), Racional(2)), "raiz(2)/1000000000000",
       u"1.414213562373095*10^(-12)"},
  };
  for (const auto& c : casos) {
    const Texto t = c.valor.TextoExacto();
    EXPECT_EQ(AUtf8(t), c.texto);
    // Trailing zeros go, as in every number text.
    Texto esperado = c.decimal;
    // Looking for a point first protects whole numbers, whose final zeros count. For 1+raiz(2),
    // 2.4142135623730950 loses its last 0.
    if (esperado.find(u'.') != Texto::npos && esperado.find(u'*') == Texto::npos) {
      while (esperado.back() == u'0') esperado.pop_back();
    }
    EXPECT_EQ(AUtf8(c.valor.TextoDecimal(16)), AUtf8(esperado)) << c.texto;
    bool error = true;
    uint8_t codigo = 0;
    const Extended leido = EvaluarExpresion(t, error, codigo);
    ASSERT_FALSE(error) << c.texto;
    const Extended x = c.valor.AExtended();
    // The text is exact, so just the evaluation rounds: 4E-19 is less than four times the 80-bit
    // spacing at 1, about 1.08E-19.
    EXPECT_LE(std::fabs(leido - x), std::fabs(x) * 4e-19L) << c.texto;
  }
}

TEST(Cuadratico, AritmeticaEnElMismoCuerpo) {
  const Cuadratico phi(Racional(1, 2), Racional(1, 2), Racional(5));  // (1+raiz(5))/2
  // phi^2 = phi + 1.
  EXPECT_EQ(*phi.Multiplicar(phi), *phi.Sumar(Cuadratico(Racional(1))));
  EXPECT_EQ(*Cuadratico(Racional(1)).Dividir(phi), *phi.Sumar(Cuadratico(Racional(-1))));
  const Cuadratico r2 = Cuadratico::Raiz(Racional(2));
  const Cuadratico r3 = Cuadratico::Raiz(Racional(3));
  EXPECT_EQ(AUtf8(r2.Multiplicar(r3)->TextoExacto()), "raiz(6)");
  EXPECT_EQ(*r2.Multiplicar(r2), Cuadratico(Racional(2)));
  // raiz(2) and raiz(3) belong to different fields, so their sum has no form a + b*raiz(r) and
  // comes back empty; their product has one, raiz(6).
  EXPECT_FALSE(r2.Sumar(r3).has_value());
  EXPECT_FALSE(r2.Sumar(Cuadratico(Racional(1))).value().EsRacional());
  EXPECT_THROW((void)r2.Dividir(Cuadratico()), std::domain_error);
  EXPECT_EQ(Cuadratico(Racional(1), Racional(-1), Racional(2)).Signo(), -1);
  EXPECT_EQ(Cuadratico(Racional(-1), Racional(1), Racional(2)).Signo(), 1);
  // The two parts have opposite signs and are close: -3 + 2*raiz(2) is about -0.17, since 3^2 = 9
  // exceeds 2^2*2 = 8.
  EXPECT_EQ(Cuadratico(Racional(-3), Racional(2), Racional(2)).Signo(), -1);
  EXPECT_THROW(Cuadratico::Raiz(Racional(-1)), std::domain_error);
  EXPECT_EQ(AUtf8(phi.TextoEnForma({4, true})), "(1+raiz(5))/2");
  EXPECT_EQ(AUtf8(phi.TextoEnForma({4, false})), "1.618");
}

}  // namespace
}  // namespace tessaru
