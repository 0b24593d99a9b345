// The steps and the reading of a reduction in the systems window, on any
// small system of any cell texts.
//
// Input: byte 0 gives the equations (1 + b % 4), byte 1 the variables
// (1 + b % 4), byte 2 whether a right-hand side follows (lowest bit), byte 3
// the button (lowest bit: "Escalonada Reducida", else "Escalonada"), the
// fraction view (next bit) and the decimals (the rest, % 17); the bytes after
// them are the cell texts, UTF-8, one per line, row by row (missing cells
// stay empty). Shorter inputs are skipped.
//
// Promises, when the reduction ran (no box):
//  - every step names rows of the system, and its factor, as the command
//    line writes it (16 decimals or the fraction) and as the window does,
//    is never "0" or "-0" for a factor that is not 0, never a non-finite
//    word, and reads back through the evaluator to within one unit of its
//    last digit (or the fraction's tolerance);
//  - the steps window has one entry per step and one for the matrix before,
//    with as many rows as the system, and no cell reads "-0";
//  - the reading names every variable when the system has a solution, and
//    no text of it shows a non-finite word;
//  - no cell of the reduced table reads "-0".

#include "../Objetivo.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "../Comprobar.h"
#include "../Textos.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"
#include "eval/Evaluador.h"
#include "numeric/Fraccion.h"
#include "systems/TextoPasos.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::fuzz {

