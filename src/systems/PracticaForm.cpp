/*
 * Records a row reduction done by hand as a list of exact matrices and judges what is typed
 * against it. Empezar puts the starting system in matrices_; a typed operation and an accepted
 * table both end in AnadirPaso, which pushes a matrix and its line together, so once started
 * matrices_ is one longer than lineas_. Steps are checked against the last matrix, but the reading
 * of the solution is checked against the first. The text, the HTML copy, the export and the
 * printing are built from these two lists and the log in Pasos.
 */
#include "systems/PracticaForm.h"

#include "check/ComprobarPaso.h"
#include "check/OperacionFila.h"
#include "check/Reglas.h"
#include "check/Respuesta.h"
#include "controls/ArchivoTexto.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "controls/LecturaTabla.h"
#include "eval/Motivo.h"
#include "exact/Algebra.h"
#include "exact/Raices.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

namespace {

// These texts both fill Clasificacion and are compared with its selection in btnLecturaClick, so
// the two uses must share them.
const Texto kDeterminado = u"Compatible determinado";
const Texto kIndeterminado = u"Compatible indeterminado";
const Texto kIncompatible = u"Incompatible";

// The exact values of the texts, or the box's text in `fallo`.
std::optional<MatrizRacional> Exactos(const std::vector<std::vector<Texto>>& textos, Texto& fallo) {
  const LecturaRespuesta l = LeerRespuesta(textos);
  if (l.mala) {
    fallo = ConMotivo(u"Error en dato [" + EnteroATexto(l.mala->fila) + u"," +
                          EnteroATexto(l.mala->columna) + u"]",
                      l.mala->codigo);
    return std::nullopt;
  }
  // A cell may be read without error and still have no rational value; the message then names no
  // cell.
  auto M = RacionalDe(l.matriz);
  if (!M) fallo = u"Cada dato debe ser un número racional: los pasos se hacen exactamente";
  return M;
}

// The cells of M as fractions, row by row.
std::vector<std::vector<Texto>> Celdas(const MatrizRacional& M) {
  std::vector<std::vector<Texto>> c(static_cast<size_t>(M.Filas()));
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) {
      c[static_cast<size_t>(i)].push_back(M.En(i, j).TextoFraccion());
    }
  }
  return c;
}

// The same as lines of cells between tabs.
Texto Filas(const MatrizRacional& M) {
  Texto t;
  for (const auto& fila : Celdas(M)) {
    for (size_t j = 0; j < fila.size(); ++j) t += (j > 0 ? u"\t" : u"") + fila[j];
    t += u"\n";
  }
  return t;
}

}  // namespace

TPracticaForm::TPracticaForm(Plataforma& plataforma)
    : Ventana(plataforma, u"Comprobar mis pasos"), documento_(plataforma, u"Comprobar mis pasos") {
  // The bar goes after the coefficient columns: with 3 unknowns and 4 columns Barra is 3. A system
  // with no column beyond the coefficients gets none.
  documento_.Completar = [this](SolucionEscrita& s) {
    if (!matrices_.empty() && matrices_.front().Columnas() > variables_) {
      s.Barra = static_cast<size_t>(variables_);
    }
    // The verdicts that are not steps: attempts, undone steps, readings.
    for (const Texto& l : Pasos.Lineas()) {
      // Steps are told apart by the start of their text, so this must match the lines AnadirPaso
      // and Empezar write; otherwise the steps would appear again among the readings.
      if (!l.starts_with(u"Paso ") && l != u"Sistema inicial") s.Lectura.push_back(l);
    }
    if (s.Lectura.empty() && !Veredicto.Text().empty()) s.Lectura.push_back(Veredicto.Text());
  };
  Matriz.SetEdicionEnSitio(true);
  Solucion.SetEdicionEnSitio(true);
  for (const Texto& c : {kDeterminado, kIndeterminado, kIncompatible}) Clasificacion.Agregar(c);
}

