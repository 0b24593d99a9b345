/*
 * Feeds formula texts through PrepararExpresion, which hands back the rewritten text and reports
 * the declared variables, an error flag and a code through its reference parameters. One table
 * pins the exact rewritten text of accepted formulas, and a second pins the code given for each
 * refused one. Two more tests check that a good call clears the error of a bad one before it, and
 * that texts of over a million characters are rewritten to the end. All comparisons are of
 * characters, not of numeric values, so a change in the spelling of the output breaks them even
 * when its value stays the same.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "eval/Preparar.h"

namespace tessaru {
namespace {

// These must match the digits PrepararExpresion writes character for character: 20 significant
// digits here but 18 for e. Adding or dropping a digit breaks every case that mentions the
// constant.
constexpr const char16_t* kPi = u"3.1415926535897932385";
constexpr const char16_t* kE = u"2.71828182845904524";

// An accepted text with its expected rewriting. variables holds the declared letters in order, in
// upper case and without commas, so "f(x,y)=" gives "XY"; it stays empty when the text declares
// none, as in "a=5".
struct CasoPreparado {
  Texto entrada;
  Texto esperado;
  Texto variables = u"";
};

TEST(PrepararExpresion, FormaCanonica) {
  const Texto pi = kPi;
  const Texto e = kE;
  // A minus at the start or after "(" becomes a subtraction from 0, so "-2^2" turns into 0-2^2,
  // which is -4 and not 4. A leading plus is dropped, but one after "(" gains a 0. The letter e is
  // the constant even between digits: "1E5" is 1 times e times 5, about 13.59, not 100000. A bare
  // ".5" gains its 0 only at the very start, which is why "-.5" keeps its point.
  const CasoPreparado casos[] = {
      {u"sen(pi/6)", u"SEN(" + pi + u"/6)"},
      {u"SEN(PI/6)", u"SEN(" + pi + u"/6)"},
      {u"sin( pi / 6 )", u"SEN(" + pi + u"/6)"},
      {u"Sen(\u03C0/6)", u"SEN(" + pi + u"/6)"},
      {u"1E5", u"1*" + e + u"*5"},
      {u"2e", u"2*" + e},
      {u"ee", e + u"*" + e},
      {u"-2^2", u"0-2^2"},
      {u"(-3)*(+4)", u"(0-3)*(0+4)"},
      {u"((-3))", u"((0-3))"},
      {u"+5", u"5"},
      {u".5", u"0.5"},
      {u"-.5", u"0-.5"},
      {u"raiz(4)", u"SQRT(4)"},
      {u"RAIZ(4)", u"SQRT(4)"},
      {u"sqrt(4)", u"SQRT(4)"},
      {u"pot(3)", u"SQR(3)"},
      {u"atan(1)", u"ARCTAN(1)"},
      {u"asin(1)+arcsin(1)+asen(1)", u"ARCSEN(1)+ARCSEN(1)+ARCSEN(1)"},
      {u"acos(1)+acot(1)", u"ARCCOS(1)+ARCCOT(1)"},
      {u"asenh(1)+senh(1)+sinh(1)+sen(1)", u"ASENH(1)+SENH(1)+SENH(1)+SEN(1)"},
      {u"atanh(.5)+atan(1)+tanh(1)+tan(1)", u"ATANH(.5)+ARCTAN(1)+TANH(1)+TAN(1)"},
      {u"log2(8)+log(8)+ln(8)", u"LOG2(8)+LOG(8)+LN(8)"},
      {u"sqrt(4)sqr(2)", u"SQRT(4)*SQR(2)"},
      {u"fact(3)ent(2)rad(1)gra(1)abs(1)sgn(1)exp(1)",
       u"FACT(3)*ENT(2)*RAD(1)*GRA(1)*ABS(1)*SGN(1)*EXP(1)"},
      {u"csc(1)sec(1)cot(1)cosh(1)acosh(1)cos(1)", u"CSC(1)*SEC(1)*COT(1)*COSH(1)*ACOSH(1)*COS(1)"},
      {u"2(3)", u"2*(3)"},
      {u"(2)(3)", u"(2)*(3)"},
      {u"(2)3", u"(2)3"},  // a numeral after ")" is not an implicit product
      {u"2\u03C0", u"2*" + pi},
      {u"2SEN(1)", u"2*SEN(1)"},
      {u"(1)SEN(1)", u"(1)*SEN(1)"},
      {u"pi2", pi + u"*2"},
      {u"2pi", u"2*" + pi},
      {u"pie", pi + u"*" + e},
      {u"epi(2)", e + u"*" + pi + u"*(2)"},
      {u"1.2.3", u"1.2.3"},
      {u"a=5", u"5"},
      {u"f(x)=2x", u"2*X", u"X"},
      {u"f(x,y)=xy", u"X*Y", u"XY"},
      {u"f(x,y)=x(1)", u"X*(1)", u"XY"},
      {u"f(x)=xsen(x)", u"X*SEN(X)", u"X"},
      {u"f(x)=-x", u"0-X", u"X"},
      {u"f(x)=(-x)", u"(0-X)", u"X"},
      {u"f(\u03B1,\u03B2,\u03B8,\u03B3)=\u03B1\u03B2\u03B8\u03B3", u"\u00B5*\u00DF*$*&",
       u"\u00B5\u00DF$&"},
      // A malformed list passes validation but becomes "?", and then the
      // signs are left as typed.
      {u"f(x,,y)=-x", u"-X", u"?"},
      {u"\u03BB", u"\u03BB"},  // other characters above U+00FF pass unchanged
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.entrada));
    // The outputs start with the opposite of what is expected, so a call that leaves one of them
    // untouched fails here instead of passing by luck.
    bool error = true;
    uint8_t codigo = 99;
    Texto variables = u"basura";
    const Texto preparada = PrepararExpresion(c.entrada, variables, error, codigo);
    EXPECT_FALSE(error);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(preparada, c.esperado);
    EXPECT_EQ(variables, c.variables);
  }
}

// regla is a label for the failure trace only; the test compares the code and nothing else.
struct CasoRechazo {
  const char16_t* entrada;
  uint8_t codigo;
  const char* regla;
};

TEST(PrepararExpresion, CadaReglaRechazaConSuCodigo) {
  // Code 21 is expected only when E is declared as a variable, in either case; the other rows
  // expect 22. Function names are cut from the text in a fixed order, which explains two rows:
  // "asinh" loses ASIN first and leaves an H where "(" must follow, and "sqrtan" loses SQRT and
  // leaves "AN(1)". "2^-1" is refused because two operators touch, whereas a sign right after "("
  // is accepted by the table above.
  const CasoRechazo casos[] = {
      {u"", 22, "texto vacío"},
      {u"   ", 22, "solo blancos"},
      {u"=5", 22, "empieza por ="},
      {u"f(e)=2", 21, "variable E"},
      {u"f(x,E)=x", 21, "variable E en mayúscula"},
      {u"f(x)=1.x", 22, "punto seguido de variable"},
      {u"5=", 22, "expresión vacía"},
      {u"(2+3", 22, "paréntesis desparejados"},
      {u"2+3)", 22, "paréntesis desparejados"},
      {u"f(x=2", 22, "paréntesis de la cabeza cuentan"},
      {u"()", 22, "paréntesis vacíos"},
      {u"2*-3", 22, "operadores juntos"},
      {u"2^-1", 22, "operadores juntos"},
      {u"2--3", 22, "operadores juntos"},
      {u"2+*3", 22, "operadores juntos"},
      {u"1=2=3", 22, "segundo ="},
      {u")2(", 22, "empieza por )"},
      {u"*2", 22, "empieza por *"},
      {u"/2", 22, "empieza por /"},
      {u"^2", 22, "empieza por ^"},
      {u"2+", 22, "termina en +"},
      {u"2.", 22, "termina en ."},
      {u"2,", 22, "termina en ,"},
      {u"SEN(", 22, "termina en ("},
      {u"(*2)", 22, "* tras ("},
      {u"(^2)", 22, "^ tras ("},
      {u"(2*)", 22, "* antes de )"},
      {u"(2.)", 22, ". antes de )"},
      {u"(2-)", 22, "- antes de )"},
      {u"1..5", 22, "dos puntos seguidos"},
      {u"2x", 22, "variable no declarada"},
      {u"f(x)=y", 22, "variable no declarada"},
      {u"f(1)=2", 22, "lista con algo que no es letra"},
      {u"SEN 1", 22, "nombre sin ("},
      {u"SEN", 22, "nombre sin ("},
      {u"SENO(1)", 22, "nombre sin ( tras SEN"},
      {u"asinh(1)", 22, "ASIN seguido de H"},
      {u"f(q,r,s)=sqrtan(1)", 22, "SQRT va antes que TAN y le sigue A"},
      // The marks that stand for names while the text is rewritten can
      // never come from the user.
      {u"\uE000(1)", 22, "marca de nombre tecleada"},
      {u"\u00D1(1)", 22, "signo latino que no es letra de variable"},
      {u"2\u00B9", 22, "signo latino que no es letra de variable"},
      {u"\u00C0(1)", 22, "signo latino que no es letra de variable"},
      {u"f(x)=x\u00D4", 22, "signo latino que no es letra de variable"},
      {u"2\uE040", 22, "marca de pi tecleada"},
      {u"\uE041", 22, "marca de e tecleada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.regla);
    SCOPED_TRACE(AUtf8(c.entrada));
    // Here the outputs start as success, so the refusal itself has to set both the flag and the
    // code.
    bool error = false;
    uint8_t codigo = 0;
    Texto variables;
    PrepararExpresion(c.entrada, variables, error, codigo);
    EXPECT_TRUE(error);
    EXPECT_EQ(codigo, c.codigo);
  }
}

TEST(PrepararExpresion, LimpiaElErrorDeUnaLlamadaAnterior) {
  bool error = false;
  uint8_t codigo = 0;
  Texto variables;
  PrepararExpresion(u"2*-3", variables, error, codigo);
  // Without a real failure first, the checks below would have nothing to clear and would prove
  // nothing.
  ASSERT_TRUE(error);
  const Texto preparada = PrepararExpresion(u"2+3", variables, error, codigo);
  EXPECT_FALSE(error);
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(preparada, u"2+3");
}

// Cells of a megabyte are prepared whole and right: every "(" of 200,000
// "(-1)" gains its "0", and 250,000 declared letters are all replaced. How
// long it takes is measured in bench/eval (BM_PrepararCeldaGrande,
// BM_PrepararListaLarga), not here.
struct CeldaGrande {
  const char* nombre;
  Texto texto;
  Texto preparadaInicio;  // what the prepared text begins with
  Texto preparadaFin;     // and ends with
};

// Joins veces copies of pieza. The full length is reserved first, so the text does not regrow
// while a megabyte is appended.
Texto Repetir(std::u16string_view pieza, size_t veces) {
  Texto t;
  t.reserve(pieza.size() * veces);
  for (size_t i = 0; i < veces; ++i) t += pieza;
  return t;
}

TEST(PrepararExpresion, UnaCeldaDeUnMegabyteSePreparaEntera) {
  const CeldaGrande casos[] = {
      // a "0" after every "(" of 200,000 "(-1)"
      {"signos", Repetir(u"(-1)+", 200000) + u"(-1)", u"(0-1)+(0-1)+", u"+(0-1)+(0-1)"},
      // 250,000 declared letters, each looked up for every character
      {"lista larga", u"f(" + Repetir(u"x,", 250000) + u"y)=" + Repetir(u"x.1+", 125000) + u"y",
       u"X.1+X.1+", u"X.1+Y"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Guards the size the test is about if a count is edited: the first text has 200,000 * 5 + 4 =
    // 1,000,004 characters and the second 2 + 500,000 + 3 + 500,000 + 1 = 1,000,006.
    ASSERT_GE(c.texto.size(), 1000000u);
    bool error = true;
    uint8_t codigo = 99;
    Texto variables;
    const Texto preparada = PrepararExpresion(c.texto, variables, error, codigo);
    EXPECT_FALSE(error);
    // Checking both ends as booleans keeps a failure from printing a megabyte of text, and the end
    // shows that the rewriting reached the last character.
    EXPECT_TRUE(preparada.starts_with(c.preparadaInicio));
    EXPECT_TRUE(preparada.ends_with(c.preparadaFin));
  }
}

}  // namespace
}  // namespace tessaru
