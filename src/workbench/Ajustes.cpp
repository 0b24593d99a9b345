// Curve fitting on a table of points (x in column 1, y in column 2, one
// point per row): the polynomial through the points into C, the same linear
// system written into the systems window, and the least-squares line into C.
//
// The fitting system of m points has, in row i, "1", x_i, then
// "(" x_i ")^" k for k = 2 .. m-1, and y_i as its right-hand side. The
// powers are built from the text of the x cell, so an x written as an
// expression is raised as a whole.

#include "workbench/Ajustes.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/Productos.h"
#include "systems/TSistemaForm.h"
#include "workbench/Catalogo.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

const Texto kDosColumnas = u"La matriz debe tener 2 columnas";

// Row i of the fitting system of the points of T, into the cells of S.
// Written in this order, so that for a single point y_1 overwrites x_1.
template <typename Escribir>
void EscribirSistemaAjuste(const TablaCeldas& T, int32_t m, Escribir escribir) {
  for (int32_t i = 1; i <= m; ++i) {
    escribir(1, i, Texto(u"1"));
    escribir(2, i, T.Cells(1, i));
    escribir(m + 1, i, T.Cells(2, i));
  }
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t k = 3; k <= m; ++k) {
      escribir(k, i, u"(" + T.Cells(1, i) + u")^" + EnteroATexto(k - 1));
    }
  }
}

// Whether every data cell of S holds a value. The points were validated, so
// only a power can fail here, by overflowing.
bool TodasEvaluan(const TablaCeldas& S) { return !PrimeraErronea(S).has_value(); }

// A rows edit that holds no integer stops a command (conversion error). The
// number of points itself is the table's: a count typed into the edit but
// not yet applied must not make a command read rows the table does not show.
int32_t FilasDeTabla(const TablaCeldas& T, const Edicion& filas) {
  EnteroDe(filas.Text());
  return T.RowCount() - 1;
}

// The fitted polynomial, highest power first, from the reduced fitting
// system of m points: c_i stands in row i of its last column.
Coeficientes CoeficientesAjustados(const TMatrices& reducido, int32_t m) {
  Coeficientes c;
  for (int32_t i = m - 1; i >= 0; --i) c.push_back(reducido[static_cast<size_t>(i)].back());
  return c;
}

// The curve a fit or a line computed, for the graph: its single column;
// none when there was no result.
Coeficientes CurvaDe(const Calculado& calculado) {
  return calculado.resultado ? ColumnaDe(calculado.resultado->matrices.front().valores)
                             : Coeficientes();
}

}  // namespace

// --- Polynomial fit ---

Calculado AjusteDeTabla(const TablaCeldas& T, const FormaNumero& f, TMatrices& reducido) {
  const int32_t m = T.RowCount() - 1;
  TablaCeldas S(u"S", m + 1, m + 2);  // scratch, never shown
  EscribirSistemaAjuste(T, m,
                        [&S](int32_t c, int32_t r, Texto t) { S.SetCells(c, r, std::move(t)); });
  if (!TodasEvaluan(S)) return Calculado::Desbordamiento();
  reducido = ValoresDeTabla(S);
  if (EscalonarReducida(reducido, m, m + 1, m).Desbordamiento) return Calculado::Desbordamiento();
  // A value with no text cannot be shown.
  if (!TodosFinitos(reducido)) return Calculado::Fallo(u"Error desconocido");
  // The reduction makes every pivot exactly 1 and leaves 0 where a pivot is
  // missing (two points with one x, or too close to tell apart): read as C
  // would show it.
  for (size_t k = 0; k < static_cast<size_t>(m); ++k) {
    if (TextoDeCelda(reducido[k][k], f) != u"1")
      return Calculado::Rechazo(u"Hay error en los datos");
  }
  TMatrices ajuste;
  for (const Extended c : CoeficientesAjustados(reducido, m)) ajuste.push_back({c});
  return Calculado::De(std::move(ajuste), Texto());
}

Calculado CalcularAjuste(const Entradas& e) {
  if (e.tablaX == nullptr)
    throw std::invalid_argument("CalcularAjuste: sin la tabla de los puntos");
  TMatrices reducido;
  return AjusteDeTabla(*e.tablaX, e.forma, reducido);
}

void TMatricialForm::AjustePolinomialdeA1Click() { AjustePolinomial(OperandosDeFila(kAjusteA)); }
void TMatricialForm::AjustePolinomialdeB1Click() { AjustePolinomial(OperandosDeFila(kAjusteB)); }

void TMatricialForm::AjustePolinomial(const Operandos& o) {
  const Fuente& f = o.x;
  MoverAlInicio(f.T);
  if (f.columnas.Text() != u"2") {
    Plat().MostrarError(kDosColumnas);
    return;
  }
  f.columnas.SetText(u"2");
  f.T.SetColCount(3);
  ValidarTabla(f.T);
  if (ErrorD) return;
  ComboBox3.SetText(TextoDeVariante(kAjusteA, kAjusteB, f.nombre));
  (void)FilasDeTabla(f.T, f.filas);
  TMatrices reducido;
  Calculado calculado = AjusteDeTabla(f.T, Forma(), reducido);
  // Once reduced, the numbers behind C are the reduced system until C shows the fit.
  if (!reducido.empty() && !calculado.desborda) Resultado = reducido;
  if (!calculado.resultado && !calculado.desborda && !calculado.rechazo) {
    // A value with no text: the box, and C left as it was.
    Plat().MostrarError(calculado.fallo);
    return;
  }
  const Coeficientes curva = CurvaDe(calculado);
  if (PresentarORechazar(o, std::move(calculado))) {
    GraficaForm.Poner(
        GraficaDeAjuste(ValoresDeTabla(f.T), curva, ColumnaDe(Resultado), u"Polinomio ajustado"));
  }
}

