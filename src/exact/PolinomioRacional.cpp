/*
 * Builds, reads, evaluates and scales rational polynomials through FLINT. Coefficients are indexed
 * by power, and the two list conversions turn that order round to highest power first.
 */
#include "exact/PolinomioRacional.h"

#include <stdexcept>

namespace tessaru {

PolinomioRacional PolinomioRacional::DesdeMayor(const std::vector<Racional>& coeficientes) {
  PolinomioRacional p;
  const auto n = static_cast<int64_t>(coeficientes.size());
  // Entry k belongs to the power n-1-k: {2, -3, 1} is 2x^2-3x+1. Leading zeros do not count
  // towards the degree, so {0, 1, 2} has degree 1.
  for (int64_t k = 0; k < n; ++k)
    p.PonerCoeficiente(n - 1 - k, coeficientes[static_cast<size_t>(k)]);
  return p;
}

// FLINT indexes its coefficients without a check below 0: a negative power
// would be read or written outside the polynomial.
Racional PolinomioRacional::Coeficiente(int64_t potencia) const {
  Racional c;
  if (potencia >= 0) fmpq_poly_get_coeff_fmpq(c.Puntero(), p_, potencia);
  return c;
}

void PolinomioRacional::PonerCoeficiente(int64_t potencia, const Racional& c) {
  if (potencia < 0) throw std::invalid_argument("PolinomioRacional: potencia negativa");
  fmpq_poly_set_coeff_fmpq(p_, potencia, c.Puntero());
}

std::vector<Racional> PolinomioRacional::CoeficientesDesdeMayor() const {
  std::vector<Racional> r;
  // The zero polynomial has degree -1, so its list is empty, not a single 0.
  for (int64_t k = Grado(); k >= 0; --k) r.push_back(Coeficiente(k));
  return r;
}

Racional PolinomioRacional::Evaluar(const Racional& x) const {
  Racional r;
  fmpq_poly_evaluate_fmpq(r.Puntero(), p_, x.Puntero());
  return r;
}

PolinomioRacional PolinomioRacional::operator*(const Racional& c) const {
  PolinomioRacional r;
  fmpq_poly_scalar_mul_fmpq(r.p_, p_, c.Puntero());
  return r;
}

}  // namespace tessaru
