/*
 * Reads the data cells of a table into a matrix, or finds the first cell in error. LeerTabla looks
 * for a bad cell first and copies the values only when there is none, so a good table is walked
 * twice. The overloads without counts take the extent from Filas and Columnas, which leave out one
 * row and one column.
 */
#include "controls/LecturaTabla.h"

#include <algorithm>

namespace tessaru {

namespace {

int32_t Filas(const TablaCeldas& T) { return T.RowCount() - 1; }
int32_t Columnas(const TablaCeldas& T) { return T.ColCount() - 1; }

}  // namespace

std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  // The store runs down the columns; the first bad cell is the first by rows.
  std::optional<CeldaErronea> primera;
  T.RecorrerValores(filas, columnas, [&](int32_t c, int32_t r, const ValorCelda& v) {
    if (!v.error) return;
    // Bad cells at (c=1, r=3) and (c=2, r=1) arrive in that order; the second replaces the first
    // because row 1 comes before row 3.
    if (!primera || r < primera->row || (r == primera->row && c < primera->col)) {
      primera = CeldaErronea{c, r, v.codigo};
    }
  });
  return primera;
}

std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T) {
  return PrimeraErronea(T, Filas(T), Columnas(T));
}

TMatrices ValoresDeTabla(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  // Negative counts must become 0 before they size the matrix.
  filas = std::max(filas, 0);
  columnas = std::max(columnas, 0);
  TMatrices M;
  Redimensionar(M, filas, columnas);
  T.RecorrerValores(filas, columnas, [&M](int32_t c, int32_t r, const ValorCelda& v) {
    M[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = v.valor;
  });
  return M;
}

TMatrices ValoresDeTabla(const TablaCeldas& T) { return ValoresDeTabla(T, Filas(T), Columnas(T)); }

LecturaTabla LeerTabla(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  LecturaTabla l;
  l.erronea = PrimeraErronea(T, filas, columnas);
  if (l.Valida()) l.valores = ValoresDeTabla(T, filas, columnas);
  return l;
}

LecturaTabla LeerTabla(const TablaCeldas& T) { return LeerTabla(T, Filas(T), Columnas(T)); }

std::vector<std::vector<Texto>> TextosDeTabla(const TablaCeldas& T, int32_t filas,
                                              int32_t columnas) {
  std::vector<std::vector<Texto>> t(static_cast<size_t>(std::max(filas, 0)));
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) t[static_cast<size_t>(r - 1)].push_back(T.Cells(c, r));
  }
  return t;
}

}  // namespace tessaru
