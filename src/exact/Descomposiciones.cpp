#include "exact/Descomposiciones.h"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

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
  for (size_t i = 0; i < orden.size(); ++i) P[i][static_cast<size_t>(orden[i])] = Racional(1);
  return P;
}

Filas Ceros(int32_t filas, int32_t columnas) {
  return Filas(static_cast<size_t>(filas), std::vector<Racional>(static_cast<size_t>(columnas)));
}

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
  return Escalar(*raiz.Multiplicar(Cuadratico(q)));
}

}  // namespace

TMetodoExacto LUExacta(const MatrizRacional& A) {
  const int32_t m = A.Filas();
  const int32_t n = A.Columnas();
  Filas U = A.ComoFilas();
  Filas L = MatrizRacional::Identidad(m).ComoFilas();
  std::vector<int32_t> orden(static_cast<size_t>(m));
  std::iota(orden.begin(), orden.end(), 0);
  TMetodoExacto r;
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
      for (size_t c = 0; c < kk; ++c) std::swap(L[kk][c], L[pp][c]);
      auto paso = PasoDeFila(TipoPaso::Intercambio, k, p, Racional());
      foto(paso);
    }
    const Racional& pivote = U[kk][static_cast<size_t>(j)];
    for (int32_t f = k + 1; f < m; ++f) {
      auto& fila = U[static_cast<size_t>(f)];
      if (fila[static_cast<size_t>(j)].EsCero()) continue;
      const Racional mult = fila[static_cast<size_t>(j)] / pivote;
      for (int32_t c = j; c < n; ++c) {
        fmpq_submul(fila[static_cast<size_t>(c)].Puntero(), mult.Puntero(),
                    U[kk][static_cast<size_t>(c)].Puntero());
      }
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
    paso.Matrices = {{u"L", L}};
    r.Pasos.push_back(std::move(paso));
    for (int32_t i = j + 1; i < n; ++i) {
      const Racional& l = f.L[static_cast<size_t>(i)][jj];
      auto& Lij = L[static_cast<size_t>(i)][jj];
      Lij = PorRaiz(l, raiz);
      auto pl = PasoEntrada(i, j,
                            NombreEntrada(u"L", i, j) + u" = (" + Resta(i, j, false, false) +
                                u") / " + NombreEntrada(u"L", j, j) + u" = ({0}) / ({1}) = {2}");
      pl.Numeros = {Escalar(l * dj), L[jj][jj], Lij};
      pl.Matrices = {{u"L", L}};
      r.Pasos.push_back(std::move(pl));
    }
  }
  r.Matrices = {{u"L", std::move(L)}};
  return r;
}

TMetodoExacto QRExacta(const MatrizRacional& A) {
  const int32_t m = A.Filas();
  const int32_t n = A.Columnas();
  if (m == 0 || n == 0) return MetodoFallido<Escalar>(u"La matriz está vacía");
  // w[k]: the orthogonal vectors; normas[k] = w_k·w_k; c[j][k] = (a_k·w_j)/(w_j·w_j).
  std::vector<std::vector<Racional>> w;
  std::vector<Racional> normas;
  std::vector<Cuadratico> raices;  // raiz(normas[k])
  TMetodoExacto r;
  TTablaExacta Q(static_cast<size_t>(m), std::vector<Escalar>(static_cast<size_t>(n)));
  TTablaExacta R(static_cast<size_t>(n), std::vector<Escalar>(static_cast<size_t>(n)));
  Racional t;
  for (int32_t k = 0; k < n; ++k) {
    std::vector<Racional> v(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) v[static_cast<size_t>(i)] = A.En(i, k);
    const std::vector<Racional> a = v;
    TPasoMetodoExacto proy;
    proy.Tipo = TipoPasoMetodo::Proyeccion;
    proy.Columna = k;
    const Texto vk = u"v" + TextoEntero(k + 1);
    proy.Plantilla = vk + u" = a" + TextoEntero(k + 1);
    for (int32_t j = 0; j < k; ++j) {
      const auto& wj = w[static_cast<size_t>(j)];
      Racional producto;
      for (int32_t i = 0; i < m; ++i) {
        fmpq_addmul(producto.Puntero(), a[static_cast<size_t>(i)].Puntero(),
                    wj[static_cast<size_t>(i)].Puntero());
      }
      const Racional c = producto / normas[static_cast<size_t>(j)];
      for (int32_t i = 0; i < m; ++i) {
        fmpq_submul(v[static_cast<size_t>(i)].Puntero(), c.Puntero(),
                    wj[static_cast<size_t>(i)].Puntero());
      }
      R[static_cast<size_t>(j)][static_cast<size_t>(k)] =
          PorRaiz(c, raices[static_cast<size_t>(j)]);
      proy.Plantilla += u" − ({" + TextoEntero(j) + u"})·v" + TextoEntero(j + 1);
      proy.Numeros.emplace_back(c);
    }
    Racional norma;
    for (const Racional& x : v) fmpq_addmul(norma.Puntero(), x.Puntero(), x.Puntero());
    if (norma.EsCero()) {
      return MetodoFallido<Escalar>(u"Las columnas de A son linealmente dependientes: la columna " +
                                    TextoEntero(k + 1) +
                                    u" es combinación lineal de las anteriores");
    }
    TTablaExacta columna(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i)
      columna[static_cast<size_t>(i)].emplace_back(v[static_cast<size_t>(i)]);
    proy.Matrices = {{vk, std::move(columna)}};
    r.Pasos.push_back(std::move(proy));
    const Racional inversa = norma.Inverso();
    const Cuadratico raiz = Cuadratico::Raiz(norma);
    for (int32_t i = 0; i < m; ++i) {
      Q[static_cast<size_t>(i)][static_cast<size_t>(k)] =
          PorRaiz(v[static_cast<size_t>(i)] * inversa, raiz);
    }
    R[static_cast<size_t>(k)][static_cast<size_t>(k)] = Escalar(raiz);
    TPasoMetodoExacto normal;
    normal.Tipo = TipoPasoMetodo::Valor;
    normal.Columna = k;
    normal.Plantilla = Normalizacion(k, u"raiz({0}) = {1}");
    normal.Numeros = {Escalar(norma), R[static_cast<size_t>(k)][static_cast<size_t>(k)]};
    normal.Matrices = {{u"Q", Q}, {u"R", R}};
    r.Pasos.push_back(std::move(normal));
    w.push_back(std::move(v));
    normas.push_back(norma);
    raices.push_back(raiz);
  }
  r.Matrices = {{u"Q", std::move(Q)}, {u"R", std::move(R)}};
  return r;
}

}  // namespace tessaru
