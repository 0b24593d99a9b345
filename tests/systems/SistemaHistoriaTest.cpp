// The systems window's history: each kind of step undone and redone
// exactly, and what is not a step.

#include <gmock/gmock.h>

#include <functional>

#include "Ayudas.h"

namespace tessaru::prueba {
namespace {

using ::testing::IsEmpty;

class SistemaHistoriaTest : public SistemaTest {
 protected:
  // The system 2x + 4y = 6, x + 3y = 4 typed in place after a resize: every
  // change a step, so the state a test starts from is settled.
  void Teclear() {
    s.MFilas.SetText(u"2");
    s.MVariables.SetText(u"2");
    s.MColumnas.SetText(u"3");
    s.MFilasExit();
    const Filas filas = {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}};
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c) {
        s.StringGrid1.UsuarioEdita(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1),
                                   filas[r][c]);
      }
    }
  }
};

struct CasoPaso {
  const char* nombre;
  std::function<void(TSistemaForm&)> paso;
  Texto nombrePaso;
};

void PrintTo(const CasoPaso& caso, std::ostream* os) { *os << caso.nombre; }

class SistemaHistoriaPorPaso : public SistemaHistoriaTest,
                               public ::testing::WithParamInterface<CasoPaso> {};

TEST_P(SistemaHistoriaPorPaso, DeshacerYRehacerDanLosEstadosExactos) {
  Teclear();
  const EstadoSistema antes = s.Captura();
  GetParam().paso(s);
  ASSERT_THAT(p.Errores(), IsEmpty());
  const EstadoSistema despues = s.Captura();
  ASSERT_FALSE(despues == antes);
  EXPECT_EQ(s.Historia().NombreDeshacer(), GetParam().nombrePaso);

  s.Deshacer1Click();
  EXPECT_TRUE(s.Captura() == antes);
  EXPECT_EQ(Tabla(), (Filas{{u"2", u"4", u"6"}, {u"1", u"3", u"4"}}));
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_EQ(s.NColumnas, 3);

  s.Rehacer1Click();
  EXPECT_TRUE(s.Captura() == despues);

  s.Deshacer1Click();
  s.StringGrid1.UsuarioEdita(1, 1, u"5");
  EXPECT_FALSE(s.Historia().PuedeRehacer());
}

const CasoPaso kPasos[] = {
    {"EscalonadaReducida", [](TSistemaForm& s) { s.EscalonReducidaClick(); },
     u"Escalonada Reducida"},
    {"Escalonada", [](TSistemaForm& s) { s.MatrizEscalonadaClick(); }, u"Escalonada"},
    {"AgregaIdentidad", [](TSistemaForm& s) { s.btnAgregaInClick(); }, u"Agrega Identidad"},
    {"Nuevo", [](TSistemaForm& s) { s.Nuevo1Click(); }, u"Nuevo"},
    // Another cell than the last one typed: typing on in that same cell would
    // only lengthen the edit that set it.
    {"EdicionEnSitio",
     [](TSistemaForm& s) {
       s.StringGrid1.UsuarioEdita(1, 1, u"1");
       s.StringGrid1.UsuarioEdita(1, 1, u"10");
     },
     u"edici\u00F3n de [1,1]"},
    {"EdicionConElEditor",
     [](TSistemaForm& s) {
       s.StringGrid1.UsuarioSelecciona(2, 1);
       s.Editor.UsuarioEdita(u"sen(", 4);
     },
     u"edici\u00F3n de [1,2]"},
    {"CambioDeTamano",
     [](TSistemaForm& s) {
       s.MColumnas.UsuarioEdita(u"5", 1);
       s.MFilasExit();
     },
     u"cambio de tama\u00F1o del sistema"},
};

INSTANTIATE_TEST_SUITE_P(Pasos, SistemaHistoriaPorPaso, ::testing::ValuesIn(kPasos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Redo puts back the reduced matrix and its flag: a change of decimals then
// renders it again, as right after the reduction.
TEST_F(SistemaHistoriaTest, RehacerUnaReduccionDevuelveSusValores) {
  Teclear();
  s.StringGrid1.UsuarioEdita(3, 1, u"1");
  s.StringGrid1.UsuarioEdita(1, 2, u"3");  // 2x + 4y = 1, 3x + 3y = 4
  s.EscalonReducidaClick();
  const Filas reducida = Tabla();
  s.Deshacer1Click();
  s.Rehacer1Click();
  EXPECT_EQ(Tabla(), reducida);
  ASSERT_TRUE(s.AjusteDecimal);
  s.Decimal.SetValue(2);
  EXPECT_EQ(Tabla()[0][2], u"2.17");
  EXPECT_EQ(s.Historia().NombreDeshacer(), u"Escalonada Reducida");
}

TEST_F(SistemaHistoriaTest, LosDecimalesYLoQueNoCambiaNadaNoSonPasos) {
  Teclear();
  const Texto ultimo = s.Historia().NombreDeshacer();
  s.Decimal.SetValue(3);
  s.GuardarBloque1Click();  // the block dialog, closed at once
  s.MFilasExit();           // same counts
  EXPECT_EQ(s.Historia().NombreDeshacer(), ultimo);
}

TEST_F(SistemaHistoriaTest, UnaReduccionQueNoValidaNoEsUnPaso) {
  Teclear();
  s.StringGrid1.UsuarioEdita(2, 2, u"3+");
  s.MatrizEscalonadaClick();
  EXPECT_EQ(p.Errores().size(), 1u);
  EXPECT_EQ(s.Historia().NombreDeshacer(), u"edici\u00F3n de [2,2]");
}

// An overflowing reduction changes nothing, so there is nothing to undo.
TEST_F(SistemaHistoriaTest, UnaReduccionQueDesbordaNoEsUnPaso) {
  Teclear();
  s.StringGrid1.UsuarioEdita(2, 1, u"10^4931");
  s.StringGrid1.UsuarioEdita(1, 2, u"10^4931");
  s.StringGrid1.UsuarioEdita(1, 1, u"1");
  const EstadoSistema antes = s.Captura();
  s.EscalonReducidaClick();
  EXPECT_EQ(p.Errores().size(), 1u);
  EXPECT_TRUE(s.Captura() == antes);
  EXPECT_EQ(s.Historia().NombreDeshacer(), u"edici\u00F3n de [1,1]");
}

}  // namespace
}  // namespace tessaru::prueba
