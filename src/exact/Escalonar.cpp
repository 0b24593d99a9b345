/*
 * Reduces a rational matrix in place by forward elimination, optionally followed by scaling and
 * upward clearing, and can replay one recorded step. A short-lived object carries the matrix
 * reference, the observer and the running state through one call. The forward pass sets the sizes
 * and the pivot count that the later passes read, so it has to run first. The observer is told of
 * a step after the entries have changed.
 */
#include "exact/Escalonar.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tessaru {

namespace {

// One reduction: the steps of the 80-bit TEscalonador, in rationals.
class Reduccion {
 public:
  Reduccion(TMatricesRacionales& M, TObservadorPasosExactos* observador)
      : M_(M), observador_(observador) {}

  // At most one pivot is taken per column: once the rows below it are cleared, the rest of the
  // inner loop finds only zeros. With rows (0, 2) and (3, 4), column 0 swaps them, the sign
  // becomes -1, and the loop stops with NumPivotes 1, although the last row still leads with 2.
  TEstadoEscalon Escalonar(int32_t filas, int32_t columnas, int32_t columnasPivote) {
    // Negative sizes count as 0, and the checks that follow throw before an entry is changed.
    filas = std::max(filas, 0);
    columnas = std::max(columnas, 0);
    columnasPivote = std::max(columnasPivote, 0);
    if (columnasPivote > columnas) {
      throw std::invalid_argument("EscalonarExacta: hay mas columnas pivote que columnas");
    }
    if (std::ssize(M_) < filas) throw std::invalid_argument("EscalonarExacta: faltan filas");
    for (int32_t i = 0; i < filas; ++i) {
      if (std::ssize(M_[static_cast<size_t>(i)]) < columnas) {
        throw std::invalid_argument("EscalonarExacta: faltan columnas");
      }
    }
    estado_ = TEstadoEscalon{filas, columnas, columnasPivote, 0, 1, false};
    int32_t k = 0;  // next pivot row
    for (int32_t j = 0; j < columnasPivote; ++j) {
      if (k == filas - 1) break;  // the last row has nothing below it to clear
      for (int32_t i = k; i <= filas - 2; ++i) {
        if (!En(i, j).EsCero()) {
          EliminarAbajo(i, j);
          ++k;
          continue;
        }
        const int32_t m = PrimeraFilaNoNula(j, i + 1);
        if (m < 0) continue;
        estado_.SignoPermutacion = -estado_.SignoPermutacion;
        auto& a = M_[static_cast<size_t>(i)];
        std::swap_ranges(a.begin(), a.begin() + columnas, M_[static_cast<size_t>(m)].begin());
        Avisar({TipoPaso::Intercambio, i, m, Racional()});
        EliminarAbajo(i, j);
        ++k;
      }
    }
    return estado_;
  }

  TEstadoEscalon Reducida(int32_t filas, int32_t columnas, int32_t columnasPivote) {
    Escalonar(filas, columnas, columnasPivote);
    NormalizarFilas();
    ReducirArriba();
    return estado_;
  }

 private:
  Racional& En(int32_t i, int32_t j) { return M_[static_cast<size_t>(i)][static_cast<size_t>(j)]; }

  int32_t PrimeraFilaNoNula(int32_t j, int32_t desde) {
    for (int32_t m = desde; m < estado_.FilasEsc; ++m) {
      if (!En(m, j).EsCero()) return m;
    }
    return -1;
  }

  // Looks only at the pivot columns, so a row (0, 0 | 5) with two pivot columns gives -1 and the
  // later passes leave it alone.
  int32_t PrimeraColumnaNoNula(int32_t fila, int32_t desde) {
    for (int32_t c = desde; c < estado_.ColumnasPivote; ++c) {
      if (!En(fila, c).EsCero()) return c;
    }
    return -1;
  }

  void Avisar(const TPasoExacto& paso) {
    if (observador_ != nullptr) observador_->Paso(paso, M_);
  }

