#include "exact/Cuadratico.h"

#include <arb.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "exact/Bolas.h"
#include "exact/Decimal.h"

namespace tessaru {

namespace {

constexpr ulong kBitsFactorizacion = 100;
constexpr ulong kPrimosDePrueba = 6542;  // the primes below 65536

// n = c^2 · libre with libre square-free (see the header for huge n).
void SepararCuadrados(const fmpz_t n, fmpz_t c, fmpz_t libre) {
  fmpz_one(c);
  fmpz_one(libre);
  if (fmpz_is_zero(n)) {
    fmpz_zero(libre);
    return;
  }
  fmpz_factor_t f;
  fmpz_factor_init(f);
  fmpz_t resto;
  fmpz_init_set(resto, n);
  if (fmpz_bits(n) <= kBitsFactorizacion) {
    fmpz_factor(f, n);
    fmpz_one(resto);
  } else {
    fmpz_factor_trial_range(f, n, 0, kPrimosDePrueba);
    for (slong i = 0; i < f->num; ++i) {
      for (ulong e = 0; e < f->exp[i]; ++e) fmpz_divexact(resto, resto, f->p + i);
    }
  }
  for (slong i = 0; i < f->num; ++i) {
    fmpz_t p;
    fmpz_init(p);
    fmpz_pow_ui(p, f->p + i, f->exp[i] / 2);
    fmpz_mul(c, c, p);
    if (f->exp[i] % 2 == 1) fmpz_mul(libre, libre, f->p + i);
    fmpz_clear(p);
  }
  if (fmpz_is_square(resto)) {
    fmpz_t s;
    fmpz_init(s);
    fmpz_sqrt(s, resto);
    fmpz_mul(c, c, s);
    fmpz_clear(s);
  } else {
    fmpz_mul(libre, libre, resto);
  }
  fmpz_clear(resto);
  fmpz_factor_clear(f);
}

// a + b·raiz(r) enclosed at prec bits.
void Encerrar(arb_t x, const Cuadratico& q, slong prec) {
  arb_t t;
  arb_init(t);
  arb_sqrt_fmpz(x, fmpq_numref(q.R().Puntero()), prec);
  arb_set_fmpq(t, q.B().Puntero(), prec);
  arb_mul(x, x, t, prec);
  arb_set_fmpq(t, q.A().Puntero(), prec);
  arb_add(x, x, t, prec);
  arb_clear(t);
}

std::string Ascii(const Racional& q) { return q.Ascii(); }

// "raiz(r)" times the integer c: "raiz(5)", "-raiz(5)", "3raiz(5)".
std::string TerminoRaiz(const fmpz_t c, const Racional& r) {
  std::string t = "raiz(" + Ascii(r) + ")";
  if (fmpz_is_one(c)) return t;
  if (fmpz_equal_si(c, -1)) return "-" + t;
  char* s = fmpz_get_str(nullptr, 10, c);
  std::string n(s);
  flint_free(s);
  return n + t;
}

}  // namespace

Cuadratico::Cuadratico(Racional a, Racional b, const Racional& n)
    : a_(std::move(a)), b_(std::move(b)) {
  if (!n.EsEntero() || n.Signo() < 0) {
    throw std::domain_error("Cuadratico: el radicando no es un entero no negativo");
  }
  fmpz_t c;
  fmpz_t libre;
  fmpz_init(c);
  fmpz_init(libre);
  SepararCuadrados(fmpq_numref(n.Puntero()), c, libre);
  Racional factor;
  fmpq_set_fmpz_frac(factor.Puntero(), c, fmpq_denref(Racional(1).Puntero()));
  fmpq_set_fmpz_frac(r_.Puntero(), libre, fmpq_denref(Racional(1).Puntero()));
  fmpz_clear(c);
  fmpz_clear(libre);
  b_ *= factor;
  if (r_.EsUno() || r_.EsCero()) {
    if (r_.EsUno()) a_ += b_;
    b_ = Racional();
  }
  if (b_.EsCero()) r_ = Racional(1);
}

Cuadratico Cuadratico::Raiz(const Racional& q) {
  if (q.Signo() < 0) throw std::domain_error("Cuadratico: raíz de un negativo");
  Racional den;
  fmpq_set_fmpz_frac(den.Puntero(), fmpq_denref(q.Puntero()), fmpq_denref(Racional(1).Puntero()));
  return Cuadratico(Racional(), den.Inverso(), q * den * den);
}

int Cuadratico::Signo() const {
  if (b_.EsCero()) return a_.Signo();
  // The sign of a + b·raiz(r): that of the larger of a^2 and b^2·r, with its own sign.
  const int sa = a_.Signo();
  const int sb = b_.Signo();
  if (sa == 0 || sa == sb) return sb;
  const Racional a2 = a_ * a_;
  const Racional b2r = b_ * b_ * r_;
  return a2 > b2r ? sa : sb;
}

Cuadratico Cuadratico::operator-() const {
  Cuadratico c = *this;
  c.a_ = -c.a_;
  c.b_ = -c.b_;
  return c;
}

namespace {

// The common radicand of two surds, or nothing.
std::optional<Racional> Comun(const Cuadratico& x, const Cuadratico& y) {
  if (x.EsRacional()) return y.R();
  if (y.EsRacional() || x.R() == y.R()) return x.R();
  return std::nullopt;
}

}  // namespace

std::optional<Cuadratico> Cuadratico::Sumar(const Cuadratico& o) const {
  const auto r = Comun(*this, o);
  if (!r) return std::nullopt;
  return Cuadratico(a_ + o.a_, b_ + o.b_, *r);
}

std::optional<Cuadratico> Cuadratico::Multiplicar(const Cuadratico& o) const {
  if (const auto r = Comun(*this, o)) {
    return Cuadratico(a_ * o.a_ + b_ * o.b_ * *r, a_ * o.b_ + b_ * o.a_, *r);
  }
  // Two pure surds: b·raiz(r)·d·raiz(s) = b·d·raiz(r·s).
  if (a_.EsCero() && o.a_.EsCero()) return Cuadratico(Racional(), b_ * o.b_, r_ * o.r_);
  return std::nullopt;
}

std::optional<Cuadratico> Cuadratico::Dividir(const Cuadratico& o) const {
  if (o.EsCero()) throw std::domain_error("Cuadratico: división por 0");
  if (o.EsRacional()) return Cuadratico(a_ / o.a_, b_ / o.a_, r_);
  // x / (c + d·raiz(r)) = x·(c - d·raiz(r)) / (c^2 - d^2·r); the norm is not
  // 0 because r is not a square.
  const Racional norma = o.a_ * o.a_ - o.b_ * o.b_ * o.r_;
  Cuadratico conjugado = o;
  conjugado.b_ = -conjugado.b_;
  auto p = Multiplicar(conjugado);
  if (!p) {
    if (!a_.EsCero() || !o.a_.EsCero()) return std::nullopt;
    p = Cuadratico(Racional(), b_ * conjugado.b_, r_ * o.r_);
  }
  return Cuadratico(p->a_ / norma, p->b_ / norma, p->r_);
}

Texto Cuadratico::TextoExacto() const {
  if (b_.EsCero()) return a_.TextoFraccion();
  // Over the common denominator d: (n + c·raiz(r))/d.
  fmpz_t d;
  fmpz_t n;
  fmpz_t c;
  fmpz_init(d);
  fmpz_init(n);
  fmpz_init(c);
  fmpz_lcm(d, fmpq_denref(a_.Puntero()), fmpq_denref(b_.Puntero()));
  fmpz_divexact(n, d, fmpq_denref(a_.Puntero()));
  fmpz_mul(n, n, fmpq_numref(a_.Puntero()));
  fmpz_divexact(c, d, fmpq_denref(b_.Puntero()));
  fmpz_mul(c, c, fmpq_numref(b_.Puntero()));
  std::string t;
  if (fmpz_is_zero(n)) {
    t = TerminoRaiz(c, r_);
  } else {
    char* s = fmpz_get_str(nullptr, 10, n);
    t = s;
    flint_free(s);
    const std::string raiz = TerminoRaiz(c, r_);
    t += raiz.front() == '-' ? raiz : "+" + raiz;
  }
  if (!fmpz_is_one(d)) {
    char* s = fmpz_get_str(nullptr, 10, d);
    const bool parentesis = !fmpz_is_zero(n);
    t = (parentesis ? "(" + t + ")" : t) + "/" + s;
    flint_free(s);
  }
  fmpz_clear(d);
  fmpz_clear(n);
  fmpz_clear(c);
  return DesdeAscii(t);
}

Texto Cuadratico::TextoDecimal(uint8_t N) const {
  if (b_.EsCero()) return tessaru::TextoDecimal(a_, N);
  const detail::FuenteEncerrada fuente([this](arb_t x, slong prec) { Encerrar(x, *this, prec); });
  return tessaru::TextoDecimal(fuente, N);
}

Texto Cuadratico::TextoEnForma(const FormaNumero& forma) const {
  if (forma.Fracciones) {
    Texto t = TextoExacto();
    if (t.size() <= kMaximoFraccion) return t;
  }
  return TextoDecimal(forma.Decimales);
}

Extended Cuadratico::AExtended() const {
  if (b_.EsCero()) return a_.AExtended();
  arb_t x;
  arb_init(x);
  Encerrar(x, *this, 128);
  const Extended v = detail::CentroExtended(x);
  arb_clear(x);
  return v;
}

}  // namespace tessaru
