#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <set>

#include "eval/Evaluador.h"
#include "eval/Preparar.h"

namespace tessaru {
namespace {

constexpr Extended kE = 2.71828182845904524L;

// Values computed through exp/ln hold within the last bits of Extended.
// A power of ten near the top of the range carries the rounding of its
// logarithm (about 11354 times the last bit), hence the wider tolerance there.
void EsperarCercano(Extended obtenido, Extended esperado, Extended relativa) {
  const Extended tolerancia = relativa * std::fmax(1.0L, std::fabs(esperado));
  EXPECT_NEAR(static_cast<double>(obtenido - esperado), 0.0, static_cast<double>(tolerancia))
      << static_cast<double>(obtenido) << " frente a " << static_cast<double>(esperado);
}

constexpr Extended kUltimosBits = 64.0L * LDBL_EPSILON;

struct CasoValor {
  Texto texto;
  Extended valor;
  bool exacto = false;
  Extended tolerancia = kUltimosBits;
};

TEST(EvaluarExpresion, Valores) {
  const CasoValor casos[] = {
      {u"2+3*4", 14.0L, true},
      {u"2^3^2", 64.0L},
      {u"(2+3)*4", 20.0L, true},
      {u"2(3)", 6.0L, true},
      {u"(2)(3)", 6.0L, true},
      {u"8/2/2", 2.0L, true},
      {u"8-2-2", 4.0L, true},
      {u"-2^2", -4.0L},
      {u"(-2)^2", 4.0L},
      {u"(-2)^3", -8.0L},
      {u"(-2)^(0-3)", -0.125L},
      {u"(-8)^(1/3)", -2.0L},
      {u"(-8)^(2/3)", 4.0L},
      {u"(-8)^(0-1/3)", -0.5L},
      {u"(-1)^(1/3)", -1.0L},
      {u"(-8)^0.6", -std::exp(0.6L * std::log(8.0L))},
      {u"0^2", 0.0L, true},
      {u"0^0.5", 0.0L, true},
      {u"2^0", 1.0L, true},
      {u"0.1+0.2-0.3", 0.0L, true},
      {u"1+10^(0-17)-1", 0.0L, true},
      {u"10^(0-17)", 1E-17L},
      {u"10^(0-17)*1", 1E-17L},  // a single term is never snapped
      {u"1E5", kE * 5.0L},
      {u"1*10^(5)", 100000.0L},
      {u"1.5*10^(25)", 1.5E25L},
      {u"1.5E+25", 1.5L * kE + 25.0L},
      {u"1.1897*10^(4931)", 1.1897E4931L, false, 1E-14L},
      {u"10^4931*10", 1E4932L, false, 1E-14L},
      {u"sen(pi/6)", 0.5L},
      {u"raiz(2)^2-1", 1.0L},
      {u".5", 0.5L, true},
      {u"a=5", 5.0L, true},
      {u"((((((7))))))", 7.0L, true},
      {u"2pi", 2.0L * 3.1415926535897932385L, true},
      {u"1/3", 1.0L / 3.0L, true},
      {u"1/(2*10^(0-16))*10^(0-15)", 5.0L},  // a divisor just above 1E-16 divides
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.texto));
    bool error = true;
    uint8_t codigo = 99;
    const Extended v = EvaluarExpresion(c.texto, error, codigo);
    EXPECT_FALSE(error);
    EXPECT_EQ(codigo, 0);
    if (c.exacto) {
      EXPECT_EQ(v, c.valor);
    } else {
      EsperarCercano(v, c.valor, c.tolerancia);
    }
  }
}

struct CasoError {
  Texto texto;
  uint8_t codigo;
  Extended valor;  // what the caller receives with the flag
};

