/*
 * Computes exact LU, LDL, Cholesky and Gram-Schmidt QR factorisations of a rational matrix and
 * records the work as steps, with a text template, the numbers that fill it and copies of matrices
 * at that point. LU takes its steps while it eliminates. LDL and Cholesky share one rational
 * factorisation that runs first; their steps are then replayed from its factors, so a failure is
 * known before a step is built. QR goes column by column over integer vectors and returns to
 * rationals and roots for the steps and results.
 */
#include "exact/Descomposiciones.h"

#include <flint/fmpz_mat.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "exact/Entero.h"

namespace tessaru {

namespace {

using Filas = TMatricesRacionales;

TTablaExacta Tabla(const Filas& M) {
  TTablaExacta T(M.size());
  for (size_t i = 0; i < M.size(); ++i) {
    T[i].reserve(M[i].size());
    for (const Racional& q : M[i]) T[i].emplace_back(q);
  }
  return T;
}

// Row i of P·A is row orden[i] of A.
TTablaExacta Permutacion(const std::vector<int32_t>& orden) {
  TTablaExacta P(orden.size(), std::vector<Escalar>(orden.size()));
  // orden {1, 0} gives P = [[0, 1], [1, 0]], the exchange of two rows.
  for (size_t i = 0; i < orden.size(); ++i) P[i][static_cast<size_t>(orden[i])] = Racional(1);
  return P;
}

Filas Ceros(int32_t filas, int32_t columnas) {
  return Filas(static_cast<size_t>(filas), std::vector<Racional>(static_cast<size_t>(columnas)));
}

// Compares the entries below the diagonal with their mirror images, exactly. A matrix that is not
// square gives false before an entry is read, so (j, i) exists in the loop.
bool EsSimetrica(const MatrizRacional& A) {
  if (!A.EsCuadrada()) return false;
  for (int32_t i = 0; i < A.Filas(); ++i) {
    for (int32_t j = 0; j < i; ++j) {
      if (!fmpq_equal(fmpq_mat_entry(A.Puntero(), i, j), fmpq_mat_entry(A.Puntero(), j, i))) {
        return false;
      }
    }
  }
  return true;
}

// The factors of A = L·D·Lᵀ as far as they go: d holds the pivots found;
// it stops at the first zero pivot (d then ends with that 0).
struct FactoresLDL {
  Filas L;
  std::vector<Racional> d;
};

// Column by column: d_j = a_jj − Σ L_jk²·d_k, then L_ij = (a_ij − Σ L_ik·L_jk·d_k) / d_j, with k <
// j. For [[4, 2], [2, 4]]: d_1 = 4, L_21 = 1/2, d_2 = 4 − (1/4)·4 = 3. With soloPositivos a
// negative pivot stops it too. A must be symmetric, since the entries above the diagonal are not
// read.
FactoresLDL FactorizarLDL(const MatrizRacional& A, bool soloPositivos) {
  const int32_t n = A.Filas();
  FactoresLDL f{Ceros(n, n), {}};
  Racional t;
  for (int32_t j = 0; j < n; ++j) {
    auto& Lj = f.L[static_cast<size_t>(j)];
    Lj[static_cast<size_t>(j)] = Racional(1);
    Racional dj = A.En(j, j);
    for (int32_t k = 0; k < j; ++k) {
      fmpq_mul(t.Puntero(), Lj[static_cast<size_t>(k)].Puntero(),
               Lj[static_cast<size_t>(k)].Puntero());
      fmpq_submul(dj.Puntero(), t.Puntero(), f.d[static_cast<size_t>(k)].Puntero());
    }
    const bool para = soloPositivos ? dj.Signo() <= 0 : dj.EsCero();
    // The pivot goes in before the stop, so a caller sees a stop either as fewer than n pivots or
    // as a bad last one. It has to test both, because a stop in the last column still leaves n
    // entries.
    f.d.push_back(dj);
    if (para) return f;
    for (int32_t i = j + 1; i < n; ++i) {
      auto& Li = f.L[static_cast<size_t>(i)];
      Racional s = A.En(i, j);
      for (int32_t k = 0; k < j; ++k) {
        fmpq_mul(t.Puntero(), Li[static_cast<size_t>(k)].Puntero(),
                 Lj[static_cast<size_t>(k)].Puntero());
        fmpq_submul(s.Puntero(), t.Puntero(), f.d[static_cast<size_t>(k)].Puntero());
      }
      Li[static_cast<size_t>(j)] = s / dj;
    }
  }
  return f;
}

// "a32 − L31·L21·D11 − L32·..." : entry (i, j) of A minus the terms k < j.
Texto Resta(int32_t i, int32_t j, bool conD, bool cuadrado) {
  Texto t = NombreEntrada(u"a", i, j);
  for (int32_t k = 0; k < j; ++k) {
    t += u" − ";
    // On the diagonal both factors are the same entry, written as a square: entry (1, 1) with D
    // gives "a22 − L21²·D11".
    if (cuadrado && i == j) {
      t += NombreEntrada(u"L", j, k) + u"²";
    } else {
      t += NombreEntrada(u"L", i, k) + u"·" + NombreEntrada(u"L", j, k);
    }
    if (conD) t += u"·" + NombreEntrada(u"D", k, k);
  }
  return t;
}

TPasoMetodoExacto PasoEntrada(int32_t i, int32_t j, Texto plantilla) {
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Entrada;
  p.Fila = i;
  p.Columna = j;
  p.Plantilla = std::move(plantilla);
  return p;
}

// q·raiz, raiz the root of a rational (worked out once per column).
Escalar PorRaiz(const Racional& q, const Cuadratico& raiz) {
  // The dereference relies on q being rational: Multiplicar gives nothing only for two surds with
  // different radicands.
  return Escalar(*raiz.Multiplicar(Cuadratico(q)));
}

}  // namespace

// Gaussian elimination whose pivot row k moves on only when column j has a pivot, so U ends in
// echelon form for any shape or rank. After each column P·A = L·U holds for the current orden, L
// and U. For [[0, 1], [2, 3]]: the rows are exchanged, orden becomes {1, 0}, L stays the identity
// and U = [[2, 3], [0, 1]].
TMetodoExacto LUExacta(const MatrizRacional& A) {
  const int32_t m = A.Filas();
  const int32_t n = A.Columnas();
  Filas U = A.ComoFilas();
  Filas L = MatrizRacional::Identidad(m).ComoFilas();
  std::vector<int32_t> orden(static_cast<size_t>(m));
  std::iota(orden.begin(), orden.end(), 0);
  TMetodoExacto r;
  // Moves the step into the result, so the step must not be used after this call. P goes in only
  // with an exchange, the one operation that alters it.
  const auto foto = [&](TPasoMetodoExacto& paso) {
    if (paso.Operacion.Tipo == TipoPaso::Intercambio) paso.Matrices = {{u"P", Permutacion(orden)}};
    paso.Matrices.push_back({u"L", Tabla(L)});
    paso.Matrices.push_back({u"U", Tabla(U)});
    r.Pasos.push_back(std::move(paso));
  };
  int32_t k = 0;
  for (int32_t j = 0; j < n && k < m; ++j) {
    int32_t p = k;
    while (p < m && U[static_cast<size_t>(p)][static_cast<size_t>(j)].EsCero()) ++p;
    if (p == m) continue;
    const auto kk = static_cast<size_t>(k);
    if (p != k) {
      const auto pp = static_cast<size_t>(p);
      std::swap(U[kk], U[pp]);
      std::swap(orden[kk], orden[pp]);
      // Only the multipliers already found, in the columns before k, travel with their rows;
      // exchanging whole rows would move the unit diagonal of L.
      for (size_t c = 0; c < kk; ++c) std::swap(L[kk][c], L[pp][c]);
      auto paso = PasoDeFila(TipoPaso::Intercambio, k, p, Racional());
      foto(paso);
    }
    const Racional& pivote = U[kk][static_cast<size_t>(j)];
    for (int32_t f = k + 1; f < m; ++f) {
      auto& fila = U[static_cast<size_t>(f)];
      if (fila[static_cast<size_t>(j)].EsCero()) continue;
      const Racional mult = fila[static_cast<size_t>(j)] / pivote;
      // Starts at the pivot column, where the subtraction leaves an exact 0. mult is a separate
      // value because the first turn of this loop overwrites the entry it came from.
      for (int32_t c = j; c < n; ++c) {
        fmpq_submul(fila[static_cast<size_t>(c)].Puntero(), mult.Puntero(),
                    U[kk][static_cast<size_t>(c)].Puntero());
      }
      // The row operation adds −mult times the pivot row, while L holds +mult, which undoes it: a
      // 6 under a pivot 3 gives F2 + (-2)*F1 and L21 = 2.
      L[static_cast<size_t>(f)][kk] = mult;
      auto paso = PasoDeFila(TipoPaso::Suma, f, k, -mult);
      paso.Plantilla += u";  " + NombreEntrada(u"L", f, k) + u" = {1}";
      paso.Numeros.emplace_back(mult);
      foto(paso);
    }
    ++k;
  }
  r.Matrices = {{u"P", Permutacion(orden)}, {u"L", Tabla(L)}, {u"U", Tabla(U)}};
  return r;
}

TMetodoExacto LDLExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  if (!EsSimetrica(A)) return MetodoFallido<Escalar>(u"La matriz no es simétrica");
  const int32_t n = A.Filas();
  const FactoresLDL f = FactorizarLDL(A, false);
  // The product of the first k pivots is the leading minor of order k, so when the factorisation
  // stops at a 0 the number of pivots stored is the order of the first zero minor. For [[0, 1],
  // [1, 0]] it stops with one pivot and the message names order 1.
  if (std::ssize(f.d) < n || f.d.back().EsCero()) {
    return MetodoFallido<Escalar>(u"El menor principal de orden " + TextoEntero(std::ssize(f.d)) +
                                  u" es 0: la matriz no tiene factorización LDL");
  }
  TMetodoExacto r;
  Filas L = MatrizRacional::Identidad(n).ComoFilas();
  Filas D = Ceros(n, n);
  const auto foto = [&](TPasoMetodoExacto& paso) {
    if (paso.Fila == paso.Columna) {
      paso.Matrices = {{u"D", Tabla(D)}};
    } else {
      paso.Matrices = {{u"L", Tabla(L)}};
    }
    r.Pasos.push_back(std::move(paso));
  };
  for (int32_t j = 0; j < n; ++j) {
    const auto jj = static_cast<size_t>(j);
    D[jj][jj] = f.d[jj];
    auto paso =
        PasoEntrada(j, j, NombreEntrada(u"D", j, j) + u" = " + Resta(j, j, true, true) + u" = {0}");
    paso.Numeros.emplace_back(f.d[jj]);
    foto(paso);
    for (int32_t i = j + 1; i < n; ++i) {
      const Racional& l = f.L[static_cast<size_t>(i)][jj];
      L[static_cast<size_t>(i)][jj] = l;
      auto pl = PasoEntrada(i, j,
                            NombreEntrada(u"L", i, j) + u" = (" + Resta(i, j, true, false) +
                                u") / " + NombreEntrada(u"D", j, j) + u" = {0}");
      pl.Numeros.emplace_back(l);
      foto(pl);
    }
  }
  r.Matrices = {{u"L", Tabla(L)}, {u"D", Tabla(D)}};
  return r;
}

