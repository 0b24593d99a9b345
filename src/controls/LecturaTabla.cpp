#include "controls/LecturaTabla.h"

#include <algorithm>

namespace tessaru {

namespace {

int32_t Filas(const TablaCeldas& T) { return T.RowCount() - 1; }
int32_t Columnas(const TablaCeldas& T) { return T.ColCount() - 1; }

}  // namespace

std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) {
      const ValorCelda& v = T.Valor(c, r);
      if (v.error) return CeldaErronea{c, r, v.codigo};
    }
  }
  return std::nullopt;
}

std::optional<CeldaErronea> PrimeraErronea(const TablaCeldas& T) {
  return PrimeraErronea(T, Filas(T), Columnas(T));
}

TMatrices ValoresDeTabla(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  filas = std::max(filas, 0);
  columnas = std::max(columnas, 0);
  TMatrices M;
  Redimensionar(M, filas, columnas);
  for (int32_t r = 1; r <= filas; ++r) {
    auto& fila = M[static_cast<size_t>(r - 1)];
    for (int32_t c = 1; c <= columnas; ++c) fila[static_cast<size_t>(c - 1)] = T.Valor(c, r).valor;
  }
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

}  // namespace tessaru
