#include "exact/Aislada.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpz_poly.h>

#include <stdexcept>

#include "exact/Bolas.h"
#include "exact/Decimal.h"

namespace tessaru {

namespace {

constexpr slong kPrecisionInicial = 128;

// The roots of an integer polynomial enclosed at about prec bits.
class Bolas {
 public:
  Bolas(const fmpz_poly_t p, slong prec) : n_(fmpz_poly_degree(p)) {
    z_ = _acb_vec_init(n_);
    arb_fmpz_poly_complex_roots(z_, p, 0, prec);
  }
  ~Bolas() { _acb_vec_clear(z_, n_); }
  Bolas(const Bolas&) = delete;
  Bolas& operator=(const Bolas&) = delete;
  acb_srcptr operator[](slong k) const { return z_ + k; }
  slong Cuantas() const { return n_; }

 private:
  slong n_;
  acb_ptr z_;
};

}  // namespace

struct RaizAislada::Datos {
  fmpz_poly_t p;
  acb_ptr z = nullptr;  // the roots at kPrecisionInicial or finer
  slong n = 0;
  std::vector<std::optional<Racional>> realExacta;

  Datos() { fmpz_poly_init(p); }
  ~Datos() {
    if (z != nullptr) _acb_vec_clear(z, n);
    fmpz_poly_clear(p);
  }
  Datos(const Datos&) = delete;
  Datos& operator=(const Datos&) = delete;

