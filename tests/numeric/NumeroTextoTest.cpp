/*
 * Checks the conversions between extended values and texts in both directions, and the splitting
 * of a text at a separator. The table tests compare whole texts or exact values with no tolerance,
 * so one changed digit or sign fails, and SCOPED_TRACE names the case, since a whole table shares
 * one expectation line. RealATexto's output is passed on to ExponenteATexto for values that are
 * not finite, and LeerNumeral is held against std::from_chars over random numerals. The locale
 * test changes state of the whole process, so it saves the old setting and puts it back.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "numeric/Aritmetica.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

// In exponent notation decimales counts the digits of the mantissa: 1.2345678901E23 at 2 decimals
// is 1.23E+23. Both rendering tables use this struct.
struct CasoReal {
  Extended valor;
  uint8_t decimales;
  const char16_t* esperado;
};

TEST(RealATexto, NotacionFijaYExponente) {
  // 1E20 is the last value in fixed notation. 1E20 + 8 is the next extended value with a 64-bit
  // significand, and it already turns to the exponent. Rounding the mantissa need not carry into
  // the exponent: 9.6E25 at 0 decimals gives 10E+25, while 9.99999999999999999E25 at 16 gives
  // 1E+26.
  const CasoReal casos[] = {
      {3.14159L, 2, u"3.14"},
      {2.0L, 4, u"2"},
      {100.0L, 3, u"100"},
      {100.0L, 0, u"100"},
      {-2.5L, 16, u"-2.5"},
      {2.5L, 0, u"3"},
      {-2.5L, 0, u"-3"},
      {0.5L, 0, u"1"},
      {0.125L, 2, u"0.13"},  // a tie goes away from zero
      {-0.125L, 2, u"-0.13"},
      {0.05L, 1, u"0.1"},
      {0.00001L, 4, u"0"},
      {-0.00001L, 4, u"-0"},  // a negative value keeps its sign
      {-1E-30L, 16, u"-0"},
      {0.0L, 16, u"0"},
      {0.0L, 0, u"0"},
      {1E-4940L, 16, u"0"},
      {9.9999L, 2, u"10"},
      {0.999999L, 3, u"1"},
      {0.1L, 16, u"0.1"},
      {1.0L / 3.0L, 16, u"0.3333333333333333"},
      {2.0L / 3.0L, 16, u"0.6666666666666667"},
      {-2.0L / 3.0L, 5, u"-0.66667"},
      {1234.5678L, 16, u"1234.5678"},
      {0.001234L, 16, u"0.001234"},
      // The 18 significant digits come first: 0.12499999999999999999 is
      // 0.125000000000000000 there, and then rounds up.
      {0.12499999999999999999L, 2, u"0.13"},
      // Every position beyond the 18th significant digit reads 0.
      {12345678901234567890.0L, 3, u"12345678901234567900"},
      {123456789.123456789123L, 16, u"123456789.123456789"},
      {1E20L, 4, u"100000000000000000000"},
      {-1E20L, 16, u"-100000000000000000000"},
      {1.5E25L, 4, u"1.5E+25"},
      {1.2345678901E23L, 2, u"1.23E+23"},
      {-1.5E25L, 0, u"-2E+25"},
      {9.6E25L, 0, u"10E+25"},
      {1E21L, 16, u"1E+21"},
      {1E20L + 8.0L, 16, u"1E+20"},
      {9.99999999999999999E25L, 16, u"1E+26"},
      {LDBL_MAX, 16, u"1.1897314953572318E+4932"},
      {-LDBL_MAX, 3, u"-1.19E+4932"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.esperado));
    EXPECT_EQ(RealATexto(c.valor, c.decimales), c.esperado);
  }
}

// No cell holds such a value, but a text built from one must be a fixed
// word, not digits read from beyond the conversion's buffer, at every number
// of decimals and in both notations' ranges.
TEST(RealATexto, ValorNoFinitoDaUnTextoFijo) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  for (uint8_t n = 0; n <= 16; ++n) {
    EXPECT_EQ(RealATexto(inf, n), u"\u221E");
    EXPECT_EQ(RealATexto(-inf, n), u"-\u221E");
    EXPECT_EQ(RealATexto(nan, n), u"NaN");
    // The sign of a NaN is dropped, unlike that of an infinity.
    EXPECT_EQ(RealATexto(-nan, n), u"NaN");
  }
  // The evaluator does not read them back as numbers.
  EXPECT_EQ(ExponenteATexto(RealATexto(inf, 4)), u"\u221E");
  EXPECT_EQ(ExponenteATexto(RealATexto(nan, 4)), u"NaN");
}

// RealATexto at 16 decimals would show 1E-17 as 0; this form keeps its digits, because the
// decimals apply to the mantissa. So 1.26E-5 at 1 decimal rounds 1.26 to 1.3 and keeps E-5. Zero
// takes the exponent +0.
TEST(RealATextoExponente, MantisaYExponenteParaCualquierTamano) {
  const CasoReal casos[] = {
      {1E-17L, 16, u"1E-17"},   {1.5E-17L, 16, u"1.5E-17"}, {-2.5E-2000L, 3, u"-2.5E-2000"},
      {1.5E25L, 4, u"1.5E+25"},  // what RealATexto gives above 1E20
      {1.26E-5L, 1, u"1.3E-5"}, {0.0L, 16, u"0E+0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.esperado));
    EXPECT_EQ(RealATextoExponente(c.valor, c.decimales), c.esperado);
  }
  // All three are beyond 1E20 in magnitude, where RealATexto uses the exponent too, so both
  // functions must give one text. For smaller values they differ.
  for (const Extended x : {1E21L, -3.7E300L, LDBL_MAX}) {
    EXPECT_EQ(RealATextoExponente(x, 7), RealATexto(x, 7));
  }
  EXPECT_EQ(RealATextoExponente(std::numeric_limits<Extended>::infinity(), 4), u"\u221E");
}

TEST(RealATexto, NoDependeDeLaConfiguracionRegionalDelProceso) {
  const char* anterior = std::setlocale(LC_ALL, nullptr);
  // Called with nullptr, setlocale only queries, and a later call may overwrite the string it
  // points to. The copy keeps the name valid until the restore.
  const std::string guardada = anterior ? anterior : "C";
  bool cambiada = false;
  for (const char* nombre : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE", "es_ES"}) {
    // A locale that is not installed yields nullptr and leaves the current one in place, so the
    // loop stops at the first that takes effect, and the skip below has nothing to restore.
    if (std::setlocale(LC_ALL, nombre) != nullptr) {
      cambiada = true;
      break;
    }
  }
  if (!cambiada) GTEST_SKIP() << "no hay ninguna configuración regional con coma decimal";
  // These run under the comma locale and are only stored; the expectations wait until the old
  // locale is back, so that failure messages are printed under it too.
  const Texto texto = RealATexto(-2.5L, 16);
  const Texto exponente = RealATexto(1.5E25L, 4);
  const Extended leido = LeerNumeral(u"3.25");
  std::setlocale(LC_ALL, guardada.c_str());
  EXPECT_EQ(texto, u"-2.5");
  EXPECT_EQ(exponente, u"1.5E+25");
  EXPECT_EQ(leido, 3.25L);
}

struct CasoTexto {
  const char16_t* entrada;
  const char16_t* esperado;
};

// The mantissa loses its trailing zeros only after a point, and the exponent loses its plus sign
// and leading zeros. For 1.50e+0025 that means 1.50 becomes 1.5 and +0025 becomes 25, giving
// 1.5*10^(25). Spaces and a lower-case e are accepted.
TEST(ExponenteATexto, ReescribeElExponenteEnFormaLegible) {
  const CasoTexto casos[] = {
      {u"3.14", u"3.14"},
      {u"-0", u"-0"},
      {u"abc", u"abc"},
      {u"1.5E+25", u"1.5*10^(25)"},
      {u"-2E+21", u"-2*10^(21)"},
      {u"1.5E-25", u"1.5*10^(-25)"},
      {u"1E+4932", u"1*10^(4932)"},
      {u"1.1897314953572318E+4932", u"1.1897314953572318*10^(4932)"},
      {u"1.50e+0025", u"1.5*10^(25)"},
      {u"1.0E+25", u"1*10^(25)"},
      {u" 1.5 E + 25", u"1.5*10^(25)"},
      {u"10E+25", u"10*10^(25)"},  // no point: the zeros are digits
      // Texts RealATexto never writes: a missing sign reads as "+", a zero
      // exponent stays "0", and an exponent that is no number is left alone.
      {u"2E25", u"2*10^(25)"},
      {u"1E+0000", u"1*10^(0)"},
      {u"0E+5", u"0*10^(5)"},
      {u"1.5E", u"1.5E"},
      {u"1.5E+", u"1.5E+"},
      {u"SEN(1)", u"SEN(1)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.entrada));
    EXPECT_EQ(ExponenteATexto(c.entrada), c.esperado);
  }
}

struct CasoPartir {
  const char16_t* texto;
  char16_t separador;
  const char16_t* antes;
  const char16_t* despues;
};

// Without a separator both parts come out empty, not the whole text in the first, so "abc" and ";"
// give the same result. A rest that is just one more separator is also emptied: "x;;" gives "x"
// and "", not ";".
TEST(PartirTexto, PartesAntesYDespuesDelPrimerSeparador) {
  const CasoPartir casos[] = {
      {u"Suma(A+B)", u'(', u"Suma", u"A+B)"},
      {u"1;2;3", u';', u"1", u"2;3"},
      {u"abc", u';', u"", u""},
      {u"((", u'(', u"", u""},
      {u"", u';', u"", u""},
      {u";", u';', u"", u""},
      {u";x", u';', u"", u"x"},
      {u"x;", u';', u"x", u""},
      {u";;", u';', u"", u""},
      {u"x;;", u';', u"x", u""},
      {u"1.5E+25", u'E', u"1.5", u"+25"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.texto));
    // Starting from junk makes the cases that expect empty parts fail if an output is left
    // untouched.
    Texto antes = u"basura";
    Texto despues = u"basura";
    PartirTexto(c.texto, c.separador, antes, despues);
    EXPECT_EQ(antes, c.antes);
    EXPECT_EQ(despues, c.despues);
  }
}

TEST(PartirTexto, LaSalidaPuedeSerLaPropiaEntrada) {
  Texto linea = u"3;4*Alma**";
  Texto resto;
  // The input must be read in full before an output overwrites it: storing "3" in linea too early
  // would lose "4*Alma**". The second half of the test does the same with the rest as the aliased
  // output.
  PartirTexto(linea, u';', linea, resto);
  EXPECT_EQ(linea, u"3");
  EXPECT_EQ(resto, u"4*Alma**");
  Texto otra = u"3;4";
  Texto antes;
  PartirTexto(otra, u';', antes, otra);
  EXPECT_EQ(antes, u"3");
  EXPECT_EQ(otra, u"4");
}

struct CasoNumeral {
  const char16_t* numeral;
  Extended esperado;
};

// A numeral is digits with at most one point, and either side of the point may be empty; a lone
// point reads as 0. 18446744073709551615 is 2^64 - 1, which fills a 64-bit significand, and the
// 30-digit case has to be rounded.
TEST(LeerNumeral, FormasDelNumeral) {
  const CasoNumeral casos[] = {
      {u"5.", 5.0L},
      {u".5", 0.5L},
      {u".", 0.0L},
      {u"0", 0.0L},
      {u"000.000", 0.0L},
      {u"0.1", 0.1L},
      {u"3.1415926535897932385", 3.1415926535897932385L},
      {u"2.71828182845904524", 2.71828182845904524L},
      {u"18446744073709551615", 18446744073709551615.0L},
      {u"123456789012345678901234567890", 123456789012345678901234567890.0L},
      {u"0.0000000000000000000000000000001", 1E-31L},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.numeral));
    EXPECT_EQ(LeerNumeral(c.numeral), c.esperado);
  }
}

TEST(LeerNumeral, DemasiadoGrandeFallaYDiminutoNo) {
  EXPECT_THROW(LeerNumeral(u"1" + Texto(5000, u'0')), FalloNumerico);
  // 2E4932 has as many integer digits as LDBL_MAX, about 1.19E4932, so counting digits alone would
  // not catch it.
  EXPECT_THROW(LeerNumeral(u"2" + Texto(4932, u'0') + u".5"), FalloNumerico);
  // 1E-4941 is a denormal; 1E-6001 is below every denormal.
  const Extended denormal = LeerNumeral(u"0." + Texto(4940, u'0') + u"1");
  EXPECT_GT(denormal, 0.0L);
  EXPECT_LT(denormal, LDBL_MIN);
  // Underflow rounds to zero without a throw, while overflow throws.
  EXPECT_EQ(LeerNumeral(u"0." + Texto(6000, u'0') + u"1"), 0.0L);
}

// A sign or an exponent is not part of a numeral, so "-1" and "1e5" fail although other parsers
// take them. The text must be consumed whole: "1 2" is not read as 1.
TEST(LeerNumeral, UnTextoQueNoEsNumeralNoSeConvierte) {
  for (const Texto t : {u"1.2.3", u"1a", u"-1", u"1 2", u"..", u"1e5"}) {
    SCOPED_TRACE(AUtf8(t));
    EXPECT_THROW(LeerNumeral(t), FalloNumerico);
  }
}

// The short-numeral path and the general conversion must agree: both are
// the correctly rounded value.
TEST(LeerNumeral, ConversionCorrectamenteRedondeada) {
  std::mt19937_64 azar(20261215);
  for (int i = 0; i < 20000; ++i) {
    std::string s;
    // Up to 11 integer digits and 21 decimals give numerals from a lone point to 32 digits, more
    // than 64 bits can hold exactly. The fixed seed repeats the same numerals on every run.
    const int enteras = static_cast<int>(azar() % 12);
    const int decimales = static_cast<int>(azar() % 22);
    for (int k = 0; k < enteras; ++k) s.push_back(static_cast<char>('0' + azar() % 10));
    s.push_back('.');
    for (int k = 0; k < decimales; ++k) s.push_back(static_cast<char>('0' + azar() % 10));
    // The zeros around the numeral leave its value alone but turn a lone "." into "0.0", which
    // from_chars can read.
    const std::string referencia = "0" + s + "0";
    Extended esperado = 0.0L;
    std::from_chars(referencia.data(), referencia.data() + referencia.size(), esperado);
    SCOPED_TRACE(s);
    ASSERT_EQ(LeerNumeral(DesdeAscii(s)), esperado);
  }
}

}  // namespace
}  // namespace tessaru
