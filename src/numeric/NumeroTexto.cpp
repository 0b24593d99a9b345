#include "numeric/NumeroTexto.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "numeric/Aritmetica.h"
#include "numeric/Digitos.h"

namespace tessaru {

namespace {

constexpr int kSignificativas = 18;

// Rounds d to N decimals on its decimal digits, a first dropped digit of 5 or
// more going away from zero. The digits kept may become empty (value 0).
void RedondearADecimales(Cifras& d, int N) {
  const int guardadas = d.exponente + N + 1;
  if (guardadas >= d.cuantas) return;
  const bool subir = guardadas >= 0 && d.digitos[guardadas] >= '5';
  d.cuantas = guardadas < 0 ? 0 : guardadas;
  if (!subir) return;
  int i = d.cuantas;
  while (i > 0 && d.digitos[i - 1] == '9') d.digitos[--i] = '0';
  if (i > 0) {
    ++d.digitos[i - 1];
    return;
  }
  // All nines (or nothing kept): one more digit in front, "10...0".
  for (int j = d.cuantas; j > 0; --j) d.digitos[j] = d.digitos[j - 1];
  d.digitos[0] = '1';
  ++d.cuantas;
  ++d.exponente;
}

// The digit of weight 10^peso, "0" outside the digits kept.
char DigitoDePeso(const Cifras& d, int peso) {
  const int i = d.exponente - peso;
  if (i < 0 || i >= d.cuantas) return '0';
  return d.digitos[i];
}

// Fixed notation with exactly N decimals, no leading blanks.
Texto Fija(Cifras d, int N) {
  RedondearADecimales(d, N);
  Texto s;
  const int largo = (d.exponente > 0 ? d.exponente : 0) + N + 3;
  s.reserve(static_cast<size_t>(largo));
  if (d.negativo) s.push_back(u'-');
  for (int peso = d.exponente > 0 ? d.exponente : 0; peso >= 0; --peso) {
    s.push_back(static_cast<char16_t>(DigitoDePeso(d, peso)));
  }
  if (N > 0) {
    s.push_back(u'.');
    for (int peso = -1; peso >= -N; --peso)
      s.push_back(static_cast<char16_t>(DigitoDePeso(d, peso)));
  }
  return s;
}

void QuitarCerosFinales(Texto& s) {
  if (s.find(u'.') == Texto::npos) return;
  while (!s.empty() && s.back() == u'0') s.pop_back();
  if (!s.empty() && s.back() == u'.') s.pop_back();
}

Texto Mayusculas(Texto s) {
  for (auto& c : s) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return s;
}

constexpr std::array<Extended, 28> PotenciasDeDiez() {
  std::array<Extended, 28> p{};
  Extended v = 1.0L;
  for (auto& x : p) {
    x = v;
    v *= 10.0L;
  }
  return p;
}

// Every power of ten up to 10^27 is exact in the 64-bit significand, so a
// numeral of at most 19 significant digits and 27 decimals converts with a
// single rounding: the correctly rounded quotient of two exact values.
bool ConversionRapida(std::u16string_view cifras, Extended& valor) {
  static constexpr auto kPotencias = PotenciasDeDiez();
  uint64_t entero = 0;
  int significativas = 0;
  int decimales = 0;
  bool punto = false;
  for (char16_t c : cifras) {
    if (c == u'.') {
      punto = true;
      continue;
    }
    if (punto) ++decimales;
    const auto dig = static_cast<uint64_t>(c - u'0');
    if (entero != 0 || dig != 0) ++significativas;
    if (significativas > 19 || decimales > 27) return false;
    entero = entero * 10 + dig;
  }
  valor = static_cast<Extended>(entero);
  if (decimales > 0) valor /= kPotencias[static_cast<size_t>(decimales)];
  return true;
}

// Below the normal range std::from_chars reports out of range; strtold_l in
// the "C" locale still gives the correctly rounded denormal (or 0).
Extended ConvertirDiminuto(const std::string& cifras) {
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  if (c == nullptr) return 0.0L;
  const Extended v = strtold_l(cifras.c_str(), nullptr, c);
  freelocale(c);
  return std::isfinite(v) ? v : 0.0L;
}

}  // namespace

Texto RealATexto(Extended x, uint8_t N) {
  // No stored value is infinite or NaN; a caller that slips one through gets
  // a text no cell reads back as a number, never digits of garbage.
  if (std::isnan(x)) return u"NaN";
  if (std::isinf(x)) return x < 0.0L ? u"-\u221E" : u"\u221E";
  if (std::fabs(x) <= 1E20L) {
    Texto s = Fija(CifrasSignificativas(x, kSignificativas), N);
    QuitarCerosFinales(s);
    return s;
  }
  return RealATextoExponente(x, N);
}

Texto RealATextoExponente(Extended x, uint8_t N) {
  if (!std::isfinite(x)) return RealATexto(x, N);
  const int decimales = N;
  // The "0.0000000000000000E+0000" template: 17 significant digits, one of
  // them before the point; the mantissa is then written with N decimals.
  Cifras mantisa = CifrasSignificativas(x, 17);
  const int exponente = mantisa.exponente;
  mantisa.exponente = 0;
  mantisa.digitos[mantisa.cuantas++] = '0';
  Texto s = Fija(mantisa, decimales);
  QuitarCerosFinales(s);
  s += exponente < 0 ? u"E-" : u"E+";
  s += DesdeAscii(std::to_string(exponente < 0 ? -exponente : exponente));
  return s;
}

Texto ExponenteATexto(Texto&& texto) {
  if (texto.find_first_of(u"eE") == Texto::npos) return std::move(texto);
  return ExponenteATexto(static_cast<const Texto&>(texto));
}

Texto ExponenteATexto(const Texto& texto) {
  // Most numbers have no exponent: they are returned without another pass.
  if (texto.find_first_of(u"eE") == Texto::npos) return texto;
  Texto u = Mayusculas(texto);
  if (u.find(u'E') == Texto::npos) return texto;
  std::erase(u, u' ');
  const size_t e = u.find(u'E');
  Texto mantisa = u.substr(0, e);
  Texto exponente = u.substr(e + 1);
  bool negativo = false;
  if (!exponente.empty() && (exponente[0] == u'+' || exponente[0] == u'-')) {
    negativo = exponente[0] == u'-';
    exponente.erase(0, 1);
  }
  if (exponente.empty()) return texto;
  for (char16_t c : exponente) {
    if (c < u'0' || c > u'9') return texto;
  }
  const size_t primero = exponente.find_first_not_of(u'0');
  exponente = primero == Texto::npos ? Texto(u"0") : exponente.substr(primero);
  QuitarCerosFinales(mantisa);
  return mantisa + (negativo ? u"*10^(-" : u"*10^(") + exponente + u")";
}

// The text is taken by value: callers pass one of the outputs as the text.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PartirTexto(Texto texto, char16_t separador, Texto& Antes, Texto& Despues) {
  const size_t p = texto.find(separador);
  if (p == Texto::npos) {
    Antes.clear();
    Despues.clear();
    return;
  }
  Antes = texto.substr(0, p);
  Despues = texto.substr(p + 1);
  const Texto solo(1, separador);
  if (Antes == solo) Antes.clear();
  if (Despues == solo) Despues.clear();
}

