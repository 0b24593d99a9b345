#pragma once
// An exact polynomial with rational coefficients: a thin owner of FLINT's
// fmpq_poly with value semantics.

#include <flint/fmpq_poly.h>

#include <cstdint>
#include <vector>

#include "exact/Racional.h"

namespace tessaru {

class PolinomioRacional {
 public:
  PolinomioRacional() { fmpq_poly_init(p_); }
  // Coefficients highest power first, as the coefficient columns hold them.
  static PolinomioRacional DesdeMayor(const std::vector<Racional>& coeficientes);

  PolinomioRacional(const PolinomioRacional& o) : PolinomioRacional() { fmpq_poly_set(p_, o.p_); }
  PolinomioRacional(PolinomioRacional&& o) noexcept : PolinomioRacional() {
    fmpq_poly_swap(p_, o.p_);
  }
  PolinomioRacional& operator=(const PolinomioRacional& o) {
    if (this != &o) fmpq_poly_set(p_, o.p_);
    return *this;
  }
  PolinomioRacional& operator=(PolinomioRacional&& o) noexcept {
    fmpq_poly_swap(p_, o.p_);
    return *this;
  }
  ~PolinomioRacional() { fmpq_poly_clear(p_); }

  // -1 for the zero polynomial.
  int64_t Grado() const { return fmpq_poly_degree(p_); }
  // 0 for a power below 0 or above the degree.
  Racional Coeficiente(int64_t potencia) const;
  // A power below 0 throws std::invalid_argument.
  void PonerCoeficiente(int64_t potencia, const Racional& c);
  // Highest power first, Grado()+1 entries.
  std::vector<Racional> CoeficientesDesdeMayor() const;
  Racional Evaluar(const Racional& x) const;

  PolinomioRacional operator*(const Racional& c) const;
  friend bool operator==(const PolinomioRacional& a, const PolinomioRacional& b) {
    return fmpq_poly_equal(a.p_, b.p_) != 0;
  }

  fmpq_poly_struct* Puntero() { return p_; }
  const fmpq_poly_struct* Puntero() const { return p_; }

 private:
  fmpq_poly_t p_;
};

}  // namespace tessaru
