// The plot model: the written polynomial of a title, the axes' ranges, the
// sampled curves, the pictures of fits and polynomials, and when the main
// window fills and empties the "Gráfica" window.

#include <algorithm>
#include <cmath>

#include "Banco.h"
#include "numeric/NumeroTexto.h"
#include "workbench/Grafica.h"

namespace tessaru {
namespace {

// The formatter keeps its own copy of d, so it can be stored in a case table and called long after
// this function has returned.
TextoDeNumero ConDecimales(uint8_t d) {
  return [d](Extended x) { return ExponenteATexto(RealATexto(x, d)); };
}

// Whether the axis holds v strictly inside its ends.
bool Contiene(const EjeGrafica& e, double v) { return e.minimo < v && v < e.maximo; }

// The smallest distance from q to the line through the samples.
double DistanciaALinea(const std::vector<PuntoGrafica>& linea, PuntoGrafica q) {
  // With fewer than two samples the loop never runs and the result stays infinite, so a test that
  // asks for a small distance fails instead of passing on an empty curve.
  double mejor = INFINITY;
  for (size_t i = 1; i < linea.size(); ++i) {
    const PuntoGrafica a = linea[i - 1];
    const PuntoGrafica b = linea[i];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double largo = dx * dx + dy * dy;
    // Position along the segment of the point nearest to q, held to 0..1 so that it never leaves
    // the segment. For a = (0, 0), b = (2, 0) and q = (3, 1) the raw value is 6 / 4 = 1.5, cut to
    // 1, and the distance is measured from b: about 1.41. Two equal samples have length 0 and
    // would divide by zero.
    const double t =
        largo == 0 ? 0 : std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / largo, 0.0, 1.0);
    mejor = std::min(mejor, std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y));
  }
  return mejor;
}

// Gives the first series with that style, or null when there is none. The pointer goes into the
// panel's own vector, so it is good only while the panel lives and its series are left alone.
const SerieGrafica* Serie(const PanelGrafica& panel, EstiloSerie estilo) {
  for (const SerieGrafica& s : panel.series) {
    if (s.estilo == estilo) return &s;
  }
  return nullptr;
}

// --- The polynomial of a title ---

struct CasoEscrito {
  const char* nombre;
  // Highest degree first: {2, 0} is 2x, and the last entry is the constant term.
  Coeficientes p;
  // Turns each coefficient into text. What it returns decides what is written: with 2 decimals
  // 0.001 becomes 0 and its term disappears from the title.
  TextoDeNumero numero;
  Texto variable;
  Texto esperado;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const CasoEscrito& c, std::ostream* os) { *os << c.nombre; }

class Escrito : public ::testing::TestWithParam<CasoEscrito> {};

TEST_P(Escrito, ComoLoEscribeElTitulo) {
  const CasoEscrito& c = GetParam();
  EXPECT_EQ(EscribirPolinomio(c.p, c.numero, c.variable), c.esperado);
}

// A stand-in for a view that shows fractions: halves as a/2.
Texto EnMedios(Extended x) {
  // Rounds to the nearest half by counting halves: 3 gives 6, which is even and prints as 3, while
  // -1.5 gives -3, which is odd and prints as -3/2. A negative odd count leaves remainder -1, so
  // the test below compares with 0, not with 1.
  const auto medios = static_cast<long long>(std::llround(x * 2));
  if (medios % 2 == 0) return EnteroATexto(medios / 2);
  return EnteroATexto(medios) + u"/2";
}

