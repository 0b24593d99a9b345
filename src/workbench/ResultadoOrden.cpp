/*
 * Reads one part of an exact cell, compares results and builds command outcomes. The flag
 * imaginaria picks the same part in each reader, while the failure builders leave resultado empty,
 * which Presentar tests first.
 */
#include "workbench/ResultadoOrden.h"

#include <utility>

namespace tessaru {

Texto CeldaDeResultado::TextoEnForma(const FormaNumero& forma) const {
  return imaginaria ? valor.TextoImaginaria(forma) : valor.TextoEnForma(forma);
}

Texto CeldaDeResultado::TextoCompleto() const {
  return imaginaria ? valor.TextoImaginariaCompleta() : valor.TextoCompleto();
}

Extended CeldaDeResultado::Aproximado() const {
  return imaginaria ? valor.Imaginaria() : valor.Real();
}

std::optional<Racional> CeldaDeResultado::ComoRacional() const {
  const Racional* q = valor.ComoRacional();
  // Tests the whole valor, so an irrational one gives nullopt for either part.
  if (q == nullptr) return std::nullopt;
  return imaginaria ? Racional() : *q;
}

bool MatrizNombrada::operator==(const MatrizNombrada& otra) const {
  return nombre == otra.nombre && MismosValores(valores, otra.valores) &&
         columnas == otra.columnas && exactos == otra.exactos;
}

bool ResultadoOrden::operator==(const ResultadoOrden& otro) const {
  return matrices == otro.matrices && rotulo == otro.rotulo && modo == otro.modo &&
         precisionCompleta == otro.precisionCompleta;
}

Calculado Calculado::Desbordamiento() {
  Calculado c;
  c.fallo = u"El resultado excede el rango num\u00E9rico";
  // Presentar then calls ExcedeRango, which shows its own copy of this text, not fallo.
  c.desborda = true;
  return c;
}

Calculado Calculado::Fallo(Texto mensaje) {
  Calculado c;
  c.fallo = std::move(mensaje);
  return c;
}

Calculado Calculado::Rechazo(Texto mensaje) {
  Calculado c = Fallo(std::move(mensaje));
  // Presentar ignores this flag and blanks C, so check it beforehand.
  c.rechazo = true;
  return c;
}

Calculado Calculado::De(TMatrices valores, Texto rotulo) {
  Calculado c;
  // With exactos empty, C is written from valores; an empty rotulo is filled in by Presentar.
  c.resultado =
      ResultadoOrden{{MatrizNombrada{u"C", std::move(valores), {}, {}}}, std::move(rotulo)};
  return c;
}

}  // namespace tessaru
