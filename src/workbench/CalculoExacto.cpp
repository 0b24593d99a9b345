// The commands of the main window in exact arithmetic (workbench/Exacta.h):
// which inputs are exact, the exact result shown in C, and the comparison
// that keeps a wrong 80-bit result from being presented as sure.
//
// A command runs its 80-bit road first, which checks its operands and shows
// the same boxes as ever (shapes, bad cells) and writes C. Once C is written
// and every cell read is rational, the exact result takes C's place (exact
// arithmetic asked for) or is compared with it (not asked for). The inverse
// is the one command whose 80-bit road can refuse a matrix the exact one
// inverts: it asks for its exact result before its own reduction.

#include <exception>
#include <utility>

#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "exact/Algebra.h"
#include "exact/Celda.h"
#include "exact/Comparacion.h"
#include "exact/Decimal.h"
#include "systems/TextoPasos.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

// The exact result, or nothing when the exact layer gives up: the text of an
// isolated root's part that lies on a rounding boundary cannot be settled
// (std::runtime_error), so those texts are tried here, in both views.
std::optional<MatrizDeResultado> Calcular(CalculadoraExacta exacta, const EntradasExactas& e,
                                          uint8_t decimales) {
  try {
    std::optional<MatrizDeResultado> R = exacta(e);
    for (const auto& fila : R ? *R : MatrizDeResultado{}) {
      for (const CeldaDeResultado& celda : fila) {
        if (celda.valor.Tipo() != Escalar::Clase::Aislado) continue;
        (void)celda.TextoEnForma({decimales, true});
        (void)celda.TextoEnForma({decimales, false});
      }
    }
    return R;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<EntradasExactas> TMatricialForm::LeerExactas(const Operandos& o,
                                                           Texto& noRacional) const {
  EntradasExactas e;
  auto x = ValoresExactosDe(o.x.T, o.x.nombre, noRacional);
  if (!x) return std::nullopt;
  e.x = std::move(*x);
  if (&o.y.T == &o.x.T) {
    e.y = e.x;
  } else {
    auto y = ValoresExactosDe(o.y.T, o.y.nombre, noRacional);
    if (!y) return std::nullopt;
    e.y = std::move(*y);
  }
  if (o.operacion != nullptr && o.operacion->orden == &TMatricialForm::bMultiploEscalar) {
    CeldaExacta t = EvaluarCeldaExacta(btnNumt.Text());
    if (!t.EsRacional()) {
      noRacional = u"t";
      return std::nullopt;
    }
    e.t = std::move(t.Exacto);
  }
  e.k = Exponente.Value();
  return e;
}

void TMatricialForm::EjecutarConExacto(const Operacion& op, const Operandos& o,
                                       CalculadoraExacta exacta) {
  operandosEnCurso_ = &o;
  const uint64_t antes = resultadosC_;
  (this->*op.orden)(o);
  operandosEnCurso_ = nullptr;
  // Nothing to add when the command wrote no result (a box, or C blank), or
  // when it is already exact (the inverse).
  if (resultadosC_ == antes) return;
  if (resultadoC_ && resultadoC_->modo == ModoDeCalculo::Exacto) return;
  Texto noRacional;
  const std::optional<EntradasExactas> e = LeerExactas(o, noRacional);
  if (!e) {
    if (ExactoPedido()) {
      nota_ = {NotaDeCalculo::Tipo::NoRacional,
               noRacional + u" no es un n\u00FAmero racional: resultado aproximado"};
    }
    return;
  }
  std::optional<MatrizDeResultado> R = Calcular(exacta, *e, Decimales());
  if (!R) {
    // Rational cells, and still no exact result to show.
    if (ExactoPedido()) {
      nota_ = {NotaDeCalculo::Tipo::NoRacional,
               op.orden == &TMatricialForm::VectoresPropios
                   ? u"valores propios de un factor de grado 3 o m\u00E1s: resultado aproximado"
                   : u"sin resultado exacto: resultado aproximado"};
    }
    return;
  }
  if (ExactoPedido()) {
    PresentarExacto(std::move(*R));
    if (op.orden == &TMatricialForm::VectoresPropios) RotularVectoresExactos(e->x);
  } else {
    CompararConExacto(*R, op.orden == &TMatricialForm::bDeterminante);
  }
}

void TMatricialForm::PresentarExacto(MatrizDeResultado R) {
  const auto filas = static_cast<int32_t>(R.size());
  const auto columnas = static_cast<int32_t>(R.empty() ? 0 : R.front().size());
  // A command that names C's columns after writing it ("Real", "Imag") keeps
  // no result of its own: its words are the row's.
  MatrizNombrada m{
      u"C", {}, resultadoC_ ? resultadoC_->matrices.front().columnas : std::vector<Texto>{}, {}};
  for (const auto& fila : R) {
    auto& valores = m.valores.emplace_back();
    for (const CeldaDeResultado& celda : fila) valores.push_back(celda.Aproximado());
  }
  m.exactos = std::move(R);
  ResultadoOrden r{{std::move(m)},
                   resultadoC_
                       ? resultadoC_->rotulo
                       : DescripcionDeResultado(ComboBox3.Text(), btnNumt.Text(), Exponente.Text()),
                   ModoDeCalculo::Exacto};
  // The headers the command wrote ("Real", "Imag") stay.
  std::vector<Texto> cabeceras;
  for (int32_t c = 1; c < C.ColCount(); ++c) cabeceras.push_back(C.Cells(c, 0));
  presentando_ = true;
  if (C.RowCount() != filas + 1 || C.ColCount() != columnas + 1) {
    LimpiarTabla(C);
    C.SetRowCount(filas + 1);
    C.SetColCount(columnas + 1);
    CFilas.SetText(EnteroATexto(filas));
    CColumnas.SetText(EnteroATexto(columnas));
    RotularTabla(C);
    for (size_t j = 0; j < cabeceras.size() && j < static_cast<size_t>(columnas); ++j) {
      C.SetCells(static_cast<int32_t>(j + 1), 0, cabeceras[j]);
    }
  }
  resultadoC_ = std::move(r);
  MostrarResultadoEnC(false);
  // What C keeps as its numbers is the value of each text it shows.
  Resultado = ValoresDeTabla(C);
  presentando_ = false;
  nota_ = {NotaDeCalculo::Tipo::Exacta, u"exacto"};
}

// An exact eigenvalue as the line under C writes it: "3", "(5+raiz(5))/2",
// "1/2 + raiz(3)/2·i", "-2i".
Texto TMatricialForm::TextoDeValorPropioExacto(const Escalar& lambda) const {
  const auto z = lambda.ComoSurds();
  if (lambda.EsReal() || !z) return lambda.TextoEnForma(Forma());
  const bool negativa = z->Im.Signo() < 0;
  const Texto modulo = (negativa ? -z->Im : z->Im).TextoEnForma(Forma());
  // "i", not "1i"; a surd is set apart from its "i".
  const Texto parte = modulo == u"1"       ? Texto(u"i")
                      : z->Im.EsRacional() ? modulo + u"i"
                                           : modulo + u"\u00B7i";
  if (z->Re.EsCero()) return (negativa ? u"-" : u"") + parte;
  return z->Re.TextoEnForma(Forma()) + (negativa ? u" - " : u" + ") + parte;
}

// Under C, the exact eigenvalue of each vector: "v1: λ = 3; v2: λ = 1/2";
// and C's headers, " v1", or " Re v2" and " Im v2" for a complex vector.
void TMatricialForm::RotularVectoresExactos(const MatrizRacional& M) {
  const std::optional<VectoresExactos> v = VectoresPropiosDe(M);
  if (!v) return;
  Texto rotulo;
  int32_t columna = 1;
  for (size_t j = 0; j < v->valores.size(); ++j) {
    if (!rotulo.empty()) rotulo += u"; ";
    const Texto nombre = u"v" + EnteroATexto(static_cast<int64_t>(j + 1));
    rotulo += nombre + u": \u03BB = " + TextoDeValorPropioExacto(v->valores[j]);
    const bool complejo = !v->valores[j].EsReal();
    for (const Texto& cabecera : complejo ? std::vector<Texto>{u" Re " + nombre, u" Im " + nombre}
                                          : std::vector<Texto>{u" " + nombre}) {
      if (columna < C.ColCount()) C.SetCells(columna++, 0, cabecera);
    }
  }
  RotuloC.SetText(rotulo);
}

void TMatricialForm::CompararConExacto(const MatrizDeResultado& R, bool determinante) {
  if (!TodoRacional(R)) return;
  const TMatrices& mostrada = resultadoC_ ? resultadoC_->matrices.front().valores : Resultado;
  MatrizRacional exacta(static_cast<int32_t>(R.size()),
                        static_cast<int32_t>(R.empty() ? 0 : R.front().size()));
  for (size_t i = 0; i < R.size(); ++i) {
    for (size_t j = 0; j < R[i].size(); ++j) {
      exacta.Poner(static_cast<int32_t>(i), static_cast<int32_t>(j), *R[i][j].ComoRacional());
    }
  }
  const TComparacion c = determinante && !mostrada.empty() && !mostrada.front().empty()
                             ? CompararDeterminante(mostrada[0][0], exacta.En(0, 0), Decimales())
                             : CompararMatriz(mostrada, exacta, Decimales());
  if (c.Aproximado()) AvisarAproximado(false);
}

void TMatricialForm::AvisarAproximado(bool trasCaja) {
  nota_ = {NotaDeCalculo::Tipo::Aproximada, Texto(kAvisoAproximado)};
  if (trasCaja && AvisoEnCaja) Plat().MostrarInformacion(Texto(kAvisoAproximado));
}

bool TMatricialForm::InversaExactaEnC(const Operandos& o) {
  if (operandosEnCurso_ == nullptr) return false;
  Texto noRacional;
  const std::optional<EntradasExactas> e = LeerExactas(o, noRacional);
  if (!e) return false;
  if (!ExactoPedido()) {
    // Compared once the 80-bit road ended: a refusal is compared here.
    return false;
  }
  std::optional<MatrizDeResultado> R = Calcular(&InversaExactaDe, *e, Decimales());
  // Its steps are those of the exact reduction of [X | I], shown when asked for.
  InversaRegistrada = ComboBox3.Text();
  inversaExacta_ = true;
  inversaExactaInicial_ = e->x.Junto(MatrizRacional::Identidad(e->x.Filas())).ComoFilas();
  if (PasosInversa.Visible()) MostrarPasosInversa();
  if (!R) {
    LimpiarTabla(C);
    Plat().MostrarError(u"La matriz no es invertible");
    nota_ = {NotaDeCalculo::Tipo::Exacta, u"exacto"};
    return true;
  }
  PresentarNuevoExacto(std::move(*R));
  return true;
}

void TMatricialForm::PresentarNuevoExacto(MatrizDeResultado R, std::vector<Texto> columnas) {
  TMatrices aproximada;
  for (const auto& fila : R) {
    auto& valores = aproximada.emplace_back();
    for (const CeldaDeResultado& celda : fila) valores.push_back(celda.Aproximado());
  }
  Calculado calculado = Calculado::De(std::move(aproximada), Texto());
  calculado.resultado->matrices.front().exactos = std::move(R);
  calculado.resultado->matrices.front().columnas = std::move(columnas);
  calculado.resultado->modo = ModoDeCalculo::Exacto;
  Presentar(std::move(calculado));
  nota_ = {NotaDeCalculo::Tipo::Exacta, u"exacto"};
}

void TMatricialForm::RechazarOExacto(const Operandos& o, CalculadoraExacta exacta,
                                     const Texto& caja, std::vector<Texto> columnas) {
  std::optional<MatrizDeResultado> R;
  Texto noRacional;
  if (operandosEnCurso_ != nullptr) {
    if (const auto e = LeerExactas(o, noRacional)) R = Calcular(exacta, *e, Decimales());
  }
  if (R && ExactoPedido()) {
    PresentarNuevoExacto(std::move(*R), std::move(columnas));
    return;
  }
  Plat().MostrarError(caja);
  if (R) AvisarAproximado(true);
}

void TMatricialForm::AvisarSiInvertible() {
  if (operandosEnCurso_ == nullptr || ExactoPedido()) return;
  Texto noRacional;
  const std::optional<EntradasExactas> e = LeerExactas(*operandosEnCurso_, noRacional);
  if (e && !DeterminanteExacto(e->x).EsCero()) AvisarAproximado(true);
}

// The exact reduction of [X | I] again, written by the same step texts as
// the 80-bit one, every factor and cell as the exact value in the window's
// number form.
void TMatricialForm::MostrarPasosInversaExacta() {
  const auto n = static_cast<int32_t>(inversaExactaInicial_.size());
  TMatricesRacionales M = inversaExactaInicial_;
  TRegistroPasosExactos registro;
  registro.Iniciar(M, n, 2 * n);
  (void)EscalonarReducidaExacta(M, n, 2 * n, n, &registro);
  const FormaNumero forma = Forma();
  std::vector<Texto> columnas;
  for (int32_t c = 1; c <= 2 * n; ++c) columnas.push_back(u" " + EnteroATexto(c));
  PasosInversa.Poner(
      u"Pasos de \u00AB" + InversaRegistrada + u"\u00BB", std::move(columnas),
      VistaDePasos(registro, [&forma](const Racional& q) { return TextoExacto(q, forma); }));
}

Texto TMatricialForm::TextoCompletoC(int32_t c, int32_t r) const {
  if (!resultadoC_ || MatrizMostrada().exactos.empty()) return Texto();
  const MatrizDeResultado& R = MatrizMostrada().exactos;
  if (r < 1 || c < 1 || static_cast<size_t>(r) > R.size() ||
      static_cast<size_t>(c) > R[static_cast<size_t>(r - 1)].size()) {
    return Texto();
  }
  return R[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)].TextoCompleto();
}

}  // namespace tessaru