  // Row destino plus f times row fuente over columns desde .. last.
  void SumarFila(int32_t destino, int32_t fuente, const Racional& f, int32_t desde) {
    // A zero factor changes nothing, so no step is reported either.
    if (f.EsCero()) return;
    auto& d = M_[static_cast<size_t>(destino)];
    const auto& o = M_[static_cast<size_t>(fuente)];
    Racional t;
    for (int32_t c = desde; c < estado_.ColumnasEsc; ++c) {
      fmpq_mul(t.Puntero(), f.Puntero(), o[static_cast<size_t>(c)].Puntero());
      fmpq_add(d[static_cast<size_t>(c)].Puntero(), d[static_cast<size_t>(c)].Puntero(),
               t.Puntero());
    }
    Avisar({TipoPaso::Suma, destino, fuente, f});
  }

  // Row i is already 0 left of column j, so the sums can start at j. For pivot 2 and entry 3 the
  // factor is -3/2, which makes the entry exactly 0.
  void EliminarAbajo(int32_t i, int32_t j) {
    ++estado_.NumPivotes;
    const Racional pivote = En(i, j);
    for (int32_t r = i + 1; r < estado_.FilasEsc; ++r) SumarFila(r, i, -(En(r, j) / pivote), j);
  }

  void NormalizarFilas() {
    // The forward pass does not count a leading entry in the last row, so the range includes row
    // NumPivotes. If that row is 0 in the pivot columns, the search skips it.
    const int32_t ultima = std::min(estado_.NumPivotes, estado_.FilasEsc - 1);
    for (int32_t d = 0; d <= ultima; ++d) {
      const int32_t c = PrimeraColumnaNoNula(d, 0);
      if (c < 0 || En(d, c).EsUno()) continue;
      const Racional f = En(d, c).Inverso();
      for (int32_t x = c; x < estado_.ColumnasEsc; ++x) En(d, x) *= f;
      Avisar({TipoPaso::Escala, d, d, f});
    }
  }

  // Needs the leading entries already 1, since the factor is just the negated entry above. In
  // echelon form row r cannot lead left of column r, so the search starts there.
  void ReducirArriba() {
    const int32_t ultima = std::min(estado_.NumPivotes, estado_.FilasEsc - 1);
    for (int32_t r = 1; r <= ultima; ++r) {
      const int32_t c = PrimeraColumnaNoNula(r, r);
      if (c < 0) continue;
      for (int32_t e = 0; e < r; ++e) SumarFila(e, r, -En(e, c), c);
    }
  }

  TMatricesRacionales& M_;
  TObservadorPasosExactos* observador_;
  TEstadoEscalon estado_;
};

}  // namespace

TEstadoEscalon EscalonarExacta(TMatricesRacionales& M, int32_t filas, int32_t columnas,
                               int32_t columnasPivote, TObservadorPasosExactos* observador) {
  return Reduccion(M, observador).Escalonar(filas, columnas, columnasPivote);
}

TEstadoEscalon EscalonarReducidaExacta(TMatricesRacionales& M, int32_t filas, int32_t columnas,
                                       int32_t columnasPivote,
                                       TObservadorPasosExactos* observador) {
  return Reduccion(M, observador).Reducida(filas, columnas, columnasPivote);
}

void AplicarPasoExacto(TMatricesRacionales& M, const TPasoExacto& paso) {
  auto& fila = M.at(static_cast<size_t>(paso.Fila));
  switch (paso.Tipo) {
    case TipoPaso::Intercambio:
      std::swap(fila, M.at(static_cast<size_t>(paso.Otra)));
      break;
    case TipoPaso::Escala:
      for (auto& x : fila) x *= paso.Factor;
      break;
    case TipoPaso::Suma: {
      const auto& otra = M.at(static_cast<size_t>(paso.Otra));
      for (size_t c = 0; c < fila.size() && c < otra.size(); ++c) fila[c] += paso.Factor * otra[c];
      break;
    }
    case TipoPaso::Cero:
      // For this kind of step Otra is a column, not a row.
      fila.at(static_cast<size_t>(paso.Otra)) = Racional();
      break;
  }
}

}  // namespace tessaru
