/*
 * These tests fix how the checked arithmetic functions report trouble: an invalid operation, a
 * division by zero or an overflow throws FalloNumerico carrying a TipoFallo, while a result too
 * small to represent comes back quietly as zero or a denormal. Ordinary values must pass
 * unchanged, and truncation to a 64-bit integer is tried on both sides of its limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "numeric/Aritmetica.h"

namespace tessaru {
namespace {

struct CasoFallo {
  const char* nombre;
  // Held as a callable so that the operation runs inside the try block of the loop, not while the
  // table is being built.
  std::function<Extended()> operacion;
  TipoFallo esperado;
};

TEST(Aritmetica, CadaFalloSeInformaConSuTipoYNuncaComoValor) {
  // ln 0 counts as a division by zero, whereas 0/0 and ln -1 are invalid operations. In the sums
  // both operands are finite, but 2E4932 exceeds the largest value of about 1.19E4932; e^12000 is
  // about 1E5211.
  const CasoFallo casos[] = {
      {"raiz de -1", [] { return RaizCuadrada(-1.0L); }, TipoFallo::OperacionInvalida},
      {"ln 0", [] { return LogaritmoNatural(0.0L); }, TipoFallo::DivisionPorCero},
      {"ln -1", [] { return LogaritmoNatural(-1.0L); }, TipoFallo::OperacionInvalida},
      {"1/0", [] { return Dividir(1.0L, 0.0L); }, TipoFallo::DivisionPorCero},
      {"-1/-0", [] { return Dividir(-1.0L, -0.0L); }, TipoFallo::DivisionPorCero},
      {"0/0", [] { return Dividir(0.0L, 0.0L); }, TipoFallo::OperacionInvalida},
      {"1E4000*1E4000", [] { return Multiplicar(1E4000L, 1E4000L); }, TipoFallo::Desbordamiento},
      {"-1E4932-1E4932", [] { return Restar(-1E4932L, 1E4932L); }, TipoFallo::Desbordamiento},
      {"1E4932+1E4932", [] { return Sumar(1E4932L, 1E4932L); }, TipoFallo::Desbordamiento},
      {"1E4000/1E-4000", [] { return Dividir(1E4000L, 1E-4000L); }, TipoFallo::Desbordamiento},
      {"e^12000", [] { return Exponencial(12000.0L); }, TipoFallo::Desbordamiento},
      {"nan", [] { return Verificar(std::nanl("")); }, TipoFallo::OperacionInvalida},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      const Extended v = c.operacion();
      ADD_FAILURE() << "sin fallo, valor " << static_cast<double>(v);
    } catch (const FalloNumerico& f) {
      EXPECT_EQ(f.Tipo(), c.esperado);
      EXPECT_NE(std::string(f.what()), "");
    }
  }
}

// 1E-8000 and e^-20000 lie below the smallest denormal and become 0. 1E-4941 is still
// representable with reduced precision, so it must stay positive.
TEST(Aritmetica, ElSubdesbordamientoEsSilencioso) {
  EXPECT_EQ(Multiplicar(1E-4000L, 1E-4000L), 0.0L);
  EXPECT_EQ(Exponencial(-20000.0L), 0.0L);
  const Extended denormal = Dividir(1E-4940L, 10.0L);
  EXPECT_GT(denormal, 0.0L);
  EXPECT_TRUE(EsFinito(denormal));
}

TEST(Aritmetica, ValoresCorrientesPasanSinCambio) {
  EXPECT_EQ(Sumar(0.5L, 0.25L), 0.75L);
  EXPECT_EQ(Dividir(1.0L, 4.0L), 0.25L);
  EXPECT_EQ(RaizCuadrada(0.0L), 0.0L);
  EXPECT_EQ(LogaritmoNatural(1.0L), 0.0L);
}

// Truncation goes toward zero, so -2.7 gives -2. The 64-bit significand of Extended holds 2^63 - 1
// and -2^63 - 1 exactly, which lets the limits be tested one unit apart: -2^63 fits, 2^63 does
// not.
TEST(Aritmetica, TruncarEntero64RespetaElRangoDelEntero) {
  constexpr Extended kDosA63 = 9223372036854775808.0L;
  EXPECT_EQ(TruncarEntero64(-2.7L), -2);
  EXPECT_EQ(TruncarEntero64(kDosA63 - 1.0L), INT64_MAX);
  EXPECT_EQ(TruncarEntero64(-kDosA63), INT64_MIN);
  EXPECT_THROW(TruncarEntero64(kDosA63), FalloNumerico);
  EXPECT_THROW(TruncarEntero64(-kDosA63 - 1.0L), FalloNumerico);
  EXPECT_THROW(TruncarEntero64(std::nanl("")), FalloNumerico);
}

}  // namespace
}  // namespace tessaru
