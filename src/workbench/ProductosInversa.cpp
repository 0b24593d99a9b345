// Scalar, matrix and vector products, determinant, inverse and power.
//
// The products multiply the cells' values as the evaluator multiplies
// "(" a ")(" b ")" and sum the terms in Extended; the determinant, the
// inverse and the power read the operand's values and call the kernels. An overflow anywhere (a
// term, a running sum, a kernel's report) leaves C blank and shows a box.

#include "workbench/ProductosInversa.h"

#include <cmath>
#include <cstddef>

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

// The counts include the heading row and column, so 2 means one line of data. A 1 x 1 table passes
// both this test and EsFila.
bool EsColumna(const TablaCeldas& T) { return T.ColCount() == 2; }
bool EsFila(const TablaCeldas& T) { return T.RowCount() == 2; }
bool EsCuadrada(const TablaCeldas& T) { return T.ColCount() == T.RowCount(); }

// suma := suma + x y; false when the term or the sum overflows.
bool SumarProducto(Extended& suma, Extended x, Extended y) {
  return MultiplicarSegunEvaluador(x, y) && SumarTermino(suma, x);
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

Calculado CalcularEscalar(const Entradas& e) {
  const auto aplanar = [](const TMatrices& M) {
    std::vector<Extended> v;
    for (const auto& fila : M) v.insert(v.end(), fila.begin(), fila.end());
    return v;
  };
  const auto s = EscalarDeValores(aplanar(e.x), aplanar(e.y));
  return s ? Calculado::De({{*s}}, Texto()) : Calculado::Desbordamiento();
}

Calculado CalcularProducto(const Entradas& e) {
  auto valores = ProductoDeValores(e.x, e.y);
  return valores ? Calculado::De(std::move(*valores), Texto()) : Calculado::Desbordamiento();
}

// A column of three gives a column, a row of three a row.
Calculado CalcularVectorial(const Entradas& e) {
  const bool columna = e.x.size() == 3;
  const auto componentes = [columna](const TMatrices& M) {
    return columna ? std::array<Extended, 3>{M[0][0], M[1][0], M[2][0]}
                   : std::array<Extended, 3>{M[0][0], M[0][1], M[0][2]};
  };
  const auto z = VectorialDeValores(componentes(e.x), componentes(e.y));
  if (!z) return Calculado::Desbordamiento();
  TMatrices valores =
      columna ? TMatrices{{(*z)[0]}, {(*z)[1]}, {(*z)[2]}} : TMatrices{{(*z)[0], (*z)[1], (*z)[2]}};
  return Calculado::De(std::move(valores), Texto());
}

Calculado CalcularDeterminante(const Entradas& e) {
  const auto n = static_cast<int32_t>(e.x.size());
  Extended d = CalcularDeterminante(e.x, n);
  if (!std::isfinite(d)) return Calculado::Desbordamiento();
  if (std::fabs(d) <= 1e-17L) d = 0.0L;
  return Calculado::De({{d}}, Texto());
}

TMatrices AumentadaConIdentidad(const TMatrices& X) {
  const size_t n = X.size();
  TMatrices M = X;
  for (size_t i = 0; i < n; ++i) {
    M[i].resize(2 * n, 0.0L);
    M[i][n + i] = 1.0L;
  }
  return M;
}

Calculado InversaDeReducida(const TMatrices& reducida, bool desborda, const FormaNumero& f) {
  if (desborda) return Calculado::Desbordamiento();
  // A value with no text cannot be shown.
  if (!TodosFinitos(reducida)) return Calculado::Fallo(u"Error desconocido");
  const size_t n = reducida.size();
  for (size_t i = 0; i < n; ++i) {
    // An exact 1 reads "1" in every number form; only other values need their text.
    const Extended pivote = reducida[i][i];
    if (pivote != 1.0L && TextoDeCelda(pivote, f) != u"1") {
      return Calculado::Rechazo(u"La matriz no es invertible");
    }
  }
  TMatrices inversa(n);
  for (size_t i = 0; i < n; ++i) {
    inversa[i].assign(reducida[i].begin() + static_cast<std::ptrdiff_t>(n), reducida[i].end());
  }
  return Calculado::De(std::move(inversa), Texto());
}

Calculado CalcularInversa(const Entradas& e) {
  TMatrices M = AumentadaConIdentidad(e.x);
  const auto n = static_cast<int32_t>(e.x.size());
  const bool desborda = EscalonarReducida(M, n, 2 * n, n, nullptr).Desbordamiento;
  return InversaDeReducida(M, desborda, e.forma);
}

Calculado CalcularPotencia(const Entradas& e) {
  TMatrices P;
  if (!PotenciaMatriz(e.x, static_cast<int32_t>(e.x.size()), e.k, P)) {
    return Calculado::Desbordamiento();
  }
  // A value with no text cannot be shown.
  if (!TodosFinitos(P)) return Calculado::Fallo(u"Error desconocido");
  return Calculado::De(std::move(P), Texto());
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
  Presentar(CalcularCon(o));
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
  Presentar(CalcularCon(o));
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
  Presentar(CalcularCon(o));
}

void TMatricialForm::VectorialNoDefinido() { Plat().MostrarError(kVectorialNoDefinido); }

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
  Presentar(CalcularCon(o));
}

