#include "kernels/Determinante.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "kernels/Comprobaciones.h"

namespace tessaru {

namespace {

// A determinant this small is rounding residue of a singular matrix.
constexpr Extended kCeroDeterminante = 1e-17L;

Extended Umbral(Extended d) { return std::fabs(d) <= kCeroDeterminante ? 0.0L : d; }

Extended Orden3(const TMatrices& a) {
  return a[0][0] * (a[1][1] * a[2][2] - a[2][1] * a[1][2]) -
         a[0][1] * (a[1][0] * a[2][2] - a[2][0] * a[1][2]) +
         a[0][2] * (a[1][0] * a[2][1] - a[2][0] * a[1][1]);
}

Extended Cofactores(const TMatrices& a, int32_t n) {
  TMatrices menor;
  Extended t = 0.0L;
  for (int32_t k = 1; k <= n; ++k) {
    ExtraerMenor(a, menor, n, k);
    const Extended termino = CalcularDeterminante(menor, n - 1) * a[0][k - 1];
    t = (k == 1) ? termino : (k % 2 == 0 ? t - termino : t + termino);
  }
  return t;
}

// Orders of 6 and more. Row echelon form with its 1e-6 zeroing would wipe out
// a small but genuine pivot (diag(1, 1, 1, 1, 1, 1e-7) would give 0), so the
// determinant is taken by partial pivoting on a copy, with no zeroing.
Extended PorPivoteo(const TMatrices& a, int32_t n) {
  TAreaPivoteo K(n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) K(i, j) = a[i][j];
  }
  return DeterminantePivoteo(K, n);
}

Extended PorPivoteoObservado(const TMatrices& a, int32_t n, TObservadorPasos& observador);

Extended SinUmbral(const TMatrices& a, int32_t n, TObservadorPasos* observador) {
  switch (n) {
    case 1:
      return a[0][0];
    case 2:
      return a[0][0] * a[1][1] - a[1][0] * a[0][1];
    case 3:
      return Orden3(a);
    case 4:
    case 5:
      return Cofactores(a, n);
    default:
      return observador != nullptr ? PorPivoteoObservado(a, n, *observador) : PorPivoteo(a, n);
  }
}

}  // namespace

TAreaPivoteo::TAreaPivoteo(int32_t orden)
    : orden_(detail::NoNegativo(orden)),
      datos_(static_cast<size_t>(orden_) * static_cast<size_t>(orden_), 0.0L) {}

Extended CalcularDeterminante(const TMatrices& M, int32_t n, TObservadorPasos* observador) {
  if (n <= 0) return 1.0L;
  detail::RequiereTamano(M, n, n, "CalcularDeterminante");
  return Umbral(SinUmbral(M, n, observador));
}

void ExtraerMenor(const TMatrices& M, TMatrices& menor, int32_t n, int32_t k) {
  if (n < 1 || k < 1 || k > n) {
    throw std::invalid_argument("ExtraerMenor: columna fuera de la matriz");
  }
  detail::RequiereTamano(M, n, n, "ExtraerMenor");
  Redimensionar(menor, n - 1, n - 1);
  for (int32_t i = 1; i < n; ++i) {
    auto& destino = menor[i - 1];
    const auto& fuente = M[i];
    for (int32_t j = 0; j < n - 1; ++j) destino[j] = fuente[j < k - 1 ? j : j + 1];
  }
}

