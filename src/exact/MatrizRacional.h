#pragma once
// An exact rational matrix: a thin owner of FLINT's fmpq_mat with value
// semantics, and the conversions from and to the 80-bit matrices.

#include <flint/fmpq_mat.h>

#include <cstdint>
#include <vector>

#include "exact/Racional.h"
#include "numeric/Extended.h"

namespace tessaru {

// A matrix of exact values held as rows, the layout the step records use.
using TMatricesRacionales = std::vector<std::vector<Racional>>;

class MatrizRacional {
 public:
  MatrizRacional() : MatrizRacional(0, 0) {}
  MatrizRacional(int32_t filas, int32_t columnas);  // zeros
  explicit MatrizRacional(const TMatricesRacionales& filas);
  static MatrizRacional Identidad(int32_t n);
  // The exact values of the leading filas x columnas block of a finite
  // 80-bit matrix.
  static MatrizRacional DeExtended(const TMatrices& M, int32_t filas, int32_t columnas);

  MatrizRacional(const MatrizRacional& o);
  MatrizRacional(MatrizRacional&& o) noexcept;
  MatrizRacional& operator=(const MatrizRacional& o);
  MatrizRacional& operator=(MatrizRacional&& o) noexcept;
  ~MatrizRacional() { fmpq_mat_clear(m_); }

  int32_t Filas() const { return static_cast<int32_t>(fmpq_mat_nrows(m_)); }
  int32_t Columnas() const { return static_cast<int32_t>(fmpq_mat_ncols(m_)); }
  bool EsCuadrada() const { return Filas() == Columnas(); }

  Racional En(int32_t i, int32_t j) const { return Racional::DeFmpq(fmpq_mat_entry(m_, i, j)); }
  void Poner(int32_t i, int32_t j, const Racional& v) {
    fmpq_set(fmpq_mat_entry(m_, i, j), v.Puntero());
  }
  fmpq_mat_struct* Puntero() { return m_; }
  const fmpq_mat_struct* Puntero() const { return m_; }

  TMatricesRacionales ComoFilas() const;
  // Each entry to its nearest Extended (infinite beyond the format's range).
  TMatrices AExtended() const;

  friend bool operator==(const MatrizRacional& a, const MatrizRacional& b);
  MatrizRacional operator+(const MatrizRacional& o) const;  // same shape
  MatrizRacional operator-(const MatrizRacional& o) const;  // same shape
  MatrizRacional operator*(const MatrizRacional& o) const;  // columns = o's rows
  MatrizRacional PorEscalar(const Racional& c) const;
  MatrizRacional Traspuesta() const;
  // The columns desde .. desde+cuantas-1.
  MatrizRacional BloqueColumnas(int32_t desde, int32_t cuantas) const;
  // [this | o], same rows.
  MatrizRacional Junto(const MatrizRacional& o) const;

 private:
  fmpq_mat_t m_;
};

}  // namespace tessaru
