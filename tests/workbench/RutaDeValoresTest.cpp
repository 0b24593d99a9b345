// The commands that add and multiply cells compute on the cells' held
// values. They once evaluated a text composed of the operands' texts for
// every element ("(a)+(b)", "(a)(b)", "(xa)(yb)-(xb)(ya)"); that route is
// kept here as the reference, and the value route must give the same bits
// and the same overflows on tricky cells and on random expressions.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "controls/ValorCelda.h"
#include "eval/Evaluador.h"
#include "eval/Preparar.h"
#include "numeric/NumeroTexto.h"
#include "numeric/Texto.h"
#include "workbench/Elementales.h"
#include "workbench/ProductosInversa.h"

namespace tessaru {
namespace {

// --- The composed-text route, as the commands ran it ---

std::optional<Extended> Compuesta(const Texto& expresion) {
  bool error = false;
  uint8_t codigo = 0;
  const Extended v = EvaluarExpresion(expresion, error, codigo);
  if (error || !std::isfinite(v)) return std::nullopt;
  return v;
}

Texto P(const Texto& t) { return u"(" + t + u")"; }

// The sum of the terms (a)(b), each evaluated as a text, summed in Extended.
std::optional<Extended> SumaDeTerminos(const std::vector<Texto>& x, const std::vector<Texto>& y) {
  Extended s = 0.0L;
  for (size_t k = 0; k < x.size(); ++k) {
    const auto termino = Compuesta(P(x[k]) + P(y[k]));
    if (!termino || !std::isfinite(s + *termino)) return std::nullopt;
    s += *termino;
  }
  return s;
}

// --- The cells ---

// Valid alone, and chosen where the evaluator's rules bite: the 1E-16 cut of
// a sum, signs, -0, overflow near the top of the range, long numerals.
// Definition heads are left out: the composed route cannot read them in
// parentheses (see ElementalesTest).
const char16_t* const kDificiles[] = {
    u"0",
    u"-0",
    u"1",
    u"-1",
    u"0.1",
    u"-0.1",
    u"0.2",
    u"0.30000000000000004",
    u"1/3",
    u"-1/3",
    u"2/3",
    u"0.0000000000000001",
    u"-0.0000000000000001",
    u"0.00000000000000005",
    u"1.0000000000000001",
    u"2raiz(3)",
    u"sen(pi/6)",
    u"cos(pi)",
    u"-2^2",
    u"2^(-1)",
    u"2^0.5",
    u"e",
    u"pi",
    u"9*10^(4931)",
    u"-9*10^(4931)",
    u"10^(-4000)",
    u"10^(2465)",
    u"3.14159265358979323846",
    u"123456789012345678901234567890",
    u"1-0.9999999999999999",
    u"0.1+0.2-0.3",
};

// A random expression of the kind users type: numbers, the four operations,
// powers, a few functions, parentheses and leading signs.
class Generador {
 public:
  explicit Generador(uint32_t semilla) : azar_(semilla) {}

  Texto Celda() {
    Texto t = Expresion(3);
    Texto variables;
    bool error = false;
    uint8_t codigo = 0;
    EvaluarExpresion(t, error, codigo);
    return error ? Texto(u"1") : t;
  }

 private:
  int Uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

  Texto Numero() {
    static const char16_t* const kNumeros[] = {
        u"0",   u"1",  u"2", u"3",     u"0.5",   u"0.1",  u"1.25", u"10",  u"1E3", u"7",
        u"1/3", u"pi", u"e", u"0.001", u"99999", u"2.75", u"0.2",  u"0.3", u"100", u"1E-8"};
    return kNumeros[Uno(20)];
  }

  Texto Expresion(int profundidad) {
    if (profundidad == 0 || Uno(3) == 0) return (Uno(4) == 0 ? u"-" : u"") + Numero();
    static const char16_t* const kOperadores[] = {u"+", u"-", u"*", u"/", u"^"};
    static const char16_t* const kFunciones[] = {u"sen(", u"cos(", u"raiz(", u"ln(", u"exp("};
    switch (Uno(4)) {
      case 0:
        return kFunciones[Uno(5)] + Expresion(profundidad - 1) + u")";
      case 1:
        return u"(" + Expresion(profundidad - 1) + u")" + kOperadores[Uno(5)] +
               Expresion(profundidad - 1);
      default:
        return Expresion(profundidad - 1) + kOperadores[Uno(4)] + Expresion(profundidad - 1);
    }
  }