void TMatricialForm::SinMatrizElegida() { Plat().MostrarError(u"Debe seleccionar una matriz"); }

// --- Inverse ---

// The inverse and the power share their checks: a square table, clean
// cells. C is blanked by whatever comes next, the result or the box that
// says there is none (a bad cell leaves C as it was).
TablaCeldas* TMatricialForm::OperandoCuadrado(TablaCeldas& T) {
  if (!EsCuadrada(T)) {
    Plat().MostrarError(kCuadrada);
    return nullptr;
  }
  ValidarTabla(T);
  return ErrorD ? nullptr : &T;
}

// "Inversa(A)": C = A^-1, or the box "La matriz no es invertible".
void TMatricialForm::bInversa(const Operandos& o) {
  if (TablaCeldas* T = OperandoCuadrado(o.x.T)) {
    if (!InversaExactaEnC(o)) InversaTabla(*T);
  }
}

// Gauss-Jordan on [X | I] (CalcularInversa, with its steps recorded).
void TMatricialForm::InversaTabla(const TablaCeldas& X) {
  const int32_t n = X.RowCount() - 1;
  TMatrices M = AumentadaConIdentidad(ValoresDeTabla(X));
  // The steps are recorded at once only while their window is open; else
  // the reduction runs again from the same matrix when they are asked for,
  // which gives the same steps (the recording changes no arithmetic).
  InversaRegistrada = ComboBox3.Text();
  inversaExacta_ = false;
  inversaInicial_ = M;
  pasosInversaPendientes_ = !PasosInversa.Visible();
  if (!pasosInversaPendientes_) RegistroInversa.Iniciar(M, n, 2 * n);
  TRegistroPasos* registro = pasosInversaPendientes_ ? nullptr : &RegistroInversa;
  const bool desborda = EscalonarReducida(M, n, 2 * n, n, registro).Desbordamiento;
  if (PasosInversa.Visible()) MostrarPasosInversa();
  Calculado calculado = InversaDeReducida(M, desborda, Forma());
  // Until C shows the inverse, the numbers behind it are the whole reduced
  // [I | X^-1]: what a change of decimals then writes into C.
  if (!desborda) Resultado = std::move(M);
  const bool singular = calculado.rechazo;
  if (!Presentar(std::move(calculado)) && singular) AvisarSiInvertible();
}

void TMatricialForm::RegistrarPasosInversa() {
  if (!pasosInversaPendientes_) return;
  pasosInversaPendientes_ = false;
  const auto n = static_cast<int32_t>(inversaInicial_.size());
  TMatrices M = inversaInicial_;
  RegistroInversa.Iniciar(M, n, 2 * n);
  (void)EscalonarReducida(M, n, 2 * n, n, &RegistroInversa);
}

void TMatricialForm::MostrarPasosInversa() {
  if (inversaExacta_) {
    MostrarPasosInversaExacta();
    return;
  }
  RegistrarPasosInversa();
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
  // The window is filled again on each click, so the numbers are written with the format
  // NumeroTexto gives now.
  MostrarPasosInversa();
  PasosInversa.Mostrar();
}

// --- Power, and any command of one square table ---

// The command of a row whose function reads one square table ("Potencia(A^k)":
// C = A to the power k of the spin edit, k = 0: I): the table must be square
// ("La matriz debe ser cuadrada") and its cells valid; then C shows what the
// row's function computed, or blank, the box that says why it has nothing.
void TMatricialForm::DeCuadrada(const Operandos& o) {
  if (OperandoCuadrado(o.x.T) != nullptr) Presentar(CalcularCon(o));
}

}  // namespace tessaru