// The system is converted before any member changes, so a cell that is not rational leaves a
// practice already under way as it was.
void TPracticaForm::Empezar(const TSistemaForm& sistema) {
  Texto fallo;
  const auto M =
      Exactos(TextosDeTabla(sistema.StringGrid1, sistema.NEcuaciones, sistema.NColumnas), fallo);
  if (!M) {
    Plat().MostrarError(fallo);
    return;
  }
  variables_ = sistema.NVariables;
  matrices_ = {*M};
  lineas_.clear();
  Pasos.Clear();
  Pasos.Add(u"Sistema inicial");
  Veredicto.SetText(u"");
  Operacion.SetText(u"");
  MostrarActual();
  Mostrar();
}

// Writes the whole table again from Actual(), replacing whatever was typed in it. matrices_ must
// not be empty.
void TPracticaForm::MostrarActual() {
  const MatrizRacional& M = Actual();
  Matriz.SetRowCount(M.Filas() + 1);
  Matriz.SetColCount(M.Columnas() + 1);
  for (int32_t j = 0; j < M.Columnas(); ++j) {
    // With 3 unknowns and 5 columns the headings are x1, x2, x3, b, b2: column j = 3 gives b = 0
    // and j = 4 gives b = 1.
    const int32_t b = j - variables_;
    Matriz.SetCells(
        j + 1, 0,
        b < 0 ? u"x" + EnteroATexto(j + 1) : (b == 0 ? Texto(u"b") : u"b" + EnteroATexto(b + 1)));
  }
  for (int32_t i = 0; i < M.Filas(); ++i) {
    Matriz.SetCells(0, i + 1, u"F" + EnteroATexto(i + 1));
    for (int32_t j = 0; j < M.Columnas(); ++j)
      Matriz.SetCells(j + 1, i + 1, M.En(i, j).TextoFraccion());
  }
}

// The matrix is pushed before the log line is made, because NumeroPasos() must already count it:
// the first step is then called 1, not 0.
void TPracticaForm::AnadirPaso(MatrizRacional M, const Texto& linea) {
  matrices_.push_back(std::move(M));
  lineas_.push_back(linea);
  Pasos.Add(u"Paso " + EnteroATexto(NumeroPasos()) + u": " + linea);
  MostrarActual();
}

std::optional<MatrizRacional> TPracticaForm::LeerTabla() {
  Texto fallo;
  auto M = Exactos(TextosDeTabla(Matriz, Actual().Filas(), Actual().Columnas()), fallo);
  if (!M) Plat().MostrarError(fallo);
  return M;
}

// The operation acts on the last accepted matrix, not on the table, so cells typed there and not
// yet accepted are overwritten. A refused operation stays in Operacion to be corrected.
void TPracticaForm::OperacionEnter() {
  if (matrices_.empty()) return;
  const Texto texto = Operacion.Text();
  const LecturaOperacionFila op = LeerOperacionFila(texto, Actual().Filas());
  if (!op.Valida()) {
    Veredicto.SetText(u"No se aplica: " + op.error);
    Plat().MostrarError(u"No se aplica \u00AB" + texto + u"\u00BB: " + op.error);
    return;
  }
  TMatricesRacionales M = Actual().ComoFilas();
  AplicarOperacionFila(M, *op.operacion);
  // The step's line is written from the operation as it was understood, not from the typed text;
  // several row steps are joined by commas.
  Texto forma;
  for (const TPasoExacto& p : op.operacion->pasos)
    forma += (forma.empty() ? u"" : u", ") + TextoPlano(p);
  Veredicto.SetText(u"Aplicado: " + forma);
  AnadirPaso(MatrizRacional(M), forma);
  Operacion.SetText(u"");
}

