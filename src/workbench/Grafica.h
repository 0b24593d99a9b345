#pragma once
// What the "Gráfica" window draws, as plain data: the points and fitted
// curve of a polynomial fit or a least-squares line, and the graph and the
// roots of a polynomial. Built from the numbers a command computed; it never
// reads or writes a table, and it knows nothing of the toolkit that draws it.
//
//   Grafica g = GraficaDeAjuste(puntos, {1, 1, 1}, {1, 1, 1}, u"Polinomio ajustado");
//   g.paneles[0].series  ->  "Puntos" (markers), "Polinomio ajustado" (curve)
//   TituloDePanel(g.paneles[0], numero)  ->  "y = x² + x + 1"
//
// Coordinates are doubles: they are pixels' worth of precision, while the
// coefficients behind a curve and a title keep the full Extended value.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "numeric/Extended.h"
#include "numeric/Texto.h"

namespace tessaru {

// The text the main window gives a number (its decimals, or whatever form
// C shows numbers in).
using TextoDeNumero = std::function<Texto(Extended)>;

// A polynomial, highest power first (the coefficient column's order).
using Coeficientes = std::vector<Extended>;

struct PuntoGrafica {
  double x = 0;
  double y = 0;
};

// One axis of a pane: a range that ends on whole ticks, the distance
// between ticks and the axis title.
struct EjeGrafica {
  double minimo = -1;
  double maximo = 1;
  double paso = 0.5;
  Texto titulo;
  // Ticks from end to end, both included.
  int32_t Marcas() const;
};

enum class EstiloSerie {
  Puntos,      // a marker at each point
  Curva,       // a line through the points, in order
  Raices,      // a marker of another shape at each root
  Referencia,  // a faint line, only for orientation (the unit circle)
};

struct SerieGrafica {
  Texto nombre;  // as the legend shows it
  EstiloSerie estilo = EstiloSerie::Puntos;
  std::vector<PuntoGrafica> puntos;
  // The polynomial behind a curve, so that a zoomed view can sample it
  // again; empty for the other series.
  Coeficientes polinomio;
};

// One chart: its title, axes and series.
struct PanelGrafica {
  // The title when the pane shows no equation.
  Texto titulo;
  // The equation of the title, "<izquierda> = <polinomio>", with the
  // polynomial written in `variable`; no equation when it is empty.
  Texto izquierda;
  Texto variable = u"x";
  Coeficientes ecuacion;
  EjeGrafica x;
  EjeGrafica y;
  std::vector<SerieGrafica> series;
};

struct Grafica {
  std::vector<PanelGrafica> paneles;
};

// p(x) by Horner's rule, in Extended.
Extended ValorPolinomio(const Coeficientes& p, Extended x);

// The polynomial as a title writes it: "1.5x² − 2x + 0.25". Each
// coefficient is written by `numero`; terms whose coefficient is written
// "0" are left out, a coefficient written "1" is not written before a
// power, and one that is not a plain decimal (an exponent form, a
// fraction) is put in parentheses there.
Texto EscribirPolinomio(const Coeficientes& p, const TextoDeNumero& numero,
                        const Texto& variable = u"x");
Texto TituloDePanel(const PanelGrafica& panel, const TextoDeNumero& numero);

// An axis that holds [a, b] with a margin on each side and ends on ticks
// of 1, 2 or 5 times a power of ten (5 to 12 ticks). A single value gets a
// range around it; a range that is not finite becomes [-1, 1].
EjeGrafica EjeQueContiene(double a, double b, Texto titulo);

// Samples of p across [desde, hasta], enough for a smooth line at any
// window size: two for a line, more with each degree. A value that leaves
// the band [abajo, arriba] far behind is cut where the line leaves the band,
// so the drawing never meets huge coordinates.
std::vector<PuntoGrafica> MuestrasDeCurva(const Coeficientes& p, double desde, double hasta,
                                          double abajo, double arriba);

// A polynomial fit or least-squares line: the points (one per row, x then
// y) and the curve of the coefficients with every digit computed, in one
// pane titled "y = " and the coefficients as C holds them (`ecuacion`, the
// values C's texts read back as), so that the title always says what C
// shows.
Grafica GraficaDeAjuste(const TMatrices& puntos, const Coeficientes& curva,
                        const Coeficientes& ecuacion, const Texto& nombreCurva);

// A polynomial and its roots, in two panes: its graph over a range that
// holds every real root and turning point, with the real roots marked; and
// the complex plane with every root and the unit circle. `variable` names
// the unknown ("x", or "λ" for a characteristic polynomial). nullopt when
// the root finder gives no roots (degree 0, or no convergence).
std::optional<Grafica> GraficaDePolinomio(const Coeficientes& coeficientes,
                                          const Texto& variable = u"x");
// The same, drawn only when it is asked for: the roots are found at once
// (they say whether there is a picture at all), the graph is sampled by the
// function returned, on its first call. nullopt as GraficaDePolinomio.
std::optional<std::function<Grafica()>> GraficaDePolinomioDiferida(Coeficientes coeficientes,
                                                                   Texto variable = u"x");

// Column c of a matrix (a coefficient column is column 0).
Coeficientes ColumnaDe(const TMatrices& M, size_t c = 0);

}  // namespace tessaru