// The cases fix the writing rules. A later negative term turns its sign into the separator, a
// coefficient of 1 is left out except in the constant term, and zero terms vanish unless nothing
// else remains. A fraction or a power of ten takes parentheses only before the variable: (1/2)x²
// but a plain 3/2 at the end. The closing lambda names each test, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Polinomios, Escrito,
    ::testing::Values(
        CasoEscrito{"Cuadratica",
                    {1.5L, -2, 0.25L},
                    ConDecimales(16),
                    u"x",
                    u"1.5x\u00B2 \u2212 2x + 0.25"},
        CasoEscrito{"UnosSinEscribir", {1, 1, 1}, ConDecimales(16), u"x", u"x\u00B2 + x + 1"},
        CasoEscrito{
            "PrimeroNegativoYHueco", {-1, 0, 3}, ConDecimales(16), u"x", u"\u2212x\u00B2 + 3"},
        CasoEscrito{"RectaSinTerminoIndependiente", {2, 0}, ConDecimales(16), u"x", u"2x"},
        CasoEscrito{"Constante", {7}, ConDecimales(16), u"x", u"7"},
        CasoEscrito{"TodoCero", {0, 0}, ConDecimales(16), u"x", u"0"},
        // What C shows: with 2 decimals 1/3 is 0.33 and 0.001 is 0.
        CasoEscrito{"ConLosDecimalesDeC",
                    {1.0L / 3, -1, 0.001L},
                    ConDecimales(2),
                    u"x",
                    u"0.33x\u00B2 \u2212 x"},
        CasoEscrito{
            "Fracciones", {0.5L, 3, -1.5L}, EnMedios, u"x", u"(1/2)x\u00B2 + 3x \u2212 3/2"},
        CasoEscrito{"Exponente", {1.5e25L, 1}, ConDecimales(4), u"x", u"(1.5*10^(25))x + 1"},
        CasoEscrito{"GradoDoce",
                    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
                    ConDecimales(16),
                    u"x",
                    u"x\u00B9\u00B2 \u2212 1"},
        CasoEscrito{"Lambda",
                    {1, -5, -2},
                    ConDecimales(16),
                    u"\u03BB",
                    u"\u03BB\u00B2 \u2212 5\u03BB \u2212 2"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// --- Axes ---

struct CasoEje {
  const char* nombre;
  // The two data values may come in either order and may be equal, as AlReves and UnSoloValor do.
  double a;
  double b;
};

void PrintTo(const CasoEje& c, std::ostream* os) { *os << c.nombre; }

class Eje : public ::testing::TestWithParam<CasoEje> {};

TEST_P(Eje, ContieneLosDatosConMargenYTerminaEnMarcas) {
  const CasoEje& c = GetParam();
  const EjeGrafica e = EjeQueContiene(c.a, c.b, u"x");
  EXPECT_EQ(e.titulo, u"x");
  EXPECT_TRUE(Contiene(e, c.a));
  EXPECT_TRUE(Contiene(e, c.b));
  EXPECT_GT(e.maximo - e.minimo, 0);
  // Whole ticks of 1, 2 or 5 times a power of ten, a readable number of them.
  const double mantisa = e.paso / std::pow(10.0, std::floor(std::log10(e.paso)));
  // The mantissa is the step scaled into 1..10. A step of 0.2 has a logarithm of about -0.7, whose
  // floor is -1, and 0.2 / 0.1 gives 2. The tolerance absorbs the rounding of pow and of the
  // division.
  EXPECT_TRUE(std::fabs(mantisa - 1) < 1e-9 || std::fabs(mantisa - 2) < 1e-9 ||
              std::fabs(mantisa - 5) < 1e-9)
      << e.paso;
  // An end lies on a tick when it is a whole number of steps from zero. The error is measured in
  // steps, not in data units, so the same 1e-6 serves a range of 1e-9 and one of 1e7.
  EXPECT_NEAR(e.minimo / e.paso, std::round(e.minimo / e.paso), 1e-6);
  EXPECT_NEAR(e.maximo / e.paso, std::round(e.maximo / e.paso), 1e-6);
  EXPECT_GE(e.Marcas(), 5);
  EXPECT_LE(e.Marcas(), 13);
}

// The last three cases have equal ends, so the data give no width from which a step could be
// derived, and the axis must still open a range around the value.
INSTANTIATE_TEST_SUITE_P(Rangos, Eje,
                         ::testing::Values(CasoEje{"Unidad", 0, 1}, CasoEje{"Negativos", -7, -3},
                                           CasoEje{"Grande", -2e6, 3e7},
                                           CasoEje{"Pequeno", 1e-9, 3e-9},
                                           CasoEje{"AlReves", 4, -4}, CasoEje{"UnSoloValor", 5, 5},
                                           CasoEje{"Cero", 0, 0},
                                           CasoEje{"NegativoSolo", -250, -250}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Every comparison with NaN is false, so the checks below also fail if a NaN reaches either end of
// the axis. The width limit rules out an infinite end.
TEST(EjeNoFinito, UnValorQueNoEsFinitoDaUnRangoAlrededorDeCero) {
  const EjeGrafica e = EjeQueContiene(NAN, INFINITY, u"y");
  EXPECT_TRUE(Contiene(e, -1));
  EXPECT_TRUE(Contiene(e, 1));
  EXPECT_LT(e.maximo - e.minimo, 10);
}

// --- Curves ---

TEST(Curva, UnaRectaSonDosMuestrasYUnPolinomioMasConElGrado) {
  // Two samples describe a straight line exactly, and a constant is a level line. The arguments
  // after the coefficients are the two ends in x and then the band in y.
  EXPECT_EQ(MuestrasDeCurva({2, 1}, -1, 1, -10, 10).size(), 2u);
  EXPECT_EQ(MuestrasDeCurva({7}, -1, 1, -10, 10).size(), 2u);
  const size_t grado2 = MuestrasDeCurva({1, 0, 0}, -1, 1, -10, 10).size();
  const size_t grado9 = MuestrasDeCurva(Coeficientes(10, 1), -1, 1, -10, 10).size();
  EXPECT_GE(grado2, 200u);
  EXPECT_GT(grado9, grado2);
  // Ends included, in order.
  const auto m = MuestrasDeCurva({1, 0, 0}, -2, 3, -10, 10);
  EXPECT_DOUBLE_EQ(m.front().x, -2);
  EXPECT_DOUBLE_EQ(m.back().x, 3);
  EXPECT_TRUE(
      std::is_sorted(m.begin(), m.end(), [](const auto& a, const auto& b) { return a.x < b.x; }));
}

TEST(Curva, LoQueSaleMuyLejosDeLaBandaSeCortaEnSuBorde) {
  // Twenty-one coefficients make degree 20, and index 0 is the leading one.
  Coeficientes x20(21, 0);
  x20[0] = 1;  // x^20: about 1e20 at the ends of [-10, 10]
  const auto m = MuestrasDeCurva(x20, -10, 10, 0, 1);
  double mayor = 0;
  for (const PuntoGrafica& q : m) mayor = std::max(mayor, q.y);
  // The band 0..1 has height 1, and the cut lies 1000 heights above its top, at 1001. The last
  // term only allows for rounding.
  EXPECT_LE(mayor, 1 + 1000 * 1.0 + 1e-9);
  EXPECT_GE(mayor, 1000);  // the line still leaves the pane
  // Inside the band the values are the polynomial's own.
  for (const PuntoGrafica& q : m) {
    // Values below 500 are well under the cut at 1001, so they must be the polynomial's own. The
    // tolerance is absolute up to 1 and relative above it: at 400 it is 4e-4.
    if (q.y < 500) {
      EXPECT_NEAR(q.y, std::pow(q.x, 20), 1e-6 * std::max(1.0, q.y));
    }
  }
}

// --- Fits ---

TEST(GraficaDeAjuste, LosPuntosYLaCurvaQuePasaPorEllos) {
  // Each row is one point, x and then y. They lie on x² + x + 1, which gives 1, 3 and 7 at 0, 1
  // and 2.
  const TMatrices puntos = {{0, 1}, {1, 3}, {2, 7}};
  const Grafica g = GraficaDeAjuste(puntos, {1, 1, 1}, {1, 1, 1}, u"Polinomio ajustado");
  // A fatal check, because the next line indexes the vector and would read past its end if it were
  // empty.
  ASSERT_EQ(g.paneles.size(), 1u);
  const PanelGrafica& panel = g.paneles[0];
  EXPECT_EQ(TituloDePanel(panel, ConDecimales(16)), u"y = x\u00B2 + x + 1");
  EXPECT_EQ(panel.x.titulo, u"x");
  EXPECT_EQ(panel.y.titulo, u"y");
  const SerieGrafica* marcas = Serie(panel, EstiloSerie::Puntos);
  const SerieGrafica* curva = Serie(panel, EstiloSerie::Curva);
  ASSERT_NE(marcas, nullptr);
  ASSERT_NE(curva, nullptr);
  EXPECT_EQ(marcas->nombre, u"Puntos");
  EXPECT_EQ(curva->nombre, u"Polinomio ajustado");
  ASSERT_EQ(marcas->puntos.size(), 3u);
  for (const PuntoGrafica& q : marcas->puntos) {
    EXPECT_TRUE(Contiene(panel.x, q.x) && Contiene(panel.y, q.y)) << q.x << ", " << q.y;
    // Measured against the segments and not the samples, since no sample has to fall exactly on a
    // data point. A chord runs slightly off a bent curve, so the distance is small but not
    // necessarily zero.
    EXPECT_LT(DistanciaALinea(curva->puntos, q), 1e-3) << q.x;
  }
  // The curve spans the whole width of the pane.
  EXPECT_DOUBLE_EQ(curva->puntos.front().x, panel.x.minimo);
  EXPECT_DOUBLE_EQ(curva->puntos.back().x, panel.x.maximo);
  EXPECT_EQ(curva->polinomio, (Coeficientes{1, 1, 1}));
}

TEST(GraficaDeAjuste, LaCurvaEntreLosPuntosCabeAunqueSalgaDeEllos) {
  // Through (0, 0), (1, 0), (2, 0), (3, 1): the cubic dips below 0 between
  // the first points, and the pane holds the dip.
  const Coeficientes c = {1.0L / 6, -0.5L, 1.0L / 3, 0};
  // The cubic is x(x - 1)(x - 2) / 6. At 1.5 it gives 1.5 * 0.5 * (-0.5) / 6 = -0.0625, although
  // no data point has a negative y.
  const Grafica g = GraficaDeAjuste({{0, 0}, {1, 0}, {2, 0}, {3, 1}}, c, c, u"Polinomio ajustado");
  const PanelGrafica& panel = g.paneles[0];
  double menor = 0;
  // Steps of 0.01 from 0 to 3, both ends included.
  for (int i = 0; i <= 300; ++i) {
    menor = std::min(menor, static_cast<double>(ValorPolinomio(c, 3.0L * i / 300)));
  }
  // Checks the test's own premise: without a real dip, the comparison with the pane's lower end
  // would prove much less.
  EXPECT_LT(menor, -0.05);
  EXPECT_LT(panel.y.minimo, menor);
}

TEST(GraficaDeAjuste, GradoCeroDeUnSoloPuntoSeDibujaConSentido) {
  const Grafica g = GraficaDeAjuste({{5, 7}}, {7}, {7}, u"Polinomio ajustado");
  const PanelGrafica& panel = g.paneles[0];
  EXPECT_EQ(TituloDePanel(panel, ConDecimales(16)), u"y = 7");
  EXPECT_TRUE(Contiene(panel.x, 5));
  EXPECT_TRUE(Contiene(panel.y, 7));
  // The point is not on an edge, and the constant is a level line across.
  EXPECT_GT(5 - panel.x.minimo, 0.1 * (panel.x.maximo - panel.x.minimo));
  // Containing the value is not enough, since it could still touch the frame. With a pane 2 units
  // high, the top must be above 7.2.
  EXPECT_GT(panel.y.maximo - 7, 0.1 * (panel.y.maximo - panel.y.minimo));
  const SerieGrafica* curva = Serie(panel, EstiloSerie::Curva);
  ASSERT_NE(curva, nullptr);
  for (const PuntoGrafica& q : curva->puntos) EXPECT_DOUBLE_EQ(q.y, 7);
}

// --- Polynomials and roots ---

struct CasoPolinomio {
  const char* nombre;
  Coeficientes p;
  // The drawn roots are compared by number as well as by position, so each real root is listed
  // once.
  std::vector<double> reales;           // its real roots
  std::vector<double> criticos;         // its real turning points
  std::vector<PuntoGrafica> complejas;  // every root in the plane
};

void PrintTo(const CasoPolinomio& c, std::ostream* os) { *os << c.nombre; }

class PolinomioDibujado : public ::testing::TestWithParam<CasoPolinomio> {};

// The first panel is the graph over the real line and the second the complex plane. Each expected
// root is looked up in the drawn series, and since the sizes also match and the roots lie well
// apart, nothing extra can be drawn.
TEST_P(PolinomioDibujado, LaVistaTieneCadaRaizYCadaPuntoDeGiro) {
  const CasoPolinomio& c = GetParam();
  const auto g = GraficaDePolinomio(c.p);
  ASSERT_TRUE(g.has_value());
  ASSERT_EQ(g->paneles.size(), 2u);
  const PanelGrafica& grafo = g->paneles[0];
  const PanelGrafica& plano = g->paneles[1];
  // The level y = 0 has to be in view even when the curve never reaches it: x² + 2x + 5 has its
  // minimum, 4, at -1.
  EXPECT_TRUE(Contiene(grafo.y, 0));
  for (const double r : c.reales) EXPECT_TRUE(Contiene(grafo.x, r)) << r;
  for (const double t : c.criticos) {
    EXPECT_TRUE(Contiene(grafo.x, t)) << t;
    // The height comes from the polynomial itself: x² - 3x + 2 turns at 1.5, where it is 2.25 -
    // 4.5 + 2 = -0.25.
    EXPECT_TRUE(Contiene(grafo.y, static_cast<double>(ValorPolinomio(c.p, t)))) << t;
  }
  const SerieGrafica* marcadas = Serie(grafo, EstiloSerie::Raices);
  // Without real roots the series must be absent altogether, not present and empty.
  if (c.reales.empty()) {
    EXPECT_EQ(marcadas, nullptr);
  } else {
    ASSERT_NE(marcadas, nullptr);
    ASSERT_EQ(marcadas->puntos.size(), c.reales.size());
    for (const double r : c.reales) {
      // The search does not depend on the order in which the roots were found. Their x may carry a
      // small numerical error, but y has to be exactly 0, so that the marks sit on the axis.
      EXPECT_TRUE(std::any_of(marcadas->puntos.begin(), marcadas->puntos.end(), [r](auto q) {
        return std::fabs(q.x - r) < 1e-9 && q.y == 0;
      })) << r;
    }
  }
  // The complex plane: every root, the unit circle, one scale on both axes.
  EXPECT_EQ(plano.titulo, u"Ra\u00EDces en el plano complejo");
  EXPECT_EQ(plano.x.titulo, u"Parte real");
  EXPECT_EQ(plano.y.titulo, u"Parte imaginaria");
  const SerieGrafica* raices = Serie(plano, EstiloSerie::Raices);
  ASSERT_NE(raices, nullptr);
  ASSERT_EQ(raices->puntos.size(), c.complejas.size());
  for (const PuntoGrafica q : c.complejas) {
    EXPECT_TRUE(Contiene(plano.x, q.x) && Contiene(plano.y, q.y)) << q.x << ", " << q.y;
    EXPECT_TRUE(std::any_of(raices->puntos.begin(), raices->puntos.end(),
                            [q](auto r) { return std::hypot(r.x - q.x, r.y - q.y) < 1e-6; }))
        << q.x << ", " << q.y;
  }
  for (const double v : {-1.0, 1.0}) {
    EXPECT_TRUE(Contiene(plano.x, v));
    EXPECT_TRUE(Contiene(plano.y, v));
  }
  EXPECT_NE(Serie(plano, EstiloSerie::Referencia), nullptr);
  // One scale means equal spans here, with a slack of two of the larger steps for ends that are
  // rounded to ticks. With steps of 1, spans of 6 and 8 pass, and 6 and 9 do not.
  EXPECT_NEAR(plano.x.maximo - plano.x.minimo, plano.y.maximo - plano.y.minimo,
              2 * std::max(plano.x.paso, plano.y.paso));
}

// The expected values can be worked out by hand. The derivative of x³ - 100x is 3x² - 100, zero at
// ±5.7735. The roots of x² + 2x + 5 are -1 ± 2i, stored as the points (-1, 2) and (-1, -2), real
// part first.
INSTANTIATE_TEST_SUITE_P(
    Raices, PolinomioDibujado,
    ::testing::Values(
        CasoPolinomio{"DosRealesYUnGiro", {1, -3, 2}, {1, 2}, {1.5}, {{1, 0}, {2, 0}}},
        CasoPolinomio{"SinRaicesReales", {1, 2, 5}, {}, {-1}, {{-1, 2}, {-1, -2}}},
        CasoPolinomio{"Recta", {2, -8}, {4}, {}, {{4, 0}}},
        // x^3 - 100x: roots far apart and turning points between them.
        CasoPolinomio{"MuyApartadas",
                      {1, 0, -100, 0},
                      {-10, 0, 10},
                      {-5.773502691896258, 5.773502691896258},
                      {{-10, 0}, {0, 0}, {10, 0}}},
        // (x - 3)(x^2 + 1): one real root, a complex pair on the unit circle.
        CasoPolinomio{"UnaRealYUnPar", {1, -3, 1, -3}, {3}, {}, {{3, 0}, {0, 1}, {0, -1}}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(GraficaDePolinomio, LaDeUnaConstanteNoExiste) {
  EXPECT_FALSE(GraficaDePolinomio({5}).has_value());
  EXPECT_FALSE(GraficaDePolinomio({}).has_value());
  // A leading zero is refused, not trimmed, even though the remaining coefficients would make a
  // line.
  EXPECT_FALSE(GraficaDePolinomio({0, 1, 2}).has_value());  // no leading coefficient
}

TEST(GraficaDePolinomio, ElTituloEscribeElPolinomioEnSuVariable) {
  // These are the coefficients of (1 - λ)³. The given variable has to reach the title, the name of
  // the horizontal axis and the p(λ) of the vertical one.
  const auto g = GraficaDePolinomio({-1, 3, -3, 1}, u"\u03BB");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(TituloDePanel(g->paneles[0], ConDecimales(16)),
            u"p(\u03BB) = \u2212\u03BB\u00B3 + 3\u03BB\u00B2 \u2212 3\u03BB + 1");
  EXPECT_EQ(g->paneles[0].x.titulo, u"\u03BB");
  EXPECT_EQ(g->paneles[0].y.titulo, u"p(\u03BB)");
}

// --- When the main window fills and empties the "Gráfica" window ---

class GraficaDeLaVentana : public Banco {
 protected:
  GraficaDeLaVentana() {
    // Other aspects of the window may change too, but only changes of the drawing are counted.
    f.GraficaForm.Observar([this](const Cambio& c) {
      if (c.aspecto == Aspecto::Dibujo) ++avisos;
    });
  }

  // Needs a drawing to exist, since the optional is dereferenced unchecked. The numbers are
  // formatted at each call with the main window's current settings, so a title asked for after a
  // change of decimals can differ from an earlier one.
  Texto Titulo(size_t panel = 0) const {
    const TextoDeNumero numero = [this](Extended x) { return f.NumeroTexto(x); };
    return TituloDePanel(f.GraficaForm.Dibujo()->paneles.at(panel), numero);
  }

  int avisos = 0;
};

TEST_F(GraficaDeLaVentana, AlEmpezarNoHayNadaQueDibujarYElMenuNoMuestraNada) {
  EXPECT_FALSE(f.GraficaForm.HayDibujo());
  f.Grafica1Click();
  EXPECT_FALSE(f.GraficaForm.Visible());
  EXPECT_EQ(f.GraficaForm.Caption(), u"Gr\u00E1fica");
}

TEST_F(GraficaDeLaVentana, ElAjusteDejaSusPuntosYSuPolinomio) {
  // Each row of A is one point, and the fit leaves its coefficients in C as a column, highest
  // degree first.
  PonerA({{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}});
  const Filas a = Datos(f.A);
  f.AjustePolinomialdeA1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(Titulo(), u"y = x\u00B2 + x + 1");
  f.Grafica1Click();
  EXPECT_TRUE(f.GraficaForm.Visible());
  // Showing it changes no table.
  EXPECT_EQ(Datos(f.A), a);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1"}, {u"1"}, {u"1"}}));
}

TEST_F(GraficaDeLaVentana, LaRectaYSuTituloConLosDecimalesQueMuestraC) {
  f.Decimal.SetValue(2);
  // The means are x = 1 and y = 2/3. The slope is (2/3 + 1/3) / 2 = 0.5 and the intercept 2/3 -
  // 0.5 = 1/6, which C shows as 0.17 with 2 decimals.
  PonerA({{u"0", u"0"}, {u"1", u"1"}, {u"2", u"1"}});
  f.LneaMnimosCuadradosdeA1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.5"}, {u"0.17"}}));
  EXPECT_EQ(Titulo(), u"y = 0.5x + 0.17");
  // The line itself keeps every digit: it passes through (0, 1/6).
  const auto& curva = f.GraficaForm.Dibujo()->paneles[0].series.at(1);
  EXPECT_EQ(curva.nombre, u"Recta de m\u00EDnimos cuadrados");
  // The tolerance is far below the 0.0033 between 1/6 and 0.17, so a line drawn from the rounded
  // text would fail.
  EXPECT_NEAR(static_cast<double>(ValorPolinomio(curva.polinomio, 0)), 1.0 / 6, 1e-15);
  // A change of decimals keeps the picture. C still shows the rounded
  // intercept, and so does the title.
  f.Decimal.SetValue(4);
  EXPECT_TRUE(f.GraficaForm.HayDibujo());
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.5"}, {u"0.17"}}));
  EXPECT_EQ(Titulo(), u"y = 0.5x + 0.17");
}

// The picture of a polynomial is sampled when someone first looks at it; it
// is then the picture drawn at once, series for series, and is known to
// exist (or not) as soon as the command ran.
TEST_F(GraficaDeLaVentana, ElDibujoDiferidoEsElMismoQueElInmediato) {
  PonerA({{u"2", u"1"}, {u"1", u"3"}});
  f.PolinomioCaracteristicodeA1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  // Checked before anything asks for the drawing itself, so the notice comes from the command and
  // not from the sampling.
  EXPECT_EQ(avisos, 1);
  // Built from the numbers in Resultado and not from the texts in C, so that no rounding for
  // display gets into the comparison.
  const auto inmediato = GraficaDePolinomio(ColumnaDe(f.Resultado), u"\u03BB");
  ASSERT_TRUE(inmediato.has_value());
  const auto& diferido = f.GraficaForm.Dibujo();
  ASSERT_TRUE(diferido.has_value());
  ASSERT_EQ(diferido->paneles.size(), inmediato->paneles.size());
  for (size_t i = 0; i < inmediato->paneles.size(); ++i) {
    const auto& a = diferido->paneles[i];
    const auto& b = inmediato->paneles[i];
    ASSERT_EQ(a.series.size(), b.series.size());
    for (size_t k = 0; k < a.series.size(); ++k) {
      EXPECT_EQ(a.series[k].nombre, b.series[k].nombre);
      // Only the number of points is compared here, not their coordinates.
      EXPECT_EQ(a.series[k].puntos.size(), b.series[k].puntos.size());
    }
  }
  EXPECT_EQ(avisos, 1);  // drawing it is no change
  // A constant is refused at once, without waiting for someone to look at the picture.
  EXPECT_FALSE(GraficaDePolinomioDiferida({5.0L}).has_value());
}

TEST_F(GraficaDeLaVentana, ElTituloDelPolinomioCaracteristicoSigueALosDecimales) {
  f.Decimal.SetValue(2);
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  f.PolinomioCaracteristicodeA1Click();
  // The trace is 4/3 and the determinant 1/3, so the polynomial is λ² - (4/3)λ + 1/3.
  EXPECT_EQ(Datos(f.C), (Filas{{u"1"}, {u"-1.33"}, {u"0.33"}}));
  EXPECT_EQ(Titulo(), u"p(\u03BB) = \u03BB\u00B2 \u2212 1.33\u03BB + 0.33");
  f.Decimal.SetValue(4);
  // Here C is written again with the new decimals and the title follows it. After the least
  // squares line, C keeps its rounded texts and so does the title.
  EXPECT_EQ(Datos(f.C), (Filas{{u"1"}, {u"-1.3333"}, {u"0.3333"}}));
  EXPECT_EQ(Titulo(), u"p(\u03BB) = \u03BB\u00B2 \u2212 1.3333\u03BB + 0.3333");
}

TEST_F(GraficaDeLaVentana, LasRaicesYElPolinomioCaracteristico) {
  PonerA({{u"1"}, {u"-3"}, {u"2"}});
  f.RaicesdePolinomioA1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  EXPECT_EQ(Titulo(0), u"p(x) = x\u00B2 \u2212 3x + 2");
  EXPECT_EQ(Titulo(1), u"Ra\u00EDces en el plano complejo");
  // The trace is 5 and the determinant 4 - 6 = -2. The new picture takes the place of the one with
  // the roots.
  PonerB({{u"1", u"2"}, {u"3", u"4"}});
  f.PolinomioCaracteristicodeB1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  EXPECT_EQ(Titulo(0), u"p(\u03BB) = \u03BB\u00B2 \u2212 5\u03BB \u2212 2");
}

TEST_F(GraficaDeLaVentana, LoQueBorraOReemplazaCSeLlevaElDibujo) {
  struct Caso {
    const char* nombre;
    std::function<void()> accion;
  };
  const Caso casos[] = {{"Suma", [this] { Aplicar(u"Suma(A+B)"); }},
                        {"Cero(C)", [this] { Aplicar(u"Cero(C)"); }},
                        {"Borra(C)", [this] { Aplicar(u"Borra(C)"); }},
                        {"Raices que fallan", [this] { f.RaicesdePolinomioB1Click(); }},
                        {"Tecla en A", [this] {
                           char16_t tecla = u'5';
                           f.AKeyPress(tecla);
                         }}};
  // Every pass builds the tables and the fit again, because the action before it took the drawing
  // away.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA({{u"0", u"1"}, {u"1", u"3"}});
    PonerB({{u"0"}});  // a polynomial of degree 0: the roots command fails
    f.AjustePolinomialdeA1Click();
    ASSERT_TRUE(f.GraficaForm.HayDibujo());
    // Making the fit gives notices of its own. From here only those of the action are counted, and
    // there must be exactly one.
    avisos = 0;
    caso.accion();
    EXPECT_FALSE(f.GraficaForm.HayDibujo());
    EXPECT_EQ(avisos, 1);
  }
}

TEST_F(GraficaDeLaVentana, UnAjusteQueFallaSinTocarCDejaElDibujoDeC) {
  PonerA({{u"0", u"1"}, {u"1", u"3"}});
  f.AjustePolinomialdeA1Click();
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  // Two points share x = 1 with different y, so no polynomial passes through both and the fit has
  // to fail.
  PonerB({{u"1", u"2"}, {u"1", u"3"}});
  f.AjustePolinomialdeB1Click();
  EXPECT_EQ(Errores(), std::vector<Texto>{u"Hay error en los datos"});
  ASSERT_TRUE(f.GraficaForm.HayDibujo());
  // The title still belongs to the first fit, the line through (0, 1) and (1, 3).
  EXPECT_EQ(Titulo(), u"y = 2x + 1");
}

}  // namespace
}  // namespace tessaru