  std::mt19937 azar_;
};

std::vector<Texto> Celdas() {
  std::vector<Texto> celdas(std::begin(kDificiles), std::end(kDificiles));
  Generador g(20261231);
  for (int k = 0; k < 120; ++k) celdas.push_back(g.Celda());
  for (const Texto& t : celdas) {
    bool error = false;
    uint8_t codigo = 0;
    EvaluarExpresion(t, error, codigo);
    EXPECT_FALSE(error) << AUtf8(t) << " no es una celda valida";
  }
  return celdas;
}

Extended V(const Texto& t) { return EvaluarCelda(t).valor; }

// Same bits, or both failed.
::testing::AssertionResult Iguales(std::optional<Extended> texto, std::optional<Extended> valor) {
  if (texto.has_value() != valor.has_value()) {
    return ::testing::AssertionFailure()
           << (texto ? "solo la ruta de textos calcula" : "solo la ruta de valores calcula");
  }
  if (texto && std::memcmp(&*texto, &*valor, 10) != 0) {
    return ::testing::AssertionFailure()
           << AUtf8(RealATexto(*texto, 16)) << " frente a " << AUtf8(RealATexto(*valor, 16));
  }
  return ::testing::AssertionSuccess();
}

std::optional<Extended> Unico(const std::optional<TMatrices>& M) {
  if (!M) return std::nullopt;
  return (*M)[0][0];
}

class RutaDeValores : public ::testing::Test {
 protected:
  const std::vector<Texto> celdas = Celdas();
};

TEST_F(RutaDeValores, SumaYRestaSonLasDelEvaluador) {
  for (const Texto& a : celdas) {
    for (const Texto& b : celdas) {
      SCOPED_TRACE(AUtf8(a) + " , " + AUtf8(b));
      const TMatrices x{{V(a)}};
      const TMatrices y{{V(b)}};
      ASSERT_TRUE(Iguales(Compuesta(P(a) + u"+" + P(b)), Unico(SumaDeValores(x, y))));
      ASSERT_TRUE(Iguales(Compuesta(P(a) + u"-" + P(b)), Unico(RestaDeValores(x, y))));
    }
  }
}

TEST_F(RutaDeValores, ElMultiploEsElDelEvaluadorConElTextoDeT) {
  for (const Texto& a : celdas) {
    for (const Texto& t : celdas) {
      SCOPED_TRACE(AUtf8(a) + " , t = " + AUtf8(t));
      const Texto textoT = ExponenteATexto(RealATexto(V(t), 16));
      ASSERT_TRUE(Iguales(Compuesta(P(a) + P(textoT)),
                          Unico(MultiploDeValores({{V(a)}}, EvaluarCelda(textoT)))));
    }
  }
}

TEST_F(RutaDeValores, LosProductosSonLosDelEvaluador) {
  // Vectors of three cells taken in turn from the list, so every cell meets
  // several partners in every position.
  const size_t n = celdas.size();
  for (size_t i = 0; i < n; ++i) {
    const std::vector<Texto> x{celdas[i], celdas[(i + 7) % n], celdas[(i + 31) % n]};
    for (size_t j = 0; j < n; j += 3) {
      const std::vector<Texto> y{celdas[j], celdas[(j + 11) % n], celdas[(j + 53) % n]};
      SCOPED_TRACE(AUtf8(x[0]) + " " + AUtf8(x[1]) + " " + AUtf8(x[2]) + " . " + AUtf8(y[0]) + " " +
                   AUtf8(y[1]) + " " + AUtf8(y[2]));
      const std::vector<Extended> vx{V(x[0]), V(x[1]), V(x[2])};
      const std::vector<Extended> vy{V(y[0]), V(y[1]), V(y[2])};
      ASSERT_TRUE(Iguales(SumaDeTerminos(x, y), EscalarDeValores(vx, vy)));
      // The same vectors as a row times a column.
      ASSERT_TRUE(Iguales(SumaDeTerminos(x, y),
                          Unico(ProductoDeValores({vx}, {{vy[0]}, {vy[1]}, {vy[2]}}))));
      const auto z = VectorialDeValores({vx[0], vx[1], vx[2]}, {vy[0], vy[1], vy[2]});
      bool alguno = false;
      for (size_t k = 0; k < 3; ++k) {
        const size_t a = (k + 1) % 3;
        const size_t b = (k + 2) % 3;
        const auto texto = Compuesta(P(x[a]) + P(y[b]) + u"-" + P(x[b]) + P(y[a]));
        alguno = alguno || !texto;
        if (z) {
          ASSERT_TRUE(Iguales(texto, (*z)[k])) << "componente " << k;
        }
      }
      // The command fails as a whole when any component fails.
      ASSERT_EQ(z.has_value(), !alguno);
    }
  }
}

TEST(RutaDeValoresMatrices, ElProductoRecorreFilasPorColumnas) {
  const TMatrices X{{1.0L, 2.0L, 3.0L}, {4.0L, 5.0L, 6.0L}};
  const TMatrices Y{{7.0L, 8.0L}, {9.0L, 10.0L}, {11.0L, 12.0L}};
  EXPECT_EQ(ProductoDeValores(X, Y), (TMatrices{{58.0L, 64.0L}, {139.0L, 154.0L}}));
  EXPECT_EQ(SumaDeValores(X, X), (TMatrices{{2.0L, 4.0L, 6.0L}, {8.0L, 10.0L, 12.0L}}));
  // A sum that overflows in any element fails as a whole.
  const Extended enorme = V(u"9*10^(4931)");
  EXPECT_FALSE(SumaDeValores({{1.0L, enorme}}, {{1.0L, enorme}}));
  EXPECT_FALSE(ProductoDeValores({{enorme}}, {{enorme}}));
  EXPECT_FALSE(MultiploDeValores({{1.0L}}, EvaluarCelda(u"3+")));
  EXPECT_EQ(MultiploDeValores({}, EvaluarCelda(u"3+")), TMatrices{});
}

// Nesting: a cell with 1000 nested parentheses is valid alone, but one more
// pair around it went past the evaluator's depth limit, and the command
// reported an overflow. On values it is only a number.
TEST(RutaDeValoresMatrices, UnaCeldaMuyAnidadaYaNoDesborda) {
  const Texto profunda = Texto(1000, u'(') + u"2" + Texto(1000, u')');
  ASSERT_TRUE(EvaluarCelda(profunda).Valido());
  EXPECT_FALSE(Compuesta(P(profunda) + u"+(1)"));
  EXPECT_EQ(SumaDeValores({{V(profunda)}}, {{1.0L}}), TMatrices{{3.0L}});
}

}  // namespace
}  // namespace tessaru