Extended LeerNumeral(std::u16string_view numeral) {
  size_t puntos = 0;
  bool hayDigitos = false;
  for (char16_t c : numeral) {
    if (c == u'.') {
      ++puntos;
    } else if (c < u'0' || c > u'9') {
      throw FalloNumerico(TipoFallo::OperacionInvalida);
    } else {
      hayDigitos = true;
    }
  }
  if (puntos > 1) throw FalloNumerico(TipoFallo::OperacionInvalida);
  if (!hayDigitos) return 0.0L;
  Extended valor = 0.0L;
  if (ConversionRapida(numeral, valor)) return valor;
  std::string cifras;
  cifras.reserve(numeral.size() + 1);
  if (numeral[0] == u'.') cifras.push_back('0');  // from_chars wants a digit first
  for (char16_t c : numeral) cifras.push_back(static_cast<char>(c));
  const auto r = std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor);
  if (r.ec == std::errc()) return valor;
  // Out of range: too large when a significant digit stands before the point.
  const size_t fin = cifras.find('.');
  const size_t primera = cifras.find_first_not_of('0');
  if (primera != std::string::npos && primera < fin) throw FalloNumerico(TipoFallo::Desbordamiento);
  return ConvertirDiminuto(cifras);
}

}  // namespace tessaru
