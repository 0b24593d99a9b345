// The buttons of the systems window: both reductions, the determinant, the
// identity block, and the re-rendering when the decimals or the fraction
// view change.

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/CopiarPegar.h"
#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "eval/Motivo.h"
#include "exact/Algebra.h"
#include "exact/Celda.h"
#include "exact/Decimal.h"
#include "exact/Parametro.h"
#include "kernels/Determinante.h"
#include "systems/ReduccionSistema.h"
#include "systems/TDeterminanteForm.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

namespace {

// Determinants this small are rounding residue of an exact zero.
constexpr Extended kCeroDeterminante = 1e-17L;

// The exact result that an 80-bit one is compared with costs a fraction of a
// millisecond for the numbers people type; for cells of thousands of digits
// (a hostile file, 10^30000) it could take seconds nobody asked for, and is
// left out.
constexpr uint64_t kBitsMaximosComparacion = uint64_t{1} << 15;
// Asked for with «Fracciones», exact arithmetic runs on far larger data
// (10 x 1000 cells of 16 decimals are 540 000 bits, a few milliseconds);
// beyond this a hostile file would take minutes and gigabytes, and the
// 80-bit road is taken and said.
constexpr uint64_t kBitsMaximosExactos = uint64_t{1} << 21;

uint64_t Bits(const TMatricesRacionales& valores) {
  uint64_t bits = 0;
  for (const auto& fila : valores) {
    for (const Racional& q : fila) bits += q.Bits();
  }
  return bits;
}

bool AlAlcanceDeComparar(const TMatricesRacionales& valores) {
  return Bits(valores) <= kBitsMaximosComparacion;
}

}  // namespace

LecturaTabla TSistemaForm::LeerSistemaDeTabla() const {
  if (StringGrid1.RowCount() - 1 == NEcuaciones && StringGrid1.ColCount() - 1 == NColumnas) {
    return LeerTabla(StringGrid1);
  }
  // After a refused size update the counts differ from the extent: the cells
  // shown are the ones checked, the counts say which values are read (a cell
  // that was not checked gives the evaluator's stand-in value).
  LecturaTabla l;
  l.erronea = PrimeraErronea(StringGrid1);
  if (l.Valida()) l.valores = ValoresDeTabla(StringGrid1, NEcuaciones, NColumnas);
  return l;
}

void TSistemaForm::MarcarDatoErroneo(const CeldaErronea& celda) {
  const Texto dato =
      u"Error en dato [" + EnteroATexto(celda.row) + u"," + EnteroATexto(celda.col) + u"]";
  const Texto& texto = StringGrid1.Cells(celda.col, celda.row);
  if (const auto parametro = MotivoDeParametro(texto, u"\u00ABDiscutir\u00BB")) {
    Plat().MostrarError(dato + u"\n" + *parametro);
  } else {
    Plat().MostrarError(ConMotivo(dato, celda.codigo) + PistaComaDecimal(texto));
  }
  StringGrid1.SetCol(celda.col);
  StringGrid1.SetRow(celda.row);
}

void TSistemaForm::MostrarSistema() {
  StringGrid1.SetRowCount(NEcuaciones + 1);
  StringGrid1.SetColCount(NColumnas + 1);
  // A refused size update may have changed the counts since A was reduced;
  // only the cells that A covers are written, the others keep their texts.
  const auto filas = std::min<size_t>(static_cast<size_t>(NEcuaciones), A.size());
  const auto columnas = [this](size_t r) {
    return std::min<size_t>(static_cast<size_t>(NColumnas), A[r].size());
  };
  // Every value is checked before any cell is written: a value without a
  // text leaves the whole table as it was. Exact values always have one.
  for (size_t r = 0; r < filas && !exacta_; ++r) {
    for (size_t c = 0; c < columnas(r); ++c) {
      if (std::isfinite(A[r][c])) continue;
      Plat().MostrarError(
          MensajeDesborde({static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1)}));
      return;
    }
  }
  for (size_t r = 0; r < filas; ++r) {
    for (size_t c = 0; c < columnas(r); ++c) {
      StringGrid1.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1),
                           exacta_ ? TextoNumero(exacta_->valores[r][c]) : TextoNumero(A[r][c]));
    }
  }
}

