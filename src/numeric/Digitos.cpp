#include "numeric/Digitos.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tessaru {

namespace {

// GCC and clang both have the 128-bit integer; __extension__ keeps -Wpedantic quiet.
__extension__ using U128 = unsigned __int128;

// The most fraction bits whose digits the 128-bit arithmetic can produce: a
// remainder below 2^k times 10 must stay below 2^128.
constexpr int kBitsDeFraccion = 124;

// The decimal digits of n, most significant first, into `salida`; how many.
size_t DigitosDeEntero(U128 n, char (&salida)[40]) {
  char inverso[40];
  size_t k = 0;
  // 64-bit divisions once the value fits, much cheaper than 128-bit ones.
  while (n > UINT64_MAX) {
    inverso[k++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  }
  auto corto = static_cast<uint64_t>(n);
  do {
    inverso[k++] = static_cast<char>('0' + static_cast<int>(corto % 10));
    corto /= 10;
  } while (corto != 0);
  for (size_t i = 0; i < k; ++i) salida[i] = inverso[k - 1 - i];
  return k;
}

// The exact decimal expansion of entero + fraccion / 2^k, read one digit at a
// time: the integer's digits, then the fraction's.
class Expansion {
 public:
  Expansion(U128 entero, U128 fraccion, int k)
      : fraccion_(fraccion), mascara_((U128{1} << k) - 1), k_(k) {
    if (entero != 0) enteras_ = DigitosDeEntero(entero, entero_);
  }
  int Enteras() const { return static_cast<int>(enteras_); }
  int Siguiente() {
    if (leidas_ < enteras_) return entero_[leidas_++] - '0';
    fraccion_ *= 10;
    const auto d = static_cast<int>(fraccion_ >> k_);
    fraccion_ &= mascara_;
    return d;
  }
  // Whether any digit after those read is non-zero.
  bool QuedaAlgo() const {
    if (fraccion_ != 0) return true;
    for (size_t i = leidas_; i < enteras_; ++i) {
      if (entero_[i] != '0') return true;
    }
    return false;
  }

 private:
  char entero_[40] = {};
  size_t enteras_ = 0;
  size_t leidas_ = 0;
  U128 fraccion_;
  U128 mascara_;
  int k_;
};

// One up in the last digit kept, a carry past the first making "10...0".
void Subir(Cifras& c) {
  int i = c.cuantas;
  while (i > 0 && c.digitos[i - 1] == '9') c.digitos[--i] = '0';
  if (i > 0) {
    ++c.digitos[i - 1];
    return;
  }
  c.digitos[0] = '1';
  ++c.exponente;
}

}  // namespace

Cifras CifrasPorToChars(Extended x, int cifras) {
  Cifras c;
  c.negativo = x < 0.0L;
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, cifras - 1);
  const std::string_view t(buf, static_cast<size_t>(r.ptr - buf));
  const size_t e = t.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (t[i] != '.') c.digitos[c.cuantas++] = t[i];
  }
  int exponente = 0;
  std::from_chars(t.data() + e + 2, t.data() + t.size(), exponente);
  c.exponente = t[e + 1] == '-' ? -exponente : exponente;
  return c;
}

Cifras CifrasSignificativas(Extended x, int cifras) {
  const Extended a = std::fabs(x);
  if (a == 0.0L) {
    Cifras c;
    c.cuantas = cifras;
    for (int i = 0; i < cifras; ++i) c.digitos[i] = '0';
    return c;
  }
  // a = m 2^corrimiento, m the 64-bit significand with its explicit integer
  // bit, read off the x87 format (numeric/Extended.h): the significand in the
  // first 8 bytes, then the sign and the biased exponent. A subnormal value
  // lies far below the fast road.
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &a, sizeof bytes);
  uint64_t m = 0;
  uint16_t signoYExponente = 0;
  std::memcpy(&m, bytes, sizeof m);
  std::memcpy(&signoYExponente, bytes + sizeof m, sizeof signoYExponente);
  const int corrimiento = (signoYExponente & 0x7FFF) - 16383 - 63;
  if (corrimiento > 64 || -corrimiento > kBitsDeFraccion || (m >> 63) == 0) {
    return CifrasPorToChars(x, cifras);
  }
  const int k = corrimiento >= 0 ? 0 : -corrimiento;
  const U128 entero = corrimiento >= 0 ? U128{m} << corrimiento : k >= 64 ? 0 : U128{m} >> k;
  const U128 fraccion = corrimiento >= 0 ? 0 : U128{m} & ((U128{1} << k) - 1);
  Expansion expansion(entero, fraccion, k);
  Cifras c;
  c.negativo = x < 0.0L;
  int d = expansion.Siguiente();
  if (expansion.Enteras() > 0) {
    c.exponente = expansion.Enteras() - 1;
  } else {
    c.exponente = -1;
    while (d == 0) {
      d = expansion.Siguiente();
      --c.exponente;
    }
  }
  c.digitos[c.cuantas++] = static_cast<char>('0' + d);
  while (c.cuantas < cifras)
    c.digitos[c.cuantas++] = static_cast<char>('0' + expansion.Siguiente());
  const int siguiente = expansion.Siguiente();
  const bool impar = ((c.digitos[c.cuantas - 1] - '0') & 1) != 0;
  if (siguiente > 5 || (siguiente == 5 && (expansion.QuedaAlgo() || impar))) Subir(c);
  return c;
}

}  // namespace tessaru
