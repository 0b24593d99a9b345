// Scalar, matrix and vector products, determinant, inverse and power.
//
// The products multiply the cells' values as the evaluator multiplies
// "(" a ")(" b ")" and sum the terms in Extended; the determinant, the
// inverse and the power read the operand's values and call the kernels. An overflow anywhere (a
// term, a running sum, a kernel's report) leaves C blank and shows a box.

#include "workbench/ProductosInversa.h"

#include <cmath>

#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "eval/Reglas.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/Productos.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

const Texto kEscalarNoDefinido = u"El producto escalar no esta definido";
const Texto kProductoNoDefinido = u"El producto no est\u00E1 definido";
const Texto kVectorialNoDefinido = u"El producto vectorial no esta definido";
const Texto kCuadrada = u"La matriz debe ser cuadrada";

bool EsColumna(const TablaCeldas& T) { return T.ColCount() == 2; }
bool EsFila(const TablaCeldas& T) { return T.RowCount() == 2; }
bool EsCuadrada(const TablaCeldas& T) { return T.ColCount() == T.RowCount(); }

// suma := suma + x y; false when the term or the sum overflows.
bool SumarProducto(Extended& suma, Extended x, Extended y) {
  return MultiplicarSegunEvaluador(x, y) && SumarTermino(suma, x);
}

// The elements of a table that is one column or one row, in order.
std::vector<Extended> Vector(const TablaCeldas& T) {
  const TMatrices M = ValoresDeTabla(T);
  std::vector<Extended> v;
  for (const auto& fila : M) v.insert(v.end(), fila.begin(), fila.end());
  return v;
}

}  // namespace

// --- On values ---

std::optional<Extended> EscalarDeValores(const std::vector<Extended>& x,
                                         const std::vector<Extended>& y) {
  Extended s = 0.0L;
  for (size_t k = 0; k < x.size(); ++k) {
    if (!SumarProducto(s, x[k], y[k])) return std::nullopt;
  }
  return s;
}

std::optional<TMatrices> ProductoDeValores(const TMatrices& X, const TMatrices& Y) {
  const size_t q = Y.empty() ? 0 : Y.front().size();
  TMatrices R(X.size(), std::vector<Extended>(q, 0.0L));
  for (size_t i = 0; i < X.size(); ++i) {
    for (size_t j = 0; j < q; ++j) {
      Extended s = 0.0L;
      for (size_t k = 0; k < X[i].size(); ++k) {
        if (!SumarProducto(s, X[i][k], Y[k][j])) return std::nullopt;
      }
      R[i][j] = s;
    }
  }
  return R;
}

std::optional<std::array<Extended, 3>> VectorialDeValores(const std::array<Extended, 3>& x,
                                                          const std::array<Extended, 3>& y) {
  // Component k is x[a] y[b] - x[b] y[a], (a, b) the two others in cyclic order.
  std::array<Extended, 3> z{};
  for (size_t k = 0; k < 3; ++k) {
    const size_t a = (k + 1) % 3;
    const size_t b = (k + 2) % 3;
    Extended primero = x[a];
    Extended segundo = x[b];
    if (!MultiplicarSegunEvaluador(primero, y[b]) || !MultiplicarSegunEvaluador(segundo, y[a]) ||
        !RestarSegunEvaluador(primero, segundo)) {
      return std::nullopt;
    }
    z[k] = primero;
  }
  return z;
}

// --- Scalar product ---

// "Escalar(A.B)": C = the sum of the products of the elements of two
// vectors of one order, both columns or both rows.
void TMatricialForm::ProEscalar(const Operandos& o) {
  const TablaCeldas& X = o.x.T;
  const TablaCeldas& Y = o.y.T;
  if (!MismoOrden(X, Y)) {
    Plat().MostrarError(kMismoOrden);
    return;
  }
  if (!((EsColumna(X) && EsColumna(Y)) || (EsFila(X) && EsFila(Y)))) {
    Plat().MostrarError(kEscalarNoDefinido);
    return;
  }
  if (!PrepararAmbos(o)) return;
  if (!ProductoEscalarTablas(X, Y)) return;
  EpilogoResultado();
}

