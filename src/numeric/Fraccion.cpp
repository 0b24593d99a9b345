#include "numeric/Fraccion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numeric/NumeroTexto.h"

namespace tessaru {

namespace {

constexpr int32_t kDenominadorMaximo = 10000;
constexpr Extended kCotaCuadrado = 1E8L;  // q^2 * max(1, |v|) may not exceed it
constexpr Extended kTolerancia = 1E-15L;

// Whether q^2 * m <= 10^8, decided exactly. The plain product rounds by at
// most 2^-64 of itself (under 1E-11 here, where it is near 10^8); only a
// difference that small is settled by the fused product and difference,
// which rounds once and so keeps the sign of the exact value.
bool CabeDenominador(int64_t q, Extended m) {
  const auto q2 = static_cast<Extended>(q * q);
  const Extended diferencia = m * q2 - kCotaCuadrado;
  if (std::fabs(diferencia) > 1E-9L) return diferencia <= 0.0L;
  return std::fma(m, q2, -kCotaCuadrado) <= 0.0L;
}

void AgregarEntero(Texto& s, int64_t n) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  for (const char* c = buf; c != r.ptr; ++c) s.push_back(static_cast<char16_t>(*c));
}

}  // namespace

int32_t CotaDenominador(Extended v) {
  if (!std::isfinite(v)) return 0;
  const Extended m = std::max(1.0L, std::fabs(v));
  if (m == 1.0L) return kDenominadorMaximo;
  if (m > kCotaCuadrado) return 0;
  // The square root and the quotient round; the edge is then settled exactly.
  auto q = static_cast<int64_t>(std::sqrt(kCotaCuadrado / m));
  q = std::min<int64_t>(q, kDenominadorMaximo);
  while (q > 0 && !CabeDenominador(q, m)) --q;
  while (q < kDenominadorMaximo && CabeDenominador(q + 1, m)) ++q;
  return static_cast<int32_t>(q);
}

std::optional<Fraccion> RecuperarFraccion(Extended v) {
  const int64_t cota = CotaDenominador(v);
  if (cota < 1) return std::nullopt;
  const Extended a = std::fabs(v);
  const Extended tolerancia = kTolerancia * std::max(1.0L, a);
  // The convergents h/k of the continued fraction of a, from the two seeds
  // h/k = 0/1 and 1/0. Each complete quotient x is taken from the one before
  // as 1/(x - floor(x)); the terms so found are those of a value within a
  // few units of the last bit of a, whose convergents of denominator up to
  // the bound are a's own.
  int64_t h0 = 0, k0 = 1, h1 = 1, k1 = 0;
  Extended x = a;
  for (;;) {
    // The next denominator t*k1 + k0 may not pass the bound.
    // The integer division is the floor on purpose: the largest t that keeps the bound.
    // NOLINTNEXTLINE(bugprone-integer-division)
    if (k1 > 0 && x >= static_cast<Extended>((cota - k0) / k1 + 1)) return std::nullopt;
    const auto t = static_cast<int64_t>(x);  // x >= 0 and bounded: truncation is floor
    const int64_t h = t * h1 + h0;
    const int64_t k = t * k1 + k0;
    if (std::fabs(a * static_cast<Extended>(k) - static_cast<Extended>(h)) <=
        tolerancia * static_cast<Extended>(k)) {
      return Fraccion{v < 0.0L ? -h : h, k};
    }
    const Extended resto = x - static_cast<Extended>(t);
    if (resto <= 0.0L) return std::nullopt;
    x = 1.0L / resto;
    h0 = h1;
    k0 = k1;
    h1 = h;
    k1 = k;
  }
}

Texto FraccionATexto(const Fraccion& f) {
  Texto s;
  AgregarEntero(s, f.p);
  if (f.q != 1) {
    s.push_back(u'/');
    AgregarEntero(s, f.q);
  }
  return s;
}

Texto TextoEnForma(Extended x, const FormaNumero& forma) {
  if (forma.Fracciones) {
    if (const auto f = RecuperarFraccion(x)) return FraccionATexto(*f);
  }
  return ExponenteATexto(RealATexto(x, forma.Decimales));
}

Texto TextoDeCelda(Extended x, const FormaNumero& forma) {
  Texto texto = TextoEnForma(x, forma);
  if (texto == u"-0") texto.erase(0, 1);
  return texto;
}

}  // namespace tessaru