TEST(EvaluarExpresion, ErroresConSuCodigoYValor) {
  const CasoError casos[] = {
      // Powers.
      {u"(-4)^(1/2)", 5, 1.0L},
      {u"(-4)^0.5", 5, 1.0L},
      {u"0^0", 5, 1.0L},
      {u"0^(0-1)", 5, 1.0L},
      {u"(-8)^0.333333333333", 5, 1.0L},  // no odd denominator below the bound
      {u"(-2)^0.1234", 5, 1.0L},
      {u"10^5000", 25, 1.0L},
      {u"10^4932", 25, 1.0L},
      {u"2^(0-20000)", 25, 1.0L},  // the guard also refuses tiny results
      {u"(0-10)^5000", 25, 1.0L},
      {u"2+10^5000", 25, 1.0L},
      // Divisions.
      {u"1/0", 6, 1.0L},
      {u"0/0", 11, 1.0L},
      {u"1/(1/0)", 12, 1.0L},
      {u"1/(0/0)", 11, 1.0L},
      {u"1/(2+1/0)", 12, 1.0L},
      {u"1/10^(0-17)", 6, 1.0L},
      {u"10^(0-17)/10^(0-17)", 11, 1.0L},
      {u"1/(0.1+0.2-0.3)", 6, 1.0L},
      {u"(1/0)/0", 6, 1.0L},
      // Overflow of the operators.
      {u"10^4000*10^4000", 25, 1.0L},
      {u"9*10^(4931)+9*10^(4931)", 25, 1.0L},
      {u"0-9*10^(4931)-9*10^(4931)", 25, 1.0L},
      {u"10^4931/10^(0-10)", 25, 1.0L},
      // Reading.
      {u"1.2.3", 7, 1.0L},
      {u"1.2.3^2", 7, 1.0L},
      {u"1.2.3+5", 7, 1.0L},
      {u"2,5", 7, 2.0L},  // text left over: the value read before it
      {u"(2)3", 7, 2.0L},
      {u"1+2,5", 7, 3.0L},
      {u"f(x)=2x", 7, 1.0L},  // variables have no value
      {u"f(x)=x+1", 7, 1.0L},
      {u"\u03BB", 7, 1.0L},
      {u"LN(1.2.3)", 7, 1.0L},  // the function sees 1, the flag stays
      // Functions drop the whole evaluation.
      {u"SQRT(0-1)", 5, 0.0L},
      {u"2+LN(0)", 5, 0.0L},
      {u"(1+ABS(LN(0-1)))*3", 5, 0.0L},
      {u"ATANH(1/0)", 5, 0.0L},  // the argument's 1 fails the function
      {u"ABS(1" + Texto(5000, u'0') + u")", 5, 0.0L},
      // A numeral too large outside any function keeps code 0.
      {u"1" + Texto(5000, u'0'), 0, 0.0L},
      // Preparation.
      {u"=5", 22, 0.0L},
      {u"f(e)=2", 21, 0.0L},
      {u"2*-3", 22, 0.0L},
      {u"SEN 1", 22, 0.0L},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.texto).substr(0, 60));
    bool error = false;
    uint8_t codigo = 99;
    const Extended v = EvaluarExpresion(c.texto, error, codigo);
    EXPECT_TRUE(error);
    EXPECT_EQ(codigo, c.codigo);
    EXPECT_EQ(v, c.valor);
  }
}

TEST(EvaluarExpresion, UnRetornoDeCarroTerminaElTexto) {
  bool error = true;
  uint8_t codigo = 99;
  EXPECT_EQ(EvaluarExpresion(u"5\r+3", error, codigo), 5.0L);
  EXPECT_FALSE(error);
}

TEST(EvaluarExpresion, NoModificaElTextoDelLlamador) {
  const Texto original = u"sen(pi/6)";
  Texto copia = original;
  bool error = false;
  uint8_t codigo = 0;
  EvaluarExpresion(copia, error, codigo);
  EXPECT_EQ(copia, original);
}

class Anidamiento : public ::testing::Test {
 protected:
  static Texto Parentesis(int niveles, const Texto& centro) {
    return Texto(static_cast<size_t>(niveles), u'(') + centro +
           Texto(static_cast<size_t>(niveles), u')');
  }
  Extended Evaluar(const Texto& t) { return EvaluarExpresion(t, error, codigo); }
  bool error = false;
  uint8_t codigo = 0;
};

