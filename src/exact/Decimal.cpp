#include "exact/Decimal.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <cmath>

namespace tessaru {

namespace {

// 10^|k| as a rational, inverted when k < 0.
Racional PotenciaDeDiez(int64_t k) { return Racional(10).Potencia(k); }

// floor(log10 |v|), exactly.
int64_t Exponente(const FuenteDecimal& v) {
  auto e = static_cast<int64_t>(std::floor(v.Log10Aproximado()));
  while (v.Comparar10(e) < 0) --e;
  while (v.Comparar10(e + 1) >= 0) ++e;
  return e;
}

// "d.ddd" from the digits of a mantissa, trailing zeros and point removed.
std::string Mantisa(const std::string& cifras) {
  std::string m = cifras.substr(0, 1);
  std::string resto = cifras.substr(1);
  while (!resto.empty() && resto.back() == '0') resto.pop_back();
  if (!resto.empty()) m += "." + resto;
  return m;
}

// Digits of |v| rounded to `cifras` significant digits, with the exponent e
// of the first one (moved up when the rounding carries to a new digit).
std::string Significativas(const FuenteDecimal& v, int64_t& e, int64_t cifras) {
  std::string d = v.Redondeo(cifras - 1 - e);
  if (std::ssize(d) > cifras) {
    ++e;
    d = v.Redondeo(cifras - 1 - e);
  }
  return d;
}

std::string ConExponente(const std::string& mantisa, int64_t e) {
  return mantisa + "*10^(" + std::to_string(e) + ")";
}

// Fixed notation with N decimals from the digits of |v|·10^N.
std::string Fija(std::string d, uint8_t N) {
  if (d.size() <= N) d.insert(0, N + 1 - d.size(), '0');
  std::string entera = d.substr(0, d.size() - N);
  std::string decimales = d.substr(d.size() - N);
  while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
  return decimales.empty() ? entera : entera + "." + decimales;
}

}  // namespace

int FuenteRacional::Comparar10(int64_t k) const {
  const Racional a = q_.Abs();
  const Racional p = PotenciaDeDiez(k);
  return a < p ? -1 : (a > p ? 1 : 0);
}

double FuenteRacional::Log10Aproximado() const {
  const auto bits = [](const fmpz_t z) { return static_cast<double>(fmpz_sizeinbase(z, 2)); };
  return (bits(fmpq_numref(q_.Puntero())) - bits(fmpq_denref(q_.Puntero()))) * std::log10(2.0);
}

std::string FuenteRacional::Redondeo(int64_t s) const {
  // floor(|q|·10^s + 1/2) = floor((2n + d) / 2d) for |q|·10^s = n/d.
  const Racional t = q_.Abs() * PotenciaDeDiez(s);
  fmpz_t n;
  fmpz_t d;
  fmpz_init(n);
  fmpz_init(d);
  fmpz_mul_2exp(n, fmpq_numref(t.Puntero()), 1);
  fmpz_add(n, n, fmpq_denref(t.Puntero()));
  fmpz_mul_2exp(d, fmpq_denref(t.Puntero()), 1);
  fmpz_fdiv_q(n, n, d);
  char* texto = fmpz_get_str(nullptr, 10, n);
  std::string r(texto);
  flint_free(texto);
  fmpz_clear(n);
  fmpz_clear(d);
  return r;
}

Texto TextoDecimal(const FuenteDecimal& v, uint8_t N) {
  const int signo = v.Signo();
  if (signo == 0) return u"0";
  const std::string menos = signo < 0 ? "-" : "";
  int64_t e = Exponente(v);
  if (e > 20 || (e == 20 && v.Comparar10(20) > 0)) {
    const std::string d = Significativas(v, e, int64_t{N} + 1);
    return DesdeAscii(menos + ConExponente(Mantisa(d), e));
  }
  const std::string d = v.Redondeo(N);
  const int64_t conservadas = int64_t{N} + e + 1;  // significant places left by the leading zeros
  if (d == "0" || (N >= kCifrasMinimas && e < 0 && conservadas < kCifrasMinimas)) {
    const std::string c = Significativas(v, e, kCifrasCientifica);
    return DesdeAscii(menos + ConExponente(Mantisa(c), e));
  }
  return DesdeAscii(menos + Fija(d, N));
}

Texto TextoDecimal(const Racional& q, uint8_t N) { return TextoDecimal(FuenteRacional(q), N); }

Texto TextoExacto(const Racional& q, const FormaNumero& forma) {
  if (forma.Fracciones) {
    Texto t = q.TextoFraccion();
    if (t.size() <= kMaximoFraccion) return t;
  }
  return TextoDecimal(q, forma.Decimales);
}

}  // namespace tessaru