// A 1 x 1 table counts as a column.
bool TMatricialForm::ProductoEscalarTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  const auto s = EscalarDeValores(Vector(X), Vector(Y));
  if (!s) {
    ExcedeRango();
    return false;
  }
  C.SetRowCount(2);
  C.SetColCount(2);
  C.SetCells(1, 1, NumeroTexto(*s));
  return true;
}

// --- Matrix product ---

// "Producto(BA)": C = B A, when B has as many columns as A has rows (for
// "Producto(AA)": when A is square).
void TMatricialForm::bProductoMatricial(const Operandos& o) {
  if (o.x.T.ColCount() != o.y.T.RowCount()) {
    Plat().MostrarError(kProductoNoDefinido);
    return;
  }
  if (!PrepararAmbos(o)) return;
  if (!ProductoTablas(o.x.T, o.y.T)) return;
  EpilogoResultado();
}

bool TMatricialForm::ProductoTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  auto valores = ProductoDeValores(ValoresDeTabla(X), ValoresDeTabla(Y));
  if (!valores) {
    ExcedeRango();
    return false;
  }
  C.SetRowCount(X.RowCount());
  C.SetColCount(Y.ColCount());
  EscribirValores(C, *valores, [this](Extended x) { return NumeroTexto(x); });
  return true;
}

// --- Vector product ---

// "Vectorial(AxB)": C = A x B of two 3 x 1 or two 1 x 3 tables.
void TMatricialForm::Vectorial(const Operandos& o) {
  auto forma = [](const TablaCeldas& T, int32_t filas, int32_t columnas) {
    return T.RowCount() == filas + 1 && T.ColCount() == columnas + 1;
  };
  const bool columnas = forma(o.x.T, 3, 1) && forma(o.y.T, 3, 1);
  const bool filas = forma(o.x.T, 1, 3) && forma(o.y.T, 1, 3);
  if (!(columnas || filas)) {
    VectorialNoDefinido();
    return;
  }
  if (!PrepararAmbos(o)) return;
  if (!ProductoVectorialTablas(o.x.T, o.y.T)) return;
  EpilogoResultado();
}

void TMatricialForm::VectorialNoDefinido() { Plat().MostrarError(kVectorialNoDefinido); }

bool TMatricialForm::ProductoVectorialTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  const bool columna = EsColumna(X);
  const auto componentes = [](const TablaCeldas& T) {
    const std::vector<Extended> v = Vector(T);
    return std::array<Extended, 3>{v[0], v[1], v[2]};
  };
  const auto z = VectorialDeValores(componentes(X), componentes(Y));
  if (!z) {
    ExcedeRango();
    return false;
  }
  C.SetRowCount(columna ? 4 : 2);
  C.SetColCount(columna ? 2 : 4);
  for (int32_t k = 1; k <= 3; ++k) {
    const Texto texto = NumeroTexto((*z)[static_cast<size_t>(k - 1)]);
    if (columna) {
      C.SetCells(1, k, texto);
    } else {
      C.SetCells(k, 1, texto);
    }
  }
  return true;
}

// --- Determinant ---

// "Determinante(A)": C = det A as a 1 x 1 result; |det| <= 1e-17 shows 0.
void TMatricialForm::bDeterminante(const Operandos& o) {
  TablaCeldas& T = o.x.T;
  if (!EsCuadrada(T)) {
    Plat().MostrarError(kCuadrada);
    return;
  }
  ValidarTabla(T);
  if (ErrorD) return;
  CopiarAMatriz(T, D);
  int32_t n = T.RowCount() - 1;
  Extended d = ValorDeterminante(n);
  if (!std::isfinite(d)) {
    ExcedeRango();
    return;
  }
  if (std::fabs(d) <= 1e-17L) d = 0.0L;
  LimpiarTabla(C);
  C.SetRowCount(2);
  C.SetColCount(2);
  C.SetCells(1, 1, NumeroTexto(d));
  EpilogoResultado();
}

void TMatricialForm::SinMatrizElegida() { Plat().MostrarError(u"Debe seleccionar una matriz"); }

Extended TMatricialForm::ValorDeterminante(int32_t& n) { return CalcularDeterminante(D, n); }

// --- Inverse ---

