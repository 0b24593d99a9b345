// The characteristic polynomial of A or B into C, the roots of a coefficient
// column into C, and the homogeneous system (λI - A)X = 0 written into the
// systems window.
//
// Coefficients always run from the highest power down, so the column the
// characteristic polynomial leaves in C, once assigned to A or B, is what the
// roots command reads.

#include "controls/Entero.h"
#include "exact/Algebra.h"
#include "kernels/Caracteristico.h"
#include "kernels/Raices.h"
#include "systems/TSistemaForm.h"
#include "workbench/Catalogo.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

constexpr int32_t kOrdenMinimo = 2;
constexpr int32_t kOrdenMaximo = 10;
// Up to this order the minors go through the cofactor determinant; above it
// the pivoting elimination is both faster and steadier.
constexpr int32_t kOrdenHasta5 = 5;

}  // namespace

// The cell (1, 1) becomes current as a user's selection makes it, which
// binds the data editor to it. A table always has that cell; the test only
// keeps a table with no data row from throwing.
void TMatricialForm::MoverAlInicio(TablaCeldas& T) {
  if (!T.EsCeldaDeDatos(1, 1)) return;
  T.SetCol(1);
  T.SetRow(1);
}

// --- Characteristic polynomial ---

void TMatricialForm::PolinomioCaracteristicodeA1Click() {
  PolinomioCaracteristico(OperandosDe(u"A"));
}
void TMatricialForm::PolinomioCaracteristicodeB1Click() {
  PolinomioCaracteristico(OperandosDe(u"B"));
}

void TMatricialForm::PolinomioCaracteristico(const Operandos& o) {
  const Fuente& f = o.x;
  MoverAlInicio(f.T);
  const int32_t n = f.T.RowCount() - 1;
  // Exact arithmetic reaches order 11, the largest table.
  Texto noRacional;
  std::optional<MatrizRacional> exacta;
  if (n == kOrdenMaximo + 1 && f.T.ColCount() == n + 1 && operandosEnCurso_ != nullptr &&
      ExactoPedido()) {
    exacta = ValoresExactosDe(f.T, f.nombre, noRacional);
  }
  if ((n < kOrdenMinimo || n > kOrdenMaximo) && !exacta) {
    Plat().MostrarError(u"La matriz debe ser de orden 2x2,3x3,...,10x10");
    return;
  }
  if (f.T.RowCount() != f.T.ColCount()) {
    Plat().MostrarError(u"La matriz debe ser cuadrada");
    return;
  }
  ValidarTabla(f.T);
  if (ErrorD) return;
  CopiarAMatriz(f.T, D);
  ComboBox3.SetText(TextoDeVariante(kPolinomioA, kPolinomioB, f.nombre));
  TMatrices coeficientes;
  if (exacta) {
    // Only its 80-bit values here: the exact ones take C once the command ends.
    for (const Racional& q : CaracteristicoExacto(*exacta).CoeficientesDesdeMayor()) {
      coeficientes.push_back({q.AExtended()});
    }
  } else if (n > kOrdenHasta5) {
    CaracteristicoDesde6(D, coeficientes, n);
  } else {
    CaracteristicoHasta5(D, coeficientes, n);
  }
  // Entries near the top of the range can overflow a minor; such a
  // coefficient has no text and must not reach Resultado.
  if (!TodosFinitos(coeficientes)) {
    ExcedeRango();
    return;
  }
  // Kept at full precision: a change of decimals shows the exact values.
  Resultado = std::move(coeficientes);
  LimpiarTabla(C);
  C.SetRowCount(n + 2);
  C.SetColCount(2);
  MostrarResultado();
  CFilas.SetText(EnteroATexto(n + 1));
  CColumnas.SetText(u"1");
  RotularTabla(C);
  GraficaForm.Poner(GraficaDePolinomioDiferida(ColumnaDe(Resultado), u"\u03BB"));
  GuardarResultadoC({u"C", Resultado, {}, {}});
}

// --- Roots ---

void TMatricialForm::RaicesdePolinomioA1Click() { RaicesPolinomioDe(OperandosDe(u"A")); }
void TMatricialForm::RaicesdePolinomioB1Click() { RaicesPolinomioDe(OperandosDe(u"B")); }