TMetodoExacto CholeskyExacta(const MatrizRacional& A) {
  const Texto mensaje = u"La matriz no es simétrica definida positiva";
  if (A.Filas() == 0 || !EsSimetrica(A)) return MetodoFallido<Escalar>(mensaje);
  const int32_t n = A.Filas();
  const FactoresLDL f = FactorizarLDL(A, true);
  // A symmetric matrix is positive definite exactly when its pivots are all positive, so a pivot
  // of 0 or less means failure. The empty matrix was refused above, so f.d has a last element.
  if (std::ssize(f.d) < n || f.d.back().Signo() <= 0) return MetodoFallido<Escalar>(mensaje);
  TMetodoExacto r;
  TTablaExacta L(static_cast<size_t>(n), std::vector<Escalar>(static_cast<size_t>(n)));
  for (int32_t j = 0; j < n; ++j) {
    const auto jj = static_cast<size_t>(j);
    const Racional& dj = f.d[jj];
    const Cuadratico raiz = Cuadratico::Raiz(dj);
    L[jj][jj] = Escalar(raiz);
    auto paso = PasoEntrada(j, j,
                            NombreEntrada(u"L", j, j) + u" = raiz(" + Resta(j, j, false, true) +
                                u") = raiz({0}) = {1}");
    paso.Numeros = {Escalar(dj), L[jj][jj]};
    paso.Matrices.push_back({u"L", L});  // one copy: a list would copy again
    r.Pasos.push_back(std::move(paso));
    for (int32_t i = j + 1; i < n; ++i) {
      const Racional& l = f.L[static_cast<size_t>(i)][jj];
      auto& Lij = L[static_cast<size_t>(i)][jj];
      // Column j of the LDL factor times raiz(d_j): for [[4, 2], [2, 4]] the pivots 4 and 3 give
      // L11 = 2, L21 = (1/2)·2 = 1 and L22 = raiz(3).
      Lij = PorRaiz(l, raiz);
      auto pl = PasoEntrada(i, j,
                            NombreEntrada(u"L", i, j) + u" = (" + Resta(i, j, false, false) +
                                u") / " + NombreEntrada(u"L", j, j) + u" = ({0}) / ({1}) = {2}");
      // l·dj recovers the numerator before the division by the pivot, which is the value of the
      // difference written in the template.
      pl.Numeros = {Escalar(l * dj), L[jj][jj], Lij};
      pl.Matrices.push_back({u"L", L});
      r.Pasos.push_back(std::move(pl));
    }
  }
  r.Matrices.push_back({u"L", std::move(L)});
  return r;
}

