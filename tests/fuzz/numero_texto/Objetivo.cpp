// The display text of any finite Extended with 0 to 16 decimals, read back.
//
// Input: 10 bytes of an x87 80-bit value (significand little-endian, then
// sign and exponent) and one byte whose remainder by 17 is the number of
// decimals; shorter inputs are skipped. The integer bit is set to what the
// exponent calls for, so every input is a canonical value (normal, denormal
// or zero); infinities and NaNs are skipped: they are never stored.
//
// Promise: ExponenteATexto(RealATexto(x, N)) evaluates without error to a
// value within one unit of the last digit shown: 10^-N in fixed notation
// (plus the 18 significant digits the text keeps), 10^-N of the mantissa in
// exponent form (plus the rounding of the power of ten the text asks for).
// In fixed notation a further 1E-16 is allowed: a leading "-" is read as
// "0-", and the evaluator's sums drop magnitudes up to 1E-16, so
// "-0.0000000000000001" (shown for values from about -1.5E-16 to -0.5E-16)
// reads back as 0; the crashes/crash-* inputs of 16 decimals are such values.
//
// Known gap: the top of the range, from about 1E+4932 up to the largest
// Extended, is written with the exponent 4932, and 10^(4932) lies beyond the
// evaluator's power limit (e^11356), so those texts read back as an overflow
// (code 25) instead of the value; crashes/largest-finite is such an input.
// For them the target only asks that the failure be that clean overflow.

#include "../Objetivo.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "../Comprobar.h"
#include "eval/Evaluador.h"
#include "numeric/NumeroTexto.h"

namespace tessaru::fuzz {

namespace {

constexpr size_t kBytesValor = 10;
constexpr std::u16string_view kExponenteFueraDeAlcance = u"*10^(4932)";

bool LeerValor(const uint8_t* datos, Extended& x) {
  uint8_t bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, datos, kBytesValor);
  const unsigned exponente = (bytes[8] | (bytes[9] << 8)) & 0x7FFFu;
  if (exponente == 0x7FFFu) return false;
  if (exponente != 0) {
    bytes[7] = static_cast<uint8_t>(bytes[7] | 0x80u);
  } else {
    bytes[7] = static_cast<uint8_t>(bytes[7] & 0x7Fu);
  }
  std::memcpy(&x, bytes, sizeof x);
  return std::isfinite(x);
}

Extended Tolerancia(Extended x, uint8_t N, bool formaExponente) {
  const Extended ultimo = std::pow(10.0L, -static_cast<Extended>(N));
  const Extended magnitud = std::fabs(x);
  if (formaExponente) return magnitud * (ultimo * (1.0L + 1e-9L) + 1e-14L);
  constexpr Extended kSumaAnulada = 1e-16L;
  return ultimo * (1.0L + 1e-9L) + kSumaAnulada + magnitud * 1e-16L + LDBL_TRUE_MIN;
}

std::string Detalle(Extended x, uint8_t N, const Texto& texto, Extended leido, bool error,
                    uint8_t codigo) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer,
                "x = %.21Lg (%La)  N = %u\nleido = %.21Lg  Error %d Codigo %u", x, x,
                static_cast<unsigned>(N), leido, error ? 1 : 0, static_cast<unsigned>(codigo));
  return std::string(buffer) + "\ntexto: " + AUtf8(texto);
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  if (tamano < kBytesValor + 1) return 0;
  Extended x = 0.0L;
  if (!LeerValor(datos, x)) return 0;
  const auto N = static_cast<uint8_t>(datos[kBytesValor] % 17);

  const Texto mostrado = RealATexto(x, N);
  const Texto texto = ExponenteATexto(mostrado);
  bool error = false;
  uint8_t codigo = 0;
  const Extended leido = EvaluarExpresion(texto, error, codigo);
  const auto detalle = [&] { return Detalle(x, N, texto, leido, error, codigo); };

  if (texto.find(kExponenteFueraDeAlcance) != Texto::npos) {
    if (!error || codigo != kCodigoDesbordamiento) {
      Fallo("10^(4932) deberia leerse como desbordamiento", detalle());
    }
    return 0;
  }
  if (error) Fallo("el texto de un numero no se vuelve a leer", detalle());
  const bool formaExponente = mostrado.find(u'E') != Texto::npos;
  if (!(std::fabs(leido - x) <= Tolerancia(x, N, formaExponente))) {
    Fallo("el texto leido se aparta del valor mas que el ultimo digito mostrado", detalle());
  }
  return 0;
}

}  // namespace tessaru::fuzz