TSistemaForm::LecturaExacta TSistemaForm::LeerExactos() const {
  LecturaExacta l;
  TMatricesRacionales valores(static_cast<size_t>(std::max(NEcuaciones, 0)));
  for (int32_t r = 1; r <= NEcuaciones; ++r) {
    auto& fila = valores[static_cast<size_t>(r - 1)];
    fila.reserve(static_cast<size_t>(std::max(NColumnas, 0)));
    for (int32_t c = 1; c <= NColumnas; ++c) {
      CeldaExacta celda = EvaluarCeldaExacta(StringGrid1.Cells(c, r));
      if (!celda.EsRacional()) {
        // A blank holds its stand-in value without being an expression.
        const ValorCelda& held = StringGrid1.Valor(c, r);
        if (celda.Motivo != NoRacional::Error || !held.Valido() || !std::isfinite(held.valor)) {
          l.noRacional = PosicionSistema{r, c};
          return l;
        }
        celda.Exacto = Racional::DeExtended(held.valor);
      }
      fila.push_back(std::move(celda.Exacto));
    }
  }
  l.valores = std::move(valores);
  return l;
}

bool TSistemaForm::Comparable(const LecturaExacta& exactos) {
  return exactos.valores && AlAlcanceDeComparar(*exactos.valores);
}

bool TSistemaForm::AlAlcanceExacto(const LecturaExacta& exactos) {
  demasiadoGrande_ =
      Fracciones.Checked() && exactos.valores && Bits(*exactos.valores) > kBitsMaximosExactos;
  return Fracciones.Checked() && exactos.valores && !demasiadoGrande_;
}

Texto TSistemaForm::NotaDeCalculo() const {
  if (noRacional_) {
    return u"dato [" + EnteroATexto(noRacional_->fila) + u"," + EnteroATexto(noRacional_->columna) +
           u"] no es un n\u00FAmero racional: resultado aproximado";
  }
  if (demasiadoGrande_) {
    return u"los datos son demasiado grandes para el c\u00E1lculo exacto: resultado aproximado";
  }
  if (aproximado_) return Texto(kAvisoAproximado);
  return Texto();
}

Texto TSistemaForm::TextoNumero(const Racional& q) const { return TextoExacto(q, Forma()); }

Texto TSistemaForm::TextoCompleto(int32_t c, int32_t r) const {
  if (!AjusteDecimal || !exacta_ || r < 1 || c < 1) return Texto();
  const auto& v = exacta_->valores;
  if (static_cast<size_t>(r) > v.size() || static_cast<size_t>(c) > v[r - 1].size()) return Texto();
  return v[r - 1][c - 1].TextoFraccion();
}

ResultadoSistema TSistemaForm::ReducirAproximado(TMatrices valores, bool reducida, int32_t anterior,
                                                 const LecturaExacta& exactos) {
  const TamanoSistema t{NEcuaciones, NColumnas, NVariables};
  ResultadoSistema r =
      exactos.valores && !Fracciones.Checked() && AlAlcanceDeComparar(*exactos.valores)
          ? ReducirSistemaExacto(valores, *exactos.valores, t, reducida, anterior)
          : ResultadoSistema();
  const std::shared_ptr<const ReduccionExacta> exacta = std::move(r.exacta);
  r = ReducirSistema(std::move(valores), t, reducida, anterior);
  // An 80-bit reduction that left the range has an exact result all the same.
  if (exacta) {
    aproximado_ =
        r.desborde.has_value() ||
        CompararReduccion(r, *exacta, t, static_cast<uint8_t>(Decimal.Value())).Aproximado();
  }
  return r;
}

std::optional<TMatrices> TSistemaForm::PrepararMatriz() {
  LecturaTabla lectura = LeerSistemaDeTabla();
  ErrorD = !lectura.Valida();
  if (ErrorD) {
    MarcarDatoErroneo(*lectura.erronea);
    return std::nullopt;
  }
  AjustarSistema();
  return std::move(lectura.valores);
}

