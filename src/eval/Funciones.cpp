/*
 * Computes the elementary functions of the expression language, with angles in radians, and hands
 * out the table through which they are reached. A value outside a function's domain either meets a
 * guard here, which throws FalloNumerico, or fails in the arithmetic helpers its formula is built
 * on. The functions share only constants, so the order of calls does not matter.
 */
#include "eval/Funciones.h"

#include <array>
#include <cmath>

#include "numeric/Aritmetica.h"

namespace tessaru {

namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kPiMedios = 1.5707963267948966192L;
constexpr Extended kGradoARadian = 0.017453292519943295769L;
constexpr Extended kRadianAGrado = 57.295779513082320877L;
// Below this a sine or cosine is rounding residue of an exact zero (sin pi,
// cos pi/2), so the quotients built on it are refused.
constexpr Extended kGuardaTrig = 1E-15L;
constexpr Extended kFactorialMaximo = 1750.0L;

[[noreturn]] void FueraDeDominio() { throw FalloNumerico(TipoFallo::OperacionInvalida); }

// x / sqrt(1 - x^2), the tangent of the arc sine, failing for |x| > 1.
Extended TangenteDelArco(Extended x) {
  return Dividir(x, RaizCuadrada(Restar(1.0L, Multiplicar(x, x))));
}

Extended SinGuarda(Extended v) {
  if (std::fabs(v) <= kGuardaTrig) FueraDeDominio();
  return v;
}

}  // namespace

std::span<const EntradaFuncion> TablaDeFunciones() { return kTablaDeFunciones; }

namespace funciones {

Extended Arctan(Extended x) { return std::atan(x); }

Extended Arcsen(Extended x) {
  // At either end TangenteDelArco would divide by the root of zero, so pi/2 with the sign of x is
  // returned directly. Inside, x = 0.5 gives atan(0.57735), about 0.5236.
  if (x == 1.0L || x == -1.0L) return x * kPi / 2.0L;
  return std::atan(TangenteDelArco(x));
}

Extended Arccos(Extended x) {
  if (x == 1.0L) return 0.0L;
  if (x == -1.0L) return kPi;
  if (x == 0.0L) return kPiMedios;
  return kPiMedios - std::atan(TangenteDelArco(x));
}

Extended Arccot(Extended x) {
  // The two branches below tend to pi/2 and -pi/2 at zero, so no value is given there. A negative
  // x gives a negative angle: -1 yields 0.7854 - 1.5708 = -0.7854.
  if (std::fabs(x) <= kGuardaTrig) FueraDeDominio();
  if (x > 0.0L) return kPiMedios - std::atan(x);
  return std::atan(-x) - kPiMedios;
}

Extended Asenh(Extended x) {
  return LogaritmoNatural(Sumar(x, RaizCuadrada(Sumar(Multiplicar(x, x), 1.0L))));
}

Extended Acosh(Extended x) {
  if (x < 1.0L) FueraDeDominio();
  return LogaritmoNatural(Sumar(x, RaizCuadrada(Restar(Multiplicar(x, x), 1.0L))));
}

Extended Atanh(Extended x) {
  // The domain is left to the helpers: x = 1 makes the divisor zero, and |x| > 1 makes the
  // quotient negative, which has no real logarithm.
  return 0.5L * LogaritmoNatural(Dividir(Sumar(1.0L, x), Restar(1.0L, x)));
}

Extended Sqrt(Extended x) { return RaizCuadrada(x); }

Extended Fact(Extended x) {
  // The first test is written as a negation so that NaN is refused too; 0 and 1 skip the loop and
  // give 1.
  if (!(x >= 0.0L) || x != std::trunc(x) || x > kFactorialMaximo) FueraDeDominio();
  Extended producto = 1.0L;
  for (Extended i = 2.0L; i <= x; i += 1.0L) producto = Multiplicar(producto, i);
  return producto;
}

Extended Log2(Extended x) { return LogaritmoNatural(x) / std::log(2.0L); }

Extended Senh(Extended x) { return (Exponencial(x) - Exponencial(-x)) / 2.0L; }

Extended Cosh(Extended x) { return (Exponencial(x) + Exponencial(-x)) / 2.0L; }

Extended Tanh(Extended x) {
  const Extended a = Exponencial(x);
  const Extended b = Exponencial(-x);
  return (a - b) / (a + b);
}

// The greatest integer not above x, through a signed 64-bit truncation.
Extended Ent(Extended x) {
  constexpr Extended kDosA63 = 9223372036854775808.0L;
  if (!(std::fabs(x) < kDosA63)) FueraDeDominio();
  // Truncation goes toward zero, so a negative fraction is moved down first: -2.5 becomes -3.5 and
  // truncates to -3, while -3 is left alone.
  const Extended y = (x < 0.0L && x != std::trunc(x)) ? x - 1.0L : x;
  return static_cast<Extended>(TruncarEntero64(y));
}

Extended Abs(Extended x) { return std::fabs(x); }

Extended Rad(Extended x) { return Multiplicar(x, kGradoARadian); }

Extended Gra(Extended x) { return Multiplicar(x, kRadianAGrado); }

Extended Sgn(Extended x) {
  // Rounding residue counts as zero here instead of being refused: 1E-16 gives 0.
  if (std::fabs(x) <= kGuardaTrig) return 0.0L;
  return x < 0.0L ? -1.0L : 1.0L;
}

Extended Sqr(Extended x) { return Multiplicar(x, x); }

// sinl and cosl reduce their argument correctly at every magnitude.
Extended Sen(Extended x) { return std::sin(x); }

Extended Cos(Extended x) { return std::cos(x); }

Extended Exp(Extended x) { return Exponencial(x); }

Extended Tan(Extended x) { return std::sin(x) / SinGuarda(std::cos(x)); }

Extended Csc(Extended x) { return 1.0L / SinGuarda(std::sin(x)); }

Extended Sec(Extended x) { return 1.0L / SinGuarda(std::cos(x)); }

Extended Cot(Extended x) { return std::cos(x) / SinGuarda(std::sin(x)); }

Extended Log(Extended x) { return LogaritmoNatural(x) / std::log(10.0L); }

Extended Ln(Extended x) { return LogaritmoNatural(x); }

}  // namespace funciones

}  // namespace tessaru
