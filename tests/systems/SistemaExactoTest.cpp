// Exact arithmetic in the systems window: with «Fracciones» on and every
// cell rational the buttons compute in exact rationals (Hilbert systems read
// x = 1, replayed steps give the reduction, random systems agree with
// fmpq_mat in every cell under the display rule); a cell that is not
// rational falls back to 80 bits and is named; with «Fracciones» off the
// 80-bit result is kept and marked approximate where a threshold decided it;
// the check box afterwards changes only the display of the values held.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "../exact/MatricesExactas.h"
#include "Ayudas.h"
#include "exact/Algebra.h"
#include "exact/Comparacion.h"
#include "exact/Decimal.h"
#include "exact/Escalonar.h"

namespace tessaru::prueba {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const Texto kAviso = Texto(u"; ") + Texto(kAvisoAproximado);

// [Hn | Hn·1], whose only solution is x = 1.
MatrizRacional HilbertAmpliada(int32_t n) {
  const MatrizRacional H = Hilbert(n);
  MatrizRacional b(n, 1);
  for (int32_t i = 0; i < n; ++i) {
    Racional suma;
    for (int32_t j = 0; j < n; ++j) suma += H.En(i, j);
    b.Poner(i, 0, suma);
  }
  return H.Junto(b);
}

class SistemaExactoTest : public SistemaTest {
 protected:
  void PonerExacta(const MatrizRacional& M, int32_t variables) {
    Poner(variables, TextosDeFracciones(M));
  }
  // Every data cell as the display rule writes the exact value.
  void EsperarCeldas(const MatrizRacional& R) {
    const Filas t = Tabla();
    ASSERT_EQ(std::ssize(t), R.Filas());
    for (int32_t i = 0; i < R.Filas(); ++i) {
      for (int32_t j = 0; j < R.Columnas(); ++j) {
        ASSERT_EQ(t[i][j], TextoExacto(R.En(i, j), s.Forma())) << i << "," << j;
      }
    }
  }
};

TEST_F(SistemaExactoTest, HilbertLeeXIgualAUnoDeOrdenDosADiez) {
  s.Fracciones.UsuarioMarca(true);
  for (int32_t n = 2; n <= TSistemaForm::kMaxEcuaciones; ++n) {
    SCOPED_TRACE(n);
    PonerExacta(HilbertAmpliada(n), n);
    s.EscalonReducidaClick();
    ASSERT_NE(s.ReduccionExactaActual(), nullptr);
    const TLecturaSistemaExacta& l = s.ReduccionExactaActual()->lectura;
    EXPECT_EQ(l.Tipo, TipoSistema::Determinado);
    EXPECT_EQ(l.Rango, n);
    for (const TValorVariableExacto& x : l.Variables) EXPECT_EQ(x.Constante, Racional(1));
    EXPECT_THAT(AUtf8(s.Lectura.Text()),
                StartsWith(AUtf8(Texto(u"Sistema compatible determinado"))));
    EXPECT_THAT(AUtf8(s.Lectura.Text()), EndsWith(AUtf8(Texto(NombreVariable(n - 1) + u" = 1"))));
    const MatrizRacional unos(TMatricesRacionales(static_cast<size_t>(n), {Racional(1)}));
    EsperarCeldas(MatrizRacional::Identidad(n).Junto(unos));
  }
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// Eleven equations are past the window's limit; the reduction as a value
// has none.
TEST(ReduccionExacta, HilbertDeOnceLeeXIgualAUno) {
  const MatrizRacional M = HilbertAmpliada(11);
  const ResultadoSistema r =
      ReducirSistemaExacto(M.AExtended(), M.ComoFilas(), {11, 12, 11}, true, -1);
  ASSERT_NE(r.exacta, nullptr);
  EXPECT_EQ(r.exacta->lectura.Tipo, TipoSistema::Determinado);
  for (const TValorVariableExacto& x : r.exacta->lectura.Variables) {
    EXPECT_EQ(x.Constante, Racional(1));
  }
}

// What the 80-bit reduction reads of Hilbert systems, kept with
// «Fracciones» off, now says that it is approximate.
TEST_F(SistemaExactoTest, SinFraccionesElUmbralQueDecideSeDiceAproximado) {
  struct Caso {
    int32_t n;
    const char16_t* lectura;
  };
  for (const Caso& c :
       {Caso{7, u"Sistema compatible indeterminado"}, Caso{9, u"Sistema incompatible"}}) {
    SCOPED_TRACE(c.n);
    PonerExacta(HilbertAmpliada(c.n), c.n);
    s.EscalonReducidaClick();
    EXPECT_EQ(s.ReduccionExactaActual(), nullptr);
    EXPECT_TRUE(s.ResultadoAproximado());
    EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith(AUtf8(Texto(c.lectura))));
    EXPECT_THAT(AUtf8(s.Lectura.Text()), EndsWith(AUtf8(Texto(kAviso))));
  }
}

TEST_F(SistemaExactoTest, SinFraccionesUnCasiSingularSeDiceAproximado) {
  Poner(2, {{u"1", u"1", u"2"}, {u"1", u"1.0000001", u"2.0000001"}});
  s.EscalonReducidaClick();
  EXPECT_THAT(AUtf8(s.Lectura.Text()),
              StartsWith(AUtf8(Texto(u"Sistema compatible indeterminado"))));
  EXPECT_THAT(AUtf8(s.Lectura.Text()), EndsWith(AUtf8(Texto(kAviso))));
  Poner(2, {{u"1", u"1", u"2"}, {u"1", u"1.0000001", u"2.0000001"}});
  s.Fracciones.UsuarioMarca(true);
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(),
            u"Sistema compatible determinado (rango 2, rango de la ampliada "
            u"2): x1 = 1, x2 = 1");
  EXPECT_FALSE(s.ResultadoAproximado());
}

