// The fraction view and the cell text of any Extended, finite or not.
//
// Input: 10 bytes of an x87 80-bit value (significand little-endian, then
// sign and exponent; the integer bit is set to what the exponent calls for,
// so the value is canonical: zero, denormal, normal, infinite or NaN), one
// byte whose remainder by 17 is the number of decimals and one byte whose
// lowest bit turns the fraction view on; shorter inputs are skipped.
//
// Promises:
//  - a value that is not finite gives "NaN", "∞" or "-∞" in every form, and
//    has no fraction;
//  - a fraction found is in lowest terms, with 1 <= q <= CotaDenominador(x)
//    and |x - p/q| <= 1E-15 * max(1, |x|);
//  - TextoEnForma is that fraction's text with the view on, and the number
//    text of RealATexto through ExponenteATexto otherwise;
//  - the text reads back through the evaluator, without error, to within
//    the fraction's tolerance or one unit of the last digit shown (the top
//    of the range, written with 10^(4932), reads as a clean overflow: see
//    numero_texto);
//  - TextoDeCelda is TextoEnForma except that it never reads "-0".

#include "../Objetivo.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>

#include "../Comprobar.h"
#include "../Textos.h"
#include "eval/Evaluador.h"
#include "numeric/Fraccion.h"
#include "numeric/NumeroTexto.h"

namespace tessaru::fuzz {

namespace {

constexpr size_t kBytesValor = 10;

Extended LeerValor(const uint8_t* datos) {
  uint8_t bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, datos, kBytesValor);
  const unsigned exponente = (bytes[8] | (bytes[9] << 8)) & 0x7FFFu;
  if (exponente != 0) {
    bytes[7] = static_cast<uint8_t>(bytes[7] | 0x80u);
  } else {
    bytes[7] = static_cast<uint8_t>(bytes[7] & 0x7Fu);
  }
  Extended x = 0.0L;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

std::string Detalle(Extended x, const FormaNumero& forma, const Texto& texto) {
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, "x = %.21Lg (%La)  N = %u  fracciones %d", x, x,
                static_cast<unsigned>(forma.Decimales), forma.Fracciones ? 1 : 0);
  return std::string(buffer) + "\ntexto: " + AUtf8(texto);
}

void ComprobarNoFinito(Extended x, const FormaNumero& forma) {
  const Texto esperado = std::isnan(x) ? Texto(u"NaN") : x < 0 ? u"-\u221E" : u"\u221E";
  const Texto texto = TextoEnForma(x, forma);
  if (texto != esperado) Fallo("un valor no finito no da su texto fijo", Detalle(x, forma, texto));
  if (TextoDeCelda(x, forma) != esperado) Fallo("TextoDeCelda no da el texto fijo");
  if (RecuperarFraccion(x)) Fallo("un valor no finito tiene fraccion", Detalle(x, forma, texto));
}

void ComprobarFraccion(Extended x, const Fraccion& f, const FormaNumero& forma) {
  const Texto texto = FraccionATexto(f);
  if (f.q < 1 || f.q > CotaDenominador(x))
    Fallo("denominador fuera de su cota", Detalle(x, forma, texto));
  if (std::gcd(f.p, f.q) != 1) Fallo("fraccion sin reducir", Detalle(x, forma, texto));
  const Extended valor = static_cast<Extended>(f.p) / static_cast<Extended>(f.q);
  const Extended tolerancia = 1E-15L * std::max(1.0L, std::fabs(x));
  // p/q itself rounds by half an ulp of the quotient.
  if (!(std::fabs(valor - x) <= tolerancia * (1.0L + 1E-9L) + std::fabs(valor) * LDBL_EPSILON)) {
    Fallo("la fraccion se aparta del valor mas que la tolerancia", Detalle(x, forma, texto));
  }
}

Extended Tolerancia(Extended x, const FormaNumero& forma, const Texto& mostrado, bool fraccion) {
  const Extended magnitud = std::fabs(x);
  if (fraccion) return 1E-15L * std::max(1.0L, magnitud) * (1.0L + 1E-6L) + magnitud * 1E-17L;
  const Extended ultimo = std::pow(10.0L, -static_cast<Extended>(forma.Decimales));
  if (mostrado.find(u'E') != Texto::npos) return magnitud * (ultimo * (1.0L + 1e-9L) + 1e-14L);
  // A leading "-" reads as "0-", and sums drop magnitudes up to 1E-16.
  return ultimo * (1.0L + 1e-9L) + 1e-16L + magnitud * 1e-16L + LDBL_TRUE_MIN;
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  if (tamano < kBytesValor + 2) return 0;
  const Extended x = LeerValor(datos);
  const FormaNumero forma{static_cast<uint8_t>(datos[kBytesValor] % 17),
                          (datos[kBytesValor + 1] & 1u) != 0};
  if (!std::isfinite(x)) {
    ComprobarNoFinito(x, forma);
    ComprobarNoFinito(x, {forma.Decimales, !forma.Fracciones});
    return 0;
  }

  const auto fraccion = forma.Fracciones ? RecuperarFraccion(x) : std::nullopt;
  if (fraccion) ComprobarFraccion(x, *fraccion, forma);
  const Texto mostrado = RealATexto(x, forma.Decimales);
  const Texto texto = TextoEnForma(x, forma);
  const Texto esperado = fraccion ? FraccionATexto(*fraccion) : ExponenteATexto(mostrado);
  if (texto != esperado) Fallo("TextoEnForma no es el texto de su forma", Detalle(x, forma, texto));
  if (MuestraNoFinito(texto)) Fallo("un valor finito se escribe como no finito");

  const Texto celda = TextoDeCelda(x, forma);
  if (EsMenosCero(celda)) Fallo("una celda muestra -0", Detalle(x, forma, texto));
  if (celda != texto && !(EsMenosCero(texto) && celda == u"0")) {
    Fallo("TextoDeCelda cambia algo mas que -0", Detalle(x, forma, celda));
  }

  bool error = false;
  uint8_t codigo = 0;
  const Extended leido = EvaluarExpresion(texto, error, codigo);
  if (texto.find(u"*10^(4932)") != Texto::npos) {
    if (!error || codigo != kCodigoDesbordamiento) {
      Fallo("10^(4932) deberia leerse como desbordamiento", Detalle(x, forma, texto));
    }
    return 0;
  }
  if (error) Fallo("el texto de un numero no se vuelve a leer", Detalle(x, forma, texto));
  if (!(std::fabs(leido - x) <= Tolerancia(x, forma, mostrado, fraccion.has_value()))) {
    Fallo("el texto leido se aparta del valor", Detalle(x, forma, texto));
  }
  return 0;
}

}  // namespace tessaru::fuzz
