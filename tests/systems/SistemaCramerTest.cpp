// «Regla de Cramer» in the systems window: exact under «Fracciones» (A·x = b
// exactly, each determinant of the steps the determinant of its matrix), in
// 80 bits otherwise with the advice where the exact result differs; a
// system the rule does not apply to gets a box that says why and changes
// nothing; the reading line follows the number form and the history.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "../exact/MatricesExactas.h"
#include "Ayudas.h"
#include "exact/Algebra.h"
#include "exact/Comparacion.h"

namespace tessaru::prueba {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The unknowns of the exact result, as a column.
MatrizRacional Incognitas(const ResultadoCramer& r) {
  const auto x = TablaRacional(*r.exacto->Matriz(u"x"));
  return x ? *x : MatrizRacional();
}

TEST_F(SistemaTest, CramerExactoResuelveSistemasAleatorios) {
  std::mt19937 gen(2026);
  s.Fracciones.UsuarioMarca(true);
  int resueltos = 0;
  for (int32_t n = 1; n <= 6; ++n) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(testing::Message() << n << "x" << n << " #" << k);
      const MatrizRacional A = Aleatoria(n, n, gen, k % 2 == 0 ? 1 : 7);
      const MatrizRacional b = Aleatoria(n, 1, gen);
      const Racional det = DeterminanteExacto(A);
      if (det.EsCero()) continue;
      Poner(n, TextosDeFracciones(A.Junto(b)));
      s.CramerClick();
      ASSERT_THAT(p.Cajas(), IsEmpty());
      ASSERT_NE(s.CramerActual(), nullptr);
      ASSERT_TRUE(s.CramerActual()->exacto.has_value());
      const MatrizRacional x = Incognitas(*s.CramerActual());
      EXPECT_EQ(A * x, b);
      // Each determinant of the steps is that of its own matrix, and the
      // quotient reads off xI.
      const auto& pasos = s.CramerActual()->exacto->Pasos;
      ASSERT_EQ(std::ssize(pasos), 1 + 2 * n);
      EXPECT_EQ(*pasos[0].Numeros[0].ComoRacional(), det);
      for (int32_t I = 0; I < n; ++I) {
        MatrizRacional AI = A;
        for (int32_t i = 0; i < n; ++i) AI.Poner(i, I, b.En(i, 0));
        const auto& paso = pasos[static_cast<size_t>(1 + 2 * I)];
        ASSERT_NE(paso.Matriz(u"A" + NombreVariable(I).substr(1)), nullptr);
        EXPECT_EQ(*TablaRacional(*paso.Matriz(u"A" + NombreVariable(I).substr(1))), AI);
        EXPECT_EQ(*paso.Numeros[0].ComoRacional(), DeterminanteExacto(AI));
        EXPECT_EQ(DeterminanteExacto(AI) / det, x.En(I, 0));
      }
      // The reading line writes every unknown in the window's form.
      Texto lectura = u"Regla de Cramer: ";
      for (int32_t I = 0; I < n; ++I) {
        lectura += (I > 0 ? u", " : u"") + NombreVariable(I) + u" = " + s.TextoNumero(x.En(I, 0));
      }
      EXPECT_EQ(s.Lectura.Text(), lectura);
      ++resueltos;
    }
  }
  EXPECT_GE(resueltos, 25);
}

struct CasoNoSeAplica {
  const char* nombre;
  int32_t variables;
  Filas filas;
  const char16_t* caja;
};
void PrintTo(const CasoNoSeAplica& c, std::ostream* os) { *os << c.nombre; }

class CramerNoSeAplicaTest
    : public SistemaTest,
      public ::testing::WithParamInterface<std::tuple<CasoNoSeAplica, bool>> {};

TEST_P(CramerNoSeAplicaTest, LaCajaDicePorQueYNadaCambia) {
  const auto& [caso, fracciones] = GetParam();
  s.Fracciones.UsuarioMarca(fracciones);
  Poner(caso.variables, caso.filas);
  s.EscalonReducidaClick();  // the table shows a reduction
  const Filas antes = Tabla();
  s.CramerClick();
  EXPECT_THAT(p.Errores(), ElementsAre(Texto(caso.caja)));
  EXPECT_EQ(s.CramerActual(), nullptr);
  // As every button, it read the table as it stands: the reduction is no
  // longer the one shown, its texts stay.
  EXPECT_EQ(s.Lectura.Text(), u"");
  EXPECT_EQ(Tabla(), antes);
  EXPECT_FALSE(s.ResultadoAproximado());
}

