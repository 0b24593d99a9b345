// The systems window's buttons: reductions, determinant, identity block and
// the decimals.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Ayudas.h"
#include "controls/ValorCelda.h"
#include "exact/Comparacion.h"
#include "systems/ReduccionSistema.h"

namespace tessaru::prueba {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// 2x + 4y = 6, x + 3y = 4.
const Filas kSistema2x2 = {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}};

// Traced by hand, F2 - 0.5·F1 gives (0, 1, 1), halving F1 gives (1, 2, 3), and F1 - 2·F2 gives (1,
// 0, 1). With the identity on the left, the last column reads as x = 1, y = 1.
TEST_F(SistemaTest, EscalonadaReducidaResuelveElSistema) {
  Poner(2, kSistema2x2);
  s.EscalonReducidaClick();
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0", u"1"}, {u"0", u"1", u"1"}}));
  EXPECT_TRUE(s.AjusteDecimal);
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// Elimination alone turns the second row into (0, 3 - 2, 4 - 3) = (0, 1, 1), and the first row
// keeps its pivot 2. The 1 in the second row comes out of the subtraction, not out of a division.
TEST_F(SistemaTest, EscalonadaNoNormalizaLosPivotes) {
  Poner(2, kSistema2x2);
  s.MatrizEscalonadaClick();
  EXPECT_EQ(Tabla(), (Filas{{u"2", u"4", u"6"}, {u"0", u"1", u"1"}}));
  EXPECT_TRUE(s.AjusteDecimal);
}

// The two expressions are worth 3 and 1, so dividing the row by its pivot gives 1 and 1/3. The
// results replace the typed expressions in the table.
TEST_F(SistemaTest, LasReduccionesEvaluanExpresiones) {
  Poner(1, {{u"2*sen(pi/2)+1", u"raiz(4)/2"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.3333333333333333"}}));
}

// The redraw starts from reduced values kept apart from the cells. Rounding the cell text instead
// would lose digits: going back to 16 decimals would find 0.33 and could not recover the rest.
TEST_F(SistemaTest, LosDecimalesVuelvenADibujarLaUltimaReduccion) {
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.3333333333333333"}}));
  s.Decimal.SetValue(2);
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.33"}}));
  s.Decimal.SetValue(16);  // A kept the full value
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.3333333333333333"}}));
}

// The flag ties the table to the last reduction. An in-place edit clears it, so the later change
// to 2 decimals leaves both the typed 5 and the long 0.3333333333333333 as they are.
TEST_F(SistemaTest, UnaEdicionEnSitioTerminaElAjusteDeDecimales) {
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(1, 1, u"5"));
  EXPECT_FALSE(s.AjusteDecimal);
  s.Decimal.SetValue(2);
  EXPECT_EQ(Tabla(), (Filas{{u"5", u"0.3333333333333333"}}));
}

// Unlike an in-place edit, text set through the editor reaches the cell but leaves the flag on.
// The next change of decimals therefore redraws the whole reduced row, and the 7 gives way to 1/3
// at 3 decimals.
TEST_F(SistemaTest, EditarPorElEditorNoTerminaElAjusteDeDecimales) {
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();
  s.StringGrid1.UsuarioSelecciona(2, 1);
  s.Editor.SetText(u"7");
  EXPECT_EQ(s.StringGrid1.Cells(2, 1), u"7");
  EXPECT_TRUE(s.AjusteDecimal);
  s.Decimal.SetValue(3);  // A is written over the edit
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.333"}}));
}

TEST_F(SistemaTest, LosDecimalesTrasUnTamanoRechazadoSoloDibujanLoQueCubreA) {
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();
  // Refused: the equations go back, the new column count stays, and the
  // table still shows the reduction.
  s.MFilas.SetText(u"11");
  s.MColumnas.SetText(u"4");
  s.MFilasExit();
  // Four columns are now counted while the reduced matrix has two, so the redraw has to stop at
  // the matrix's own extent and not at NColumnas. Both conditions are asserted first because the
  // final check means nothing without them.
  ASSERT_EQ(s.NColumnas, 4);
  ASSERT_TRUE(s.AjusteDecimal);
  s.Decimal.SetValue(2);
  // Columns 3 and 4 show the zeros kept there since the window was created.
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0.33", u"0", u"0"}}));
}

// The flag is still off here, so the typed 1/3 stays an expression and does not turn into 0.33.
TEST_F(SistemaTest, SinReduccionLosDecimalesNoTocanLaTabla) {
  Poner(1, {{u"1/3", u"2"}});
  s.Decimal.SetValue(2);
  EXPECT_EQ(Tabla(), (Filas{{u"1/3", u"2"}}));
}

// A cell that does not evaluate stops every operation before anything changes.
struct CasoCeldaMala {
  // Also becomes the suffix of the test's name, so it may hold just letters, digits and
  // underscores.
  const char* operacion;
  // A plain function pointer is enough because the lambdas capture nothing. The form comes in as
  // an argument, since no fixture exists yet when the cases are built.
  void (*boton)(TSistemaForm&);
};
void PrintTo(const CasoCeldaMala& caso, std::ostream* os) { *os << caso.operacion; }

class CeldaMalaTest : public SistemaTest, public ::testing::WithParamInterface<CasoCeldaMala> {};

TEST_P(CeldaMalaTest, UnDatoQueNoSeEvaluaDetieneLaOperacion) {
  // The empty cell in row 2, column 3 counts as one that does not evaluate. Cells are checked row
  // by row, so it is met before the bad text in row 3 and a single message appears. The message
  // gives row then column, while SetCells takes column then row.
  Poner(3, {{u"1", u"2", u"3", u"4"}, {u"5", u"6", u"", u"8"}, {u"9", u"1", u"2", u"3"}});
  s.StringGrid1.SetCells(1, 3, u"3+");  // after the first failure: never reached
  // Set by hand, with no reduction behind it, to show that a stopped operation leaves the flag as
  // it found it.
  s.AjusteDecimal = true;
  const Filas antes = Tabla();
  GetParam().boton(s);
  EXPECT_THAT(p.Errores(), ElementsAre(u"Error en dato [2,3]\ntexto mal formado"));
  EXPECT_TRUE(s.ErrorD);
  EXPECT_EQ(Tabla(), antes);
  // The selection moves to the failing cell, and the editor takes over its empty text and the
  // focus, ready for the correction to be typed.
  EXPECT_EQ(s.StringGrid1.Col(), 3);
  EXPECT_EQ(s.StringGrid1.Row(), 2);
  EXPECT_EQ(s.AColx, 3);
  EXPECT_EQ(s.ARowy, 2);
  EXPECT_EQ(s.Editor.Text(), u"");
  EXPECT_TRUE(s.FocoVentana().Tiene(s.Editor));
  EXPECT_TRUE(s.AjusteDecimal);
  EXPECT_FALSE(determinante.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Botones, CeldaMalaTest,
    ::testing::Values(CasoCeldaMala{"escalonada",
                                    [](TSistemaForm& f) { f.MatrizEscalonadaClick(); }},
                      CasoCeldaMala{"reducida", [](TSistemaForm& f) { f.EscalonReducidaClick(); }},
                      CasoCeldaMala{"determinante", [](TSistemaForm& f) { f.DeterClick(); }}),
    [](const auto& caso) { return std::string(caso.param.operacion); });

// A reduction whose arithmetic leaves the range of Extended names the first
// entry that did and changes nothing: every value is checked before any cell
// is written.
struct CasoDesborde {
  const char* nombre;
  Filas filas;
  bool reducida;
  Texto mensaje;
};
void PrintTo(const CasoDesborde& caso, std::ostream* os) { *os << caso.nombre; }

const Texto kDesbordeEn22 =
    u"Error en la reducci\u00F3n [2,2]\ndesbordamiento: el valor excede el rango num\u00E9rico";

// 1 - 10^4931 * 10^4931 in row 2, column 2.
const Filas kProductoEnorme = {{u"1", u"10^4931", u"1"}, {u"10^4931", u"1", u"1"}};
// The factor 10^1000 / 10^-4000.
const Filas kFactorEnorme = {{u"10^(-4000)", u"10^(1000)", u"0"}, {u"1", u"1", u"0"}};

class DesbordeTest : public SistemaTest, public ::testing::WithParamInterface<CasoDesborde> {};

TEST_P(DesbordeTest, NombraLaCeldaYNoCambiaNada) {
  Poner(1, {{u"3", u"1"}});
  s.EscalonReducidaClick();  // a reduction whose steps must survive
  s.btnPasosClick();         // and the steps window that shows them
  const size_t pasosAntes = s.RegistroPasos.Pasos().size();
  const Texto nombreAntes = s.ReduccionRegistrada;
  const auto vistaAntes = s.Pasos.Pasos();
  ASSERT_FALSE(vistaAntes.empty());
  Poner(2, GetParam().filas);
  const Filas antes = Tabla();
  if (GetParam().reducida) {
    s.EscalonReducidaClick();
  } else {
    s.MatrizEscalonadaClick();
  }
  EXPECT_THAT(p.Errores(), ElementsAre(GetParam().mensaje));
  EXPECT_EQ(Tabla(), antes);
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_FALSE(s.LecturaActual().has_value());
  // Every cell is rational: the exact reduction has a result, and the
  // reading line gives the advice the command line writes after the box.
  EXPECT_TRUE(s.ResultadoAproximado());
  EXPECT_EQ(s.Lectura.Text(), Texto(kAvisoAproximado));
  EXPECT_EQ(s.ReduccionRegistrada, nombreAntes);
  EXPECT_EQ(s.RegistroPasos.Pasos().size(), pasosAntes);
  ASSERT_EQ(s.Pasos.Pasos().size(), vistaAntes.size());
  for (size_t k = 0; k < vistaAntes.size(); ++k) {
    EXPECT_EQ(s.Pasos.Pasos()[k].Linea, vistaAntes[k].Linea);
  }
  for (const auto& fila : s.A) {
    for (const Extended x : fila) EXPECT_TRUE(std::isfinite(x));
  }
  // A change of decimals has nothing to render over the user's texts.
  s.Decimal.SetValue(3);
  EXPECT_EQ(Tabla(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Reducciones, DesbordeTest,
    ::testing::Values(CasoDesborde{"producto_escalonada", kProductoEnorme, false, kDesbordeEn22},
                      CasoDesborde{"producto_reducida", kProductoEnorme, true, kDesbordeEn22},
                      CasoDesborde{"factor_escalonada", kFactorEnorme, false, kDesbordeEn22},
                      CasoDesborde{"factor_reducida", kFactorEnorme, true, kDesbordeEn22}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// The advice follows an overflow box only where an exact result was
// compared: not with a cell that is not rational, nor under «Fracciones»
// (the exact road does not overflow).
TEST_F(SistemaTest, ElAvisoTrasElDesbordeSoloConCeldasRacionales) {
  Poner(2, {{u"1", u"10^4931*sen(pi/2)", u"1"}, {u"10^4931", u"1", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Errores(), ElementsAre(kDesbordeEn22));
  EXPECT_FALSE(s.ResultadoAproximado());
  EXPECT_EQ(s.Lectura.Text(), u"");
  p.OlvidarRegistro();
  Poner(2, kProductoEnorme);
  s.Fracciones.UsuarioMarca(true);
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Errores(), IsEmpty());
  EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith("Sistema compatible determinado"));
}

// The determinant's overflow box, and the advice after it.
TEST_F(SistemaTest, ElDeterminanteQueDesbordaDaElAvisoTrasLaCaja) {
  Poner(2, {{u"10^3000", u"1", u"0"}, {u"1", u"10^3000", u"0"}});
  s.DeterClick();
  EXPECT_THAT(p.Errores(), ElementsAre(Texto(u"El resultado excede el rango num\u00E9rico")));
  EXPECT_TRUE(s.ResultadoAproximado());
  EXPECT_EQ(s.Lectura.Text(), Texto(kAvisoAproximado));
}

// Without the window: the place of the first entry that left the range.
TEST(ReducirSistemaTest, ElDesbordeSeNombraDondeEmpezo) {
  const TMatrices valores = {{1.0L, 1e4931L, 1.0L}, {1e4931L, 1.0L, 1.0L}};
  const ResultadoSistema r = ReducirSistema(valores, {2, 3, 2}, true, -1);
  ASSERT_TRUE(r.desborde.has_value());
  EXPECT_EQ(*r.desborde, (PosicionSistema{2, 2}));
  EXPECT_FALSE(r.lectura.has_value());
  EXPECT_EQ(r.nombre, u"Escalonada Reducida");
}

// Row 3 leaves the range first (10^4931 + 10^4931 * 10^4931); clearing above
// its pivot carries the overflow to row 1, but the box names where it began.
TEST(ReducirSistemaTest, ElDesbordeSeBuscaEnElOrdenDeLosPasos) {
  const TMatrices valores = {
      {1.0L, 0.0L, 1.0L, 1e4931L}, {0.0L, 1.0L, 0.0L, 0.0L}, {-1e4931L, 0.0L, 0.0L, 1e4931L}};
  const ResultadoSistema r = ReducirSistema(valores, {3, 4, 3}, true, -1);
  ASSERT_TRUE(r.desborde.has_value());
  EXPECT_EQ(*r.desborde, (PosicionSistema{3, 4}));
  EXPECT_FALSE(std::isfinite(r.valores[0][3]));  // where a scan of the result would point
}

TEST(ReducirSistemaTest, UnaReduccionSanaTraeSuLecturaYSusPasos) {
  const TMatrices valores = {{2.0L, 4.0L, 6.0L}, {1.0L, 3.0L, 4.0L}};
  const ResultadoSistema r = ReducirSistema(valores, {2, 3, 2}, true, -1);
  EXPECT_FALSE(r.desborde.has_value());
  EXPECT_EQ(r.valores, (TMatrices{{1.0L, 0.0L, 1.0L}, {0.0L, 1.0L, 1.0L}}));
  EXPECT_EQ(r.nombre, u"Escalonada Reducida");
  EXPECT_EQ(r.pasos.Inicial(), valores);
  EXPECT_FALSE(r.pasos.Vacio());
  ASSERT_TRUE(r.lectura.has_value());
  EXPECT_EQ(r.lectura->Tipo, TipoSistema::Determinado);
  EXPECT_EQ(r.bloqueIdentidad, -1);
}

// --- Determinant ---

struct CasoDeterminante {
  const char* nombre;
  int32_t variables;
  Filas filas;
  // Set before the button is pressed; it rounds the dialog's text, as when 2/3 at 3 decimals shows
  // 0.667.
  int32_t decimales;
  Texto texto;
};
void PrintTo(const CasoDeterminante& caso, std::ostream* os) { *os << caso.nombre; }

// The last column of each system is the right-hand side and must not count: 1·4 - 2·3 = -2
// whatever the 5 and 6 are. In singular_tres the second row is twice the first, hence 0, and
// orden_seis is a diagonal of six twos, 2^6 = 64.
const CasoDeterminante kDeterminantes[] = {
    {"dos_por_dos", 2, {{u"1", u"2", u"5"}, {u"3", u"4", u"6"}}, 16, u"-2"},
    {"residuo_cero", 1, {{u"1/10^18", u"1"}}, 16, u"0"},
    {"exponente", 1, {{u"1.5*10^(25)", u"0"}}, 4, u"1.5*10^(25)"},
    {"decimales", 1, {{u"2/3", u"0"}}, 3, u"0.667"},
    {"singular_tres",
     3,
     {{u"1", u"2", u"3", u"0"}, {u"2", u"4", u"6", u"0"}, {u"1", u"0", u"1", u"0"}},
     16,
     u"0"},
    {"orden_seis",
     6,
     {{u"2", u"0", u"0", u"0", u"0", u"0", u"1"},
      {u"0", u"2", u"0", u"0", u"0", u"0", u"1"},
      {u"0", u"0", u"2", u"0", u"0", u"0", u"1"},
      {u"0", u"0", u"0", u"2", u"0", u"0", u"1"},
      {u"0", u"0", u"0", u"0", u"2", u"0", u"1"},
      {u"0", u"0", u"0", u"0", u"0", u"2", u"1"}},
     16,
     u"64"},
};

class DeterminanteTest : public SistemaTest,
                         public ::testing::WithParamInterface<CasoDeterminante> {};

TEST_P(DeterminanteTest, ElDialogoMuestraElDeterminanteDelBloqueDeCoeficientes) {
  const CasoDeterminante& k = GetParam();
  Poner(k.variables, k.filas);
  s.Decimal.SetValue(k.decimales);
  const Filas antes = Tabla();
  // Stays empty if the dialog never opens, so the comparison with the expected text then fails
  // too.
  Texto mostrado;
  // Runs inside DeterClick, while the dialog is showing, so it has to be installed before the
  // button is pressed.
  p.AlMostrarModal = [&](Ventana& ventana) {
    EXPECT_EQ(&ventana, &determinante);
    mostrado = determinante.Determinante.Text();
    determinante.btnOkClick();
  };
  s.DeterClick();
  EXPECT_EQ(mostrado, k.texto);
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Tabla(), antes);
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_FALSE(determinante.Visible());
  EXPECT_TRUE(s.Visible());  // "&OK" leaves the systems window on screen
}

INSTANTIATE_TEST_SUITE_P(Casos, DeterminanteTest, ::testing::ValuesIn(kDeterminantes),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Two equations in three variables leave a 2 by 3 coefficient block. The answer is an information
// box, not an error, and no dialog opens.
TEST_F(SistemaTest, SinSistemaCuadradoElDeterminanteNoEstaDefinido) {
  Poner(3, {{u"1", u"2", u"3", u"4"}, {u"5", u"6", u"7", u"8"}});
  s.DeterClick();
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Informacion, u"Determinante no definido"}));
  EXPECT_THAT(p.Ventanas(), IsEmpty());
}

// Each diagonal entry fits the numeric range, but their product, 10^6000, does not. The result is
// checked before the dialog opens, so no infinite value is shown.
TEST_F(SistemaTest, UnDeterminanteQueDesbordaNoSeMuestra) {
  Poner(2, {{u"10^3000", u"0", u"0"}, {u"0", u"10^3000", u"0"}});
  s.DeterClick();
  EXPECT_THAT(p.Errores(), ElementsAre(u"El resultado excede el rango numérico"));
  EXPECT_FALSE(determinante.Visible());
  EXPECT_THAT(p.Ventanas(), IsEmpty());
}

TEST_F(SistemaTest, DobleClicEnElDeterminanteLoCopia) {
  Poner(1, {{u"1.5*10^(25)", u"0"}});
  s.Decimal.SetValue(4);
  p.AlMostrarModal = [&](Ventana&) { determinante.Determinante.UsuarioDobleClick(); };
  s.DeterClick();
  EXPECT_EQ(p.Portapapeles(), u"1.5*10^(25)");
}

// A size update refused for its 11 equations: the table keeps its 4 x 5
// extent while the counts take 4 variables in 6 columns.
class TamanoRechazadoTest : public SistemaTest {
 protected:
  void RechazarTamano() {
    s.MFilas.SetText(u"11");
    s.MVariables.SetText(u"4");
    s.MColumnas.SetText(u"6");
    s.MFilasExit();
  }
};

TEST_F(TamanoRechazadoTest, ElDeterminanteAjustaLaTablaALosContadores) {
  // A refused size update leaves the table at its former extent; the
  // determinant's second step brings it to the counts.
  RechazarTamano();
  ASSERT_EQ(s.StringGrid1.ColCount(), 6);
  s.StringGrid1.SetCells(6, 1, u"9");  // the sixth column is hidden, not validated
  p.OlvidarRegistro();
  s.DeterClick();
  EXPECT_EQ(s.StringGrid1.ColCount(), 7);
  EXPECT_EQ(s.StringGrid1.Cells(6, 0), u" b1");
  EXPECT_THAT(p.Errores(), IsEmpty());
}

// The cells checked are those of the table's extent; after a refused size
// update the counts reach hidden cells, which are read with the evaluator's
// stand-in value and never reported.
TEST_F(TamanoRechazadoTest, UnaCeldaOcultaQueNoSeEvaluaNoDetieneLaReduccion) {
  RechazarTamano();
  ASSERT_EQ(s.StringGrid1.ColCount(), 6);
  s.StringGrid1.SetCells(6, 1, u"3+");
  s.StringGrid1.SetCells(5, 1, u"1");
  p.OlvidarRegistro();
  s.MatrizEscalonadaClick();
  EXPECT_THAT(p.Errores(), IsEmpty());
  ASSERT_EQ(s.A.size(), 4u);
  ASSERT_EQ(s.A[0].size(), 6u);
  EXPECT_EQ(s.A[0][4], 1.0L);
  EXPECT_EQ(s.A[0][5], EvaluarCelda(u"3+").valor);
  EXPECT_EQ(s.StringGrid1.ColCount(), 7);
  EXPECT_TRUE(s.AjusteDecimal);
}

// --- Identity block ---

TEST_F(SistemaTest, AgregarIdentidadYReducirDaLaInversa) {
  Poner(2, kSistema2x2);
  s.btnAgregaInClick();
  // One column is added per equation, 3 + 2 = 5. The variable count stays at 2, so the block is
  // labelled as further right-hand sides.
  EXPECT_EQ(s.NColumnas, 5);
  EXPECT_EQ(s.NVariables, 2);
  EXPECT_EQ(s.MColumnas.Text(), u"5");
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" b", u" b1", u" b2"));
  EXPECT_EQ(Tabla(), (Filas{{u"2", u"4", u"6", u"1", u"0"}, {u"1", u"3", u"4", u"0", u"1"}}));
  EXPECT_FALSE(s.AjusteDecimal);
  // The determinant is 2·3 - 4·1 = 2, so the inverse is [[3, -4], [-1, 2]] / 2 = [[1.5, -2],
  // [-0.5, 1]].
  s.EscalonReducidaClick();
  // Solution in column 3, the inverse of [[2, 4], [1, 3]] in columns 4 and 5.
  EXPECT_EQ(Tabla(), (Filas{{u"1", u"0", u"1", u"1.5", u"-2"}, {u"0", u"1", u"1", u"-0.5", u"1"}}));
}

TEST_F(SistemaTest, AgregarIdentidadDosVecesAgregaDosBloques) {
  Poner(2, kSistema2x2);
  s.btnAgregaInClick();
  s.btnAgregaInClick();
  // 3 + 2 + 2 columns: the second press appends after the first block and does not replace it. The
  // right-hand sides run b, b1 to b4.
  EXPECT_EQ(s.NColumnas, 7);
  EXPECT_EQ(Tabla(), (Filas{{u"2", u"4", u"6", u"1", u"0", u"1", u"0"},
                            {u"1", u"3", u"4", u"0", u"1", u"0", u"1"}}));
  EXPECT_EQ(s.StringGrid1.Cells(7, 0), u" b4");
}

TEST_F(SistemaTest, IdentidadConDemasiadasEcuacionesQuedaFueraDeLaTabla) {
  Poner(2, kSistema2x2);
  s.MFilas.SetText(u"11");  // typed, and the button pressed without leaving it
  s.btnAgregaInClick();
  EXPECT_THAT(p.Errores(), ElementsAre(u"El máximo número de ecuaciones es: 10"));
  // The block is written to columns 4 and 5 even though the size update then refuses the 11
  // equations. The extent stays at the label column plus three.
  EXPECT_EQ(s.StringGrid1.ColCount(), 4);      // not resized
  EXPECT_EQ(s.StringGrid1.Cells(4, 1), u"1");  // kept beyond the extent
  EXPECT_EQ(s.StringGrid1.Cells(5, 2), u"1");
  EXPECT_EQ(s.StringGrid1.Cells(5, 1), u"0");
}

TEST_F(SistemaTest, IdentidadMasAllaDelLimiteDeColumnasNoCambiaNada) {
  Poner(1, {{u"1", u"2"}});
  s.MVariables.SetText(u"999");
  s.MColumnas.SetText(u"999");
  s.MFilasExit();
  ASSERT_EQ(s.NColumnas, 999);
  s.StringGrid1.SetCells(2, 1, u"2");
  p.OlvidarRegistro();
  s.btnAgregaInClick();  // 999 + 1 columns would do, 999 + 2 would not
  EXPECT_THAT(p.Errores(), IsEmpty());
  // With one equation each press adds one column, so the first reaches exactly 1000 and this one
  // would need 1001. The limit is checked before the block is written, which is why cell (1001, 1)
  // stays empty.
  s.btnAgregaInClick();
  EXPECT_THAT(p.Errores(), ElementsAre(u"El máximo número de columnas es: 1000"));
  EXPECT_EQ(s.NColumnas, 1000);
  EXPECT_EQ(s.MColumnas.Text(), u"1000");
  EXPECT_EQ(s.StringGrid1.Cells(1001, 1), u"");
}

}  // namespace
}  // namespace tessaru::prueba