// A result the thresholds did not decide carries no advice.
TEST_F(SistemaExactoTest, SinFraccionesUnResultadoSeguroNoLlevaAviso) {
  Poner(3, {{u"3", u"2", u"1", u"-4"}, {u"6", u"-4", u"5", u"26"}, {u"-3", u"2", u"-2", u"-12"}});
  s.EscalonReducidaClick();
  EXPECT_FALSE(s.ResultadoAproximado());
  EXPECT_THAT(AUtf8(s.Lectura.Text()), Not(HasSubstr("aproximado")));
  s.DeterClick();
  EXPECT_EQ(determinante.Nota.Text(), u"");
}

TEST_F(SistemaExactoTest, UnaCeldaNoRacionalCalculaEn80BitsYSeNombra) {
  s.Fracciones.UsuarioMarca(true);
  Poner(2, {{u"1", u"2", u"3"}, {u"pi", u"sen(1)", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(s.ReduccionExactaActual(), nullptr);
  ASSERT_TRUE(s.CeldaNoRacional());
  EXPECT_EQ(*s.CeldaNoRacional(), (PosicionSistema{2, 1}));
  EXPECT_THAT(AUtf8(s.Lectura.Text()),
              EndsWith(AUtf8(u"; dato [2,1] no es un n\u00FAmero racional: resultado aproximado")));
  Poner(2, {{u"1", u"2", u"3"}, {u"pi", u"sen(1)", u"1"}});  // the reduction wrote numbers
  s.DeterClick();
  EXPECT_EQ(determinante.Nota.Text(),
            u"dato [2,1] no es un n\u00FAmero racional: resultado aproximado");
  // Without the fraction view nothing is said.
  s.Fracciones.UsuarioMarca(false);
  Poner(2, {{u"1", u"2", u"3"}, {u"pi", u"sen(1)", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_FALSE(s.CeldaNoRacional());
  EXPECT_THAT(AUtf8(s.Lectura.Text()), Not(HasSubstr("aproximado")));
}

TEST_F(SistemaExactoTest, ElDeterminanteExactoYElAvisoDelCero) {
  const MatrizRacional H6 = Hilbert(6);
  PonerExacta(H6, 6);
  s.DeterClick();
  EXPECT_EQ(determinante.Determinante.Text(), u"0");
  EXPECT_EQ(determinante.Nota.Text(), Texto(kAvisoAproximado));
  s.Fracciones.UsuarioMarca(true);
  s.DeterClick();
  EXPECT_EQ(determinante.Determinante.Text(), DeterminanteExacto(H6).TextoFraccion());
  EXPECT_EQ(determinante.Nota.Text(), u"");
  ASSERT_TRUE(s.DetExacto);
  EXPECT_EQ(*s.DetExacto, DeterminanteExacto(H6));
}

// The exact steps: no zeroings, and replayed from the values read they give
// the reduction shown again, exactly; for full-rank systems, rank-deficient
// ones (a row the sum of two others), an identity block beside a singular
// matrix and more equations than variables, both reductions.
TEST_F(SistemaExactoTest, LosPasosExactosRepitenLaReduccion) {
  std::mt19937 gen(25);
  s.Fracciones.UsuarioMarca(true);
  for (int k = 0; k < 32; ++k) {
    SCOPED_TRACE(k);
    const int32_t n = 2 + k % 9;
    int32_t variables = n;
    MatrizRacional M = Aleatoria(n, n + 1, gen, k % 2 == 0 ? 1 : 7);
    if (k % 4 == 1) {  // rank-deficient
      for (int32_t j = 0; j <= n; ++j) M.Poner(n - 1, j, M.En(0, j) + M.En(n - 2, j));
    } else if (k % 4 == 2) {  // a singular matrix and an identity block
      MatrizRacional A = Aleatoria(n, n, gen, 3);
      for (int32_t j = 0; j < n; ++j) A.Poner(n - 1, j, A.En(0, j) * Racional(2));
      M = A.Junto(MatrizRacional::Identidad(n));
    } else if (k % 4 == 3) {  // more equations than variables
      variables = n - 1;
    }
    PonerExacta(M, variables);
    (k % 3 == 0 ? s.MatrizEscalonadaClick() : s.EscalonReducidaClick());
    const ReduccionExacta* e = s.PasosExactos();
    ASSERT_NE(e, nullptr);
    const TRegistroPasosExactos pasos = e->Pasos();
    EXPECT_EQ(pasos.Inicial(), M.ComoFilas());
    TMatricesRacionales R = pasos.Inicial();
    for (const TPasoExacto& paso : pasos.Pasos()) {
      EXPECT_NE(paso.Tipo, TipoPaso::Cero);
      AplicarPasoExacto(R, paso);
    }
    EXPECT_EQ(R, e->valores);
  }
}

// Random integer and fraction systems up to 10 x 11 against fmpq_mat's
// reduced form, in every cell, under the display rule at 16 and at 4
// decimals; the reading against FLINT's solution.
TEST_F(SistemaExactoTest, SistemasAleatoriosComoFmpqMatEnCadaCelda) {
  std::mt19937 gen(2025);
  s.Fracciones.UsuarioMarca(true);
  int largas = 0;
  for (int k = 0; k < 18; ++k) {
    const int32_t n = 2 + k % 9;
    const MatrizRacional M = Aleatoria(n, n + 1, gen, k % 2 == 0 ? 1 : 9);
    if (RangoExacto(M.BloqueColumnas(0, n)) < n) continue;
    SCOPED_TRACE(k);
    s.Decimal.SetValue(k % 4 == 0 ? 4 : 16);
    PonerExacta(M, n);
    s.EscalonReducidaClick();
    const MatrizRacional R = ReducidaExacta(M);
    EsperarCeldas(R);
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_EQ(s.TextoCompleto(n + 1, i + 1), R.En(i, n).TextoFraccion());
      if (R.En(i, n).TextoFraccion().size() > kMaximoFraccion) ++largas;
    }
    const TSolucionExacta sol = ResolverExacto(M.BloqueColumnas(0, n), M.BloqueColumnas(n, 1));
    const TLecturaSistemaExacta& l = s.ReduccionExactaActual()->lectura;
    ASSERT_EQ(l.Variables.size(), sol.Variables.size());
    for (size_t w = 0; w < l.Variables.size(); ++w) {
      EXPECT_EQ(l.Variables[w].Constante, sol.Variables[w].Constante);
    }
  }
  EXPECT_GT(largas, 0) << "no fraction past 40 characters was shown as a decimal";
}

// The check box after an exact reduction: the same values held, shown as
// correctly rounded decimals and back, never computed again.
TEST_F(SistemaExactoTest, ElInterruptorSoloCambiaLaPresentacion) {
  s.Fracciones.UsuarioMarca(true);
  PonerExacta(HilbertAmpliada(8), 8);
  s.EscalonReducidaClick();
  const ReduccionExacta* antes = s.ReduccionExactaActual();
  ASSERT_NE(antes, nullptr);
  const Texto lectura = s.Lectura.Text();
  s.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(s.ReduccionExactaActual(), antes);
  MatrizRacional R(antes->valores);
  EsperarCeldas(R);
  EXPECT_EQ(s.Lectura.Text(), lectura);  // x = 1 reads alike in both forms
  s.Decimal.SetValue(3);
  EsperarCeldas(R);
  s.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(s.ReduccionExactaActual(), antes);
  EsperarCeldas(R);
  // Undo and redo keep the exact values of the state they put back.
  s.Deshacer1Click();
  s.Rehacer1Click();
  EXPECT_EQ(s.ReduccionExactaActual(), antes);
  EsperarCeldas(R);
}

// A tiny exact value never shows as 0, and the tooltip holds its fraction.
TEST_F(SistemaExactoTest, UnValorDiminutoNoSeMuestraCero) {
  s.Fracciones.UsuarioMarca(true);
  s.Decimal.SetValue(4);
  Poner(1, {{u"10^12", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(Tabla()[0][1], u"1/1000000000000");
  s.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Tabla()[0][1], u"1*10^(-12)");
  EXPECT_EQ(s.TextoCompleto(2, 1), u"1/1000000000000");
  EXPECT_EQ(s.TextoCompleto(5, 5), u"");
}

TEST_F(SistemaExactoTest, LosPasosEnLaVentanaSinRedondeos) {
  s.Fracciones.UsuarioMarca(true);
  PonerExacta(HilbertAmpliada(7), 7);
  s.EscalonReducidaClick();
  s.btnPasosClick();
  ASSERT_GT(s.Pasos.Pasos().size(), 1U);
  for (const TPasoVista& paso : s.Pasos.Pasos()) {
    EXPECT_THAT(AUtf8(paso.Linea), Not(HasSubstr("redondeo")));
  }
  EXPECT_EQ(s.Pasos.Pasos().back().Celdas.back().back(), u"1");
}

}  // namespace
}  // namespace tessaru::prueba

namespace tessaru::prueba {
namespace {

// An exact result beyond the range of Extended is still shown (its decimal
// text), with no overflow box: exact values always have a text.
TEST_F(SistemaExactoTest, UnValorExactoFueraDelRangoSeMuestra) {
  s.Fracciones.UsuarioMarca(true);
  Poner(1, {{u"1/10^4000", u"10^4000"}});
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Tabla()[0][1], u"1*10^(8000)");
  EXPECT_EQ(s.TextoCompleto(2, 1).size(), 8001U);
}

// With «Fracciones» off the exact comparison is left out for cells of
// thousands of digits, which would cost seconds nobody asked for.
TEST_F(SistemaExactoTest, SinFraccionesLasCeldasEnormesNoSeComparan) {
  struct Caso {
    const char16_t* escala;
    bool aviso;
  };
  for (const Caso& c : {Caso{u"10^3", true}, Caso{u"10^3300", false}}) {
    SCOPED_TRACE(AUtf8(c.escala));
    const Texto k = c.escala;
    Poner(2, {{k, k, u"2*" + k}, {u"1", u"1.0000001", u"2.0000001"}});
    s.EscalonReducidaClick();
    EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith("Sistema compatible indeterminado"));
    EXPECT_EQ(s.ResultadoAproximado(), c.aviso);
  }
}

}  // namespace
}  // namespace tessaru::prueba

namespace tessaru::prueba {
namespace {

// Cells of millions of bits in all would keep exact arithmetic busy for
// minutes: with «Fracciones» on the 80-bit road is taken, and said.
TEST_F(SistemaExactoTest, DatosDemasiadoGrandesParaElCalculoExacto) {
  s.Fracciones.UsuarioMarca(true);
  Filas filas(10, std::vector<Texto>(20));
  for (size_t r = 0; r < 10; ++r) {
    for (size_t c = 0; c < 20; ++c) filas[r][c] = Texto(r == c ? u"2" : u"1") + u"+1/3^10000";
  }
  Poner(10, filas);
  s.EscalonReducidaClick();
  EXPECT_TRUE(s.DemasiadoGrande());
  EXPECT_EQ(s.ReduccionExactaActual(), nullptr);
  EXPECT_THAT(AUtf8(s.Lectura.Text()),
              EndsWith(AUtf8(u"; los datos son demasiado grandes para el c\u00E1lculo exacto: "
                             u"resultado aproximado")));
  // Three hundred times smaller, the same table is reduced exactly.
  for (auto& fila : filas) {
    for (Texto& t : fila) t = t.substr(0, t.find(u'+')) + u"+1/3^30";
  }
  Poner(10, filas);
  s.EscalonReducidaClick();
  EXPECT_FALSE(s.DemasiadoGrande());
  EXPECT_NE(s.ReduccionExactaActual(), nullptr);
}

}  // namespace
}  // namespace tessaru::prueba
