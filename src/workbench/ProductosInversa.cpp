// Scalar, matrix and vector products, determinant, inverse and power.
//
// The products multiply cell texts as "(" a ")(" b ")" and sum the terms in
// Extended; the determinant, the inverse and the power read the operand
// into numbers and call the kernels. An overflow anywhere (a term, a running
// sum, a kernel's report) leaves C blank and shows a box.

#include <cmath>

#include "controls/Entero.h"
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

// The value of "(" a ")(" b ")".
bool Producto(const Texto& a, const Texto& b, Extended& valor) {
  // The parentheses keep a signed cell together as one factor: 2 and -3 give "(2)(-3)", which is
  // -6.
  return EvaluarCompuesta(u"(" + a + u")(" + b + u")", valor);
}

}  // namespace

// --- Scalar product ---

void TMatricialForm::ProEscalar() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Escalar(A.B)") {
    // Equal order is asked for first, so a row times a column is turned away even when both have
    // the same number of entries.
    if (!MismoOrden(A, B)) {
      Plat().MostrarError(kMismoOrden);
      return;
    }
    if (!((EsColumna(A) && EsColumna(B)) || (EsFila(A) && EsFila(B)))) {
      Plat().MostrarError(kEscalarNoDefinido);
      return;
    }
    // The shape checks come before this call because it blanks C: a box about the shape leaves the
    // earlier result in place.
    if (!PrepararOperandos({&A, &B})) return;
    if (!ProductoEscalarTablas(A, B)) return;
  }
  for (auto [variante, T] : {std::pair{u"Escalar(A.A)", &A}, std::pair{u"Escalar(B.B)", &B}}) {
    if (texto != variante) continue;
    if (!EsColumna(*T) && !EsFila(*T)) {
      Plat().MostrarError(kEscalarNoDefinido);
      return;
    }
    if (!PrepararOperandos({T})) return;
    if (!ProductoEscalarTablas(*T, *T)) return;
  }
  EpilogoResultado();
}

// A 1 x 1 table counts as a column.
bool TMatricialForm::ProductoEscalarTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  Extended s = 0.0L;
  const bool columna = EsColumna(X);
  // One is taken off for the heading. For the columns (1, 2, 3) and (4, 5, 6) the loop runs three
  // times and s goes 4, 14, 32.
  const int32_t n = columna ? X.RowCount() - 1 : X.ColCount() - 1;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t c = columna ? 1 : k;
    const int32_t r = columna ? k : 1;
    Extended termino = 0.0L;
    // The order of the two calls matters: termino is added only once it has been evaluated, and a
    // failure of either one ends the sum with the range box.
    if (!Producto(X.Cells(c, r), Y.Cells(c, r), termino) || !SumarTermino(s, termino)) {
      ExcedeRango();
      return false;
    }
  }
  C.SetRowCount(2);
  C.SetColCount(2);
  C.SetCells(1, 1, NumeroTexto(s));
  return true;
}

// --- Matrix product ---

void TMatricialForm::bProductoMatricial() {
  struct Variante {
    std::u16string_view texto;
    TablaCeldas* X;
    TablaCeldas* Y;
  };
  const Variante variantes[] = {
      {u"Producto(AB)", &A, &B},
      {u"Producto(BA)", &B, &A},
      {u"Producto(AA)", &A, &A},
      {u"Producto(BB)", &B, &B},
  };
  // The column count of X can be compared directly with the row count of Y because both include
  // one heading line: a 2 x 3 table by a 3 x 2 one compares 4 with 4.
  for (const Variante& v : variantes) {
    if (ComboBox3.Text() != v.texto) continue;
    // For AA and BB this asks that the table be square.
    if (v.X->ColCount() != v.Y->RowCount()) {
      Plat().MostrarError(kProductoNoDefinido);
      return;
    }
    // A before B, each operand once.
    const bool validos = v.X == v.Y ? PrepararOperandos({v.X}) : PrepararOperandos({&A, &B});
    if (!validos) return;
    if (!ProductoTablas(*v.X, *v.Y)) return;
  }
  EpilogoResultado();
}