void TMatricialForm::RaicesPolinomioDe(const Operandos& o) {
  const Fuente& f = o.x;
  MoverAlInicio(f.T);
  if (f.columnas.Text() != u"1") {
    Plat().MostrarError(u"La matriz debe tener 1 columnas");
    return;
  }
  f.columnas.SetText(u"1");
  f.T.SetColCount(2);
  ValidarTabla(f.T);
  if (ErrorD) return;
  // A rows edit that holds no integer stops the command (conversion error).
  // The degree itself comes from the table: a count typed into the edit but
  // not yet applied must not make the root finder read coefficients the
  // table does not hold.
  EnteroDe(f.filas.Text());
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(Resultado, f.T, filas, columnas);
  const Coeficientes coeficientes = ColumnaDe(Resultado);
  const int32_t g = filas - 1;
  ComboBox3.SetText(TextoDeVariante(kRaicesA, kRaicesB, f.nombre));
  const int32_t codigo = RaicesPolinomio(Resultado, g);
  LimpiarTabla(C);
  switch (codigo) {
    case RaicesGradoInvalido:
      Plat().MostrarError(u"El Grado debe ser menor o igual a 20");
      return;
    case RaicesErrorCoeficientes:
      Plat().MostrarError(u"Error en los Coeficientes");
      return;
    case RaicesNoLocalizada:
      // Repeated roots can defeat the iteration; exactly they are found.
      RechazarOExacto(o, &RaicesExactasDe, u"No se ha loclizado raiz en 500 iteraciones",
                      {u"Real", u"Imag"});
      return;
    default:
      break;
  }
  if (codigo < 0) return;
  if (!TodosFinitos(Resultado)) {
    ExcedeRango();
    return;
  }
  if (!CopyMatrizATabla(C, Resultado, g, 2)) return;
  CFilas.SetText(EnteroATexto(g));
  C.SetColCount(3);
  CColumnas.SetText(u"2");
  RotularTabla(C);
  C.SetCells(1, 0, u"Real");
  C.SetCells(2, 0, u"Imag");
  GraficaForm.Poner(GraficaDePolinomioDiferida(coeficientes));
  TMatrices raices = std::move(Resultado);
  raices.resize(static_cast<size_t>(g));
  for (auto& fila : raices) fila.resize(2, 0.0L);
  CopiarAMatriz(C, Resultado);
  GuardarResultadoC({u"C", std::move(raices), {u"Real", u"Imag"}, {}});
}

// --- The system (λI - T)X = 0 ---

void TMatricialForm::GenerardetA1Click() { GenerarSistemaCaracteristico(OperandosDe(u"A")); }
void TMatricialForm::GenerarelsistemadetBI01Click() {
  GenerarSistemaCaracteristico(OperandosDe(u"B"));
}

void TMatricialForm::GenerarSistemaCaracteristico(const Operandos& o) {
  const Fuente& f = o.x;
  if (sistemas_ == nullptr) return;
  if (f.T.ColCount() != f.T.RowCount()) {
    Plat().MostrarError(u"La matriz debe ser cuadrada");
    return;
  }
  LlevarASistemas(f.T, TextoDeVariante(kGenerarA, kGenerarB, f.nombre),
                  &TMatricialForm::SistemaCaracteristico);
}

void TMatricialForm::LlevarASistemas(TablaCeldas& T, const Texto& operacion,
                                     bool (TMatricialForm::*escribir)(const TablaCeldas&)) {
  if (!CabenEcuaciones(T.RowCount() - 1)) return;
  ValidarTabla(T);
  if (ErrorD) return;
  ComboBox3.SetText(operacion);
  sistemas_->FormActivate();
  // The system it replaces can be had back from the systems window's history.
  const HistorialBase::Evento paso(sistemas_->Historia(), HistorialBase::Tipo::Paso, operacion);
  if (!(this->*escribir)(T)) return;
  sistemas_->MFilasExit();
}

bool TMatricialForm::CabenEcuaciones(int32_t ecuaciones) {
  if (ecuaciones <= TSistemaForm::kMaxEcuaciones) return true;
  Plat().MostrarError(u"El m\u00E1ximo n\u00FAmero de ecuaciones es: " +
                      EnteroATexto(TSistemaForm::kMaxEcuaciones));
  return false;
}

void TMatricialForm::PonerCuentasSistema(int32_t n) {
  TSistemaForm& s = *sistemas_;
  s.NEcuaciones = n;
  s.NVariables = n;
  s.NColumnas = n + 1;
  s.MFilas.SetText(EnteroATexto(n));
  s.MVariables.SetText(EnteroATexto(n));
  s.MColumnas.SetText(EnteroATexto(n + 1));
}

void TMatricialForm::MoverCeldaSistema(int32_t fila) {
  TablaCeldas& S = sistemas_->StringGrid1;
  if (S.EsCeldaDeDatos(1, S.Row())) S.SetCol(1);
  if (S.EsCeldaDeDatos(S.Col(), fila)) S.SetRow(fila);
}

// The cells are written before the systems table takes its new size: the
// table keeps texts beyond its extent, and the size update shows them.
bool TMatricialForm::SistemaCaracteristico(const TablaCeldas& TA) {
  const int32_t n = TA.RowCount() - 1;
  if (sistemas_ == nullptr || !CabenEcuaciones(n)) return false;
  PonerCuentasSistema(n);
  TablaCeldas& S = sistemas_->StringGrid1;
  // Under exact arithmetic each rational cell goes as its exact fraction.
  Texto noRacional;
  const std::optional<MatrizRacional> exacta =
      ExactoPedido() ? ValoresExactosDe(TA, u'A', noRacional) : std::nullopt;
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c) {
      const Texto t = exacta ? exacta->En(r - 1, c - 1).TextoFraccion() : TA.Cells(c, r);
      S.SetCells(c, r, (r == c ? u"\u03BB-(" : u"-(") + t + u")");
    }
    S.SetCells(n + 1, r, u"0");
  }
  MoverCeldaSistema(2);
  return true;
}

}  // namespace tessaru
