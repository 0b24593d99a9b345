// The steps of a reduction and the reading of the reduced system in the
// systems window: the reading line, the steps window and its copy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "numeric/Fraccion.h"
#include "numeric/NumeroTexto.h"
#include "systems/TextoPasos.h"

namespace tessaru::prueba {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Text of a number at 16 decimals, handed to PasoPlano and LecturaPlana as the caller's form, so
// the expected factors and solutions do not depend on the window's own decimals.
Texto A16(Extended x) { return ExponenteATexto(RealATexto(x, 16)); }

// One system put through one reduction, with three expectations on the same run: the recorded
// steps, the reading as plain text and the line the window shows. The columns of sistema after the
// first variables are right-hand sides.
struct CasoPasos {
  const char* nombre;
  int32_t variables;
  Filas sistema;
  bool reducida;
  // In the order they are carried out, rows counted from 1. For 2 4 6 / 1 3 4, clearing below the
  // pivot comes first (-1/2 = -0.5, leaving F2 = 0 1 1), then F1 is scaled to 1 2 3, then cleared
  // above to 1 0 1. F2 already has pivot 1, so no scaling of it is listed.
  std::vector<Texto> pasos;    // plain, factors at 16 decimals
  // The kind of system, then the ranks of the coefficients and of the augmented matrix, then
  // either one entry per variable or the row that reads 0 = nonzero.
  std::vector<Texto> lectura;  // plain
  Texto linea;                 // the window's reading line
};

// Small systems whose steps can be followed by hand.
const CasoPasos kCasos[] = {
    {"determinado_reducida",
     2,
     {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}},
     true,
     {u"F2 <- F2 + (-0.5)*F1", u"F1 <- (0.5)*F1", u"F1 <- F1 + (-2)*F2"},
     {u"compatible determinado", u"rango 2 2", u"x1 = 1", u"x2 = 1"},
     u"Sistema compatible determinado (rango 2, rango de la ampliada 2): x1 = 1, x2 = 1"},
    {"determinado_escalonada_sustituye_hacia_atras",
     2,
     {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}},
     false,
     {u"F2 <- F2 + (-0.5)*F1"},
     {u"compatible determinado", u"rango 2 2", u"x1 = 1", u"x2 = 1"},
     u"Sistema compatible determinado (rango 2, rango de la ampliada 2): x1 = 1, x2 = 1"},
    {"intercambio",
     2,
     {{u"0", u"1", u"2"}, {u"2", u"4", u"6"}},
     true,
     {u"F1 <-> F2", u"F1 <- (0.5)*F1", u"F1 <- F1 + (-2)*F2"},
     {u"compatible determinado", u"rango 2 2", u"x1 = -1", u"x2 = 2"},
     u"Sistema compatible determinado (rango 2, rango de la ampliada 2): x1 = -1, x2 = 2"},
    {"un_parametro",
     3,
     {{u"1", u"0", u"3", u"2"}, {u"2", u"1", u"5", u"5"}},
     true,
     {u"F2 <- F2 + (-2)*F1"},
     {u"compatible indeterminado", u"rango 2 2", u"x1 = 2 - 3*x3", u"x2 = 1 + x3", u"x3 libre"},
     u"Sistema compatible indeterminado con 1 parámetro (rango 2, rango de la ampliada 2): "
     u"x1 = 2 - 3·x3, x2 = 1 + x3, x3 libre"},
    {"dos_parametros_sin_constante",
     3,
     {{u"1", u"2", u"-1", u"0"}, {u"2", u"4", u"-2", u"0"}},
     false,
     {u"F2 <- F2 + (-2)*F1"},
     {u"compatible indeterminado", u"rango 1 1", u"x1 = -2*x2 + x3", u"x2 libre", u"x3 libre"},
     u"Sistema compatible indeterminado con 2 parámetros (rango 1, rango de la ampliada 1): "
     u"x1 = -2·x2 + x3, x2 libre, x3 libre"},
    {"incompatible",
     2,
     {{u"1", u"1", u"1"}, {u"2", u"2", u"5"}},
     true,
     {u"F2 <- F2 + (-2)*F1"},
     {u"incompatible", u"rango 1 2", u"fila 2"},
     u"Sistema incompatible (rango 1, rango de la ampliada 2): la ecuación 2 se lee 0 = 3"},
    {"mas_ecuaciones_que_variables",
     2,
     {{u"1", u"1", u"3"}, {u"1", u"-1", u"1"}, {u"2", u"0", u"5"}},
     false,
     {u"F2 <- F2 + (-1)*F1", u"F3 <- F3 + (-2)*F1", u"F3 <- F3 + (-1)*F2"},
     {u"incompatible", u"rango 2 3", u"fila 3"},
     u"Sistema incompatible (rango 2, rango de la ampliada 3): la ecuación 3 se lee 0 = 1"},
};