// --- Polynomial-fit system ---

void TMatricialForm::SistemaAjustePolinomialdeA1Click() {
  SistemaAjustePolinomial(OperandosDe(u"A"));
}
void TMatricialForm::SistemaAjustePolinomialdeB1Click() {
  SistemaAjustePolinomial(OperandosDe(u"B"));
}

// This one looks at the table's columns, not at the columns edit, and does
// not move the current cell.
void TMatricialForm::SistemaAjustePolinomial(const Operandos& o) {
  const Fuente& f = o.x;
  if (sistemas_ == nullptr) return;
  if (f.T.ColCount() != 3) {
    Plat().MostrarError(u"La matriz debe tener dos columnas");
    return;
  }
  LlevarASistemas(f.T, TextoDeVariante(kSistemaAjusteA, kSistemaAjusteB, f.nombre),
                  &TMatricialForm::SistemaPolinomial);
}

bool TMatricialForm::SistemaPolinomial(const TablaCeldas& TA) {
  const int32_t m = TA.RowCount() - 1;
  if (sistemas_ == nullptr || !CabenEcuaciones(m)) return false;
  PonerCuentasSistema(m);
  TablaCeldas& S = sistemas_->StringGrid1;
  Texto noRacional;
  const std::optional<MatrizRacional> exacta =
      ExactoPedido() ? ValoresExactosDe(TA, u'A', noRacional) : std::nullopt;
  if (exacta) {
    // Under exact arithmetic each power of x goes as its exact fraction.
    for (int32_t i = 1; i <= m; ++i) {
      const Racional x = exacta->En(i - 1, 0);
      S.SetCells(m + 1, i, exacta->En(i - 1, 1).TextoFraccion());
      for (int32_t k = 1; k <= m; ++k) S.SetCells(k, i, x.Potencia(k - 1).TextoFraccion());
    }
  } else {
    EscribirSistemaAjuste(TA, m,
                          [&S](int32_t c, int32_t r, Texto t) { S.SetCells(c, r, std::move(t)); });
  }
  MoverCeldaSistema(1);
  return true;
}

// --- Least-squares line ---

// Solves the normal equations N s = v, N = [[m, Σx], [Σx, Σx²]] and
// v = (Σy, Σxy), through the adjugate of N: s = adj(N) v / det N.
Calculado CalcularRecta(const Entradas& e) {
  const auto m = static_cast<int32_t>(e.x.size());
  TMatrices X;
  TMatrices Y;
  Redimensionar(X, m, 2);
  Redimensionar(Y, m, 1);
  for (size_t i = 0; i < static_cast<size_t>(m); ++i) {
    X[i][0] = 1.0L;
    X[i][1] = e.x[i][0];
    Y[i][0] = e.x[i][1];
  }
  TMatrices Xt;
  TransponerMatriz(X, m, 2, Xt);
  TMatrices N;
  if (!MultiplicarMatrices(Xt, X, 2, m, 2, N)) return Calculado::Desbordamiento();
  // Exactly 0 when its magnitude is at most 1e-17.
  const Extended d = CalcularDeterminante(N, 2);
  if (!std::isfinite(d)) return Calculado::Desbordamiento();
  if (d == 0.0L) return Calculado::Rechazo(u"Error en datos");
  const Extended inverso = 1.0L / d;
  std::swap(N[0][0], N[1][1]);
  N[0][1] = -N[0][1];
  N[1][0] = -N[1][0];
  TMatrices v;
  TMatrices s;
  if (!MultiplicarMatrices(Xt, Y, 2, m, 1, v) || !MultiplicarMatrices(N, v, 2, 2, 1, s) ||
      !MultiplicarEscalar(s, 2, 1, inverso, s)) {
    return Calculado::Desbordamiento();
  }
  // Row 0 the slope, row 1 the intercept.
  std::swap(s[0][0], s[1][0]);
  return Calculado::De(std::move(s), Texto());
}

void TMatricialForm::LneaMnimosCuadradosdeA1Click() {
  MinimosCuadrados(OperandosDeFila(kMinimosA));
}
void TMatricialForm::LneaMnimosCuadradosdeB1Click() {
  MinimosCuadrados(OperandosDeFila(kMinimosB));
}

void TMatricialForm::MinimosCuadrados(const Operandos& o) {
  const Fuente& f = o.x;
  MoverAlInicio(f.T);
  if (f.columnas.Text() != u"2") {
    Plat().MostrarError(kDosColumnas);
    return;
  }
  // The edit's count takes effect, so the y column exists even when "2" was
  // typed without leaving the edit.
  f.T.SetColCount(3);
  ValidarTabla(f.T);
  if (ErrorD) return;
  // Until C shows the line, the numbers behind it are the points.
  Resultado = ValoresDeTabla(f.T);
  const TMatrices puntos = Resultado;
  ComboBox3.SetText(TextoDeVariante(kMinimosA, kMinimosB, f.nombre));
  Calculado calculado = CalcularCon(o);
  const Coeficientes recta = CurvaDe(calculado);
  if (PresentarORechazar(o, std::move(calculado))) {
    GraficaForm.Poner(
        GraficaDeAjuste(puntos, recta, ColumnaDe(Resultado), u"Recta de m\u00EDnimos cuadrados"));
  }
}

}  // namespace tessaru
