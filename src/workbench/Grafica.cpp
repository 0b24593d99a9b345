#include "workbench/Grafica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/Entero.h"
#include "kernels/Raices.h"

namespace tessaru {

namespace {

// The margin each side of the data, as a share of its span.
constexpr double kMargen = 0.06;
// The span of the data is cut into about this many steps before rounding
// the step to 1, 2 or 5 times a power of ten.
constexpr double kPasosDeseados = 10;
// Coordinates beyond this are of no use to a drawing and only risk
// overflowing the arithmetic of the axes.
constexpr double kMayorCoordenada = 1e300;
// A curve is cut this many of its pane's heights above and below it:
// far enough that zooming out a long way still shows a true line.
constexpr double kBandaDeCorte = 1000;
// Samples of a curve of degree 2 or more: a base count and more per
// degree, each degree adding at most one turning point to follow.
constexpr int32_t kMuestrasBase = 160;
constexpr int32_t kMuestrasPorGrado = 80;
// The unit circle is drawn as a polygon of this many sides.
constexpr int32_t kLadosCirculo = 120;

const Texto kMenos = u" \u2212 ";

struct Muestra {
  Extended x;
  Extended y;
};

int32_t Grado(const Coeficientes& p) { return static_cast<int32_t>(p.size()) - 1; }

int32_t CuantasMuestras(const Coeficientes& p) {
  const int32_t g = Grado(p);
  return g <= 1 ? 2 : kMuestrasBase + kMuestrasPorGrado * g;
}

// p at evenly spaced x across [desde, hasta], ends included.
std::vector<Muestra> Muestrear(const Coeficientes& p, double desde, double hasta) {
  const int32_t n = CuantasMuestras(p);
  std::vector<Muestra> muestras;
  muestras.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const Extended x = desde + (static_cast<Extended>(hasta) - desde) * i / (n - 1);
    muestras.push_back({x, ValorPolinomio(p, x)});
  }
  return muestras;
}

double ADouble(Extended v) {
  return static_cast<double>(std::clamp<Extended>(v, -kMayorCoordenada, kMayorCoordenada));
}

Texto Superindice(int32_t k) {
  static const char16_t kCifras[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
  Texto t;
  for (const char16_t c : EnteroATexto(k)) t += kCifras[c - u'0'];
  return t;
}

bool EsDecimalSimple(const Texto& t) {
  return std::all_of(t.begin(), t.end(),
                     [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
}

// The smallest and largest finite values of a list, or nullopt.
std::optional<std::pair<double, double>> Extremos(const std::vector<double>& v) {
  std::optional<std::pair<double, double>> e;
  for (const double x : v) {
    if (!std::isfinite(x)) continue;
    if (!e) {
      e = {x, x};
    } else {
      e->first = std::min(e->first, x);
      e->second = std::max(e->second, x);
    }
  }
  return e;
}

EjeGrafica EjeDeValores(const std::vector<double>& v, Texto titulo) {
  const auto e = Extremos(v);
  return e ? EjeQueContiene(e->first, e->second, std::move(titulo))
           : EjeQueContiene(-1, 1, std::move(titulo));
}

// The values of p across [desde, hasta], for the range of an axis.
void AgregarValores(const Coeficientes& p, double desde, double hasta, std::vector<double>& v) {
  for (const Muestra& m : Muestrear(p, desde, hasta)) {
    if (std::isfinite(m.y)) v.push_back(ADouble(m.y));
  }
}

SerieGrafica Curva(const Texto& nombre, const Coeficientes& p, const EjeGrafica& x,
                   const EjeGrafica& y) {
  return {nombre, EstiloSerie::Curva, MuestrasDeCurva(p, x.minimo, x.maximo, y.minimo, y.maximo),
          p};
}

struct Raiz {
  Extended re;
  Extended im;
};

// The roots of p, or nullopt when the root finder gives none.
std::optional<std::vector<Raiz>> RaicesDe(const Coeficientes& p) {
  const int32_t g = Grado(p);
  if (g < 1 || g > GradoMaximoRaices) return std::nullopt;
  TMatrices P;
  for (const Extended c : p) P.push_back({c});
  if (RaicesPolinomio(P, g) < 0) return std::nullopt;
  std::vector<Raiz> raices;
  for (const auto& fila : P) raices.push_back({fila[0], fila[1]});
  return raices;
}

Coeficientes Derivada(const Coeficientes& p) {
  Coeficientes d;
  const int32_t g = Grado(p);
  for (int32_t k = 0; k < g; ++k) d.push_back(p[static_cast<size_t>(k)] * (g - k));
  return d;
}

// The pane of the graph of p: the x range holds every real root and
// turning point (and the real parts of the complex roots, where p does its
// turning when it has no real root).
PanelGrafica PanelDelGrafo(const Coeficientes& p, const std::vector<Raiz>& raices,
                           const Texto& variable) {
  std::vector<double> xs;
  double alejamiento = 0;  // the largest imaginary part
  SerieGrafica reales{u"Ra\u00EDces reales", EstiloSerie::Raices, {}, {}};
  for (const Raiz& r : raices) {
    xs.push_back(ADouble(r.re));
    alejamiento = std::max(alejamiento, std::fabs(ADouble(r.im)));
    if (r.im == 0) reales.puntos.push_back({ADouble(r.re), 0});
  }
  std::vector<double> ys{0};  // the axis the real roots sit on
  if (const auto criticos = RaicesDe(Derivada(p))) {
    for (const Raiz& r : *criticos) {
      if (r.im != 0) continue;
      xs.push_back(ADouble(r.re));
      ys.push_back(ADouble(ValorPolinomio(p, r.re)));
    }
  }
  auto [a, b] = Extremos(xs).value_or(std::pair{-1.0, 1.0});
  if (b - a < alejamiento) {
    const double centro = (a + b) / 2;
    a = centro - alejamiento;
    b = centro + alejamiento;
  }
  AgregarValores(p, a, b, ys);
  PanelGrafica panel;
  panel.izquierda = u"p(" + variable + u")";
  panel.variable = variable;
  panel.ecuacion = p;
  panel.x = EjeQueContiene(a, b, variable);
  panel.y = EjeDeValores(ys, panel.izquierda);
  panel.series.push_back(Curva(u"Polinomio", p, panel.x, panel.y));
  if (!reales.puntos.empty()) panel.series.push_back(std::move(reales));
  return panel;
}

// The pane of the complex plane: every root, and the unit circle; both
// axes span the same length, so the circle keeps its shape on a square.
PanelGrafica PanelComplejo(const std::vector<Raiz>& raices) {
  double a = -1;
  double b = 1;
  double c = -1;
  double d = 1;
  SerieGrafica puntos{u"Ra\u00EDces", EstiloSerie::Raices, {}, {}};
  for (const Raiz& r : raices) {
    const PuntoGrafica q{ADouble(r.re), ADouble(r.im)};
    puntos.puntos.push_back(q);
    a = std::min(a, q.x);
    b = std::max(b, q.x);
    c = std::min(c, q.y);
    d = std::max(d, q.y);
  }
  const double lado = std::max(b - a, d - c);
  const double cx = (a + b) / 2;
  const double cy = (c + d) / 2;
  SerieGrafica circulo{u"Circunferencia unidad", EstiloSerie::Referencia, {}, {}};
  for (int32_t i = 0; i <= kLadosCirculo; ++i) {
    const double t = 2 * std::numbers::pi * i / kLadosCirculo;
    circulo.puntos.push_back({std::cos(t), std::sin(t)});
  }
  PanelGrafica panel;
  panel.titulo = u"Ra\u00EDces en el plano complejo";
  panel.x = EjeQueContiene(cx - lado / 2, cx + lado / 2, u"Parte real");
  panel.y = EjeQueContiene(cy - lado / 2, cy + lado / 2, u"Parte imaginaria");
  panel.series.push_back(std::move(circulo));
  panel.series.push_back(std::move(puntos));
  return panel;
}

}  // namespace

int32_t EjeGrafica::Marcas() const {
  return static_cast<int32_t>(std::lround((maximo - minimo) / paso)) + 1;
}

Extended ValorPolinomio(const Coeficientes& p, Extended x) {
  Extended v = 0;
  for (const Extended c : p) v = v * x + c;
  return v;
}

Texto EscribirPolinomio(const Coeficientes& p, const TextoDeNumero& numero, const Texto& variable) {
  Texto escrito;
  const int32_t g = Grado(p);
  for (int32_t i = 0; i <= g; ++i) {
    const int32_t potencia = g - i;
    const Texto t = numero(p[static_cast<size_t>(i)]);
    const bool negativo = !t.empty() && t[0] == u'-';
    const Texto magnitud = negativo ? t.substr(1) : t;
    if (magnitud.empty() || magnitud == u"0") continue;
    Texto termino;
    if (potencia == 0) {
      termino = magnitud;
    } else {
      if (magnitud != u"1") {
        termino = EsDecimalSimple(magnitud) ? magnitud : u"(" + magnitud + u")";
      }
      termino += variable;
      if (potencia > 1) termino += Superindice(potencia);
    }
    if (escrito.empty()) {
      escrito = (negativo ? u"\u2212" : u"") + termino;
    } else {
      escrito += (negativo ? kMenos : Texto(u" + ")) + termino;
    }
  }
  return escrito.empty() ? Texto(u"0") : escrito;
}

Texto TituloDePanel(const PanelGrafica& panel, const TextoDeNumero& numero) {
  if (panel.ecuacion.empty()) return panel.titulo;
  return panel.izquierda + u" = " + EscribirPolinomio(panel.ecuacion, numero, panel.variable);
}

EjeGrafica EjeQueContiene(double a, double b, Texto titulo) {
  if (!std::isfinite(a) || !std::isfinite(b)) {
    a = -1;
    b = 1;
  }
  a = std::clamp(a, -kMayorCoordenada, kMayorCoordenada);
  b = std::clamp(b, -kMayorCoordenada, kMayorCoordenada);
  if (a > b) std::swap(a, b);
  // A single value (or values that a double cannot tell apart in a
  // drawing) gets a fifth of its size each side, or 1 around 0.
  if (b - a <= 1e-12 * std::max(std::fabs(a), std::fabs(b))) {
    const double centro = a / 2 + b / 2;
    const double medio = centro == 0 ? 1 : std::fabs(centro) / 5;
    a = centro - medio;
    b = centro + medio;
  }
  const double margen = (b - a) * kMargen;
  a -= margen;
  b += margen;
  const double bruto = (b - a) / kPasosDeseados;
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  double paso = 10 * potencia;
  for (const double f : {1.0, 2.0, 5.0}) {
    if (f * potencia >= bruto) {
      paso = f * potencia;
      break;
    }
  }
  return {std::floor(a / paso) * paso, std::ceil(b / paso) * paso, paso, std::move(titulo)};
}

std::vector<PuntoGrafica> MuestrasDeCurva(const Coeficientes& p, double desde, double hasta,
                                          double abajo, double arriba) {
  const Extended alto = std::max(arriba - abajo, 1e-300);
  const Extended bajoCorte = abajo - kBandaDeCorte * alto;
  const Extended altoCorte = arriba + kBandaDeCorte * alto;
  std::vector<PuntoGrafica> puntos;
  std::optional<Muestra> anterior;
  for (Muestra m : Muestrear(p, desde, hasta)) {
    if (std::isnan(m.y)) continue;
    // Where the line crosses an edge of the band, a point on the edge.
    if (anterior) {
      for (const Extended borde : {bajoCorte, altoCorte}) {
        const bool antes = anterior->y < borde;
        const bool ahora = m.y < borde;
        if (antes == ahora) continue;
        // An infinite end puts the crossing at the finite one.
        Extended t = std::isfinite(m.y) ? 1 : 0;
        if (std::isfinite(m.y) && std::isfinite(anterior->y)) {
          t = (borde - anterior->y) / (m.y - anterior->y);
        }
        puntos.push_back({ADouble(anterior->x + t * (m.x - anterior->x)), ADouble(borde)});
      }
    }
    puntos.push_back({ADouble(m.x), ADouble(std::clamp(m.y, bajoCorte, altoCorte))});
    anterior = m;
  }
  return puntos;
}

Grafica GraficaDeAjuste(const TMatrices& puntos, const Coeficientes& curva,
                        const Coeficientes& ecuacion, const Texto& nombreCurva) {
  SerieGrafica marcas{u"Puntos", EstiloSerie::Puntos, {}, {}};
  std::vector<double> xs;
  std::vector<double> ys;
  for (const auto& fila : puntos) {
    if (fila.size() < 2) continue;
    marcas.puntos.push_back({ADouble(fila[0]), ADouble(fila[1])});
    xs.push_back(marcas.puntos.back().x);
    ys.push_back(marcas.puntos.back().y);
  }
  PanelGrafica panel;
  panel.izquierda = u"y";
  panel.ecuacion = ecuacion;
  panel.x = EjeDeValores(xs, u"x");
  // The curve counts between the first and the last point; beyond them
  // it may leave the pane.
  const auto [a, b] = Extremos(xs).value_or(std::pair{panel.x.minimo, panel.x.maximo});
  AgregarValores(curva, a, b, ys);
  panel.y = EjeDeValores(ys, u"y");
  panel.series.push_back(std::move(marcas));
  panel.series.push_back(Curva(nombreCurva, curva, panel.x, panel.y));
  return {{std::move(panel)}};
}

std::optional<Grafica> GraficaDePolinomio(const Coeficientes& coeficientes, const Texto& variable) {
  const auto raices = RaicesDe(coeficientes);
  if (!raices) return std::nullopt;
  return Grafica{{PanelDelGrafo(coeficientes, *raices, variable), PanelComplejo(*raices)}};
}

std::optional<std::function<Grafica()>> GraficaDePolinomioDiferida(Coeficientes coeficientes,
                                                                   Texto variable) {
  auto raices = RaicesDe(coeficientes);
  if (!raices) return std::nullopt;
  return [c = std::move(coeficientes), r = std::move(*raices), v = std::move(variable)] {
    return Grafica{{PanelDelGrafo(c, r, v), PanelComplejo(r)}};
  };
}

Coeficientes ColumnaDe(const TMatrices& M, size_t c) {
  Coeficientes columna;
  for (const auto& fila : M) columna.push_back(c < fila.size() ? fila[c] : 0.0L);
  return columna;
}

}  // namespace tessaru
