// Mnemonics for the captions of a menu: one letter each, none shared.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/Mnemonicos.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;

TEST(Mnemonicos, LetraMarcada) {
  EXPECT_EQ(LetraMnemonica(u"&Archivo"), u'a');
  EXPECT_EQ(LetraMnemonica(u"E&dici\u00F3n"), u'd');
  EXPECT_EQ(LetraMnemonica(u"Ap&licar"), u'l');
  EXPECT_EQ(LetraMnemonica(u"A && B"), 0);
  EXPECT_EQ(LetraMnemonica(u"A && &B"), u'b');
  EXPECT_EQ(LetraMnemonica(u"Traza de A"), 0);
  EXPECT_EQ(LetraMnemonica(u"fin&"), 0);
}

TEST(Mnemonicos, CadaCaptionSuLetra) {
  EXPECT_THAT(ConMnemonicos({u"Traza de A", u"Traza de B", u"Rango de A", u"Rango de B"}),
              ElementsAre(u"&Traza de A", u"Traza &de B", u"&Rango de A", u"Rango de &B"));
  // A letter already marked is kept and taken; taken letters around are avoided.
  EXPECT_THAT(ConMnemonicos({u"Abrir", u"&Archivo"}, u"b"), ElementsAre(u"Ab&rir", u"&Archivo"));
  // Word starts after a parenthesis count as word starts.
  EXPECT_THAT(ConMnemonicos({u"Generar el sistema (\u03BBI - A)X=0", u"Generar (x)"}),
              ElementsAre(u"&Generar el sistema (\u03BBI - A)X=0", u"Generar (&x)"));
  // No free letter: the caption stays as it is.
  EXPECT_THAT(ConMnemonicos({u"ab", u"ba", u"ab"}), ElementsAre(u"&ab", u"&ba", u"ab"));
}

TEST(Mnemonicos, SinCompararMayusculas) {
  const auto con = ConMnemonicos({u"Suma", u"suma", u"SUMA"});
  Texto letras;
  for (const Texto& c : con) letras += LetraMnemonica(c);
  EXPECT_EQ(letras, u"sum");
}

}  // namespace
}  // namespace tessaru
