/*
 * Checks how typed cells are read: DecimalesEscritos counts the decimals shown, and LeerRespuesta
 * gives each cell an exact fraction or, failing that, an approximation, or else names a cell it
 * can't read.
 */
#include <gtest/gtest.h>

#include "Prueba.h"
#include "check/Respuesta.h"

namespace tessaru {
namespace {

// -1 means the text isn't a plain decimal numeral, as with 3, 1/3 or 0.5*2; "5." has a point and
// counts as 0 decimals.
TEST(Respuesta, LosDecimalesEscritosDeUnNumeralDecimal) {
  const struct {
    const char* texto;
    int32_t decimales;
  } casos[] = {
      {"0.333", 3}, {"-2.50", 2},  {"+.5", 1}, {" 1.25 ", 2}, {"5.", 0}, {"3", -1},
      {"1/3", -1},  {"0.5*2", -1}, {".", -1},  {"1.2.3", -1}, {"-", -1}, {"", -1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(DecimalesEscritos(DesdeUtf8(c.texto)), c.decimales) << c.texto;
  }
}

TEST(Respuesta, CadaCeldaConSuValorExactoOAproximado) {
  const LecturaRespuesta l = LeerRespuesta(prueba::T({{"2/4", "0.333", "raiz(2)"}}));
  ASSERT_FALSE(l.mala.has_value());
  EXPECT_EQ(l.matriz[0][0].exacto, Racional(1, 2));
  EXPECT_EQ(l.matriz[0][1].exacto, Racional(333, 1000));
  EXPECT_EQ(l.matriz[0][1].decimales, 3);
  EXPECT_FALSE(l.matriz[0][2].exacto.has_value());
  EXPECT_NEAR(static_cast<double>(l.matriz[0][2].aproximado), 1.41421356237, 1e-10);
  EXPECT_FALSE(RacionalDe(l.matriz).has_value());
}

TEST(Respuesta, UnaCeldaQueNoSeEvaluaSeNombraYNoSeLeeNada) {
  const LecturaRespuesta l = LeerRespuesta(prueba::T({{"1", "2"}, {"3", "2,5"}}));
  ASSERT_TRUE(l.mala.has_value());
  EXPECT_EQ(l.mala->fila, 2);
  EXPECT_EQ(l.mala->columna, 2);
  EXPECT_TRUE(l.matriz.empty());
  // A short row is reported at its first missing cell, column 2.
  const LecturaRespuesta corta = LeerRespuesta(prueba::T({{"1", "2"}, {"3"}}));
  ASSERT_TRUE(corta.mala.has_value());
  EXPECT_EQ(corta.mala->columna, 2);
}

}  // namespace
}  // namespace tessaru