// Entry (i, j) is the sum over k of row i of X by column j of Y: [[1, 2], [3, 4]] by the column
// (5, 6) gives 17 and 39. The sums gather in valores, and C is resized and written only when all
// of them have succeeded, so an overflow cannot leave a partial product there.
bool TMatricialForm::ProductoTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  const int32_t m = X.RowCount() - 1;
  const int32_t p = X.ColCount() - 1;
  const int32_t q = Y.ColCount() - 1;
  TMatrices valores;
  Redimensionar(valores, m, q);
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t j = 1; j <= q; ++j) {
      Extended s = 0.0L;
      for (int32_t k = 1; k <= p; ++k) {
        Extended termino = 0.0L;
        // Cells takes the column before the row, while Elemento below takes the row first.
        // Swapping the indices here would multiply by the transposes.
        if (!Producto(X.Cells(k, i), Y.Cells(j, k), termino) || !SumarTermino(s, termino)) {
          ExcedeRango();
          return false;
        }
      }
      Elemento(valores, i, j) = s;
    }
  }
  C.SetRowCount(X.RowCount());
  C.SetColCount(Y.ColCount());
  EscribirValores(C, valores, [this](Extended x) { return NumeroTexto(x); });
  return true;
}

// --- Vector product ---

void TMatricialForm::Vectorial() {
  // Three components and the heading make 4. Both operands must lie the same way, which lets
  // ProductoVectorialTablas read the orientation from X alone.
  const bool columnas =
      A.RowCount() == 4 && A.ColCount() == 2 && B.RowCount() == 4 && B.ColCount() == 2;
  const bool filas =
      A.RowCount() == 2 && A.ColCount() == 4 && B.RowCount() == 2 && B.ColCount() == 4;
  if (ComboBox3.Text() != u"Vectorial(AxB)" || !(columnas || filas)) {
    Plat().MostrarError(kVectorialNoDefinido);
    return;
  }
  if (!PrepararOperandos({&A, &B})) return;
  if (!ProductoVectorialTablas(A, B)) return;
  EpilogoResultado();
}

bool TMatricialForm::ProductoVectorialTablas(const TablaCeldas& X, const TablaCeldas& Y) {
  const bool columna = EsColumna(X);
  // The explicit return type makes the lambda hand back a reference to the cell's text instead of
  // a copy.
  auto x = [&](int32_t k) -> const Texto& { return columna ? X.Cells(1, k) : X.Cells(k, 1); };
  auto y = [&](int32_t k) -> const Texto& { return columna ? Y.Cells(1, k) : Y.Cells(k, 1); };
  auto componente = [&](int32_t a, int32_t b) {
    // (xa)(yb)-(xb)(ya)
    return u"(" + x(a) + u")(" + y(b) + u")-(" + x(b) + u")(" + y(a) + u")";
  };
  // The index pairs run cyclically, and reversing one would flip the sign of its component. For
  // (1, 0, 0) x (0, 1, 0) the third expression is (1)(1)-(0)(0), so the result is (0, 0, 1).
  const Texto expresiones[3] = {componente(2, 3), componente(3, 1), componente(1, 2)};
  Extended valores[3] = {};
  for (int k = 0; k < 3; ++k) {
    if (!EvaluarCompuesta(expresiones[k], valores[k])) {
      ExcedeRango();
      return false;
    }
  }
  C.SetRowCount(columna ? 4 : 2);
  C.SetColCount(columna ? 2 : 4);
  for (int32_t k = 1; k <= 3; ++k) {
    const Texto texto = NumeroTexto(valores[k - 1]);
    if (columna) {
      C.SetCells(1, k, texto);
    } else {
      C.SetCells(k, 1, texto);
    }
  }
  return true;
}

// --- Determinant ---

void TMatricialForm::bDeterminante() {
  const Texto& texto = ComboBox3.Text();
  TablaCeldas* T = texto == u"Determinante(A)" ? &A : texto == u"Determinante(B)" ? &B : nullptr;
  if (T == nullptr) {
    Plat().MostrarError(u"Debe seleccionar una matriz");
    return;
  }
  if (!EsCuadrada(*T)) {
    Plat().MostrarError(kCuadrada);
    return;
  }
  ValidarTabla(*T);
  if (ErrorD) return;
  // ValorDeterminante takes no matrix: it works on the member D, which must hold this table's
  // values before the call.
  CopiarAMatriz(*T, D);
  int32_t n = T->RowCount() - 1;
  // n goes by non-const reference, so it need not still hold the order afterwards; nothing below
  // reads it.
  Extended d = ValorDeterminante(n);
  if (!std::isfinite(d)) {
    ExcedeRango();
    return;
  }
  // Rounding residue is shown as a plain 0. The limit is absolute, not relative to the entries:
  // diag(1e-9, 1e-9), with determinant 1e-18, also gives 0.
  if (std::fabs(d) <= 1e-17L) d = 0.0L;
  LimpiarTabla(C);
  C.SetRowCount(2);
  C.SetColCount(2);
  C.SetCells(1, 1, NumeroTexto(d));
  EpilogoResultado();
}

