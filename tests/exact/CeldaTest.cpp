/*
 * Tests EvaluarCeldaExacta, which gives for a cell's text both the ordinary 80-bit outcome and,
 * where there is one, an exact fraction, or else the reason why there is none. A table pins the
 * reason and the fraction, and other tests hold the 80-bit part equal to EvaluarExpresion and the
 * fraction close to it. A random run over short texts checks the same agreement on input nobody
 * thought of.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "eval/Evaluador.h"
#include "exact/Celda.h"

namespace tessaru {
namespace {

// exacto is the fraction in lowest terms as Ascii writes it, and nullptr when the text has no
// exact value to compare.
struct CasoCelda {
  const char16_t* texto;
  NoRacional motivo;
  const char* exacto;  // when rational
};

// The classifier over a table of texts: which texts are rational, and their
// exact values.
TEST(CeldaExacta, ClasificaCadaTexto) {
  // The form of the text decides, not its value: "pi*0", "raiz(4)" and "4^0.5" are refused though
  // their values are rational. Exponents are judged exactly, so 1/3*3 counts as 1, while
  // 1+10^(0-20) is not an integer even though 80 bits would round it to 1. "1.0000001^100000000"
  // is only about 22026, but its exact denominator is 10^700000000. "1/(1+10^(0-17)-1)" has a
  // nonzero exact divisor and is still expected as Error.
  const std::vector<CasoCelda> casos = {
      {u"3", NoRacional::Ninguno, "3"},
      {u"0.25", NoRacional::Ninguno, "1/4"},
      {u"1/3", NoRacional::Ninguno, "1/3"},
      {u"-2^2", NoRacional::Ninguno, "-4"},
      {u"(-2)^3", NoRacional::Ninguno, "-8"},
      {u"2^(0-3)", NoRacional::Ninguno, "1/8"},
      {u"2^(1/3*3)", NoRacional::Ninguno, "2"},
      {u"2(3+1/2)", NoRacional::Ninguno, "7"},
      {u"(1/2)(1/3)", NoRacional::Ninguno, "1/6"},
      {u"0.1+0.2-0.3", NoRacional::Ninguno, "0"},
      {u"1+10^(0-17)-1", NoRacional::Ninguno, "1/100000000000000000"},
      {u"1.5*10^(25)", NoRacional::Ninguno, "15000000000000000000000000"},
      {u"-.5", NoRacional::Ninguno, "-1/2"},
      {u"1.0000001", NoRacional::Ninguno, "10000001/10000000"},
      {u" 1 / 7 ", NoRacional::Ninguno, "1/7"},
      {u"(-1)^1001", NoRacional::Ninguno, "-1"},
      {u"0^3", NoRacional::Ninguno, "0"},
      {u"pi", NoRacional::Constante, nullptr},
      {u"2e", NoRacional::Constante, nullptr},
      {u"pi*0", NoRacional::Constante, nullptr},
      {u"raiz(4)", NoRacional::Funcion, nullptr},
      {u"abs(0-2)", NoRacional::Funcion, nullptr},
      {u"sen(0)", NoRacional::Funcion, nullptr},
      {u"4^(1/2)", NoRacional::Exponente, nullptr},
      {u"4^0.5", NoRacional::Exponente, nullptr},
      {u"(-8)^(1/3)", NoRacional::Exponente, nullptr},
      {u"2^(1+10^(0-20))", NoRacional::Exponente, nullptr},
      {u"1.0000001^100000000", NoRacional::DemasiadoGrande, nullptr},
      {u"x", NoRacional::Error, nullptr},
      {u"1/0", NoRacional::Error, nullptr},
      {u"1/(1+10^(0-17)-1)", NoRacional::Error, nullptr},
      {u"2,5", NoRacional::Error, nullptr},
      {u"", NoRacional::Error, nullptr},
  };
  for (const auto& c : casos) {
    const CeldaExacta celda = EvaluarCeldaExacta(c.texto);
    EXPECT_EQ(celda.Motivo, c.motivo) << AUtf8(c.texto);
    // A wrong reason has already been reported by the line above, so the fraction is compared only
    // if there is one.
    if (c.exacto != nullptr && celda.EsRacional()) {
      EXPECT_EQ(celda.Exacto.Ascii(), c.exacto) << AUtf8(c.texto);
    }
  }
}

// The 80-bit value, flag and code are EvaluarExpresion's, bit for bit,
// whatever the text.
TEST(CeldaExacta, ElValorDe80BitsEsElDelEvaluador) {
  for (const char16_t* t : {u"1/3", u"sen(pi/6)", u"2raiz(3)", u"0.1+0.2-0.3", u"1/0", u"0/0",
                            u"(-8)^(2/3)", u"2,5", u"10^5000", u"1.2.3", u"f(x)=x", u"e^2"}) {
    bool error = false;
    uint8_t codigo = 0;
    const Extended v = EvaluarExpresion(t, error, codigo);
    const CeldaExacta c = EvaluarCeldaExacta(t);
    // An 80-bit value fills 10 bytes and the rest of its storage is padding with no fixed content,
    // so only those 10 are compared. Comparing bytes also tells -0 from 0 and lets equal NaNs
    // match, which == would not do.
    EXPECT_EQ(std::memcmp(&v, &c.Valor, 10), 0) << AUtf8(t);
    EXPECT_EQ(c.Error, error) << AUtf8(t);
    EXPECT_EQ(c.Codigo, codigo) << AUtf8(t);
  }
}

// The exact value and the 80-bit value agree to the 80-bit value's precision
// on rational cells.
TEST(CeldaExacta, ElExactoRedondeaAlValorDe80Bits) {
  for (const char16_t* t : {u"1/3", u"22/7", u"0.1", u"3^40", u"1.5*10^(25)", u"(2/3)^(0-5)"}) {
    const CeldaExacta c = EvaluarCeldaExacta(t);
    ASSERT_TRUE(c.EsRacional()) << AUtf8(t);
    const Extended x = c.Exacto.AExtended();
    // The difference is relative to x, so no text in the list may be worth 0. The limit 1e-17 is
    // about 92 times 2^-63, the spacing of 80-bit numbers just above 1.
    EXPECT_NEAR(static_cast<double>((x - c.Valor) / x), 0.0, 1e-17) << AUtf8(t);
  }
}

// Texts made at random from the characters of numbers and operators: the
// replay never fails, and the 80-bit outcome stays the evaluator's.
TEST(CeldaExacta, TextosAlAzarNuncaRompenLaRepeticion) {
  // Characters are drawn one at a time, so those repeated here, such as "(", "2" and the blank,
  // come up more often. The fixed seed makes a failing text come back on the next run.
  const std::u16string_view letras = u"0123456789.+-*/^()  2(3)1.5pi sen";
  std::mt19937 gen(25);
  std::uniform_int_distribution<size_t> cual(0, letras.size() - 1);
  std::uniform_int_distribution<int> largo(1, 24);
  int racionales = 0;
  for (int k = 0; k < 20000; ++k) {
    Texto t;
    for (int n = largo(gen); n > 0; --n) t.push_back(letras[cual(gen)]);
    bool error = false;
    uint8_t codigo = 0;
    const Extended v = EvaluarExpresion(t, error, codigo);
    CeldaExacta c;
    ASSERT_NO_THROW(c = EvaluarCeldaExacta(t)) << AUtf8(t);
    ASSERT_EQ(std::memcmp(&v, &c.Valor, 10), 0) << AUtf8(t);
    ASSERT_EQ(c.Error, error) << AUtf8(t);
    ASSERT_EQ(c.Codigo, codigo) << AUtf8(t);
    // Ties the two parts of the result together: the reason is Error exactly when the 80-bit
    // evaluation failed.
    EXPECT_EQ(c.Error, c.Motivo == NoRacional::Error) << AUtf8(t);
    if (c.EsRacional()) ++racionales;
  }
  EXPECT_GT(racionales, 500);  // the table reaches the exact path often
}

TEST(CeldaExacta, CadaMotivoTieneSuTexto) {
  // Includes DivisionPorCero, which no row of the table yields, since "1/0" is expected as Error.
  for (auto m : {NoRacional::Ninguno, NoRacional::Error, NoRacional::Constante, NoRacional::Funcion,
                 NoRacional::Exponente, NoRacional::DivisionPorCero, NoRacional::DemasiadoGrande}) {
    EXPECT_FALSE(TextoNoRacional(m).empty());
  }
}

}  // namespace
}  // namespace tessaru
