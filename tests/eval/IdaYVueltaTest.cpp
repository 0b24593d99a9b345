// Every number text the program writes must read back through the
// evaluator, since the user may edit any result and use it as input.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "eval/Evaluador.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

Extended ValorAlAzar(std::mt19937_64& azar, int exponente) {
  std::uniform_real_distribution<double> mantisa(1.0, 10.0);
  const Extended v = static_cast<Extended>(mantisa(azar)) * std::pow(10.0L, exponente);
  return azar() % 2 == 0 ? v : -v;
}

// How far the text may lie from the value: half a unit of the last decimal
// written (of the mantissa above 1E20), the 18 significant digits, and the
// rounding of 10^d computed by exp and ln.
Extended Tolerancia(Extended x, int decimales) {
  const Extended escala = std::fabs(x) > 1E20L ? std::fabs(x) : 1.0L;
  return 0.51L * std::pow(10.0L, -decimales) * escala + 1E-14L * std::fabs(x);
}

// x written with 0 to 16 decimals reads back without error, within the
// tolerance.
void VuelveConCadaDecimales(Extended x) {
  for (uint8_t n = 0; n <= 16; ++n) {
    const Texto texto = ExponenteATexto(RealATexto(x, n));
    bool error = true;
    uint8_t codigo = 99;
    const Extended v = EvaluarExpresion(texto, error, codigo);
    ASSERT_FALSE(error) << AUtf8(texto) << " código " << int{codigo};
    ASSERT_LE(std::fabs(v - x), Tolerancia(x, n)) << AUtf8(texto);
  }
}

TEST(IdaYVuelta, CadaTextoDeNumeroSeEvaluaDeNuevo) {
  std::mt19937_64 azar(1215);
  // Up to 10^4931: from 1E4932 on the text holds 10^(4932), which the
  // power guard (e^11356) refuses, and next to the largest Extended the
  // rounded mantissa alone already lies beyond the range.
  for (int exponente = -40; exponente <= 4931; exponente += (exponente < 40 ? 1 : 7)) {
    for (int repeticion = 0; repeticion < 3; ++repeticion) {
      const Extended x = ValorAlAzar(azar, exponente);
      ASSERT_NO_FATAL_FAILURE(VuelveConCadaDecimales(x));
    }
  }
}

TEST(IdaYVuelta, ValoresFrontera) {
  const Extended valores[] = {0.0L,        -0.0L, 1E20L,  -1E20L,    1E20L + 8.0L,
                              0.5L,        -0.5L, 1E-20L, -1E-4940L, 9.99999999999999999E25L,
                              9.9999E4931L};
  for (const Extended x : valores) {
    ASSERT_NO_FATAL_FAILURE(VuelveConCadaDecimales(x));
  }
}

}  // namespace
}  // namespace tessaru