// The inverse and the power share their checks: a square table, clean
// cells; only then is C blanked.
TablaCeldas* TMatricialForm::OperandoCuadrado(TablaCeldas& T) {
  if (!EsCuadrada(T)) {
    Plat().MostrarError(kCuadrada);
    return nullptr;
  }
  return PrepararOperandos({&T}) ? &T : nullptr;
}

// "Inversa(A)": C = A^-1, or the box "La matriz no es invertible".
void TMatricialForm::bInversa(const Operandos& o) {
  if (TablaCeldas* T = OperandoCuadrado(o.x.T)) InversaTabla(*T);
}

// Gauss-Jordan on [X | I] in a scratch table. Whether X is invertible is
// read from the texts: the reduction normalises every pivot to exactly 1,
// so the left block's diagonal reads "1" unless a pivot is missing.
void TMatricialForm::InversaTabla(const TablaCeldas& X) {
  const int32_t n = X.RowCount() - 1;
  TablaCeldas W(u"W", n + 1, 2 * n + 1);
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c) W.SetCells(c, r, X.Cells(c, r));
    for (int32_t j = 1; j <= n; ++j) W.SetCells(n + j, r, j == r ? u"1" : u"0");
  }
  TMatrices M;
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(M, W, filas, columnas);
  RegistroInversa.Iniciar(M, n, 2 * n);
  InversaRegistrada = ComboBox3.Text();
  const bool desborda = EscalonarReducida(M, n, 2 * n, n, &RegistroInversa).Desbordamiento;
  if (PasosInversa.Visible()) MostrarPasosInversa();
  if (desborda) {
    ExcedeRango();
    return;
  }
  Resultado = std::move(M);
  if (!CopyMatrizATabla(W, Resultado, n, 2 * n)) return;
  for (int32_t i = 1; i <= n; ++i) {
    if (W.Cells(i, i) != u"1") {
      Plat().MostrarError(u"La matriz no es invertible");
      return;
    }
  }
  LimpiarTabla(C);
  C.SetRowCount(n + 1);
  CFilas.SetText(EnteroATexto(n));
  C.SetColCount(n + 1);
  CColumnas.SetText(EnteroATexto(n));
  RotularTabla(C);
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c) C.SetCells(c, r, W.Cells(n + c, r));
  }
  CopiarAMatriz(C, Resultado);
}

void TMatricialForm::MostrarPasosInversa() {
  std::vector<Texto> columnas;
  const auto n = static_cast<int32_t>(RegistroInversa.Inicial().size());
  for (int32_t c = 1; c <= 2 * n; ++c) columnas.push_back(u" " + EnteroATexto(c));
  PasosInversa.PonerRegistro(InversaRegistrada,
                             u"A\u00FAn no hay una inversa: aplique \u00ABInversa(A)\u00BB o "
                             u"\u00ABInversa(B)\u00BB.",
                             std::move(columnas), RegistroInversa,
                             [this](Extended x) { return NumeroTexto(x); });
}

void TMatricialForm::btnPasosInversaClick() {
  MostrarPasosInversa();
  PasosInversa.Mostrar();
}

// --- Power ---

// "Potencia(A^k)": C = A to the power k of the spin edit (k = 0: I).
void TMatricialForm::bPotencia(const Operandos& o) {
  if (TablaCeldas* T = OperandoCuadrado(o.x.T)) PotenciaTabla(*T);
}

void TMatricialForm::PotenciaTabla(const TablaCeldas& X) {
  const int32_t k = Exponente.Value();
  TMatrices M;
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(M, X, filas, columnas);
  TMatrices P;
  if (!PotenciaMatriz(M, filas, k, P)) {
    ExcedeRango();
    return;
  }
  Resultado = std::move(P);
  LimpiarTabla(C);
  C.SetRowCount(X.RowCount());
  CFilas.SetText(EnteroATexto(X.RowCount() - 1));
  C.SetColCount(X.RowCount());
  CColumnas.SetText(EnteroATexto(X.RowCount() - 1));
  RotularTabla(C);
  if (!CopyMatrizATabla(C, Resultado, filas, filas)) return;
  CopiarAMatriz(C, Resultado);
}

}  // namespace tessaru