namespace {

// An m x n integer matrix of FLINT's, freed on leaving.
class Enteros {
 public:
  Enteros(int32_t filas, int32_t columnas) { fmpz_mat_init(m_, filas, columnas); }
  Enteros(const Enteros&) = delete;
  Enteros& operator=(const Enteros&) = delete;
  ~Enteros() { fmpz_mat_clear(m_); }
  fmpz* En(int32_t i, int32_t j) { return fmpz_mat_entry(m_, i, j); }

 private:
  fmpz_mat_t m_;
};

using detail::DeEntero;
using detail::Entero;

Racional Cociente(const fmpz* num, const fmpz* den) {
  Racional q;
  fmpq_set_fmpz_frac(q.Puntero(), num, den);
  return q;
}

}  // namespace

// Gram-Schmidt without fractions: each orthogonal vector is kept as the
// primitive integer vector w_k of its direction (v_k = w_k / s_k, s_k > 0
// rational), so that the eliminations are integer products and one gcd per
// column instead of a gcd per rational operation. The steps and results are
// those of the textbook form: v_k = a_k − Σ c_j·v_j with c_j = (a_k·v_j) /
// (v_j·v_j), R_jk = a_k·q_j, q_k = v_k / ‖v_k‖.
TMetodoExacto QRExacta(const MatrizRacional& A) {
  const int32_t m = A.Filas();
  const int32_t n = A.Columnas();
  if (m == 0 || n == 0) return MetodoFallido<Escalar>(u"La matriz está vacía");
  Enteros W(m, n);
  std::vector<Entero> normas(static_cast<size_t>(n));  // n_j = w_j·w_j
  std::vector<Racional> escalas;                       // s_j
  std::vector<Cuadratico> raices;                      // raiz(v_j·v_j)
  TMetodoExacto r;
  TTablaExacta Q(static_cast<size_t>(m), std::vector<Escalar>(static_cast<size_t>(n)));
  TTablaExacta R(static_cast<size_t>(n), std::vector<Escalar>(static_cast<size_t>(n)));
  std::vector<Entero> a(static_cast<size_t>(m));  // d_k·a_k, integer
  std::vector<Entero> t(static_cast<size_t>(m));
  std::vector<Entero> productos(static_cast<size_t>(n));  // (d_k·a_k)·w_j
  Entero d;
  Entero mcm;
  Entero factor;
  Entero g;
  // For the columns (1, 1) and (1, 0): the first gives w = (1, 1), n = 2, s = 1. The second has
  // product 1 and L = 2, so t = 2·(1, 0) − 1·(1, 1) = (1, −1), g = 1, w = (1, −1), s = 2 and v =
  // (1/2, −1/2). A pass reads escalas and raices for the former columns; its own values are pushed
  // at its end.
  for (int32_t k = 0; k < n; ++k) {
    const auto uk = static_cast<size_t>(k);
    // d becomes the least common denominator of column k. It makes a_k an integer vector, and is
    // divided out again in cw and in the scale s_k.
    fmpz_one(d.Puntero());
    for (int32_t i = 0; i < m; ++i) {
      fmpz_lcm(d.Puntero(), d.Puntero(), fmpq_denref(A.En(i, k).Puntero()));
    }
    for (int32_t i = 0; i < m; ++i) {
      const Racional aik = A.En(i, k);
      fmpz_divexact(a[static_cast<size_t>(i)].Puntero(), d.Puntero(), fmpq_denref(aik.Puntero()));
      fmpz_mul(a[static_cast<size_t>(i)].Puntero(), a[static_cast<size_t>(i)].Puntero(),
               fmpq_numref(aik.Puntero()));
    }
    // t = L·(d a_k) − Σ_j ((d a_k)·w_j)·(L / n_j)·w_j, L the lcm of the n_j.
    fmpz_one(mcm.Puntero());
    for (int32_t j = 0; j < k; ++j) {
      fmpz_lcm(mcm.Puntero(), mcm.Puntero(), normas[static_cast<size_t>(j)].Puntero());
      fmpz* p = productos[static_cast<size_t>(j)].Puntero();
      fmpz_zero(p);
      for (int32_t i = 0; i < m; ++i)
        fmpz_addmul(p, a[static_cast<size_t>(i)].Puntero(), W.En(i, j));
    }
    for (int32_t i = 0; i < m; ++i) {
      fmpz_mul(t[static_cast<size_t>(i)].Puntero(), mcm.Puntero(),
               a[static_cast<size_t>(i)].Puntero());
    }
    TPasoMetodoExacto proy;
    proy.Tipo = TipoPasoMetodo::Proyeccion;
    proy.Columna = k;
    const Texto vk = u"v" + TextoEntero(k + 1);
    proy.Plantilla = vk + u" = a" + TextoEntero(k + 1);
    for (int32_t j = 0; j < k; ++j) {
      const auto uj = static_cast<size_t>(j);
      // n_j divides L, so this division leaves no remainder, as divexact requires.
      fmpz_divexact(factor.Puntero(), mcm.Puntero(), normas[uj].Puntero());
      fmpz_mul(factor.Puntero(), factor.Puntero(), productos[uj].Puntero());
      for (int32_t i = 0; i < m; ++i) {
        fmpz_submul(t[static_cast<size_t>(i)].Puntero(), factor.Puntero(), W.En(i, j));
      }
      // (a_k·w_j) / n_j, the coefficient of w_j; of v_j it is s_j times that.
      Racional cw = Cociente(productos[uj].Puntero(), normas[uj].Puntero());
      fmpq_div_fmpz(cw.Puntero(), cw.Puntero(), d.Puntero());
      // R_jk = c_j·‖v_j‖, with the values of the textbook form: the exact
      // layer keeps a root as it is made, so that one value has one text.
      Racional c = cw * escalas[uj];
      R[uj][uk] = PorRaiz(c, raices[uj]);
      proy.Plantilla += u" − ({" + TextoEntero(j) + u"})·v" + TextoEntero(j + 1);
      proy.Numeros.emplace_back(std::move(c));
    }
    fmpz_zero(g.Puntero());
    for (int32_t i = 0; i < m; ++i)
      fmpz_gcd(g.Puntero(), g.Puntero(), t[static_cast<size_t>(i)].Puntero());
    // g is 0 only when every entry of t is 0, so a_k lies in the span of the former columns. With
    // more columns than rows this happens at column m + 1 at the latest. The test must come before
    // the divisions by g.
    if (fmpz_is_zero(g.Puntero())) {
      return MetodoFallido<Escalar>(u"Las columnas de A son linealmente dependientes: la columna " +
                                    TextoEntero(k + 1) +
                                    u" es combinación lineal de las anteriores");
    }
    fmpz* nk = normas[uk].Puntero();
    for (int32_t i = 0; i < m; ++i) {
      fmpz_divexact(W.En(i, k), t[static_cast<size_t>(i)].Puntero(), g.Puntero());
      // Adds onto normas[k], which must still be 0 when the column starts; a column fills its own
      // entry once.
      fmpz_addmul(nk, W.En(i, k), W.En(i, k));
    }
    // v_k = t / (L·d) = w_k·g / (L·d): s_k = L·d / g.
    fmpz_mul(factor.Puntero(), mcm.Puntero(), d.Puntero());
    const Racional escala = Cociente(factor.Puntero(), g.Puntero());
    const Racional inversa = escala.Inverso();
    std::vector<Racional> v(static_cast<size_t>(m));  // v_k = w_k / s_k
    TTablaExacta columna(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
      v[static_cast<size_t>(i)] = DeEntero(W.En(i, k)) * inversa;
      columna[static_cast<size_t>(i)].emplace_back(v[static_cast<size_t>(i)]);
    }
    proy.Matrices.push_back({vk, std::move(columna)});
    r.Pasos.push_back(std::move(proy));
    // v_k·v_k = n_k / s_k²; q_k = v_k / ‖v_k‖ = (v_k / (v_k·v_k))·‖v_k‖.
    const Racional norma = DeEntero(nk) * inversa * inversa;
    const Racional inversaNorma = norma.Inverso();
    // ‖v_k‖ = raiz(n_k) / s_k: the integer n_k is the smallest radicand to factor.
    const Cuadratico raiz(Racional(), inversa, DeEntero(nk));
    for (int32_t i = 0; i < m; ++i) {
      // Dividing by v·v and multiplying by ‖v‖ keeps the root in the numerator: an entry 1/2 with
      // v·v = 1/2 gives 1·raiz(2)/2.
      Q[static_cast<size_t>(i)][uk] = PorRaiz(v[static_cast<size_t>(i)] * inversaNorma, raiz);
    }
    R[uk][uk] = Escalar(raiz);
    TPasoMetodoExacto normal;
    normal.Tipo = TipoPasoMetodo::Valor;
    normal.Columna = k;
    normal.Plantilla = Normalizacion(k, u"raiz({0}) = {1}");
    normal.Numeros = {Escalar(norma), R[uk][uk]};
    normal.Matrices.push_back({u"Q", Q});
    normal.Matrices.push_back({u"R", R});
    r.Pasos.push_back(std::move(normal));
    escalas.push_back(escala);
    raices.push_back(raiz);
  }
  r.Matrices.push_back({u"Q", std::move(Q)});
  r.Matrices.push_back({u"R", std::move(R)});
  return r;
}

}  // namespace tessaru
