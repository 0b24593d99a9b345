/*
 * Checks the conversions between text and 32-bit integers: one reports failure as an empty
 * optional, another throws with a message, and the third writes decimal text.
 */
#include <gtest/gtest.h>

#include "controls/Entero.h"
#include "controls/Errores.h"

namespace tessaru {
namespace {

TEST(TextoAEntero, LeeSoloEnterosDecimalesDe32Bits) {
  struct Caso {
    const char16_t* texto;
    std::optional<int32_t> valor;
  };
  // Blanks are accepted before the number but not after it, and one past either kind of limit, as
  // in 2147483648, gives no value rather than a wrapped one. An empty optional keeps failure
  // distinct from a real 0.
  const Caso casos[] = {
      {u"0", 0},
      {u"11", 11},
      {u"007", 7},
      {u"+5", 5},
      {u"-3", -3},
      {u"  4", 4},
      {u"2147483647", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"2147483648", std::nullopt},
      {u"99999999999999999999", std::nullopt},
      {u"", std::nullopt},
      {u"-", std::nullopt},
      {u"4 ", std::nullopt},
      {u"4a", std::nullopt},
      {u"1e3", std::nullopt},
      {u"3.0", std::nullopt},
      {u"０", std::nullopt},  // a full-width digit is no decimal digit here
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    EXPECT_EQ(TextoAEntero(caso.texto), caso.valor);
  }
}

TEST(EnteroDe, TextoSinEnteroLanzaErrorConversionConMensaje) {
  EXPECT_EQ(EnteroDe(u"12"), 12);
  try {
    EnteroDe(u"4a");
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    FAIL() << "no exception";
  } catch (const ErrorConversion& e) {
    EXPECT_EQ(e.Mensaje(), u"'4a' no es un valor entero válido");
    EXPECT_STREQ(e.what(), "'4a' no es un valor entero válido");
  }
}

TEST(EnteroATexto, Decimal) {
  EXPECT_EQ(EnteroATexto(-12), u"-12");
  EXPECT_EQ(EnteroATexto(0), u"0");
}

}  // namespace
}  // namespace tessaru
