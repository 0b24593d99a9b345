#include <gtest/gtest.h>

#include "eval/Evaluador.h"
#include "eval/Motivo.h"

namespace tessaru {
namespace {

// The reason read from the code the evaluator really leaves for each kind
// of bad text.
TEST(MotivoDeError, CadaTextoMaloDaSuMotivo) {
  const struct {
    const char16_t* texto;
    const char16_t* motivo;
  } casos[] = {
      {u"1/0", u"división por cero"},
      {u"0/0", u"división de cero entre cero"},
      {u"raiz(-1)", u"función o potencia sin valor real"},
      {u"(-8)^(1/2)", u"función o potencia sin valor real"},
      {u"abc", u"texto mal formado"},
      {u"3+", u"texto mal formado"},
      {u"", u"texto mal formado"},
      {u"10^5000", u"desbordamiento: el valor excede el rango numérico"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    bool error = false;
    uint8_t codigo = 0;
    EvaluarExpresion(caso.texto, error, codigo);
    ASSERT_TRUE(error);
    EXPECT_EQ(MotivoDeError(codigo), caso.motivo) << int{codigo};
  }
}

TEST(MotivoDeError, LaPrimeraLineaQuedaIntacta) {
  EXPECT_EQ(ConMotivo(u"Error en dato A[2,1]", kCodigoDivisionCero),
            u"Error en dato A[2,1]\ndivisión por cero");
  // Codes no text leads to still read as a reason.
  EXPECT_FALSE(MotivoDeError(0).empty());
  EXPECT_FALSE(MotivoDeError(99).empty());
  EXPECT_NE(MotivoDeError(0), MotivoDeError(99));
}

}  // namespace
}  // namespace tessaru
