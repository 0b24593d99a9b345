#pragma once
// Checked scalar arithmetic. Invalid operation, division by zero and overflow
// are failures reported to whoever meets them, never values: no inf or nan
// leaves these helpers. Underflow is silent (a denormal or zero).

#include <cmath>
#include <cstdint>
#include <exception>

#include "numeric/Extended.h"

namespace tessaru {

enum class TipoFallo : uint8_t { OperacionInvalida, DivisionPorCero, Desbordamiento };

// Thrown by the checked helpers; the expression evaluator and the kernels
// catch it at their entry and turn it into their own error report.
class FalloNumerico : public std::exception {
 public:
  explicit FalloNumerico(TipoFallo tipo) : tipo_(tipo) {}
  TipoFallo Tipo() const { return tipo_; }
  const char* what() const noexcept override;

 private:
  TipoFallo tipo_;
};

inline bool EsFinito(Extended x) { return std::isfinite(x); }

// The finiteness test run after each risky step: nan means an invalid
// operation met on the way, inf an overflow (operands are always finite).
inline Extended Verificar(Extended r) {
  if (std::isnan(r)) throw FalloNumerico(TipoFallo::OperacionInvalida);
  if (std::isinf(r)) throw FalloNumerico(TipoFallo::Desbordamiento);
  return r;
}

inline Extended Sumar(Extended a, Extended b) { return Verificar(a + b); }
inline Extended Restar(Extended a, Extended b) { return Verificar(a - b); }
inline Extended Multiplicar(Extended a, Extended b) { return Verificar(a * b); }

// 0/0 is an invalid operation, x/0 a division by zero.
inline Extended Dividir(Extended a, Extended b) {
  if (b == 0.0L) {
    throw FalloNumerico(a == 0.0L || std::isnan(a) ? TipoFallo::OperacionInvalida
                                                   : TipoFallo::DivisionPorCero);
  }
  return Verificar(a / b);
}

inline Extended RaizCuadrada(Extended x) {
  if (x < 0.0L) throw FalloNumerico(TipoFallo::OperacionInvalida);
  return Verificar(std::sqrt(x));
}

// ln 0 is the x87 division by zero; ln of a negative an invalid operation.
inline Extended LogaritmoNatural(Extended x) {
  if (x == 0.0L) throw FalloNumerico(TipoFallo::DivisionPorCero);
  if (x < 0.0L) throw FalloNumerico(TipoFallo::OperacionInvalida);
  return Verificar(std::log(x));
}

inline Extended Exponencial(Extended x) { return Verificar(std::exp(x)); }

// Truncation toward zero into a signed 64-bit integer; a value outside the
// integer's range is an invalid operation, as the x87 store would report.
inline int64_t TruncarEntero64(Extended x) {
  constexpr Extended kLimite = 9223372036854775808.0L;  // 2^63
  if (!(x > -kLimite - 1.0L && x < kLimite)) throw FalloNumerico(TipoFallo::OperacionInvalida);
  return static_cast<int64_t>(x);
}

}  // namespace tessaru
