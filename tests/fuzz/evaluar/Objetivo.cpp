// EvaluarExpresion on any text: the input's bytes, taken two at a time as
// little-endian UTF-16 code units (a last odd byte is dropped), so lone
// surrogates, control characters and any letter reach the preparation.
//
// Promises: no crash and no hang; the value is finite; without an error the
// code is 0, with one it is one of the codes the evaluator documents, and
// the value is the one documented for that code; the same text evaluates
// the same way twice (nothing survives between calls).

#include "../Objetivo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../Comprobar.h"
#include "eval/Evaluador.h"

namespace tessaru::fuzz {

namespace {

Texto ComoUtf16(const uint8_t* datos, size_t tamano) {
  Texto texto(tamano / 2, u'\0');
  for (size_t i = 0; i < texto.size(); ++i) {
    texto[i] = static_cast<char16_t>(datos[2 * i] | (datos[2 * i + 1] << 8));
  }
  return texto;
}

std::string Detalle(const Texto& texto, Extended valor, bool error, uint8_t codigo) {
  std::string unidades;
  for (char16_t u : texto.substr(0, 200)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X ", static_cast<unsigned>(u));
    unidades += hex;
  }
  char resto[96];
  std::snprintf(resto, sizeof resto, "\nvalor %.21Lg  Error %d  Codigo %u", valor, error ? 1 : 0,
                static_cast<unsigned>(codigo));
  return "texto (UTF-16): " + unidades + resto;
}

bool CodigoConocido(uint8_t codigo) {
  constexpr std::array<uint8_t, 10> kCodigos = {0, 5, 6, 7, 11, 12, 21, 22, 25, 26};
  return std::find(kCodigos.begin(), kCodigos.end(), codigo) != kCodigos.end();
}

// The value that goes with a failure: 0 when preparation refused the text or
// the evaluation was abandoned (code 0, or 26 for nesting too deep), 1 when a grammar level stopped
// it (division by zero, its two variants, overflow); a function failure gives 0 and a power without
// a real value 1; text left over (7) keeps the value read before it.
bool ValorDeError(uint8_t codigo, Extended valor) {
  switch (codigo) {
    case 0:
    case 26:
    case 21:
    case 22:
      return valor == 0.0L;
    case 6:
    case 11:
    case 12:
    case 25:
      return valor == 1.0L;
    case 5:
      return valor == 0.0L || valor == 1.0L;
    default:
      return true;
  }
}

bool MismoValor(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  const Texto texto = ComoUtf16(datos, tamano);
  bool error = true;
  uint8_t codigo = 99;
  const Extended valor = EvaluarExpresion(texto, error, codigo);
  const auto detalle = [&] { return Detalle(texto, valor, error, codigo); };

  if (!std::isfinite(valor)) Fallo("el valor no es finito", detalle());
  if (!error && codigo != 0) Fallo("sin error el codigo debe ser 0", detalle());
  if (error && !CodigoConocido(codigo)) Fallo("codigo de error desconocido", detalle());
  if (error && !ValorDeError(codigo, valor)) {
    Fallo("el valor devuelto no es el de ese codigo de error", detalle());
  }

  bool error2 = !error;
  uint8_t codigo2 = 99;
  const Extended valor2 = EvaluarExpresion(texto, error2, codigo2);
  if (error2 != error || codigo2 != codigo || !MismoValor(valor2, valor)) {
    Fallo("el mismo texto evaluado dos veces da otro resultado", detalle());
  }
  return 0;
}

}  // namespace tessaru::fuzz