TEST_F(Anidamiento, MilNivelesSeEvaluan) {
  EXPECT_EQ(Evaluar(Parentesis(1000, u"7")), 7.0L);
  EXPECT_FALSE(error);
}

TEST_F(Anidamiento, MasDeMilNivelesAbandonanSinAgotarLaPilaConSuPropioCodigo) {
  EXPECT_EQ(Evaluar(Parentesis(1001, u"7")), 0.0L);
  EXPECT_TRUE(error);
  EXPECT_EQ(codigo, kCodigoAnidamiento);
  EXPECT_EQ(Evaluar(Parentesis(200000, u"7")), 0.0L);
  EXPECT_TRUE(error);
  EXPECT_EQ(codigo, kCodigoAnidamiento);
}

// Too deep inside a function's argument is still too deep, not a failing
// function (code 5).
TEST_F(Anidamiento, DentroDeUnaFuncionElAbandonoLlevaElMismoCodigo) {
  EXPECT_EQ(Evaluar(u"ABS" + Parentesis(1001, u"7")), 0.0L);
  EXPECT_TRUE(error);
  EXPECT_EQ(codigo, kCodigoAnidamiento);
  Texto funciones;
  for (int i = 0; i < 1001; ++i) funciones += u"ABS(";
  EXPECT_EQ(Evaluar(funciones + u"7" + Texto(1001, u')')), 0.0L);
  EXPECT_TRUE(error);
  EXPECT_EQ(codigo, kCodigoAnidamiento);
}

TEST(EvaluarPreparada, LeeUnTextoYaPreparado) {
  bool error = true;
  uint8_t codigo = 99;
  EXPECT_EQ(EvaluarPreparada(u"2*(3+4)", error, codigo), 14.0L);
  EXPECT_FALSE(error);
  // Texts that never went through preparation must not break it either.
  for (const Texto t : {u"", u"(", u"5+", u"1 2", u"SEN(", u"-", u")(", u"2^", u"SEN"}) {
    SCOPED_TRACE(AUtf8(t));
    EvaluarPreparada(t, error, codigo);
    EXPECT_TRUE(error || t == u"1 2");
  }
}

}  // namespace
}  // namespace tessaru

namespace tessaru {
namespace {

// Any text at all: no exception, a finite value, and a code from the table.
TEST(EvaluarExpresion, TextosAlAzarNuncaRompenNiDanInfinitos) {
  const std::u16string_view piezas[] = {
      u"0",      u"1",      u"7",      u"9",    u".",      u"+",        u"-",      u"*",
      u"/",      u"^",      u"(",      u")",    u"(",      u")",        u"=",      u",",
      u" ",      u"E",      u"e",      u"pi",   u"\u03C0", u"x",        u"f(x)=",  u"SEN(",
      u"LN(",    u"FACT(",  u"RAIZ(",  u"EXP(", u"TAN(",   u"ENT(",     u"ATANH(", u"10^(",
      u"\u03B1", u"\u00C0", u"\u03BB", u"\r",   u"99999",  u"0.000001", u"4931",   u"(-",
  };
  const std::set<int> codigos{0, 5, 6, 7, 11, 12, 21, 22, 25};
  std::mt19937 azar(7);
  for (int i = 0; i < 40000; ++i) {
    Texto t;
    const int n = 1 + static_cast<int>(azar() % 14);
    for (int k = 0; k < n; ++k) t += piezas[azar() % std::size(piezas)];
    bool error = false;
    uint8_t codigo = 0;
    const Extended v = EvaluarExpresion(t, error, codigo);
    ASSERT_TRUE(std::isfinite(v)) << AUtf8(t);
    ASSERT_TRUE(codigos.contains(codigo)) << AUtf8(t) << " código " << int{codigo};
    ASSERT_TRUE(error || codigo == 0) << AUtf8(t) << " código sin error " << int{codigo};
  }
}

}  // namespace
}  // namespace tessaru