  // Root k enclosed at about prec bits: the stored ball, or the ball of a
  // finer isolation that lies inside it (the one root the stored ball holds).
  void Encerrar(acb_t x, size_t k, slong prec) const {
    const acb_srcptr guardada = z + static_cast<slong>(k);
    if (prec <= kPrecisionInicial) {
      acb_set(x, guardada);
      return;
    }
    const Bolas finas(p, prec);
    for (slong j = 0; j < finas.Cuantas(); ++j) {
      if (acb_contains(guardada, finas[j]) != 0) {
        acb_set(x, finas[j]);
        return;
      }
    }
    acb_set(x, guardada);  // the finer balls are not yet inside: keep the coarse one
  }
};

namespace {

// p(q + y) as a rational polynomial in y.
PolinomioRacional Trasladado(const PolinomioRacional& p, const Racional& q) {
  PolinomioRacional t;
  t.PonerCoeficiente(0, q);
  t.PonerCoeficiente(1, Racional(1));
  PolinomioRacional r;
  fmpq_poly_compose(r.Puntero(), p.Puntero(), t.Puntero());
  return r;
}

// Whether P has only even or only odd powers.
bool EsParOImpar(const PolinomioRacional& P) {
  const int64_t n = P.Grado();
  for (int64_t k = n - 1; k >= 0; k -= 2) {
    if (!P.Coeficiente(k).EsCero()) return false;
  }
  return true;
}

// The number of roots i·c (c real, not 0) of P: the real roots of
// gcd(A, B) where P(i·y) = A(y) + i·B(y).
int64_t RaicesImaginariasPuras(const PolinomioRacional& P) {
  PolinomioRacional A;
  PolinomioRacional B;
  for (int64_t k = 0; k <= P.Grado(); ++k) {
    Racional c = P.Coeficiente(k);
    if ((k / 2) % 2 == 1) c = -c;  // i^k = ±1 or ±i
    (k % 2 == 0 ? A : B).PonerCoeficiente(k, c);
  }
  PolinomioRacional G;
  fmpq_poly_gcd(G.Puntero(), A.Puntero(), B.Puntero());
  if (G.Grado() < 1) return 0;
  fmpz_poly_t g;
  fmpz_poly_init(g);
  fmpq_poly_get_numerator(g, G.Puntero());
  const Bolas r(g, kPrecisionInicial);
  int64_t reales = 0;
  for (slong k = 0; k < r.Cuantas(); ++k) {
    if (arb_is_zero(acb_imagref(r[k])) != 0) ++reales;
  }
  fmpz_poly_clear(g);
  return reales;
}

}  // namespace

std::vector<RaizAislada> RaizAislada::Raices(const PolinomioRacional& p) {
  if (p.Grado() < 3) throw std::invalid_argument("RaizAislada: grado menor que 3");
  auto d = std::make_shared<Datos>();
  fmpq_poly_get_numerator(d->p, p.Puntero());
  d->n = fmpz_poly_degree(d->p);
  d->z = _acb_vec_init(d->n);
  d->realExacta.assign(static_cast<size_t>(d->n), std::nullopt);
  // The mean of the roots, the only rational real part a root can have.
  const int64_t n = p.Grado();
  const Racional media = -p.Coeficiente(n - 1) / (p.Coeficiente(n) * Racional(n));
  const PolinomioRacional P = Trasladado(p, media);
  const int64_t enLinea = EsParOImpar(P) ? RaicesImaginariasPuras(P) : 0;
  arb_t q;
  arb_init(q);
  arb_set_fmpq(q, media.Puntero(), 2 * kPrecisionInicial);
  for (slong prec = kPrecisionInicial;; prec *= 2) {
    arb_fmpz_poly_complex_roots(d->z, d->p, 0, prec);
    if (enLinea == 0) break;
    int64_t contienen = 0;
    for (slong k = 0; k < d->n; ++k) {
      if (arb_is_zero(acb_imagref(d->z + k)) == 0 && arb_contains(acb_realref(d->z + k), q) != 0) {
        ++contienen;
      }
    }
    if (contienen == enLinea) {
      for (slong k = 0; k < d->n; ++k) {
        if (arb_is_zero(acb_imagref(d->z + k)) == 0 &&
            arb_contains(acb_realref(d->z + k), q) != 0) {
          d->realExacta[static_cast<size_t>(k)] = media;
        }
      }
      break;
    }
    if (prec > (slong{1} << 16)) throw std::runtime_error("RaizAislada: raíces no separadas");
  }
  arb_clear(q);
  std::vector<RaizAislada> r;
  const std::shared_ptr<const Datos> comun = d;
  for (slong k = 0; k < d->n; ++k) r.push_back(RaizAislada(comun, static_cast<size_t>(k)));
  return r;
}

bool RaizAislada::EsReal() const {
  return arb_is_zero(acb_imagref(datos_->z + static_cast<slong>(indice_))) != 0;
}

Extended RaizAislada::Real() const {
  if (RealExacta()) return RealExacta()->AExtended();
  return detail::CentroExtended(acb_realref(datos_->z + static_cast<slong>(indice_)));
}

Extended RaizAislada::Imaginaria() const {
  return detail::CentroExtended(acb_imagref(datos_->z + static_cast<slong>(indice_)));
}

const std::optional<Racional>& RaizAislada::RealExacta() const {
  return datos_->realExacta[indice_];
}

namespace {

// The decimal text of one part of root k, from its enclosures.
Texto TextoDeParte(const std::shared_ptr<const RaizAislada::Datos>& d, size_t k, bool imaginaria,
                   uint8_t N) {
  const detail::FuenteEncerrada fuente([d, k, imaginaria](arb_t x, slong prec) {
    acb_t z;
    acb_init(z);
    d->Encerrar(z, k, prec);
    arb_set(x, imaginaria ? acb_imagref(z) : acb_realref(z));
    acb_clear(z);
  });
  return TextoDecimal(fuente, N);
}

}  // namespace

Texto RaizAislada::TextoReal(uint8_t N) const {
  if (RealExacta()) return TextoDecimal(*RealExacta(), N);
  return TextoDeParte(datos_, indice_, false, N);
}

Texto RaizAislada::TextoImaginaria(uint8_t N) const {
  if (EsReal()) return u"0";
  return TextoDeParte(datos_, indice_, true, N);
}

}  // namespace tessaru
