// The characteristic polynomial of A or B into C, the roots of a coefficient
// column into C, and the homogeneous system (λI - A)X = 0 written into the
// systems window.
//
// Coefficients always run from the highest power down, so the column the
// characteristic polynomial leaves in C, once assigned to A or B, is what the
// roots command reads.

#include "workbench/Polinomios.h"

#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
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

Calculado ResultadoCaracteristico(TMatrices coeficientes) {
  if (!TodosFinitos(coeficientes)) return Calculado::Desbordamiento();
  Calculado c = Calculado::De(std::move(coeficientes), Texto());
  // Kept at full precision: a change of decimals shows the exact values.
  c.resultado->precisionCompleta = true;
  return c;
}

Calculado CalcularCaracteristico(const Entradas& e) {
  TMatrices M = e.x;
  const auto n = static_cast<int32_t>(M.size());
  TMatrices coeficientes;
  if (n > kOrdenHasta5) {
    CaracteristicoDesde6(M, coeficientes, n);
  } else {
    CaracteristicoHasta5(M, coeficientes, n);
  }
  return ResultadoCaracteristico(std::move(coeficientes));
}

Calculado RaicesDeColumna(TMatrices& P) {
  const auto g = static_cast<int32_t>(P.size()) - 1;
  switch (const int32_t codigo = RaicesPolinomio(P, g)) {
    case RaicesGradoInvalido:
      return Calculado::Fallo(u"El Grado debe ser menor o igual a 20");
    case RaicesErrorCoeficientes:
      return Calculado::Fallo(u"Error en los Coeficientes");
    case RaicesNoLocalizada:
      // Repeated roots can defeat the iteration; exactly they are found.
      return Calculado::Rechazo(u"No se ha loclizado raiz en 500 iteraciones");
    default:
      if (codigo < 0) return Calculado::Fallo(Texto());
      break;
  }
  if (!TodosFinitos(P)) return Calculado::Desbordamiento();
  TMatrices raices = P;
  raices.resize(static_cast<size_t>(g));
  for (auto& fila : raices) fila.resize(2, 0.0L);
  Calculado c = Calculado::De(std::move(raices), Texto());
  c.resultado->matrices.front().columnas = {u"Real", u"Imag"};
  return c;
}

Calculado CalcularRaices(const Entradas& e) {
  TMatrices P = e.x;
  return RaicesDeColumna(P);
}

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
  PolinomioCaracteristico(OperandosDeFila(kPolinomioA));
}
void TMatricialForm::PolinomioCaracteristicodeB1Click() {
  PolinomioCaracteristico(OperandosDeFila(kPolinomioB));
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
  Calculado calculado;
  if (exacta) {
    // Only its 80-bit values here: the exact ones take C once the command ends.
    TMatrices coeficientes;
    for (const Racional& q : CaracteristicoExacto(*exacta).CoeficientesDesdeMayor()) {
      coeficientes.push_back({q.AExtended()});
    }
    calculado = ResultadoCaracteristico(std::move(coeficientes));
  } else {
    calculado = CalcularCon(o);
  }
  if (Presentar(std::move(calculado))) {
    GraficaForm.Poner(GraficaDePolinomioDiferida(ColumnaDe(Resultado), u"\u03BB"));
  }
}

// --- Roots ---

void TMatricialForm::RaicesdePolinomioA1Click() { RaicesPolinomioDe(OperandosDeFila(kRaicesA)); }
void TMatricialForm::RaicesdePolinomioB1Click() { RaicesPolinomioDe(OperandosDeFila(kRaicesB)); }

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
  // The roots are found in Resultado itself: after a failure it holds the
  // coefficients, which a change of decimals then writes.
  Resultado = ValoresDeTabla(f.T);
  const Coeficientes coeficientes = ColumnaDe(Resultado);
  ComboBox3.SetText(TextoDeVariante(kRaicesA, kRaicesB, f.nombre));
  Calculado calculado = RaicesDeColumna(Resultado);
  if (calculado.rechazo) LimpiarTabla(C);
  if (PresentarORechazar(o, std::move(calculado), {u"Real", u"Imag"})) {
    GraficaForm.Poner(GraficaDePolinomioDiferida(coeficientes));
  }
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
