// Reading, writing, validating and labelling the cell tables.

#include <cmath>
#include <utility>

#include "controls/CopiarPegar.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "controls/LecturaTabla.h"
#include "eval/Evaluador.h"
#include "eval/Motivo.h"
#include "exact/Parametro.h"
#include "numeric/Fraccion.h"
#include "numeric/NumeroTexto.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

uint8_t TMatricialForm::Decimales() const { return static_cast<uint8_t>(Decimal.Value()); }

FormaNumero TMatricialForm::Forma() const { return {Decimales(), Fracciones.Checked()}; }

Texto TMatricialForm::NumeroTexto(Extended x) const { return TextoDeCelda(x, Forma()); }

// A single blank, not the empty text: a blanked cell still shows as written.
void TMatricialForm::LimpiarTabla(TablaCeldas& T) {
  if (&T == &C) {
    RotuloC.SetText(u"");
    discusion_.reset();
  }
  for (int32_t r = 1; r < T.RowCount(); ++r) {
    for (int32_t c = 1; c < T.ColCount(); ++c) T.SetCells(c, r, u" ");
  }
  if (&T == &C) GraficaForm.Vaciar();
}

void TMatricialForm::ValidarTabla(TablaCeldas& T) {
  ErrorD = false;
  if (const auto mala = PrimeraErronea(T)) MarcarDatoErroneo(T, mala->col, mala->row, mala->codigo);
}

void TMatricialForm::MarcarDatoErroneo(TablaCeldas& T, int32_t c, int32_t r, uint8_t codigo) {
  const Texto dato =
      u"Error en dato " + T.Name() + u"[" + EnteroATexto(r) + u"," + EnteroATexto(c) + u"]";
  // A parameter cell (`a`, `2a+1`) of A or B is read only by the discussion of its table.
  const Texto discutir = u"\u00ABDiscutir(" + T.Name() + u")\u00BB";
  const auto parametro = &T == &C ? std::nullopt : MotivoDeParametro(T.Cells(c, r), discutir);
  if (parametro) {
    Plat().MostrarError(dato + u"\n" + *parametro);
  } else {
    Plat().MostrarError(ConMotivo(dato, codigo) + PistaComaDecimal(T.Cells(c, r)));
  }
  // Column first, then row: for A and B each move binds the data editor.
  T.SetCol(c);
  T.SetRow(r);
  ErrorD = true;
}

bool TMatricialForm::PrepararOperandos(std::initializer_list<TablaCeldas*> operandos) {
  for (TablaCeldas* T : operandos) {
    ValidarTabla(*T);
    if (ErrorD) return false;
  }
  // Reached only when every operand has passed, so a bad cell leaves the cells of the former
  // result in place. On false the user has already been told, and the caller only has to return.
  LimpiarTabla(C);
  return true;
}

bool TMatricialForm::PrepararAmbos(const Operandos& o) {
  // A text such as "Suma(A+A)" names one table twice, and it is checked once. With two different
  // tables A is checked before B, even for "Resta(B-A)".
  if (&o.x.T == &o.y.T) return PrepararOperandos({&o.x.T});
  return PrepararOperandos({&A, &B});
}

void TMatricialForm::RotularTabla(TablaCeldas& T) {
  for (int32_t c = 1; c < T.ColCount(); ++c) {
    T.SetCells(c, 0, u" " + T.Name() + EnteroATexto(c));
  }
  for (int32_t r = 1; r < T.RowCount(); ++r) T.SetCells(0, r, u" " + EnteroATexto(r));
  T.SetCells(0, 0, T.Name());
}

// The evaluator's flag is not consulted: callers that need clean input
// validate the table first.
void TMatricialForm::CopiarAMatriz(const TablaCeldas& T, TMatrices& M) { M = ValoresDeTabla(T); }

void TMatricialForm::CopyTablaAMatriz(TMatrices& M, const TablaCeldas& T, int32_t& Filas,
                                      int32_t& Columnas) {
  CopiarAMatriz(T, M);
  Filas = T.RowCount() - 1;
  Columnas = T.ColCount() - 1;
}