// The instance's name already says which system; this gives its size.
void PrintTo(const CasoPasos& c, std::ostream* os) {
  *os << c.sistema.size() << " ecuaciones, " << c.variables << " variables";
}

class PasosYLectura : public SistemaTest, public ::testing::WithParamInterface<CasoPasos> {};

TEST_P(PasosYLectura, PasosExactosYLectura) {
  const CasoPasos& k = GetParam();
  Poner(k.variables, k.sistema);
  k.reducida ? s.EscalonReducidaClick() : s.MatrizEscalonadaClick();
  std::vector<Texto> pasos;
  // Factors are stored as numbers and become text only here. The comparison below is on order and
  // count too, so a superfluous step fails the case.
  for (const TPaso& paso : s.RegistroPasos.Pasos()) pasos.push_back(PasoPlano(paso, A16));
  EXPECT_THAT(pasos, ElementsAreArray(k.pasos));
  // Must be an ASSERT: the next line dereferences the optional.
  ASSERT_TRUE(s.LecturaActual().has_value());
  EXPECT_THAT(LecturaPlana(*s.LecturaActual(), A16), ElementsAreArray(k.lectura));
  EXPECT_EQ(s.Lectura.Text(), k.linea);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sistemas, PasosYLectura, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// A factor whose text in the caller's form reads 0 is written with its
// exponent, as a large one is: "(0)*F1" would be an operation that changes
// nothing. In both notations, with few decimals and with fractions; a
// factor that reads as a number keeps the caller's text.
TEST(TextoPasos, UnFactorDiminutoSeEscribeConSuExponente) {
  const TextoDeNumero dos = [](Extended x) { return TextoEnForma(x, {2, false}); };
  const TextoDeNumero fracciones = [](Extended x) { return TextoEnForma(x, {16, true}); };
  // Rows in a TPaso count from 0 while the text counts from 1: target row 0 is written F1.
  const TPaso escala{TipoPaso::Escala, 0, 0, 1E-17L};
  // Target row 1, source row 0. The L suffix matters: 2.5E-2000 is far below the range of double
  // and would become zero there.
  const TPaso suma{TipoPaso::Suma, 1, 0, -2.5E-2000L};
  EXPECT_EQ(PasoPlano(escala, A16), u"F1 <- (1*10^(-17))*F1");
  EXPECT_EQ(PasoPlano(escala, fracciones), u"F1 <- (1*10^(-17))*F1");
  EXPECT_EQ(PasoPlano(suma, A16), u"F2 <- F2 + (-2.5*10^(-2000))*F1");
  // At two decimals 0.001 rounds to 0, so the exponent form takes over; 0.25 on the next line fits
  // in two decimals and stays as it is.
  EXPECT_EQ(PasoPlano({TipoPaso::Escala, 0, 0, 0.001L}, dos), u"F1 <- (1*10^(-3))*F1");
  EXPECT_EQ(PasoPlano({TipoPaso::Escala, 0, 0, 0.25L}, dos), u"F1 <- (0.25)*F1");
  EXPECT_EQ(PasoPlano({TipoPaso::Escala, 0, 0, 1E25L}, A16), u"F1 <- (1*10^(25))*F1");
  // The window's form drops the parentheses around the factor and, for a negative one, moves the
  // sign into the operation: + (-2.5...) becomes a minus followed by 2.5...
  EXPECT_EQ(PasoEnVentana({escala, {}, {0}, {}}, dos), u"F1 \u2190 1*10^(-17)\u00B7F1");
  EXPECT_EQ(PasoEnVentana({suma, {}, {1}, {}}, fracciones),
            u"F2 \u2190 F2 \u2212 2.5*10^(-2000)\u00B7F1");
}

// The system 10^17·x1 = 1 is scaled by 10^-17: its step says so.
TEST_F(SistemaTest, EscalarPorUnFactorDiminutoDiceElFactor) {
  // The same rule reached through a real reduction: the pivot 10^17 gives the factor 1/10^17,
  // which at 16 decimals would read 0.
  Poner(1, {{u"10^17", u"1"}});
  s.EscalonReducidaClick();
  std::vector<Texto> pasos;
  for (const TPaso& paso : s.RegistroPasos.Pasos()) pasos.push_back(PasoPlano(paso, A16));
  EXPECT_THAT(pasos, ElementsAre(u"F1 <- (1*10^(-17))*F1"));
}

TEST_F(SistemaTest, LaLineaDeLecturaSigueALosDecimalesYSeBorraAlEditar) {
  Poner(2, {{u"3", u"0", u"1"}, {u"0", u"1", u"2"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(),
            u"Sistema compatible determinado (rango 2, rango de la ampliada 2): "
            u"x1 = 0.3333333333333333, x2 = 2");
  // No new reduction is run: the reading keeps x1 = 1/3 as a number, and only its text is made
  // again, now 0.33.
  s.Decimal.SetValue(2);
  EXPECT_EQ(s.Lectura.Text(),
            u"Sistema compatible determinado (rango 2, rango de la ampliada 2): x1 = 0.33, x2 = 2");
  // The edit handler is called directly. It has to drop the stored reading as well as the text,
  // since the solution no longer belongs to the table.
  s.StringGrid1SetEditText(1, 1, u"4");
  EXPECT_EQ(s.Lectura.Text(), u"");
  EXPECT_FALSE(s.LecturaActual().has_value());
}

TEST_F(SistemaTest, SinColumnaBLaLecturaDaElRango) {
  // Two variables in two columns leave no b, so there is no system to classify. The second row is
  // twice the first, hence rank 1.
  Poner(2, {{u"1", u"2"}, {u"2", u"4"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(), u"Rango 1");
}

TEST_F(SistemaTest, ConBloqueIdentidadLaLecturaNombraLaInversa) {
  Poner(2, {{u"1", u"2"}, {u"3", u"4"}});
  // With no b column, the identity takes columns 3 and 4, which are headed b and b1.
  s.btnAgregaInClick();
  s.MatrizEscalonadaClick();
  // F2 - 3*F1 leaves 0 -2 | -3 1: two pivots prove the matrix invertible, but the left side is not
  // yet I, so the block is not yet the inverse.
  EXPECT_EQ(s.Lectura.Text(), u"Rango 2; la matriz de coeficientes es invertible");
  // The block no longer reads I; reducing on keeps it as the block.
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(),
            u"Rango 2; las columnas b a b1 contienen la inversa de la matriz de coeficientes");
}

TEST_F(SistemaTest, ConBYBloqueIdentidadLeeElSistemaYLaInversa) {
  Poner(2, {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}});
  // Here column 3 is already b, so the block starts at b1 and both readings share the line, joined
  // by a semicolon.
  s.btnAgregaInClick();
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(),
            u"Sistema compatible determinado (rango 2, rango de la ampliada 2): x1 = 1, x2 = 1; "
            u"las columnas b1 a b2 contienen la inversa de la matriz de coeficientes");
}

TEST_F(SistemaTest, UnBloqueIdentidadSingularNoEsInvertible) {
  Poner(2, {{u"1", u"2"}, {u"2", u"4"}});
  s.btnAgregaInClick();
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(), u"Rango 1; la matriz de coeficientes no es invertible");
}

TEST_F(SistemaTest, UnaEcuacionConBIgualAUnoNoEsUnBloque) {
  // A lone b of 1 looks like a 1 x 1 identity. No block was added, so it must be read as the
  // right-hand side: x1 = 1/3.
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Lectura.Text(),
            u"Sistema compatible determinado (rango 1, rango de la ampliada 1): "
            u"x1 = 0.3333333333333333");
}