void TSistemaForm::Reducir(bool reducida) {
  const int32_t anterior = AjusteDecimal ? bloqueIdentidad_ : -1;
  std::optional<TMatrices> valores = PrepararMatriz();
  if (!valores) return;
  const LecturaExacta exactos = LeerExactos();
  const bool exacto = AlAlcanceExacto(exactos);
  const auto noRacional = Fracciones.Checked() ? exactos.noRacional : std::nullopt;
  aproximado_ = false;
  ResultadoSistema r =
      exacto ? ReducirSistemaExacto(*valores, *exactos.valores,
                                    {NEcuaciones, NColumnas, NVariables}, reducida, anterior)
             : ReducirAproximado(std::move(*valores), reducida, anterior, exactos);
  if (r.desborde) {
    // Nothing of a reduction that left the range is kept or shown: the
    // table, A and the steps stay as they were.
    // ResultadoAproximado() tells the command line to add its advice
    // after the box.
    MostrarErrorConAviso(MensajeDesborde(*r.desborde));
    return;
  }
  noRacional_ = noRacional;
  PonerResultado(std::move(r));
}

void TSistemaForm::PonerResultado(ResultadoSistema r) {
  A = std::move(r.valores);
  RegistroPasos = std::move(r.pasos);
  ReduccionRegistrada = std::move(r.nombre);
  lectura_ = std::move(r.lectura);
  bloqueIdentidad_ = r.bloqueIdentidad;
  izquierdaIdentidad_ = r.izquierdaIdentidad;
  exacta_ = r.exacta;
  pasosExactos_ = std::move(r.exacta);
  pasosCramer_.reset();
  discusion_.reset();
  pasosDiscusion_.reset();
  MostrarSistema();
  AjusteDecimal = true;
  MostrarLectura();
  if (Pasos.Visible()) MostrarPasos();
}

void TSistemaForm::DejarDeMostrarReduccion() {
  AjusteDecimal = false;
  lectura_.reset();
  exacta_.reset();
  noRacional_.reset();
  aproximado_ = false;
  demasiadoGrande_ = false;
  cramer_.reset();
  discusion_.reset();
  Lectura.SetText(Texto());
}

void TSistemaForm::MostrarLectura() {
  if (!cramer_ && !lectura_) {
    Lectura.SetText(Texto());
    return;
  }
  const TextoDeNumero numero = [this](Extended x) { return TextoNumero(x); };
  const TextoDeRacional exacto = [this](const Racional& q) { return TextoNumero(q); };
  Texto t = cramer_   ? LecturaCramer(*cramer_, numero, exacto)
            : exacta_ ? LecturaEnVentana(exacta_->lectura, exacto)
                      : LecturaEnVentana(*lectura_, numero);
  // What an identity block beside the coefficients says follows a reduction only.
  if (!cramer_ && bloqueIdentidad_ >= 0 && NEcuaciones == NVariables) {
    const auto rotulo = [this](int32_t c) { return StringGrid1.Cells(c + 1, 0).substr(1); };
    if (izquierdaIdentidad_) {
      t += u"; las columnas " + rotulo(bloqueIdentidad_) + u" a " + rotulo(NColumnas - 1) +
           u" contienen la inversa de la matriz de coeficientes";
    } else if (lectura_->Rango == NVariables) {
      t += u"; la matriz de coeficientes es invertible";
    } else {
      t += u"; la matriz de coeficientes no es invertible";
    }
  }
  if (const Texto nota = NotaDeCalculo(); !nota.empty()) t += u"; " + nota;
  Lectura.SetText(t);
}

void TSistemaForm::MostrarPasos() {
  if (pasosDiscusion_) {
    MostrarPasosDiscusion();
    return;
  }
  std::vector<Texto> columnas;
  for (int32_t c = 1; c <= NColumnas && c < StringGrid1.ColCount(); ++c) {
    columnas.push_back(StringGrid1.Cells(c, 0));
  }
  const TextoDeNumero numero = [this](Extended x) { return TextoNumero(x); };
  const TextoDeRacional exacto = [this](const Racional& q) { return TextoNumero(q); };
  if (pasosCramer_) {
    // The determinants' matrices are the coefficient columns.
    columnas.resize(std::min(columnas.size(), static_cast<size_t>(std::max(NVariables, 0))));
    Pasos.Poner(u"Pasos de \u00ABCramer\u00BB", std::move(columnas),
                VistaDePasosCramer(*pasosCramer_, numero, exacto));
    return;
  }
  if (pasosExactos_ && !ReduccionRegistrada.empty()) {
    Pasos.Poner(u"Pasos de \u00AB" + ReduccionRegistrada + u"\u00BB", std::move(columnas),
                VistaDePasos(pasosExactos_->Pasos(), exacto));
    return;
  }
  Pasos.PonerRegistro(ReduccionRegistrada,
                      u"A\u00FAn no hay una reducci\u00F3n: pulse \u00ABEscalonada\u00BB o "
                      u"\u00ABEscalonada Reducida\u00BB.",
                      std::move(columnas), RegistroPasos, numero);
}