const CasoNoSeAplica kNoSeAplica[] = {
    {"indeterminado",
     2,
     {{u"1", u"2", u"1"}, {u"2", u"4", u"2"}},
     u"La regla de Cramer no se aplica: det(A) = 0, el sistema es compatible indeterminado"},
    {"incompatible",
     3,
     {{u"1", u"2", u"3", u"1"}, {u"4", u"5", u"6", u"2"}, {u"7", u"8", u"9", u"4"}},
     u"La regla de Cramer no se aplica: det(A) = 0, el sistema es incompatible"},
    {"rectangular",
     3,
     {{u"1", u"2", u"3", u"1"}, {u"4", u"5", u"6", u"2"}},
     u"La regla de Cramer no se aplica: el sistema no es cuadrado (2 ecuaciones, 3 "
     u"inc\u00F3gnitas)"},
    {"sin_b",
     2,
     {{u"1", u"2"}, {u"3", u"4"}},
     u"La regla de Cramer no se aplica: el sistema no tiene columna de t\u00E9rminos "
     u"independientes"},
    {"dos_b",
     2,
     {{u"1", u"2", u"1", u"0"}, {u"3", u"4", u"0", u"1"}},
     u"La regla de Cramer no se aplica: el sistema tiene 2 columnas de t\u00E9rminos "
     u"independientes y la regla usa una"},
};

INSTANTIATE_TEST_SUITE_P(Sistemas, CramerNoSeAplicaTest,
                         ::testing::Combine(::testing::ValuesIn(kNoSeAplica), ::testing::Bool()),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).nombre) +
                                  (std::get<1>(i.param) ? "_exacto" : "_80bits");
                         });

TEST_F(SistemaTest, CramerEn80BitsConElAvisoDondeDifiereDelExacto) {
  Poner(2, {{u"2", u"1", u"1"}, {u"1", u"3", u"0"}});
  s.CramerClick();
  ASSERT_NE(s.CramerActual(), nullptr);
  EXPECT_TRUE(s.CramerActual()->decimal.has_value());
  EXPECT_FALSE(s.ResultadoAproximado());
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 0.6, x2 = -0.2");
  // A nearly singular system: its 80-bit values differ from the exact ones.
  Poner(2, {{u"1", u"1", u"1"}, {u"1", u"1.0000001", u"2"}});
  s.CramerClick();
  EXPECT_TRUE(s.ResultadoAproximado());
  EXPECT_THAT(AUtf8(s.Lectura.Text()), EndsWith(AUtf8(u"; " + Texto(kAvisoAproximado))));
  s.Fracciones.UsuarioMarca(true);
  s.CramerClick();
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = -9999999, x2 = 10000000");
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

TEST_F(SistemaTest, CramerConUnaCeldaNoRacionalLaNombra) {
  s.Fracciones.UsuarioMarca(true);
  Poner(2, {{u"2", u"1", u"1"}, {u"1", u"raiz(9)", u"0"}});
  s.CramerClick();
  ASSERT_NE(s.CramerActual(), nullptr);
  EXPECT_TRUE(s.CramerActual()->decimal.has_value());
  EXPECT_EQ(s.Lectura.Text(),
            u"Regla de Cramer: x1 = 3/5, x2 = -1/5; dato [2,2] no es un n\u00FAmero racional: "
            u"resultado aproximado");
}

// An 80-bit determinant that says 0 for a matrix that is not singular: the
// box keeps its text and the advice follows it on the reading line.
TEST_F(SistemaTest, CramerQueUnUmbralRechazaDaElAviso) {
  Poner(2, {{u"1", u"1", u"1"}, {u"1", u"1.00000000000000000001", u"2"}});
  s.CramerClick();
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_THAT(AUtf8(p.Errores()[0]), StartsWith("La regla de Cramer no se aplica: det(A) = 0"));
  EXPECT_TRUE(s.ResultadoAproximado());
  EXPECT_EQ(s.Lectura.Text(), Texto(kAvisoAproximado));
  s.Fracciones.UsuarioMarca(true);
  s.CramerClick();
  EXPECT_EQ(p.Errores().size(), 1U);
  EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith("Regla de Cramer: x1 = "));
}