void TPracticaForm::btnComprobarPasoClick() {
  if (matrices_.empty()) return;
  const auto M = LeerTabla();
  if (!M) return;
  const VeredictoPaso v = ComprobarPaso(Actual(), *M);
  const Texto linea = LineaPaso(v);
  Veredicto.SetText(linea);
  // The other verdicts add no step and do not redraw the table, so the typed cells remain. A
  // matrix that is not equivalent is also logged as an attempt.
  if (v.clase == ClasePaso::UnPaso || v.clase == ClasePaso::VariosPasos) {
    AnadirPaso(*M, u"(escrito) " + linea);
  } else if (v.clase == ClasePaso::NoEquivalente) {
    Pasos.Add(u"Intento: " + linea);
  }
}

void TPracticaForm::btnDeshacerClick() {
  // NumeroPasos() is -1 before a practice starts and 0 with just the starting system, so the
  // starting matrix is never removed.
  if (NumeroPasos() <= 0) return;
  matrices_.pop_back();
  lineas_.pop_back();
  // The count has already dropped, hence the + 1: undoing step 3 leaves 2 and logs 3. The old line
  // stays in Pasos, and the next step takes number 3 again.
  Pasos.Add(u"Deshecho el paso " + EnteroATexto(NumeroPasos() + 1));
  Veredicto.SetText(u"");
  MostrarActual();
}

void TPracticaForm::btnTerminadoClick() {
  if (matrices_.empty()) return;
  const MatrizRacional& M = Actual();
  Texto t;
  // The reduced form is tested first because a reduced matrix is also in echelon form and would
  // otherwise be reported as not yet reduced.
  if (EsFormaReducida(M, variables_)) {
    t = u"La matriz está en forma escalonada reducida";
  } else if (EsFormaEscalonada(M, variables_)) {
    t = u"La matriz está en forma escalonada, aún no reducida";
  } else {
    Veredicto.SetText(u"La matriz aún no está en forma escalonada");
    return;
  }
  // The table of the reading: one row per unknown, x0 and a column per
  // free unknown of the echelon form.
  const MatrizRacional A = M.BloqueColumnas(0, variables_);
  // With 3 unknowns and rank 2 there is one free unknown, so the table has 4 rows and 3 columns:
  // the row names, x0 and v1. At full rank just x0 is left.
  const int32_t libres = variables_ - RangoExacto(A);
  Solucion.SetRowCount(variables_ + 1);
  Solucion.SetColCount(libres + 2);
  Solucion.SetCells(1, 0, u"x0");
  for (int32_t k = 1; k <= libres; ++k) Solucion.SetCells(k + 1, 0, u"v" + EnteroATexto(k));
  for (int32_t i = 1; i <= variables_; ++i) Solucion.SetCells(0, i, u"x" + EnteroATexto(i));
  Veredicto.SetText(
      t + u": elige la clase del sistema, escribe su solución y pulsa «Comprobar lectura»");
}

void TPracticaForm::btnLecturaClick() {
  if (matrices_.empty() || matrices_.front().Columnas() <= variables_) return;
  // The starting system is solved here, so the verdict does not depend on the steps taken. Of the
  // columns after the coefficients, just the first is used as the right-hand side.
  const MatrizRacional& M = matrices_.front();
  const MatrizRacional A = M.BloqueColumnas(0, variables_);
  const MatrizRacional b = M.BloqueColumnas(variables_, 1);
  const TSolucionExacta s = ResolverExacto(A, b);
  const Texto clase = s.Tipo == TipoSistemaExacto::Determinado     ? kDeterminado
                      : s.Tipo == TipoSistemaExacto::Indeterminado ? kIndeterminado
                                                                   : kIncompatible;
  // A wrong class ends the check before the typed solution is read.
  if (Clasificacion.Text() != clase) {
    Veredicto.SetText(u"Incorrecto: el sistema no es " + Clasificacion.Text());
    Pasos.Add(u"Lectura: " + Veredicto.Text());
    return;
  }
  if (s.Tipo == TipoSistemaExacto::Incompatible) {
    Veredicto.SetText(u"Correcto: el sistema es incompatible");
    Pasos.Add(u"Lectura: " + Veredicto.Text());
    return;
  }
  // The counts less one leave out the heading row and the column of names. A cell that cannot be
  // read brings up a box, and neither the verdict nor the log changes.
  const LecturaRespuesta l =
      LeerRespuesta(TextosDeTabla(Solucion, Solucion.RowCount() - 1, Solucion.ColCount() - 1));
  if (l.mala) {
    Plat().MostrarError(ConMotivo(u"Error en dato de la solución [" + EnteroATexto(l.mala->fila) +
                                      u"," + EnteroATexto(l.mala->columna) + u"]",
                                  l.mala->codigo));
    return;
  }
  // The type needs its namespace because inside the class Veredicto names the text field.
  const tessaru::Veredicto v = CompararSolucion(A, b, l.matriz);
  Veredicto.SetText(LineaVeredicto(v, {u"C"}));
  Pasos.Add(u"Lectura: " + Clasificacion.Text() + u"; " + Veredicto.Text());
}

