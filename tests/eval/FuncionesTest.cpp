/*
 * Checks the evaluator's named functions from three sides: the table that lists them, expression
 * text that calls them, and two of them called directly. The table tests look at name order and
 * uniqueness, then send every name through preparation and evaluation and compare the outcome with
 * a direct call to the same table entry. The value cases go through EvaluarExpresion, so a wrong
 * result there may come from preparation, parsing, the power operator or the function itself. A
 * function that fails must surface as the error flag, code 5 and value 0.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>

#include "eval/Evaluador.h"
#include "eval/Funciones.h"
#include "eval/Preparar.h"
#include "numeric/Aritmetica.h"

namespace tessaru {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

TEST(TablaDeFunciones, VeintiochoNombresDistintosYNingunoTapadoPorOtro) {
  const auto tabla = TablaDeFunciones();
  ASSERT_EQ(tabla.size(), 28u);
  std::set<std::u16string_view> nombres;
  // Order matters as well as uniqueness: SENH must come before SEN, LOG2 before LOG and SQRT
  // before SQR, or the shorter name would match first and leave a stray H, 2 or T behind.
  for (size_t i = 0; i < tabla.size(); ++i) {
    SCOPED_TRACE(AUtf8(Texto(tabla[i].Nombre)));
    EXPECT_TRUE(nombres.insert(tabla[i].Nombre).second);
    EXPECT_NE(tabla[i].Funcion, nullptr);
    // A name that begins with an earlier one would never be reached.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(tabla[i].Nombre.starts_with(tabla[j].Nombre));
  }
}

// Preparation and the table must agree on every canonical name.
TEST(TablaDeFunciones, CadaNombreSobreviveLaPreparacionYSeEvalua) {
  // 0.5 has an exact binary form, so the text and the direct call can hand the function the same
  // argument.
  for (const auto& f : TablaDeFunciones()) {
    const Texto texto = Texto(f.Nombre) + u"(0.5)";
    SCOPED_TRACE(AUtf8(texto));
    bool error = true;
    uint8_t codigo = 99;
    Texto variables;
    EXPECT_EQ(PrepararExpresion(texto, variables, error, codigo), texto);
    EXPECT_FALSE(error);
    Extended esperado = 0.0L;
    // 0.5 lies outside the domain of some functions, ACOSH for one, so a throw here is an expected
    // outcome that the evaluator has to report as an error.
    bool falla = false;
    try {
      esperado = f.Funcion(0.5L);
    } catch (const FalloNumerico&) {
      falla = true;
    }
    const Extended v = EvaluarExpresion(texto, error, codigo);
    EXPECT_EQ(error, falla);
    if (!falla) {
      // Exact equality holds because both paths end in the same function with the same argument;
      // no rounding step lies between them.
      EXPECT_EQ(v, esperado);
    }
  }
}

struct CasoFuncion {
  const char16_t* texto;
  Extended valor;
  // When this is true the test ignores valor and expects 0.
  bool falla = false;
};

TEST(Funciones, ValoresYGuardas) {
  // Neighbouring cases mark where a guard starts. EXP(0-20000) may sink to 0 without error while
  // EXP(12000) fails, ENT takes 9E18 but refuses 1E19, and SGN already gives 0 at 1E-16.
  // ARCCOT(0-1) is -pi/4, not 3pi/4, so the negative branch is odd. ENT(0-2.5) is -3, since it
  // rounds down and not towards zero.
  const CasoFuncion casos[] = {
      {u"ARCTAN(1)", kPi / 4.0L},
      {u"ARCSEN(1)", kPi / 2.0L},
      {u"ARCSEN(0-1)", -kPi / 2.0L},
      {u"ARCSEN(0.5)", kPi / 6.0L},
      {u"ARCSEN(1.5)", 0.0L, true},
      {u"ARCSEN(0-1.5)", 0.0L, true},
      {u"ARCCOS(0)", kPi / 2.0L},
      {u"ARCCOS(1)", 0.0L},
      {u"ARCCOS(0-1)", kPi},
      {u"ARCCOS(0.5)", kPi / 3.0L},
      {u"ARCCOS(1.0001)", 0.0L, true},
      {u"ARCCOT(0)", 0.0L, true},
      {u"ARCCOT(10^(0-15))", 0.0L, true},
      {u"ARCCOT(1)", kPi / 4.0L},
      {u"ARCCOT(0-1)", -kPi / 4.0L},
      {u"ASENH(0)", 0.0L},
      {u"ASENH(1)", std::asinh(1.0L)},
      {u"ASENH(0-10^10)", 0.0L, true},  // the sum cancels to 0, ln fails
      {u"ACOSH(1)", 0.0L},
      {u"ACOSH(2)", std::acosh(2.0L)},
      {u"ACOSH(0.5)", 0.0L, true},
      {u"ACOSH(0-2)", 0.0L, true},
      {u"ATANH(0.5)", 0.54930614433405484570L},
      {u"ATANH(1)", 0.0L, true},
      {u"ATANH(0-1)", 0.0L, true},
      {u"ATANH(2)", 0.0L, true},
      {u"SQRT(4)", 2.0L},
      {u"SQRT(0-4)", 0.0L, true},
      {u"FACT(0)", 1.0L},
      {u"FACT(5)", 120.0L},
      {u"FACT(20)", 2432902008176640000.0L},
      {u"FACT(1750)", 0.0L},  // checked below: it is finite
      {u"FACT(2.5)", 0.0L, true},
      {u"FACT(0-1)", 0.0L, true},
      {u"FACT(1751)", 0.0L, true},
      {u"LOG2(8)", 3.0L},
      {u"LOG2(0)", 0.0L, true},
      {u"SENH(1)", std::sinh(1.0L)},
      {u"COSH(1)", std::cosh(1.0L)},
      {u"TANH(1)", std::tanh(1.0L)},
      {u"SENH(12000)", 0.0L, true},
      {u"COSH(0-12000)", 0.0L, true},
      {u"TANH(12000)", 0.0L, true},
      {u"ENT(2.7)", 2.0L},
      {u"ENT(0-2.5)", -3.0L},
      {u"ENT(0-3)", -3.0L},
      {u"ENT(0)", 0.0L},
      {u"ENT(9*10^(18))", 9E18L},
      {u"ENT(10^(19))", 0.0L, true},
      {u"ABS(0-2)", 2.0L},
      {u"RAD(180)", kPi},
      {u"GRA(pi)", 180.0L},
      {u"GRA(10^4931)", 0.0L, true},
      {u"SGN(10^(0-16))", 0.0L},
      {u"SGN(0-2)", -1.0L},
      {u"SGN(3)", 1.0L},
      {u"SQR(3)", 9.0L},
      {u"SQR(10^3000)", 0.0L, true},
      {u"SEN(pi/6)", 0.5L},
      {u"COS(pi/3)", 0.5L},
      {u"SEN(10000000000000000000000)", std::sin(1E22L)},  // reduced at any size
      {u"COS(1000000000000000000000000000000)", std::cos(1E30L)},
      {u"SEN(3*10^(4000))", std::sin(std::exp(4000.0L * std::log(10.0L)) * 3.0L)},
      {u"EXP(1)", 2.71828182845904523536L},
      {u"EXP(0-20000)", 0.0L},
      {u"EXP(12000)", 0.0L, true},
      {u"TAN(pi/4)", 1.0L},
      {u"TAN(pi/2)", 0.0L, true},
      {u"SEC(pi/2)", 0.0L, true},
      {u"CSC(0)", 0.0L, true},
      {u"COT(pi)", 0.0L, true},
      {u"CSC(pi/2)", 1.0L},
      {u"SEC(0)", 1.0L},
      {u"COT(pi/4)", 1.0L},
      {u"LOG(1000)", 3.0L},
      {u"LOG(0-1)", 0.0L, true},
      {u"LN(0)", 0.0L, true},
      {u"LN(e)", 1.0L},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(AUtf8(c.texto));
    bool error = false;
    // No case expects 99, so a call that leaves the code unwritten fails the check.
    uint8_t codigo = 99;
    const Extended v = EvaluarExpresion(c.texto, error, codigo);
    if (c.falla) {
      EXPECT_TRUE(error);
      EXPECT_EQ(codigo, 5);
      EXPECT_EQ(v, 0.0L);
    } else if (Texto(c.texto) == u"FACT(1750)") {
      EXPECT_FALSE(error);
      // The factorial is near 10^4917, far beyond double, so its logarithm is compared instead of
      // the value.
      EXPECT_NEAR(static_cast<double>(std::log10(v)), 4917.32, 0.01);
    } else {
      EXPECT_FALSE(error);
      EXPECT_EQ(codigo, 0);
      // The tolerance is absolute up to magnitude 1 and relative above it: an expected 0 allows 64
      // epsilons, and FACT(20) allows 64 epsilons times about 2.4E18.
      const Extended tolerancia = 64.0L * LDBL_EPSILON * std::fmax(1.0L, std::fabs(c.valor));
      // The difference is compared in Extended; only the failure message narrows to double.
      EXPECT_LE(std::fabs(v - c.valor), tolerancia)
          << static_cast<double>(v) << " frente a " << static_cast<double>(c.valor);
    }
  }
}

// These calls skip the text path and use exact equality, so an endpoint that was merely close to
// pi or pi/2 would fail here while passing the tolerance above.
TEST(Funciones, ComparacionesExactasEnArcsenYArccos) {
  EXPECT_EQ(funciones::Arcsen(1.0L), 1.0L * kPi / 2.0L);
  EXPECT_EQ(funciones::Arccos(-1.0L), kPi);
  EXPECT_EQ(funciones::Arccos(0.0L), 1.5707963267948966192L);
}

}  // namespace
}  // namespace tessaru