void TSistemaForm::btnPasosClick() {
  MostrarPasos();
  Pasos.Mostrar();
}

void TSistemaForm::ExportarSolucionClick() {
  MostrarPasos();
  Pasos.ExportarSolucionClick();
}

void TSistemaForm::ImprimirSolucionClick() {
  MostrarPasos();
  Pasos.ImprimirSolucionClick();
}

SolucionEscrita TSistemaForm::SolucionActual() {
  MostrarPasos();
  return Pasos.Solucion();
}

void TSistemaForm::MatrizEscalonadaClick() {
  const auto paso = Paso(u"Escalonada");
  Reducir(false);
}

void TSistemaForm::EscalonReducidaClick() {
  const auto paso = Paso(u"Escalonada Reducida");
  Reducir(true);
}

void TSistemaForm::DeterClick() {
  const auto paso = Paso(u"Determinante");
  std::optional<TMatrices> valores = PrepararMatriz();
  if (!valores) return;
  A = std::move(*valores);
  if (NEcuaciones != NVariables) {
    Plat().MostrarInformacion(u"Determinante no definido");
    return;
  }
  const LecturaExacta exactos = LeerExactos();
  noRacional_ = Fracciones.Checked() ? exactos.noRacional : std::nullopt;
  aproximado_ = false;
  DetExacto.reset();
  std::optional<Racional> exacto;
  if (exactos.valores && (AlAlcanceExacto(exactos) || AlAlcanceDeComparar(*exactos.valores))) {
    exacto = DeterminanteExacto(MatrizRacional(*exactos.valores).BloqueColumnas(0, NVariables));
  }
  if (AlAlcanceExacto(exactos) && exacto) {
    DetExacto = exacto;
    Det = exacto->AExtended();
    determinante_.Determinante.SetText(TextoNumero(*exacto));
  } else {
    Det = CalcularDeterminante(A, NEcuaciones);
    if (std::fabs(Det) <= kCeroDeterminante) Det = 0.0L;
    if (!std::isfinite(Det)) {
      aproximado_ = exacto.has_value();  // the box keeps its text; the advice follows
      MostrarErrorConAviso(u"El resultado excede el rango numérico");
      return;
    }
    if (exacto) {
      aproximado_ =
          CompararDeterminante(Det, *exacto, static_cast<uint8_t>(Decimal.Value())).Aproximado();
    }
    determinante_.Determinante.SetText(TextoNumero(Det));
  }
  determinante_.Nota.SetText(NotaDeCalculo());
  determinante_.MostrarModal();
}

void TSistemaForm::btnAgregaInClick() {
  const auto paso = Paso(u"Agrega Identidad");
  const int32_t k = StringGrid1.ColCount() - 1;
  const int32_t n = StringGrid1.RowCount() - 1;
  MColumnas.SetText(EnteroATexto(static_cast<int64_t>(n) + k));
  // A refused equation count still leaves the block in the cells beyond the
  // table's extent, where a later size update shows it; a refused column
  // count leaves everything as it was.
  if (ActualizarTamano() == Tamano::DemasiadasColumnas) return;
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t i = 1; i <= n; ++i) StringGrid1.SetCells(k + i, r, i == r ? u"1" : u"0");
  }
}

// Not a step: the table shows the same numbers, and nothing is lost.
void TSistemaForm::DecimalChange() { MostrarEnForma(); }

void TSistemaForm::FraccionesClick() { MostrarEnForma(); }

// The number form changed: the reduction, its reading and the open steps
// window are written again from the values held. Not a step: nothing is
// lost.
void TSistemaForm::MostrarEnForma() {
  const HistorialBase::Evento evento(historial_, HistorialBase::Tipo::SinPaso, Texto());
  if (AjusteDecimal) {
    MostrarSistema();
    MostrarLectura();
  } else if (cramer_) {
    MostrarLectura();
  }
  if (Pasos.Visible()) MostrarPasos();
}

}  // namespace tessaru
