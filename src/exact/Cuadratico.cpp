#include "exact/Cuadratico.h"

#include <arb.h>
#include <flint/fmpz.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "exact/Bolas.h"
#include "exact/Decimal.h"
#include "exact/Entero.h"
#include "exact/Radicando.h"

namespace tessaru {

namespace {

using detail::DeEntero;
using detail::Entero;

// a + b·raiz(r) enclosed at prec bits.
void Encerrar(arb_t x, const Cuadratico& q, slong prec) {
  arb_t t;
  arb_init(t);
  arb_sqrt_fmpz(x, fmpq_numref(q.R().Puntero()), prec);
  arb_set_fmpq(t, q.B().Puntero(), prec);
  arb_mul(x, x, t, prec);
  // Adding an exact 0 changes no ball: a pure surd skips it.
  if (!q.A().EsCero()) {
    arb_set_fmpq(t, q.A().Puntero(), prec);
    arb_add(x, x, t, prec);
  }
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
  Entero c;
  Entero libre;
  SepararCuadrados(fmpq_numref(n.Puntero()), c.Puntero(), libre.Puntero());
  r_ = DeEntero(libre.Puntero());
  b_ *= DeEntero(c.Puntero());
  if (r_.EsUno() || r_.EsCero()) {
    if (r_.EsUno()) a_ += b_;
    b_ = Racional();
  }
  if (b_.EsCero()) r_ = Racional(1);
}

Cuadratico Cuadratico::Raiz(const Racional& q) {
  if (q.Signo() < 0) throw std::domain_error("Cuadratico: raíz de un negativo");
  const Racional den = DeEntero(fmpq_denref(q.Puntero()));
  return Cuadratico(Racional(), den.Inverso(), q * den * den);
}

Cuadratico Cuadratico::DeRadicandoLibre(Racional a, Racional b, Racional r) {
  Cuadratico c(std::move(a));
  if (!b.EsCero() && !r.EsUno()) {
    c.b_ = std::move(b);
    c.r_ = std::move(r);
  } else if (r.EsUno()) {
    c.a_ += b;
  }
  return c;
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

// Two radicands r and s (positive integers) as g·u and g·v, g = gcd(r, s).
struct SinComun {
  Entero g;
  Entero u;
  Entero v;

  SinComun(const Racional& r, const Racional& s) {
    fmpz_gcd(g.Puntero(), fmpq_numref(r.Puntero()), fmpq_numref(s.Puntero()));
    fmpz_divexact(u.Puntero(), fmpq_numref(r.Puntero()), g.Puntero());
    fmpz_divexact(v.Puntero(), fmpq_numref(s.Puntero()), g.Puntero());
  }
};

// raiz(r/s) when it is rational (r, s positive integers): two radicands of
// one surd, one of them beyond the factoring bound (exact/Radicando.h).
std::optional<Racional> RaizDelCociente(const Racional& r, const Racional& s) {
  SinComun p(r, s);
  if (fmpz_is_square(p.u.Puntero()) == 0 || fmpz_is_square(p.v.Puntero()) == 0) {
    return std::nullopt;
  }
  fmpz_sqrt(p.u.Puntero(), p.u.Puntero());
  fmpz_sqrt(p.v.Puntero(), p.v.Puntero());
  Racional q;
  fmpq_set_fmpz_frac(q.Puntero(), p.u.Puntero(), p.v.Puntero());
  return q;
}

}  // namespace

std::optional<Cuadratico> Cuadratico::SobreRadicando(const Racional& r) const {
  const auto k = RaizDelCociente(r_, r);
  if (!k) return std::nullopt;
  return DeRadicandoLibre(a_, b_ * *k, r);
}

std::optional<Cuadratico> Cuadratico::Sumar(const Cuadratico& o) const {
  if (const auto r = Comun(*this, o)) return DeRadicandoLibre(a_ + o.a_, b_ + o.b_, *r);
  // One surd under two radicands: over the smaller one.
  if (o.r_ < r_) {
    const auto x = SobreRadicando(o.r_);
    return x ? x->Sumar(o) : std::nullopt;
  }
  const auto y = o.SobreRadicando(r_);
  return y ? Sumar(*y) : std::nullopt;
}

std::optional<Cuadratico> Cuadratico::Multiplicar(const Cuadratico& o) const {
  // By a rational: each part times it (what the kernels do most).
  if (o.EsRacional()) return DeRadicandoLibre(a_ * o.a_, b_ * o.a_, r_);
  if (const auto r = Comun(*this, o)) {
    return DeRadicandoLibre(a_ * o.a_ + b_ * o.b_ * *r, a_ * o.b_ + b_ * o.a_, *r);
  }
  if (const auto x = o.r_ < r_ ? SobreRadicando(o.r_) : std::nullopt) return x->Multiplicar(o);
  if (const auto y = r_ < o.r_ ? o.SobreRadicando(r_) : std::nullopt) return Multiplicar(*y);
  // Two pure surds: b·raiz(r)·d·raiz(s) = b·d·g·raiz((r/g)·(s/g)), g = gcd(r, s):
  // the common square g² comes out without factoring r·s.
  if (a_.EsCero() && o.a_.EsCero()) {
    SinComun p(r_, o.r_);
    fmpz_mul(p.u.Puntero(), p.u.Puntero(), p.v.Puntero());
    return Cuadratico(Racional(), b_ * o.b_ * DeEntero(p.g.Puntero()), DeEntero(p.u.Puntero()));
  }
  return std::nullopt;
}

bool operator==(const Cuadratico& x, const Cuadratico& y) {
  // a + b·raiz(r) with r never a square: equal exactly when the rational
  // parts are, and b·raiz(r) too, which is b and d of one sign and
  // b²·r = d²·s (so that a radicand that kept a square still compares).
  if (x.a_ != y.a_ || x.b_.Signo() != y.b_.Signo()) return false;
  if (x.r_ == y.r_) return x.b_ == y.b_;
  return x.b_ * x.b_ * x.r_ == y.b_ * y.b_ * y.r_;
}

std::optional<Cuadratico> Cuadratico::Dividir(const Cuadratico& o) const {
  if (o.EsCero()) throw std::domain_error("Cuadratico: división por 0");
  if (o.EsRacional()) return DeRadicandoLibre(a_ / o.a_, b_ / o.a_, r_);
  // x / (c + d·raiz(r)) = x·(c - d·raiz(r)) / (c^2 - d^2·r); the norm is not
  // 0 because r is not a square.
  const Racional norma = o.a_ * o.a_ - o.b_ * o.b_ * o.r_;
  Cuadratico conjugado = o;
  conjugado.b_ = -conjugado.b_;
  // Multiplicar takes any two pure surds: nothing here only when the
  // radicands differ and a rational part is not 0.
  const auto p = Multiplicar(conjugado);
  if (!p) return std::nullopt;
  return DeRadicandoLibre(p->a_ / norma, p->b_ / norma, p->r_);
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

namespace {

// At least the decimal digits of |z| (z != 0): a b-bit integer has at
// least floor((b - 1)·log10 2) + 1 of them.
size_t CifrasAlMenos(const fmpz_t z) {
  return static_cast<size_t>(static_cast<double>(fmpz_bits(z) - 1) * 0.30102) + 1;
}

// A length the surd's text reaches at least: "raiz(r)" and, over a
// denominator d (at least each part's), "/d".
size_t LongitudAlMenos(const Racional& a, const Racional& b, const Racional& r) {
  size_t n = 6 + CifrasAlMenos(fmpq_numref(r.Puntero()));
  const fmpz* da = fmpq_denref(a.Puntero());
  const fmpz* db = fmpq_denref(b.Puntero());
  const fmpz* d = fmpz_cmp(da, db) > 0 ? da : db;
  if (!fmpz_is_one(d)) n += 1 + CifrasAlMenos(d);
  return n;
}

}  // namespace

Texto Cuadratico::TextoEnForma(const FormaNumero& forma) const {
  // A text sure to be too long is not written only to be measured.
  if (forma.Fracciones && (b_.EsCero() || LongitudAlMenos(a_, b_, r_) <= kMaximoFraccion)) {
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
