/*
 * Wraps a FLINT rational matrix as a value type, with conversions to and from rows and arithmetic
 * that returns new matrices. FLINT expects initialised operands of matching shapes, so
 * constructors set up m_ first, and sums, products and joins check the sizes and throw
 * std::invalid_argument before calling it. Results are created at their final size and then
 * filled.
 */
#include "exact/MatrizRacional.h"

#include <stdexcept>

namespace tessaru {

namespace {

void ExigirForma(bool correcta, const char* que) {
  if (!correcta) throw std::invalid_argument(que);
}

}  // namespace

// FLINT starts the entries at 0, so this gives the zero matrix. A size of 0 is allowed: an n x 0
// matrix can be the start for collecting columns with Junto.
MatrizRacional::MatrizRacional(int32_t filas, int32_t columnas) {
  ExigirForma(filas >= 0 && columnas >= 0, "MatrizRacional: tamaño negativo");
  fmpq_mat_init(m_, filas, columnas);
}

// The first row sets the width, and no rows give 0 x 0. The delegated constructor has finished by
// the time a row of another length throws, so the destructor still runs for m_.
MatrizRacional::MatrizRacional(const TMatricesRacionales& filas)
    : MatrizRacional(static_cast<int32_t>(filas.size()),
                     filas.empty() ? 0 : static_cast<int32_t>(filas[0].size())) {
  for (int32_t i = 0; i < Filas(); ++i) {
    ExigirForma(std::ssize(filas[static_cast<size_t>(i)]) == Columnas(),
                "MatrizRacional: filas de distinta longitud");
    for (int32_t j = 0; j < Columnas(); ++j) {
      Poner(i, j, filas[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    }
  }
}

MatrizRacional MatrizRacional::Identidad(int32_t n) {
  MatrizRacional r(n, n);
  fmpq_mat_one(r.m_);
  return r;
}

MatrizRacional MatrizRacional::DeExtended(const TMatrices& M, int32_t filas, int32_t columnas) {
  MatrizRacional r(filas, columnas);
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) {
      r.Poner(i, j, Racional::DeExtended(M.at(static_cast<size_t>(i)).at(static_cast<size_t>(j))));
    }
  }
  return r;
}

MatrizRacional::MatrizRacional(const MatrizRacional& o) {
  fmpq_mat_init(m_, o.Filas(), o.Columnas());
  fmpq_mat_set(m_, o.m_);
}

MatrizRacional::MatrizRacional(MatrizRacional&& o) noexcept {
  // The source must stay valid for its destructor, so it is left with an empty 0 x 0 matrix.
  fmpq_mat_init(m_, 0, 0);
  fmpq_mat_swap(m_, o.m_);
}

MatrizRacional& MatrizRacional::operator=(const MatrizRacional& o) {
  if (this != &o) {
    // fmpq_mat_set needs a target of the same shape, so a copy is made at the size of o and
    // swapped in; the old entries go with copia.
    MatrizRacional copia(o);
    fmpq_mat_swap(m_, copia.m_);
  }
  return *this;
}

// After the swap o holds the former entries of this matrix, not an empty one.
MatrizRacional& MatrizRacional::operator=(MatrizRacional&& o) noexcept {
  fmpq_mat_swap(m_, o.m_);
  return *this;
}

// With 0 rows the column count is lost: 0 x 3 gives an empty list, from which the constructor
// would build 0 x 0.
TMatricesRacionales MatrizRacional::ComoFilas() const {
  TMatricesRacionales r(static_cast<size_t>(Filas()));
  for (int32_t i = 0; i < Filas(); ++i) {
    auto& fila = r[static_cast<size_t>(i)];
    fila.reserve(static_cast<size_t>(Columnas()));
    for (int32_t j = 0; j < Columnas(); ++j) fila.push_back(En(i, j));
  }
  return r;
}

TMatrices MatrizRacional::AExtended() const {
  TMatrices r(static_cast<size_t>(Filas()), std::vector<Extended>(static_cast<size_t>(Columnas())));
  for (int32_t i = 0; i < Filas(); ++i) {
    for (int32_t j = 0; j < Columnas(); ++j) {
      r[static_cast<size_t>(i)][static_cast<size_t>(j)] = En(i, j).AExtended();
    }
  }
  return r;
}

bool operator==(const MatrizRacional& a, const MatrizRacional& b) {
  return a.Filas() == b.Filas() && a.Columnas() == b.Columnas() && fmpq_mat_equal(a.m_, b.m_) != 0;
}

MatrizRacional MatrizRacional::operator+(const MatrizRacional& o) const {
  ExigirForma(Filas() == o.Filas() && Columnas() == o.Columnas(), "MatrizRacional: suma");
  MatrizRacional r(Filas(), Columnas());
  fmpq_mat_add(r.m_, m_, o.m_);
  return r;
}

MatrizRacional MatrizRacional::operator-(const MatrizRacional& o) const {
  ExigirForma(Filas() == o.Filas() && Columnas() == o.Columnas(), "MatrizRacional: resta");
  MatrizRacional r(Filas(), Columnas());
  fmpq_mat_sub(r.m_, m_, o.m_);
  return r;
}

MatrizRacional MatrizRacional::operator*(const MatrizRacional& o) const {
  ExigirForma(Columnas() == o.Filas(), "MatrizRacional: producto");
  MatrizRacional r(Filas(), o.Columnas());
  fmpq_mat_mul(r.m_, m_, o.m_);
  return r;
}

MatrizRacional MatrizRacional::PorEscalar(const Racional& c) const {
  MatrizRacional r(Filas(), Columnas());
  fmpq_mat_scalar_mul_fmpq(r.m_, m_, c.Puntero());
  return r;
}

MatrizRacional MatrizRacional::Traspuesta() const {
  MatrizRacional r(Columnas(), Filas());
  fmpq_mat_transpose(r.m_, m_);
  return r;
}

// With desde 2 and cuantas 2 it copies columns 2 and 3. An empty block is accepted, even at desde
// equal to Columnas().
MatrizRacional MatrizRacional::BloqueColumnas(int32_t desde, int32_t cuantas) const {
  ExigirForma(desde >= 0 && cuantas >= 0 && desde + cuantas <= Columnas(),
              "MatrizRacional: columnas fuera de la matriz");
  MatrizRacional r(Filas(), cuantas);
  for (int32_t i = 0; i < Filas(); ++i) {
    for (int32_t j = 0; j < cuantas; ++j) {
      fmpq_set(fmpq_mat_entry(r.m_, i, j), fmpq_mat_entry(m_, i, desde + j));
    }
  }
  return r;
}

// Column j of o lands at Columnas() + j, so a position in the joined matrix maps back to o by
// subtracting this width.
MatrizRacional MatrizRacional::Junto(const MatrizRacional& o) const {
  ExigirForma(Filas() == o.Filas(), "MatrizRacional: filas distintas al juntar");
  MatrizRacional r(Filas(), Columnas() + o.Columnas());
  fmpq_mat_concat_horizontal(r.m_, m_, o.m_);
  return r;
}

}  // namespace tessaru