namespace {

constexpr size_t kCabecera = 4;

void Poner(TSistemaForm& s, int32_t ecuaciones, int32_t variables, int32_t columnas,
           const std::vector<Texto>& celdas) {
  s.MFilas.SetText(DesdeAscii(std::to_string(ecuaciones)));
  s.MVariables.SetText(DesdeAscii(std::to_string(variables)));
  s.MColumnas.SetText(DesdeAscii(std::to_string(columnas)));
  s.MFilasExit();
  size_t i = 0;
  for (int32_t r = 1; r <= ecuaciones; ++r) {
    for (int32_t c = 1; c <= columnas; ++c, ++i) {
      s.StringGrid1.SetCells(c, r, i < celdas.size() ? celdas[i] : Texto());
    }
  }
}

// The factor between "(" and ")*" of a plain step.
Texto FactorPlano(const Texto& linea) {
  const size_t abre = linea.find(u'(');
  const size_t cierra = linea.rfind(u")*");
  if (abre == Texto::npos || cierra == Texto::npos || cierra <= abre) return {};
  return linea.substr(abre + 1, cierra - abre - 1);
}

void ComprobarFactor(Extended k, const Texto& texto, bool fraccion, const std::string& linea) {
  if (MuestraNoFinito(texto)) Fallo("un factor se escribe como no finito", linea);
  if (k != 0.0L && (texto == u"0" || EsMenosCero(texto))) {
    Fallo("un factor distinto de cero se escribe 0", linea);
  }
  if (texto.find(u"*10^(4932)") != Texto::npos) return;  // beyond the evaluator's powers
  bool error = false;
  uint8_t codigo = 0;
  const Extended leido = EvaluarExpresion(texto, error, codigo);
  if (error) Fallo("el factor de un paso no se vuelve a leer", linea);
  const Extended magnitud = std::fabs(k);
  // 16 decimals, or 17 significant digits of the exponent form, or the
  // fraction's 1E-15; a leading "-" reads as "0-" and sums drop up to 1E-16.
  const Extended tolerancia =
      fraccion ? 1E-15L * std::max(1.0L, magnitud) * (1.0L + 1E-6L) + magnitud * 1E-17L
               : 1.000001E-16L + 1E-16L + magnitud * 1E-15L + LDBL_TRUE_MIN;
  if (!(std::fabs(leido - k) <= tolerancia)) Fallo("el factor leido se aparta del factor", linea);
}

void ComprobarPasos(const TSistemaForm& s, bool fracciones) {
  const TextoDeNumero plano = [fracciones](Extended x) {
    return TextoEnForma(x, {16, fracciones});
  };
  const TextoDeNumero ventana = [&s](Extended x) { return s.TextoNumero(x); };
  for (const TPaso& paso : s.RegistroPasos.Pasos()) {
    const Texto linea = PasoPlano(paso, plano);
    const std::string detalle = AUtf8(linea);
    if (paso.Fila < 0 || paso.Fila >= s.NEcuaciones) Fallo("un paso nombra otra fila", detalle);
    const Texto enVentana = PasoEnVentana({paso, {}, {paso.Fila}, {}}, ventana);
    if (MuestraNoFinito(enVentana)) Fallo("un paso de la ventana muestra un no finito", detalle);
    if (paso.Tipo != TipoPaso::Escala && paso.Tipo != TipoPaso::Suma) continue;
    const Texto factor = FactorPlano(linea);
    ComprobarFactor(paso.Factor, factor, fracciones && factor.find(u'/') != Texto::npos, detalle);
    if (paso.Factor != 0.0L && enVentana.find(u" 0\u00B7") != Texto::npos) {
      Fallo("un factor de la ventana se escribe 0", AUtf8(enVentana));
    }
  }
  const auto vista = VistaDePasos(s.RegistroPasos, ventana);
  for (const TPasoVista& v : vista) {
    if (static_cast<int32_t>(v.Celdas.size()) != s.NEcuaciones) {
      Fallo("una matriz de los pasos no tiene las filas del sistema", AUtf8(v.Linea));
    }
    for (const auto& fila : v.Celdas) {
      for (const Texto& celda : fila) {
        if (EsMenosCero(celda) || MuestraNoFinito(celda)) {
          Fallo("una celda de los pasos muestra -0 o un no finito", AUtf8(v.Linea));
        }
      }
    }
  }
  (void)PasosComoTexto(u"Pasos", vista);
}

void ComprobarLectura(const TSistemaForm& s) {
  if (!s.LecturaActual()) Fallo("una reduccion sin lectura");
  const TLecturaSistema& l = *s.LecturaActual();
  const TextoDeNumero ventana = [&s](Extended x) { return s.TextoNumero(x); };
  const Texto linea = LecturaEnVentana(l, ventana);
  if (linea.empty() || MuestraNoFinito(linea)) Fallo("la lectura falta o muestra un no finito");
  const std::vector<Texto> plana = LecturaPlana(l, ventana);
  for (const Texto& t : plana) {
    if (MuestraNoFinito(t)) Fallo("la lectura plana muestra un no finito", AUtf8(t));
  }
  const bool conSolucion =
      l.Tipo == TipoSistema::Determinado || l.Tipo == TipoSistema::Indeterminado;
  if (conSolucion && static_cast<int32_t>(l.Variables.size()) != s.NVariables) {
    Fallo("la lectura no nombra cada variable", AUtf8(linea));
  }
  if (l.Rango < 0 || l.Rango > l.RangoAumentada || l.Rango > s.NVariables) {
    Fallo("rangos imposibles", AUtf8(linea) + "\nvariables " + std::to_string(s.NVariables) +
                                   ", ecuaciones " + std::to_string(s.NEcuaciones));
  }
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  if (tamano < kCabecera) return 0;
  const int32_t ecuaciones = 1 + datos[0] % 4;
  const int32_t variables = 1 + datos[1] % 4;
  const int32_t columnas = variables + (datos[2] & 1);
  const bool reducida = (datos[3] & 1) != 0;
  const bool fracciones = (datos[3] & 2) != 0;
  const int32_t decimales = (datos[3] >> 2) % 17;

  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  Poner(s, ecuaciones, variables, columnas, LineasDe(datos, tamano, kCabecera));
  s.Decimal.SetValue(decimales);
  s.Fracciones.SetChecked(fracciones);
  try {
    reducida ? s.EscalonReducidaClick() : s.MatrizEscalonadaClick();
  } catch (const ErrorInesperado&) {
    return 0;
  }
  if (!p.Cajas().empty()) return 0;
  // An exact reduction records its steps in rationals when they are asked
  // for; the promises below are those of the 80-bit steps.
  if (s.ReduccionExactaActual() == nullptr) ComprobarPasos(s, fracciones);
  ComprobarLectura(s);
  for (int32_t r = 1; r <= s.NEcuaciones; ++r) {
    for (int32_t c = 1; c <= s.NColumnas; ++c) {
      if (EsMenosCero(s.StringGrid1.Cells(c, r))) Fallo("una celda reducida muestra -0");
    }
  }
  return 0;
}

}  // namespace tessaru::fuzz
