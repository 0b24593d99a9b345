/*
 * Arithmetic and text for a number held in one of five classes: rational, real surd, complex surd,
 * isolated root or 80-bit approximation. The constructors store a surd value in the simplest class
 * that fits, and the rest of the code reads the class to choose its path. The operators lift both
 * operands to complex surds and compute exactly on them; if either operand has no such form, or a
 * step yields nothing, they start again from the 80-bit parts. An approximate result stays
 * approximate in later operations. Real and imaginary parts are written by separate methods.
 */
#include "exact/Escalar.h"

#include <optional>
#include <stdexcept>

#include "exact/Decimal.h"

namespace tessaru {

namespace {

Aproximado ComoAproximado(const Escalar& e) { return {e.Real(), e.Imaginaria()}; }

// Products of complex surds can turn real: i·i arrives as -1 + 0i and leaves as the rational -1,
// since the Cuadratico constructor then drops the empty surd part.
Escalar DeComplejo(const ComplejoCuadratico& z) {
  if (z.Im.EsCero()) return Escalar(z.Re);
  return Escalar(z);
}

// (a + bi)(c + di) and sums, in surds; nothing when radicands clash.
std::optional<ComplejoCuadratico> Sumar(const ComplejoCuadratico& x, const ComplejoCuadratico& y) {
  auto re = x.Re.Sumar(y.Re);
  auto im = x.Im.Sumar(y.Im);
  if (!re || !im) return std::nullopt;
  return ComplejoCuadratico{*re, *im};
}

// (1+2i)(3+i): ac = 3, bd = 2, ad = 1, bc = 6, giving 1 + 7i. The parts of one operand may carry
// different radicands, so each product and each sum is checked on its own.
std::optional<ComplejoCuadratico> Multiplicar(const ComplejoCuadratico& x,
                                              const ComplejoCuadratico& y) {
  const auto ac = x.Re.Multiplicar(y.Re);
  const auto bd = x.Im.Multiplicar(y.Im);
  const auto ad = x.Re.Multiplicar(y.Im);
  const auto bc = x.Im.Multiplicar(y.Re);
  if (!ac || !bd || !ad || !bc) return std::nullopt;
  auto re = ac->Sumar(-*bd);
  auto im = ad->Sumar(*bc);
  if (!re || !im) return std::nullopt;
  return ComplejoCuadratico{*re, *im};
}

// Precondition: y is not 0, which operator/ checks before calling. For 1/(1+i), arriba is 1 - i
// and norma is 2, giving 1/2 - 1/2·i.
std::optional<ComplejoCuadratico> Dividir(const ComplejoCuadratico& x,
                                          const ComplejoCuadratico& y) {
  // x / y = x·conj(y) / |y|^2.
  const ComplejoCuadratico conjugado{y.Re, -y.Im};
  const auto arriba = Multiplicar(x, conjugado);
  const auto rr = y.Re.Multiplicar(y.Re);
  const auto ii = y.Im.Multiplicar(y.Im);
  if (!arriba || !rr || !ii) return std::nullopt;
  const auto norma = rr->Sumar(*ii);
  if (!norma) return std::nullopt;
  auto re = arriba->Re.Dividir(*norma);
  auto im = arriba->Im.Dividir(*norma);
  if (!re || !im) return std::nullopt;
  return ComplejoCuadratico{*re, *im};
}

}  // namespace

// v_ starts as a rational and is replaced at once. A surd with no irrational part is kept as
// Racional, so Clase::Cuadratico means an irrational value.
Escalar::Escalar(const Cuadratico& c) : v_(Racional()) {
  if (c.EsRacional()) {
    v_ = c.A();
  } else {
    v_ = c;
  }
}

// A zero imaginary part sends the value through the constructor above, so 3 + 0i ends as the
// rational 3. EsReal relies on this when it answers false for every CuadraticoComplejo without
// looking at its parts.
Escalar::Escalar(const ComplejoCuadratico& z) : v_(Racional()) {
  if (z.Im.EsCero()) {
    *this = Escalar(z.Re);
  } else {
    v_ = z;
  }
}

bool Escalar::EsReal() const {
  switch (Tipo()) {
    case Clase::Aproximado:
      // Compared with exact zero, with no tolerance: a rounding residue of 1e-19 makes the value
      // not real.
      return std::get<Aproximado>(v_).Im == 0.0L;
    case Clase::CuadraticoComplejo:
      return false;
    case Clase::Aislado:
      return std::get<RaizAislada>(v_).EsReal();
    default:
      return true;
  }
}

Extended Escalar::Real() const {
  switch (Tipo()) {
    case Clase::Aproximado:
      return std::get<Aproximado>(v_).Re;
    case Clase::Racional:
      return std::get<Racional>(v_).AExtended();
    case Clase::Cuadratico:
      return std::get<Cuadratico>(v_).AExtended();
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_).Re.AExtended();
    case Clase::Aislado:
      return std::get<RaizAislada>(v_).Real();
  }
  return 0.0L;
}

Extended Escalar::Imaginaria() const {
  switch (Tipo()) {
    case Clase::Aproximado:
      return std::get<Aproximado>(v_).Im;
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_).Im.AExtended();
    case Clase::Aislado:
      return std::get<RaizAislada>(v_).Imaginaria();
    default:
      return 0.0L;
  }
}

Escalar Escalar::operator-() const {
  switch (Tipo()) {
    case Clase::Racional:
      return -std::get<Racional>(v_);
    case Clase::Cuadratico:
      return -std::get<Cuadratico>(v_);
    case Clase::CuadraticoComplejo: {
      const auto& z = std::get<ComplejoCuadratico>(v_);
      return ComplejoCuadratico{-z.Re, -z.Im};
    }
    default:
      // Isolated roots land here too: the negated root is an 80-bit value and no longer a
      // RaizAislada.
      return Aproximado{-Real(), -Imaginaria()};
  }
}