TEST_F(SistemaTest, ElInterruptorReescribeLaLecturaDeCramerSinRecalcular) {
  s.Fracciones.UsuarioMarca(true);
  Poner(2, {{u"2", u"1", u"1"}, {u"1", u"3", u"0"}});
  s.CramerClick();
  const ResultadoCramer* r = s.CramerActual();
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 3/5, x2 = -1/5");
  s.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 0.6, x2 = -0.2");
  EXPECT_EQ(s.CramerActual(), r);
  s.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 3/5, x2 = -1/5");
}

TEST_F(SistemaTest, CramerEsUnPasoDeLaHistoria) {
  Poner(2, {{u"2", u"1", u"1"}, {u"1", u"3", u"0"}});
  s.EscalonReducidaClick();
  const Texto reduccion = s.Lectura.Text();
  const Filas reducida = Tabla();
  s.CramerClick();
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 0.6, x2 = -0.2");
  s.Deshacer1Click();
  EXPECT_EQ(s.Lectura.Text(), reduccion);
  EXPECT_EQ(s.CramerActual(), nullptr);
  EXPECT_EQ(Tabla(), reducida);
  s.Rehacer1Click();
  EXPECT_EQ(s.Lectura.Text(), u"Regla de Cramer: x1 = 0.6, x2 = -0.2");
  ASSERT_NE(s.CramerActual(), nullptr);
  // A reduction afterwards writes its own reading.
  s.EscalonReducidaClick();
  EXPECT_EQ(s.CramerActual(), nullptr);
  EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith("Sistema compatible determinado"));
}

TEST_F(SistemaTest, LosPasosDeCramerConSusDeterminantes) {
  s.Fracciones.UsuarioMarca(true);
  Poner(2, {{u"2", u"1", u"1"}, {u"1", u"3", u"0"}});
  s.CramerClick();
  s.btnPasosClick();
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABCramer\u00BB");
  EXPECT_EQ(s.Pasos.Columnas(), (std::vector<Texto>{u" x1", u" x2"}));
  const auto& pasos = s.Pasos.Pasos();
  ASSERT_EQ(pasos.size(), 5U);
  const Texto lineas[] = {u"1. det(A) = 5", u"2. det(A1) = 3",
                          u"3. x1 = det(A1) / det(A) = (3) / (5) = 3/5", u"4. det(A2) = -1",
                          u"5. x2 = det(A2) / det(A) = (-1) / (5) = -1/5"};
  for (size_t k = 0; k < pasos.size(); ++k) EXPECT_EQ(pasos[k].Linea, lineas[k]);
  EXPECT_EQ(pasos[0].Celdas, (Filas{{u"2", u"1"}, {u"1", u"3"}}));
  EXPECT_EQ(pasos[1].Celdas, (Filas{{u"1", u"1"}, {u"0", u"3"}}));
  EXPECT_EQ(pasos[3].Celdas, (Filas{{u"2", u"1"}, {u"1", u"0"}}));
  EXPECT_THAT(pasos[2].Celdas, IsEmpty());
  // The 80-bit road lists the same steps with its own numbers.
  s.Fracciones.UsuarioMarca(false);
  s.CramerClick();
  ASSERT_EQ(s.Pasos.Pasos().size(), 5U);
  EXPECT_EQ(s.Pasos.Pasos()[2].Linea, u"3. x1 = det(A1) / det(A) = (3) / (5) = 0.6");
  EXPECT_EQ(s.Pasos.Pasos()[0].Celdas, (Filas{{u"2", u"1"}, {u"1", u"3"}}));
  // A reduction afterwards shows its own steps.
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABEscalonada Reducida\u00BB");
}

}  // namespace
}  // namespace tessaru::prueba