namespace {

// The elimination as stated, in place on K: columns j .. m-1 of the pivot row
// and the row below are exchanged, then each row below is reduced. `avisar`
// hears each exchange and each row operation (the observed form); the
// unobserved form passes one that does nothing and compiles away.
template <class Area, class Aviso>
Extended EliminarEnArea(Area& K, int32_t m, const Aviso& avisar) {
  Extended signo = 1.0L;
  for (int32_t j = 0; j < m; ++j) {
    int32_t p = j;
    for (int32_t r = j + 1; r < m; ++r) {
      if (std::fabs(K(r, j)) > std::fabs(K(p, j))) p = r;  // the upper row wins a tie
    }
    if (p != j) {
      for (int32_t c = j; c < m; ++c) std::swap(K(p, c), K(j, c));
      signo = -signo;
      avisar(TPaso{TipoPaso::Intercambio, j, p});
    }
    const Extended pivote = K(j, j);
    if (pivote == 0.0L) return 0.0L;
    for (int32_t r = j + 1; r < m; ++r) {
      const Extended v = K(r, j);
      for (int32_t c = j; c < m; ++c) K(r, c) = K(r, c) - (v / pivote) * K(j, c);
      if (v != 0.0L) avisar(TPaso{TipoPaso::Suma, r, j, -(v / pivote)});
    }
  }
  Extended producto = 1.0L;
  for (int32_t i = 0; i < m; ++i) producto = producto * K(i, i);
  return signo * producto;
}

// The same elimination for a fixed order M, organised by columns.
//
// At step k the elimination above sets x(r, c) = x(r, c) - q(r, k) * x(k, c)
// for every row r below the pivot, with q(r, k) = x(r, k) / x(k, k). The value
// an entry holds when it is next read is therefore its input value minus
// q(r, 0) * u(0, c), minus q(r, 1) * u(1, c), ... in that order, where u(k, c)
// is the k-th pivot row's value at column c. This computes exactly those
// chains, one column at a time and each in a register, so every operation
// and its rounding is the same while each entry is read once and written
// once, and with M known every loop unrolls. Row exchanges permute positions,
// so ties are broken by position as above. The 968 minors of an order-10
// characteristic polynomial spend their time here.
template <int32_t M, class Entrada>
Extended EliminarFijo(const Entrada& entrada) {
  Extended q[M][M];  // q(r, k), by input row
  Extended u[M];     // pivot rows' values at the current column
  Extended w[M];     // the other rows' values, by position
  int32_t fila[M];   // input row held at each position
#pragma GCC unroll 10
  for (int32_t t = 0; t < M; ++t) fila[t] = t;
  Extended signo = 1.0L;
  Extended producto = 1.0L;
#pragma GCC unroll 10
  for (int32_t j = 0; j < M; ++j) {
#pragma GCC unroll 10
    for (int32_t k = 0; k < j; ++k) {
      const int32_t r = fila[k];
      Extended x = entrada(r, j);
#pragma GCC unroll 10
      for (int32_t i = 0; i < k; ++i) x = x - q[r][i] * u[i];
      u[k] = x;
    }
#pragma GCC unroll 10
    for (int32_t t = j; t < M; ++t) {
      const int32_t r = fila[t];
      Extended x = entrada(r, j);
#pragma GCC unroll 10
      for (int32_t i = 0; i < j; ++i) x = x - q[r][i] * u[i];
      w[t] = x;
    }
    int32_t p = j;
    Extended mayor = std::fabs(w[j]);
#pragma GCC unroll 10
    for (int32_t t = j + 1; t < M; ++t) {
      const Extended candidato = std::fabs(w[t]);
      if (candidato > mayor) {
        p = t;
        mayor = candidato;
      }
    }
    if (p != j) {
      std::swap(fila[p], fila[j]);
      std::swap(w[p], w[j]);
      signo = -signo;
    }
    const Extended pivote = w[j];
    if (pivote == 0.0L) return 0.0L;
#pragma GCC unroll 10
    for (int32_t t = j + 1; t < M; ++t) q[fila[t]][j] = w[t] / pivote;
    producto = producto * pivote;
  }
  return signo * producto;
}

constexpr int32_t kOrdenFijoMaximo = 10;

// The fixed-order form for orders 1 .. 10; 0 with hecho false otherwise.
template <class Entrada, int32_t... M>
Extended EliminarSegunOrden(const Entrada& entrada, int32_t m, bool& hecho,
                            std::integer_sequence<int32_t, M...>) {
  Extended d = 0.0L;
  hecho = ((m == M + 1 && (d = EliminarFijo<M + 1>(entrada), true)) || ...);
  return d;
}

constexpr auto kSinAviso = [](const TPaso&) {};

// A TMatrices seen as an area, for the observed elimination.
struct MatrizComoArea {
  TMatrices& M;
  Extended& operator()(int32_t i, int32_t j) { return M[i][j]; }
};

void RequiereArea(const TAreaPivoteo& K, int32_t m) {
  if (m > K.Orden()) throw std::invalid_argument("DeterminantePivoteo: orden mayor que el area");
}

}  // namespace

Extended DeterminantePivoteo(TAreaPivoteo& K, int32_t m) {
  RequiereArea(K, m);
  if (m <= 0) return 1.0L;
  bool hecho = false;
  const auto propia = [&K](int32_t r, int32_t c) { return K(r, c); };
  const Extended d =
      EliminarSegunOrden(propia, m, hecho, std::make_integer_sequence<int32_t, kOrdenFijoMaximo>{});
  return hecho ? d : EliminarEnArea(K, m, kSinAviso);
}

Extended DeterminantePrincipal(const TAreaPivoteo& W, const int32_t* s, int32_t m,
                               TAreaPivoteo& K) {
  RequiereArea(K, m);
  if (m <= 0) return 1.0L;
  bool hecho = false;
  const auto principal = [&W, s](int32_t r, int32_t c) { return W.Fila(s[r])[s[c]]; };
  const Extended d = EliminarSegunOrden(principal, m, hecho,
                                        std::make_integer_sequence<int32_t, kOrdenFijoMaximo>{});
  if (hecho) return d;
  for (int32_t p = 0; p < m; ++p) {
    for (int32_t q = 0; q < m; ++q) K(p, q) = principal(p, q);
  }
  return EliminarEnArea(K, m, kSinAviso);
}

namespace {

// The elimination of DeterminantePivoteo on a copy held as a TMatrices, so
// that the observer sees the matrix after each step. Orders up to 10 are
// computed elsewhere by a column-wise arrangement of the same operations;
// the result is the same, bit for bit.
Extended PorPivoteoObservado(const TMatrices& a, int32_t n, TObservadorPasos& observador) {
  TMatrices W(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) W[i].assign(a[i].begin(), a[i].begin() + n);
  MatrizComoArea area{W};
  return EliminarEnArea(area, n, [&](const TPaso& paso) { observador.Paso(paso, W); });
}

}  // namespace

}  // namespace tessaru