TEST_F(SistemaTest, LaVentanaDePasosMuestraCadaPasoYLaMatrizTrasEl) {
  Poner(2, {{u"0", u"1", u"2"}, {u"2", u"4", u"6"}});
  s.EscalonReducidaClick();
  s.btnPasosClick();
  EXPECT_TRUE(s.Pasos.Visible());
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de «Escalonada Reducida»");
  EXPECT_THAT(s.Pasos.Columnas(), ElementsAre(u" x1", u" x2", u" b"));
  const auto& pasos = s.Pasos.Pasos();
  // The initial matrix plus three steps; asserted because the entries are indexed below.
  ASSERT_EQ(pasos.size(), 4u);
  EXPECT_EQ(pasos[0].Linea, u"Matriz inicial");
  EXPECT_EQ(pasos[1].Linea, u"1. F1 ↔ F2");
  EXPECT_EQ(pasos[2].Linea, u"2. F1 ← 0.5·F1");
  EXPECT_EQ(pasos[3].Linea, u"3. F1 ← F1 − 2·F2");
  EXPECT_EQ(pasos[1].Celdas, (Filas{{u"2", u"4", u"6"}, {u"0", u"1", u"2"}}));
  // One flag per row, set for the rows the step wrote: both in a swap, only the target in an
  // addition.
  EXPECT_THAT(pasos[1].Cambiadas, ElementsAre(true, true));
  EXPECT_EQ(pasos[3].Celdas, (Filas{{u"1", u"0", u"-1"}, {u"0", u"1", u"2"}}));
  EXPECT_THAT(pasos[3].Cambiadas, ElementsAre(true, false));
  s.Pasos.btnCopiarClick();
  // Each matrix follows its step's line after a blank line, cells separated by tabs; "> " marks a
  // changed row and two spaces an unchanged one. Step 3 is 1 2 3 minus 2 times 0 1 2, which gives
  // 1 0 -1.
  EXPECT_EQ(p.Portapapeles(),
            u"Pasos de «Escalonada Reducida»\n"
            u"\nMatriz inicial\n  0\t1\t2\n  2\t4\t6\n"
            u"\n1. F1 ↔ F2\n> 2\t4\t6\n> 0\t1\t2\n"
            u"\n2. F1 ← 0.5·F1\n> 1\t2\t3\n  0\t1\t2\n"
            u"\n3. F1 ← F1 − 2·F2\n> 1\t0\t-1\n  0\t1\t2\n");
}

TEST_F(SistemaTest, LaVentanaDePasosAbiertaSigueALaUltimaReduccionYALosDecimales) {
  Poner(1, {{u"3", u"1"}});
  // Opened before any reduction, the window has no steps and its title says what to press. It
  // stays open, so what follows checks that it is refreshed in place.
  s.btnPasosClick();
  EXPECT_TRUE(s.Pasos.Pasos().empty());
  EXPECT_EQ(s.Pasos.Titulo(),
            u"Aún no hay una reducción: pulse «Escalonada» o «Escalonada Reducida».");
  s.EscalonReducidaClick();
  ASSERT_EQ(s.Pasos.Pasos().size(), 2u);
  EXPECT_EQ(s.Pasos.Pasos()[1].Linea, u"1. F1 ← 0.3333333333333333·F1");
  s.Decimal.SetValue(3);
  EXPECT_EQ(s.Pasos.Pasos()[1].Linea, u"1. F1 ← 0.333·F1");
}

}  // namespace
}  // namespace tessaru::prueba