Texto TPracticaForm::TextoPractica() const {
  Texto t = u"Comprobar mis pasos\n";
  if (matrices_.empty()) return t;
  t += u"\nSistema inicial\n" + Filas(matrices_.front());
  for (size_t i = 1; i < matrices_.size(); ++i) {
    // The starting matrix has no line, so matrices_[i] goes with lineas_[i - 1]. Undone steps are
    // absent here but remain in the log that follows.
    t += u"\nPaso " + EnteroATexto(static_cast<int64_t>(i)) + u": " + lineas_[i - 1] + u"\n" +
         Filas(matrices_[i]);
  }
  t += u"\nRegistro\n";
  for (const Texto& l : Pasos.Lineas()) t += l + u"\n";
  return t;
}

namespace {

// The rows of M that differ from the same row of `antes`.
std::vector<bool> Cambiadas(const MatrizRacional& antes, const MatrizRacional& M) {
  // Both matrices must have the same shape, since the bounds come from M alone. One differing cell
  // marks its whole row.
  std::vector<bool> c(static_cast<size_t>(M.Filas()), false);
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) {
      if (M.En(i, j) != antes.En(i, j)) c[static_cast<size_t>(i)] = true;
    }
  }
  return c;
}

}  // namespace

// Nothing updates documento_ when a step is added or undone, so whatever uses it must call this
// first. With no practice it gets a title saying so and no steps.
void TPracticaForm::PonerDocumento() {
  std::vector<TPasoVista> pasos;
  if (!matrices_.empty()) {
    pasos.push_back({u"Sistema inicial", Celdas(matrices_.front()),
                     std::vector<bool>(static_cast<size_t>(matrices_.front().Filas()), false)});
  }
  for (size_t i = 1; i < matrices_.size(); ++i) {
    pasos.push_back({u"Paso " + EnteroATexto(static_cast<int64_t>(i)) + u": " + lineas_[i - 1],
                     Celdas(matrices_[i]), Cambiadas(matrices_[i - 1], matrices_[i])});
  }
  std::vector<Texto> columnas;
  for (int32_t j = 1; j < Matriz.ColCount(); ++j) columnas.push_back(u" " + Matriz.Cells(j, 0));
  documento_.Poner(matrices_.empty() ? Texto(u"A\u00FAn no hay una pr\u00E1ctica.")
                                     : Texto(u"Comprobar mis pasos"),
                   std::move(columnas), std::move(pasos));
}

SolucionEscrita TPracticaForm::Documentada() {
  PonerDocumento();
  return documento_.Solucion();
}

void TPracticaForm::btnCopiarClick() {
  // The same practice is put on the clipboard in two forms, plain text and an HTML page.
  Plat().PonerPortapapelesConHtml(TextoPractica(), SolucionEnHtml(Documentada()));
}

void TPracticaForm::btnExportarClick() {
  PonerDocumento();
  documento_.ExportarSolucionClick();
}

void TPracticaForm::btnImprimirClick() {
  PonerDocumento();
  documento_.ImprimirSolucionClick();
}

}  // namespace tessaru
