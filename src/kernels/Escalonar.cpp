/*
 * Reduces a matrix in place by forward elimination, and on request goes on to scale the rows and
 * clear above the leading entries. Escalonar resets estado_ and fills it with the sizes and the
 * pass count; NormalizarFilas and ReducirArriba take their bounds from there, so they must follow
 * it on the same matrix, in that order. Row subtractions run through RestarFila, or through
 * RestarFilaObservada when an observer is listening. The free functions wrap a temporary
 * TEscalonador and return its state.
 */
#include "kernels/Escalonar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "kernels/Comprobaciones.h"

namespace tessaru {

namespace {

// Elimination leaves rounding residue where exact arithmetic gives zero; the
// 1e-6 cut (kCeroEliminacion) turns that residue into true zeros so later
// pivot tests see them.
inline void RestarFila(std::vector<Extended>& destino, const std::vector<Extended>& fuente,
                       Extended f, int32_t desde, int32_t hasta) {
  for (int32_t c = desde; c <= hasta; ++c) {
    destino[c] = destino[c] - f * fuente[c];
    // The cut applies even when f is 0, so an entry of 1e-7 already in the row becomes 0 although
    // nothing was subtracted.
    if (std::fabs(destino[c]) <= kCeroEliminacion) destino[c] = 0.0L;
  }
}

// First row m in desde .. ultimaFila with a non-zero entry in column j, or -1.
int32_t PrimeraFilaNoNula(const TMatrices& M, int32_t j, int32_t desde, int32_t ultimaFila) {
  for (int32_t m = desde; m <= ultimaFila; ++m) {
    if (M[m][j] != 0.0L) return m;
  }
  return -1;
}

// First column c in desde .. hasta-1 with a non-zero entry in row d, or -1.
int32_t PrimeraColumnaNoNula(const std::vector<Extended>& fila, int32_t desde, int32_t hasta) {
  for (int32_t c = desde; c < hasta; ++c) {
    if (fila[c] != 0.0L) return c;
  }
  return -1;
}

}  // namespace

void TEscalonador::Escalonar(TMatrices& M, int32_t filas, int32_t columnas,
                             int32_t columnasPivote) {
  filas = detail::NoNegativo(filas);
  columnas = detail::NoNegativo(columnas);
  columnasPivote = detail::NoNegativo(columnasPivote);
  if (columnasPivote > columnas) {
    throw std::invalid_argument("Escalonar: hay mas columnas pivote que columnas");
  }
  detail::RequiereTamano(M, filas, columnas, "Escalonar");

  // Reset only after the checks have passed: a call that throws leaves both M and the previous
  // state as they were.
  estado_ = TEstadoEscalon{filas, columnas, columnasPivote, 0, 1, false};
  int32_t k = 0;  // next pivot row
  for (int32_t j = 0; j < columnasPivote; ++j) {
    if (k == filas - 1) break;  // the last row has nothing below it to clear
    // Normally one i per column finds a pivot, and later ones meet the zeros just made. With rows
    // (0,2), (3,1), (6,2), column 0 swaps rows 0 and 1, clears the 6 with f = 2 and leaves k = 1;
    // column 1 then pivots on the 2 in row 1.
    for (int32_t i = k; i <= filas - 2; ++i) {
      if (M[i][j] != 0.0L) {
        EliminarAbajo(M, i, j, columnas - 1, filas - 1);
        ++k;
        continue;
      }
      const int32_t m = PrimeraFilaNoNula(M, j, i + 1, filas - 1);
      if (m < 0) continue;
      estado_.SignoPermutacion = -estado_.SignoPermutacion;
      for (int32_t c = 0; c < columnas; ++c) std::swap(M[i][c], M[m][c]);
      // Avisar uses the pointer without testing it, so its calls depend on a check like this one.
      if (observador_ != nullptr) Avisar({TipoPaso::Intercambio, i, m}, M);
      EliminarAbajo(M, i, j, columnas - 1, filas - 1);
      ++k;
    }
  }
  MarcarDesbordamiento(M);
}

void TEscalonador::EscalonarReducida(TMatrices& M, int32_t filas, int32_t columnas,
                                     int32_t columnasPivote) {
  Escalonar(M, filas, columnas, columnasPivote);
  NormalizarFilas(M);
  ReducirArriba(M);
  // Checked again because the scaling and upward clearing can overflow after Escalonar made its
  // own check.
  MarcarDesbordamiento(M);
}

void TEscalonador::EliminarAbajo(TMatrices& M, int32_t i, int32_t j, int32_t ultimaColumna,
                                 int32_t ultimaFila) {
  ++estado_.NumPivotes;
  const Extended pivote = M[i][j];
  for (int32_t r = i + 1; r <= ultimaFila; ++r) {
    // Taken before the subtraction, which overwrites M[r][j].
    const Extended f = M[r][j] / pivote;
    if (observador_ != nullptr) {
      RestarFilaObservada(M, r, i, f, j, ultimaColumna);
    } else {
      RestarFila(M[r], M[i], f, j, ultimaColumna);
    }
  }
}

void TEscalonador::NormalizarFilas(TMatrices& M) const {
  // The bound is inclusive because the last row never gets an elimination pass: a 3 x 3 identity
  // gives NumPivotes = 2, yet rows 0 to 2 need visiting. With fewer pivots the extra row has no
  // leading entry and is skipped.
  const int32_t ultima = std::min(estado_.NumPivotes, estado_.FilasEsc - 1);
  for (int32_t d = 0; d <= ultima; ++d) {
    auto& fila = M[d];
    const int32_t c = PrimeraColumnaNoNula(fila, 0, estado_.ColumnasPivote);
    if (c < 0) continue;
    // Copied first, since the loop's first division turns fila[c] into 1.
    const Extended p = fila[c];
    for (int32_t x = c; x < estado_.ColumnasEsc; ++x) fila[x] = fila[x] / p;
    if (observador_ != nullptr && p != 1.0L) Avisar({TipoPaso::Escala, d, d, 1.0L / p}, M);
  }
}

void TEscalonador::ReducirArriba(TMatrices& M) const {
  const int32_t ultima = std::min(estado_.NumPivotes, estado_.FilasEsc - 1);
  // Going downwards is enough: a lower row is zero left of its own leading entry, so using it
  // cannot refill columns already cleared.
  for (int32_t r = 1; r <= ultima; ++r) {
    const int32_t c = PrimeraColumnaNoNula(M[r], r, estado_.ColumnasPivote);
    if (c >= 0) EliminarArriba(M, r, c);
  }
}

void TEscalonador::EliminarArriba(TMatrices& M, int32_t r, int32_t c) const {
  for (int32_t e = 0; e < r; ++e) {
    // Without prior scaling this factor fails: a 3 above a pivot of 2 would become 3 - 3 * 2 = -3
    // instead of 0.
    const Extended f = M[e][c];
    if (observador_ != nullptr) {
      RestarFilaObservada(M, e, r, f, c, estado_.ColumnasEsc - 1);
    } else {
      RestarFila(M[e], M[r], f, c, estado_.ColumnasEsc - 1);
    }
  }
}

// The same arithmetic as RestarFila, each entry computed and then tested, in
// two passes so that the operation can be reported before its zeroings.
void TEscalonador::RestarFilaObservada(TMatrices& M, int32_t destino, int32_t fuente, Extended f,
                                       int32_t desde, int32_t hasta) const {
  auto& d = M[destino];
  const auto& o = M[fuente];
  for (int32_t c = desde; c <= hasta; ++c) d[c] = d[c] - f * o[c];
  const bool opera = f != 0.0L;
  if (opera) Avisar({TipoPaso::Suma, destino, fuente, -f}, M);
  for (int32_t c = desde; c <= hasta; ++c) {
    if (std::fabs(d[c]) > kCeroEliminacion) continue;
    // Entries that came out exactly 0 are not reported; only a nonzero residue counts as a
    // zeroing.
    const bool habiaValor = d[c] != 0.0L;
    d[c] = 0.0L;
    if (habiaValor) Avisar({TipoPaso::Cero, destino, c, 0.0L, opera}, M);
  }
}

void TEscalonador::MarcarDesbordamiento(const TMatrices& M) {
  for (int32_t i = 0; i < estado_.FilasEsc && !estado_.Desbordamiento; ++i) {
    for (int32_t c = 0; c < estado_.ColumnasEsc; ++c) {
      if (!detail::EsFinito(M[i][c])) {
        estado_.Desbordamiento = true;
        break;
      }
    }
  }
}

TEstadoEscalon Escalonar(TMatrices& M, int32_t filas, int32_t columnas, int32_t columnasPivote,
                         TObservadorPasos* observador) {
  TEscalonador e(observador);
  e.Escalonar(M, filas, columnas, columnasPivote);
  return e.Estado();
}

TEstadoEscalon EscalonarReducida(TMatrices& M, int32_t filas, int32_t columnas,
                                 int32_t columnasPivote, TObservadorPasos* observador) {
  TEscalonador e(observador);
  e.EscalonarReducida(M, filas, columnas, columnasPivote);
  return e.Estado();
}

}  // namespace tessaru