Extended TMatricialForm::ValorDeterminante(int32_t& n) { return CalcularDeterminante(D, n); }

// --- Inverse ---

// The inverse and the power share their checks: the variant that names the
// table, a square table, clean cells; only then is C blanked.
TablaCeldas* TMatricialForm::OperandoCuadrado(const Texto& varianteA, const Texto& varianteB) {
  const Texto& texto = ComboBox3.Text();
  TablaCeldas* T = texto == varianteA ? &A : texto == varianteB ? &B : nullptr;
  // A text that names neither variant returns without a box, and the callers then do nothing.
  if (T == nullptr) return nullptr;
  if (!EsCuadrada(*T)) {
    Plat().MostrarError(kCuadrada);
    return nullptr;
  }
  return PrepararOperandos({T}) ? T : nullptr;
}

void TMatricialForm::bInversa() {
  if (TablaCeldas* T = OperandoCuadrado(u"Inversa(A)", u"Inversa(B)")) InversaTabla(*T);
}

// Gauss-Jordan on [X | I] in a scratch table. Whether X is invertible is
// read from the texts: the reduction normalises every pivot to exactly 1,
// so the left block's diagonal reads "1" unless a pivot is missing.
void TMatricialForm::InversaTabla(const TablaCeldas& X) {
  const int32_t n = X.RowCount() - 1;
  // n rows and 2n columns plus the headings: a 2 x 2 operand gets 3 rows and 5 columns.
  TablaCeldas W(u"W", n + 1, 2 * n + 1);
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c) W.SetCells(c, r, X.Cells(c, r));
    for (int32_t j = 1; j <= n; ++j) W.SetCells(n + j, r, j == r ? u"1" : u"0");
  }
  TMatrices M;
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(M, W, filas, columnas);
  // The record takes the starting matrix here because the reduction below overwrites M.
  RegistroInversa.Iniciar(M, n, 2 * n);
  // The operation's name is kept with the record, since the combo box may hold another one by the
  // time the steps are shown.
  InversaRegistrada = ComboBox3.Text();
  const bool desborda = EscalonarReducida(M, n, 2 * n, n, &RegistroInversa).Desbordamiento;
  // An open steps window is refreshed before the overflow test, so it follows this reduction even
  // when no inverse comes out of it.
  if (PasosInversa.Visible()) MostrarPasosInversa();
  if (desborda) {
    ExcedeRango();
    return;
  }
  Resultado = std::move(M);
  if (!CopyMatrizATabla(W, Resultado, n, 2 * n)) return;
  for (int32_t i = 1; i <= n; ++i) {
    // [[1, 2], [2, 4]] reduces to a second row that is zero in the left block, so cell (2, 2) does
    // not read "1" and the box appears.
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
    // The inverse is the right block, n columns further on: with n = 2, cell (1, 1) of C comes
    // from column 3 of W. For [[2, 0], [0, 4]] the diagonal is 0.5 and 0.25.
    for (int32_t c = 1; c <= n; ++c) C.SetCells(c, r, W.Cells(n + c, r));
  }
  // Until here Resultado holds the whole n x 2n reduction; reading it back from C leaves just the
  // inverse, in the shape C shows.
  CopiarAMatriz(C, Resultado);
}

void TMatricialForm::MostrarPasosInversa() {
  std::vector<Texto> columnas;
  // The order comes from the record and not from A or B, which may have been resized since the
  // inverse was computed.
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

// --- Power ---

void TMatricialForm::bPotencia() {
  if (TablaCeldas* T = OperandoCuadrado(u"Potencia(A^k)", u"Potencia(B^k)")) PotenciaTabla(*T);
}

void TMatricialForm::PotenciaTabla(const TablaCeldas& X) {
  const int32_t k = Exponente.Value();
  TMatrices M;
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(M, X, filas, columnas);
  TMatrices P;
  // P is moved into Resultado only after success, so an overflow does not replace Resultado with
  // an unfinished power.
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
  // Resultado is read back from C's cells, so it ends up with the values as C writes them and not
  // with the kernel's own.
  CopiarAMatriz(C, Resultado);
}

}  // namespace tessaru
