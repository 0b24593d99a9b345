#pragma once
// Inside the exact layer: the decimal digits of an irrational real number
// from ever finer certified enclosures (Arb's balls). An irrational number is
// never a tie nor a power of ten, so every question is settled once the
// enclosure is fine enough; a number that is in fact rational would never
// settle, and its callers take the rational path instead.

#include <arb.h>

#include <functional>
#include <string>

#include "exact/Decimal.h"

namespace tessaru::detail {

// Past this precision a question that has not settled is given up.
inline constexpr slong kPrecisionMaxima = slong{1} << 14;

// Encloses the number at about prec bits.
using Encierro = std::function<void(arb_t x, slong prec)>;

class FuenteEncerrada : public FuenteDecimal {
 public:
  explicit FuenteEncerrada(Encierro encerrar) : encerrar_(std::move(encerrar)) { arb_init(bola_); }
  FuenteEncerrada(const FuenteEncerrada&) = delete;
  FuenteEncerrada& operator=(const FuenteEncerrada&) = delete;
  ~FuenteEncerrada() override { arb_clear(bola_); }
  int Signo() const override;
  int Comparar10(int64_t k) const override;
  double Log10Aproximado() const override;
  std::string Redondeo(int64_t s) const override;

 private:
  // Runs paso on enclosures of doubling precision until it answers non-zero;
  // std::runtime_error beyond kPrecisionMaxima.
  int Decidir(const std::function<int(arb_t x, slong prec)>& paso) const;
  // The enclosure at prec bits, made once: the questions of one text ask
  // at the same precisions, and an enclosure costs more than a question.
  const arb_struct* Bola(slong prec) const;

  Encierro encerrar_;
  mutable arb_t bola_;
  mutable slong precision_ = 0;
};

// The midpoint of x as an Extended (x far finer than Extended's 64 bits).
Extended CentroExtended(const arb_t x);

}  // namespace tessaru::detail
