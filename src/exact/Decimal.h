#pragma once
// The decimal text of an exact value, correctly rounded, and the display
// rule of exact values.
//
// The display rule: with the fraction view on, an exact value shows as its
// fraction (or surd) text when that text has at most 40 characters;
// otherwise, and always with the view off, as its decimal text with the
// window's decimals, rounded from the exact value (a tie rounds away from
// zero, as every number text does), trailing zeros removed, "m*10^(k)" above
// 1E20 as ExponenteATexto writes it. A nonzero exact value never shows as 0:
// when its decimal text would read 0, or (with 6 decimals or more) would keep
// fewer than 6 significant places after its leading zeros, it is written
// with 16 significant digits as "d.ddd*10^(-k)", trailing zeros removed.
// With fewer than 6 decimals the window asks for fewer than 6 digits, so
// only the first case applies there. Every text reads back through the
// evaluator.
//   1/3, 16 decimals: "0.3333333333333333";  1/4000, 2 decimals: "2.5*10^(-4)"
//   1/10^12, 16 decimals: "1*10^(-12)";       1/20, 2 decimals: "0.05"

#include <cstdint>
#include <string>

#include "exact/Racional.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru {

inline constexpr size_t kMaximoFraccion = 40;
inline constexpr int kCifrasCientifica = 16;
inline constexpr int kCifrasMinimas = 6;

// A real number that can be rounded at any decimal place with certainty:
// exactly (a rational) or from ever finer certified enclosures (a surd, an
// isolated root).
class FuenteDecimal {
 public:
  virtual ~FuenteDecimal() = default;
  virtual int Signo() const = 0;
  // The sign of |v| - 10^k.
  virtual int Comparar10(int64_t k) const = 0;
  // log10 |v| within a unit or so, to start the search of the exponent.
  virtual double Log10Aproximado() const = 0;
  // The decimal digits of |v|·10^s rounded to an integer, a tie away from 0.
  virtual std::string Redondeo(int64_t s) const = 0;
};

class FuenteRacional : public FuenteDecimal {
 public:
  explicit FuenteRacional(const Racional& q) : q_(q) {}
  int Signo() const override { return q_.Signo(); }
  int Comparar10(int64_t k) const override;
  double Log10Aproximado() const override;
  std::string Redondeo(int64_t s) const override;

 private:
  const Racional& q_;
};

// The decimal text with N decimals under the rule above.
Texto TextoDecimal(const FuenteDecimal& v, uint8_t N);
Texto TextoDecimal(const Racional& q, uint8_t N);

// An exact rational in a window's number form.
Texto TextoExacto(const Racional& q, const FormaNumero& forma);

}  // namespace tessaru