// A real value gets a zero imaginary part, so one set of complex formulas serves the three exact
// classes. Nothing for an approximation or an isolated root, which sends the operators to 80 bits.
std::optional<ComplejoCuadratico> Escalar::ComoSurds() const {
  switch (Tipo()) {
    case Clase::Racional:
      return ComplejoCuadratico{Cuadratico(std::get<Racional>(v_)), Cuadratico()};
    case Clase::Cuadratico:
      return ComplejoCuadratico{std::get<Cuadratico>(v_), Cuadratico()};
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_);
    default:
      return std::nullopt;
  }
}

// The field operations are exact when both operands are rationals or surds
// of one field, 80-bit otherwise.
Escalar operator+(const Escalar& a, const Escalar& b) {
  const auto x = a.ComoSurds();
  const auto y = b.ComoSurds();
  if (x && y) {
    // raiz(2) + raiz(3) does not fit one surd, so Sumar gives nothing and the sum below is taken
    // in 80 bits.
    if (auto r = Sumar(*x, *y)) return DeComplejo(*r);
  }
  const Aproximado p = ComoAproximado(a);
  const Aproximado q = ComoAproximado(b);
  return Aproximado{p.Re + q.Re, p.Im + q.Im};
}

Escalar operator*(const Escalar& a, const Escalar& b) {
  const auto x = a.ComoSurds();
  const auto y = b.ComoSurds();
  if (x && y) {
    if (auto r = Multiplicar(*x, *y)) return DeComplejo(*r);
  }
  const Aproximado p = ComoAproximado(a);
  const Aproximado q = ComoAproximado(b);
  return Aproximado{p.Re * q.Re - p.Im * q.Im, p.Re * q.Im + p.Im * q.Re};
}

Escalar operator/(const Escalar& a, const Escalar& b) {
  const auto x = a.ComoSurds();
  const auto y = b.ComoSurds();
  // Tested before Dividir, whose norm would be 0, and even when a is only approximate.
  if (y && y->Re.EsCero() && y->Im.EsCero()) throw std::domain_error("Escalar: división por 0");
  if (x && y) {
    if (auto r = Dividir(*x, *y)) return DeComplejo(*r);
  }
  const Aproximado p = ComoAproximado(a);
  const Aproximado q = ComoAproximado(b);
  // (3+4i)/(1+2i): n = 5, real part (3+8)/5 = 2.2, imaginary part (4-6)/5 = -0.4.
  const Extended n = q.Re * q.Re + q.Im * q.Im;
  if (n == 0.0L) throw std::domain_error("Escalar: división por 0");
  return Aproximado{(p.Re * q.Re + p.Im * q.Im) / n, (p.Im * q.Re - p.Re * q.Im) / n};
}

namespace {

// An isolated root's text; a part that cannot be settled (a rational
// imaginary part on a rounding boundary) is written from its 80-bit value.
Texto TextoAislado(const RaizAislada& r, bool imaginaria, uint8_t N, Extended aproximado) {
  try {
    return imaginaria ? r.TextoImaginaria(N) : r.TextoReal(N);
  } catch (const std::runtime_error&) {
    return TextoEnForma(aproximado, {N, false});
  }
}

}  // namespace

// Writes the real part alone, also for a complex value; TextoImaginaria gives the other part.
Texto Escalar::TextoEnForma(const FormaNumero& forma) const {
  switch (Tipo()) {
    case Clase::Aproximado:
      // The qualifier is needed: inside the class the plain name finds this member, which hides
      // the free function.
      return tessaru::TextoEnForma(Real(), forma);
    case Clase::Racional:
      return TextoExacto(std::get<Racional>(v_), forma);
    case Clase::Cuadratico:
      return std::get<Cuadratico>(v_).TextoEnForma(forma);
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_).Re.TextoEnForma(forma);
    case Clase::Aislado: {
      const auto& r = std::get<RaizAislada>(v_);
      // An isolated root can have an exact real part; it is written as such only when the form
      // asks for fractions, otherwise as decimals.
      if (forma.Fracciones && r.RealExacta()) return TextoExacto(*r.RealExacta(), forma);
      return TextoAislado(r, false, forma.Decimales, Real());
    }
  }
  return {};
}

Texto Escalar::TextoImaginaria(const FormaNumero& forma) const {
  switch (Tipo()) {
    case Clase::Aproximado:
      return tessaru::TextoEnForma(Imaginaria(), forma);
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_).Im.TextoEnForma(forma);
    case Clase::Aislado:
      return TextoAislado(std::get<RaizAislada>(v_), true, forma.Decimales, Imaginaria());
    default:
      return u"0";
  }
}

// Exact text for rationals and surds. The other classes have no closed form here and are written
// with 16 decimals.
Texto Escalar::TextoCompleto() const {
  switch (Tipo()) {
    case Clase::Racional:
      return std::get<Racional>(v_).TextoFraccion();
    case Clase::Cuadratico:
      return std::get<Cuadratico>(v_).TextoExacto();
    case Clase::CuadraticoComplejo:
      return std::get<ComplejoCuadratico>(v_).Re.TextoExacto();
    default:
      return TextoEnForma({16, false});
  }
}

// Only a complex surd has an exact imaginary text; rationals and real surds reach TextoImaginaria
// and give "0".
Texto Escalar::TextoImaginariaCompleta() const {
  if (Tipo() == Clase::CuadraticoComplejo) return std::get<ComplejoCuadratico>(v_).Im.TextoExacto();
  return TextoImaginaria({16, false});
}

}  // namespace tessaru
