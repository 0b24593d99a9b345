// What a reduced system says, read after either reduction.

#include <gtest/gtest.h>

#include <cmath>

#include "Matrices.h"
#include "kernels/Escalonar.h"
#include "kernels/LecturaSistema.h"

namespace tessaru {
namespace {

// Expected expression for one unknown: constante plus the sum of coefficient times parameter.
// terminos pairs the 0-based index of a free variable with its coefficient, so {2, -3} reads as
// -3·x3. A free variable has constante 0 and no terms.
struct Variable {
  bool libre;
  Extended constante;
  std::vector<std::pair<int32_t, Extended>> terminos;
};

struct CasoLectura {
  const char* nombre;
  TMatrices sistema;  // augmented, b last
  int32_t variables;
  TipoSistema tipo;
  // The two ranks settle the type. If they differ the system is incompatible; if they agree it is
  // determined when the rank equals the number of variables and undetermined when it is smaller.
  int32_t rango, rangoAumentada;
  std::vector<Variable> solucion;  // determined and undetermined
  // Refers to a row of the reduced matrix: {1, 1, 1}, {2, 2, 5} becomes a second row (0, 0, 3), so
  // the index is 1.
  int32_t filaIncompatible;        // 0-based, -1 when consistent
};

// clang-format off
const CasoLectura kLecturas[] = {
    {"determinado", {{2, 1, 3}, {1, 3, 4}}, 2, TipoSistema::Determinado, 2, 2,
     {{false, 1, {}}, {false, 1, {}}}, -1},
    {"un parametro", {{1, 0, 3, 2}, {2, 1, 5, 5}}, 3, TipoSistema::Indeterminado, 2, 2,
     // x1 = 2 - 3·x3, x2 = 1 + x3
     {{false, 2, {{2, -3}}}, {false, 1, {{2, 1}}}, {true, 0, {}}}, -1},
    {"dos parametros", {{1, 2, -1, 4}, {2, 4, -2, 8}}, 3, TipoSistema::Indeterminado, 1, 1,
     {{false, 4, {{1, -2}, {2, 1}}}, {true, 0, {}}, {true, 0, {}}}, -1},
    {"fila nula con b no nulo", {{1, 1, 1}, {2, 2, 5}}, 2, TipoSistema::Incompatible, 1, 2, {}, 1},
    {"coeficientes nulos desde el principio", {{0, 0, 0}, {0, 0, 3}}, 2,
     TipoSistema::Incompatible, 0, 1, {}, 1},
    {"mas ecuaciones que variables, compatible", {{1, 1, 3}, {1, -1, 1}, {2, 0, 4}}, 2,
     TipoSistema::Determinado, 2, 2, {{false, 2, {}}, {false, 1, {}}}, -1},
    {"mas ecuaciones que variables, incompatible", {{1, 1, 3}, {1, -1, 1}, {2, 0, 5}}, 2,
     TipoSistema::Incompatible, 2, 3, {}, 2},
    {"homogeneo con solucion trivial", {{1, 2, 0}, {3, 4, 0}}, 2, TipoSistema::Determinado, 2, 2,
     {{false, 0, {}}, {false, 0, {}}}, -1},
};
// clang-format on

struct Caso {
  // Points into kLecturas, which has static storage and so outlives the parameters built from it.
  const CasoLectura* lectura;
  bool reducida;
};

// The instance's name already says which system; this says which reduction.
void PrintTo(const Caso& c, std::ostream* os) { *os << (c.reducida ? "reducida" : "escalonada"); }

class Lectura : public ::testing::TestWithParam<Caso> {};

// Both reductions must yield the same reading. For the first system the plain echelon form still
// has 2.5·x2 = 2.5 and 2·x1 + x2 = 3, so x2 = 1 has to be substituted back to get x1 = 1, while
// the reduced form shows the values directly.
TEST_P(Lectura, RangosCasoYSolucion) {
  const CasoLectura& k = *GetParam().lectura;
  TMatrices M = k.sistema;
  const auto filas = static_cast<int32_t>(M.size());
  const auto columnas = static_cast<int32_t>(M[0].size());
  if (GetParam().reducida) {
    EscalonarReducida(M, filas, columnas, k.variables);
  } else {
    Escalonar(M, filas, columnas, k.variables);
  }
  // The variable count is passed twice: as the number of unknowns and as the index of column b,
  // which directly follows them.
  const TLecturaSistema l = LeerSistema(M, filas, columnas, k.variables, k.variables);
  EXPECT_EQ(l.Tipo, k.tipo);
  EXPECT_EQ(l.Rango, k.rango);
  EXPECT_EQ(l.RangoAumentada, k.rangoAumentada);
  EXPECT_EQ(l.FilaIncompatible, k.filaIncompatible);
  // Stops the test before the loop could index past a shorter vector. For an incompatible system
  // both are empty and the loop does not run.
  ASSERT_EQ(l.Variables.size(), k.solucion.size());
  for (size_t v = 0; v < k.solucion.size(); ++v) {
    SCOPED_TRACE("x" + std::to_string(v + 1));
    EXPECT_EQ(l.Variables[v].Libre, k.solucion[v].libre);
    EXPECT_PRED_FORMAT3(prueba::Cerca, l.Variables[v].Constante, k.solucion[v].constante, 1e-15L);
    ASSERT_EQ(l.Variables[v].Terminos.size(), k.solucion[v].terminos.size());
    for (size_t t = 0; t < k.solucion[v].terminos.size(); ++t) {
      EXPECT_EQ(l.Variables[v].Terminos[t].first, k.solucion[v].terminos[t].first);
      EXPECT_PRED_FORMAT3(prueba::Cerca, l.Variables[v].Terminos[t].second,
                          k.solucion[v].terminos[t].second, 1e-15L);
    }
  }
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  for (const CasoLectura& k : kLecturas) {
    casos.push_back({&k, false});
    casos.push_back({&k, true});
  }
  return casos;
}

// GoogleTest accepts just letters, digits and underscores in these names, so other characters are
// replaced: "un parametro" becomes un_parametro_reducida.
INSTANTIATE_TEST_SUITE_P(Sistemas, Lectura, ::testing::ValuesIn(Casos()), [](const auto& caso) {
  std::string n =
      std::string(caso.param.lectura->nombre) + (caso.param.reducida ? "_reducida" : "_escalonada");
  for (char& c : n) {
    // The cast matters because std::isalnum is undefined for a negative char.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return n;
});

TEST(LeerSistema, SinColumnaBSoloDaElRango) {
  TMatrices M = {{1, 2, 1, 0}, {2, 4, 0, 1}};
  EscalonarReducida(M, 2, 4, 2);
  // -1 says there is no column b. Row 1 reduces to zero in the two coefficient columns, and what
  // remains to their right does not raise either rank.
  const TLecturaSistema l = LeerSistema(M, 2, 4, 2, -1);
  EXPECT_EQ(l.Tipo, TipoSistema::SinColumnaB);
  EXPECT_EQ(l.Rango, 1);
  EXPECT_EQ(l.RangoAumentada, 1);
  EXPECT_TRUE(l.Variables.empty());
}

TEST(LeerSistema, UnResiduoBajoLaToleranciaCuentaComoCero) {
  // A reduced matrix as another program might hand it: the 1e-9 is read as 0.
  const TMatrices M = {{1, 0, 2}, {0, 1e-9L, 1e-9L}};
  const TLecturaSistema l = LeerSistema(M, 2, 3, 2, 2);
  // Taken literally, the 1e-9 pivot would give rank 2 and a determined system. Read as zero, in b
  // as well, it leaves 2 - 1 = 1 parameter.
  EXPECT_EQ(l.Rango, 1);
  EXPECT_EQ(l.Tipo, TipoSistema::Indeterminado);
  EXPECT_EQ(l.Parametros(), 1);
}

// 5^530 over about 4e86 leaves a residue of about -2.7e67 under the pivot, which
// the reduction takes as a second pivot of the same column. The reading
// gives a column one pivot at most, and reads the residue row as zero
// coefficients: 9.7e50·x = 1 with 2.9e29·x = 1 has no solution.
TEST(LeerSistema, UnaColumnaDaUnPivoteComoMucho) {
  TMatrices M = {{0xc.4fa5a90ee5fc267p+1227L}, {0xc.dfe93c2d7fe06a8p+284L}, {0}};
  Escalonar(M, 3, 1, 1);
  ASSERT_NE(M[1][0], 0.0L);  // the residue this test is about
  const TLecturaSistema l = LeerSistema(M, 3, 1, 1, -1);
  EXPECT_EQ(l.Rango, 1);

  TMatrices S = {{9.7E50L, 1}, {2.9E29L, 1}};
  Escalonar(S, 2, 2, 1);
  ASSERT_GT(std::fabs(S[1][0]), 1E-6L);
  const TLecturaSistema s = LeerSistema(S, 2, 2, 1, 1);
  EXPECT_EQ(s.Tipo, TipoSistema::Incompatible);
  EXPECT_EQ(s.Rango, 1);
  EXPECT_EQ(s.RangoAumentada, 2);
  EXPECT_EQ(s.FilaIncompatible, 1);
}

TEST(LeerSistema, NoCambiaLaMatriz) {
  TMatrices M = {{2, 4, 6}, {0, 1, 1}};
  const TMatrices antes = M;
  LeerSistema(M, 2, 3, 2, 2);
  prueba::EsperarIgual(antes, M);
}

}  // namespace
}  // namespace tessaru