// A value with no text (not finite) stops the writing: the cells already
// written keep their new texts, the others their old ones.
bool TMatricialForm::CopyMatrizATabla(TablaCeldas& T, const TMatrices& M, int32_t Filas,
                                      int32_t Columnas) {
  // The table takes its new size before a value is checked, so it keeps that size even when the
  // writing stops halfway.
  T.SetRowCount(Filas + 1);
  T.SetColCount(Columnas + 1);
  for (int32_t r = 1; r <= Filas; ++r) {
    for (int32_t c = 1; c <= Columnas; ++c) {
      const auto i = static_cast<size_t>(r - 1);
      const auto j = static_cast<size_t>(c - 1);
      // The two size checks come first, so that M[i][j] is read only where it exists. A missing
      // element is reported like a value that is not finite.
      if (i >= M.size() || j >= M[i].size() || !std::isfinite(M[i][j])) {
        Plat().MostrarError(u"Error desconocido");
        return false;
      }
      T.SetCells(c, r, NumeroTexto(M[i][j]));
    }
  }
  return true;
}

namespace {

// Sets a flag for its lifetime and puts the former value back, also when an
// unexpected failure leaves early.
class Mientras {
 public:
  explicit Mientras(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
  Mientras(const Mientras&) = delete;
  Mientras& operator=(const Mientras&) = delete;
  ~Mientras() { bandera_ = antes_; }

 private:
  bool& bandera_;
  bool antes_;
};

}  // namespace

void TMatricialForm::MostrarResultado() { EscribirResultado(false); }

void TMatricialForm::EscribirResultado(bool soloLoQueMuestra) {
  // The same result in another number form: it stays the result behind C.
  const Mientras presentando(presentando_);
  MostrarResultadoEnC(soloLoQueMuestra);
}

void TMatricialForm::MostrarResultadoEnC(bool soloLoQueMuestra) {
  // An exact result is written from its exact values, in the present form:
  // a change of the view turns fractions into correctly rounded decimals and
  // back, never through the 80-bit values.
  if (resultadoC_ && !MatrizMostrada().exactos.empty()) {
    const MatrizDeResultado& R = MatrizMostrada().exactos;
    const FormaNumero forma = Forma();
    for (int32_t r = 1; r < C.RowCount() && static_cast<size_t>(r) <= R.size(); ++r) {
      const auto& fila = R[static_cast<size_t>(r - 1)];
      for (int32_t c = 1; c < C.ColCount() && static_cast<size_t>(c) <= fila.size(); ++c) {
        if (soloLoQueMuestra && (C.Cells(c, r).empty() || C.Cells(c, r) == u" ")) continue;
        C.SetCells(c, r, fila[static_cast<size_t>(c - 1)].TextoEnForma(forma));
      }
    }
    return;
  }
  for (int32_t r = 1; r < C.RowCount(); ++r) {
    const auto i = static_cast<size_t>(r - 1);
    if (i >= Resultado.size()) return;
    for (int32_t c = 1; c < C.ColCount(); ++c) {
      const auto j = static_cast<size_t>(c - 1);
      if (j >= Resultado[i].size()) break;
      if (soloLoQueMuestra && (C.Cells(c, r).empty() || C.Cells(c, r) == u" ")) continue;
      if (!std::isfinite(Resultado[i][j])) {
        Plat().MostrarError(u"Error desconocido");
        return;
      }
      C.SetCells(c, r, NumeroTexto(Resultado[i][j]));
    }
  }
}

void TMatricialForm::SeleccionarEdicion(ControlTexto& E) {
  E.SetSelStart(0);
  E.SetSelLength(static_cast<int32_t>(E.Text().size()));
  FocoVentana().Enfocar(E);
}

void TMatricialForm::EpilogoResultado() {
  CFilas.SetText(EnteroATexto(C.RowCount() - 1));
  CColumnas.SetText(EnteroATexto(C.ColCount() - 1));
  RotularTabla(C);
  // Resultado is read back from the texts of C, so it holds the values as the cells show them,
  // with the chosen number of decimals.
  CopiarAMatriz(C, Resultado);
}

Entradas TMatricialForm::EntradasDe(const Operandos& o, ValorCelda t) const {
  Entradas e;
  e.x = ValoresDeTabla(o.x.T);
  if (&o.y.T != &o.x.T) e.y = ValoresDeTabla(o.y.T);
  e.t = std::move(t);
  e.k = Exponente.Value();
  e.forma = Forma();
  e.tablaX = &o.x.T;
  return e;
}

Calculado TMatricialForm::CalcularCon(const Operandos& o, ValorCelda t) const {
  if (o.operacion == nullptr || o.operacion->calcular == nullptr) {
    throw ErrorInesperado(u"La operaci\u00F3n no tiene con qu\u00E9 calcularse");
  }
  Entradas e = EntradasDe(o, std::move(t));
  // A command of one table given twice ("Producto(AA)") reads it as both.
  if (&o.y.T == &o.x.T) e.y = e.x;
  return o.operacion->calcular(e);
}

bool TMatricialForm::Presentar(Calculado calculado) {
  if (!calculado.resultado) {
    if (calculado.desborda) {
      ExcedeRango();
    } else {
      LimpiarTabla(C);
      // A failure with no words leaves C blank and says nothing more.
      if (!calculado.fallo.empty()) Plat().MostrarError(calculado.fallo);
    }
    return false;
  }
  ResultadoOrden& r = *calculado.resultado;
  if (r.rotulo.empty()) {
    r.rotulo = DescripcionDeResultado(ComboBox3.Text(), btnNumt.Text(), Exponente.Text());
  }
  const MatrizNombrada& m = r.matrices.front();
  {
    const Mientras presentando(presentando_);
    EscribirEnC(m);
  }
  if (r.precisionCompleta) Resultado = m.valores;
  resultadoC_ = std::move(r);
  matrizC_ = 0;
  ++resultadosC_;
  Notificar(Aspecto::Contenido);
  return true;
}

void TMatricialForm::EscribirEnC(const MatrizNombrada& m) {
  const auto filas = static_cast<int32_t>(m.valores.size());
  const auto columnas = static_cast<int32_t>(m.valores.empty() ? 0 : m.valores.front().size());
  // As blanking C and then writing it, without blanking the cells that are
  // written next: only the cells of C's present extent that the result does
  // not cover get their blank.
  RotuloC.SetText(u"");
  GraficaForm.Vaciar();
  for (int32_t r = 1; r < C.RowCount(); ++r) {
    for (int32_t c = 1; c < C.ColCount(); ++c) {
      if (r > filas || c > columnas) C.SetCells(c, r, u" ");
    }
  }
  C.SetRowCount(filas + 1);
  C.SetColCount(columnas + 1);
  for (int32_t i = 1; i <= filas; ++i) {
    for (int32_t j = 1; j <= columnas; ++j) {
      C.SetCells(
          j, i,
          m.exactos.empty()
              ? NumeroTexto(m.valores[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)])
              : m.exactos[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)].TextoEnForma(
                    Forma()));
    }
  }
  // What C keeps as its numbers is the value of each text it shows, as the
  // cells hold it.
  Resultado = ValoresDeTabla(C);
  CFilas.SetText(EnteroATexto(filas));
  CColumnas.SetText(EnteroATexto(columnas));
  RotularTabla(C);
  for (size_t j = 0; j < m.columnas.size(); ++j) {
    C.SetCells(static_cast<int32_t>(j + 1), 0, m.columnas[j]);
  }
}

void TMatricialForm::ExcedeRango() {
  // Blanked before the message appears, so that no partial result stands in C behind the error
  // box.
  LimpiarTabla(C);
  Plat().MostrarError(u"El resultado excede el rango num\u00E9rico");
}

}  // namespace tessaru
