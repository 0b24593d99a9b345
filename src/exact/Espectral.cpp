#include "exact/Espectral.h"

#include <string>
#include <utility>
#include <vector>

#include "exact/Algebra.h"
#include "exact/Raices.h"
#include "exact/Subespacios.h"

namespace tessaru {

namespace {

struct Propio {
  Racional valor;
  int32_t multiplicidad = 1;
};

// The eigenvalues, all rational, or the failure that says why not.
std::optional<Texto> PropiosRacionales(const MatrizRacional& A, std::vector<Propio>& propios) {
  for (const RaizExacta& r : ValoresPropiosExactos(A)) {
    if (!r.Valor.EsReal()) {
      return Texto(
          u"La matriz tiene valores propios complejos: no es diagonalizable en los "
          u"reales");
    }
    const Racional* q = r.Valor.ComoRacional();
    if (q == nullptr) {
      return u"El valor propio " + r.Valor.TextoCompleto() +
             u" no es racional: la forma exacta necesita valores propios racionales";
    }
    propios.push_back({*q, r.Multiplicidad});
  }
  return std::nullopt;
}

MatrizRacional MenosLambda(const MatrizRacional& A, const Racional& l) {
  return A - MatrizRacional::Identidad(A.Filas()).PorEscalar(l);
}

MatrizRacional Columna(const MatrizRacional& M, int32_t j) { return M.BloqueColumnas(j, 1); }

// A basis of the null space of A - λI for a real surd λ, over the field of
// its root (Escalar stays exact there): one vector per free column, with 1
// in that place. Nothing if some value left the field.
std::optional<TTablaExacta> NucleoCuadratico(const MatrizRacional& A, const Escalar& l) {
  const auto n = static_cast<size_t>(A.Filas());
  TTablaExacta M = ATabla(A);
  for (size_t i = 0; i < n; ++i) M[i][i] = M[i][i] - l;
  const Escalar cero{Racional()};
  std::vector<size_t> pivotes;
  size_t k = 0;
  for (size_t c = 0; c < n && k < n; ++c) {
    size_t p = k;
    while (p < n && M[p][c] == cero) ++p;
    if (p == n) continue;
    std::swap(M[p], M[k]);
    const Escalar pivote = M[k][c];
    for (Escalar& x : M[k]) x = x / pivote;
    for (size_t f = 0; f < n; ++f) {
      if (f == k || M[f][c] == cero) continue;
      const Escalar factor = M[f][c];
      for (size_t x = 0; x < n; ++x) M[f][x] = M[f][x] - factor * M[k][x];
    }
    pivotes.push_back(c);
    ++k;
  }
  TTablaExacta V(n);
  for (size_t f = 0, p = 0; f < n; ++f) {
    if (p < pivotes.size() && pivotes[p] == f) {
      ++p;
      continue;
    }
    for (size_t i = 0; i < n; ++i) V[i].push_back(cero);
    V[f].back() = Escalar(Racional(1));
    for (size_t q = 0; q < pivotes.size(); ++q) V[pivotes[q]].back() = -M[q][f];
  }
  for (const auto& fila : V) {
    for (const Escalar& x : fila) {
      if (!x.EsExacto()) return std::nullopt;
    }
  }
  return V;
}

}  // namespace

TMetodoExacto DiagonalizarExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const auto n = static_cast<size_t>(A.Filas());
  TMetodoExacto r;
  TTablaExacta P(n);
  std::vector<Escalar> diagonal;
  bool diagonalizable = true;
  for (const RaizExacta& raiz : ValoresPropiosExactos(A)) {
    if (!raiz.Valor.EsReal()) {
      return MetodoFallido<Escalar>(
          u"La matriz tiene valores propios complejos: no es diagonalizable en los reales");
    }
    std::optional<TTablaExacta> V;
    if (const Racional* q = raiz.Valor.ComoRacional()) {
      V = ATabla(VectoresPropiosExactos(A, *q));
    } else if (raiz.Valor.Tipo() == Escalar::Clase::Cuadratico) {
      V = NucleoCuadratico(A, raiz.Valor);
    }
    if (!V) {
      return MetodoFallido<Escalar>(u"El valor propio " + raiz.Valor.TextoCompleto() +
                                    u" no es racional ni una raíz cuadrada: la forma exacta no "
                                    u"lo alcanza");
    }
    const auto geometrica = static_cast<int32_t>(V->empty() ? 0 : (*V)[0].size());
    TPasoMetodoExacto paso = PasoDeValor<Escalar>(u"λ = {0}: multiplicidad algebraica " +
                                                      TextoEntero(raiz.Multiplicidad) +
                                                      u", geométrica " + TextoEntero(geometrica),
                                                  {raiz.Valor});
    paso.Matrices = {{u"V", *V}};
    r.Pasos.push_back(std::move(paso));
    diagonalizable = diagonalizable && geometrica == raiz.Multiplicidad;
    for (size_t i = 0; i < n; ++i) P[i].insert(P[i].end(), (*V)[i].begin(), (*V)[i].end());
    for (int32_t k = 0; k < geometrica; ++k) diagonal.push_back(raiz.Valor);
  }
  if (!diagonalizable) {
    r.Fallo = u"La matriz no es diagonalizable";
    return r;
  }
  TTablaExacta D(n, std::vector<Escalar>(n));
  for (size_t k = 0; k < n; ++k) D[k][k] = diagonal[k];
  r.Pasos.push_back(PasoDeValor<Escalar>(u"A = P·D·P⁻¹", {}));
  r.Matrices = {{u"P", std::move(P)}, {u"D", std::move(D)}};
  return r;
}

TMetodoExacto JordanExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const int32_t n = A.Filas();
  std::vector<Propio> propios;
  if (const auto fallo = PropiosRacionales(A, propios)) return MetodoFallido<Escalar>(*fallo);
  TMetodoExacto r;
  MatrizRacional P(n, 0);
  MatrizRacional J(n, n);
  int32_t colocadas = 0;
  for (const Propio& p : propios) {
    const MatrizRacional N = MenosLambda(A, p.valor);
    // Ranks of N^0, N^1, ... until they reach n - m,
    // and the null spaces of those powers, ker N^0 = {0} first.
    MatrizRacional potencia = MatrizRacional::Identidad(n);
    std::vector<MatrizRacional> nucleos = {MatrizRacional(n, 0)};
    std::vector<int32_t> rangos = {n};
    while (rangos.back() > n - p.multiplicidad) {
      potencia = potencia * N;
      nucleos.push_back(NucleoExacto(potencia));
      rangos.push_back(n - nucleos.back().Columnas());
    }
    const auto kmax = static_cast<int32_t>(rangos.size()) - 1;
    Texto lista;
    for (const int32_t x : rangos) lista += (lista.empty() ? u"" : u", ") + TextoEntero(x);
    r.Pasos.push_back(PasoDeValor<Escalar>(
        u"λ = {0} (multiplicidad " + TextoEntero(p.multiplicidad) +
            u"): rangos de (A − λI)^k, k = 0.." + TextoEntero(kmax) + u": " + lista,
        {Escalar(p.valor)}));
    // nivel[k]: the vectors chosen so far that lie in ker N^k but not in
    // ker N^(k-1) (a chain's head and the images of longer chains' heads).
    std::vector<MatrizRacional> nivel(static_cast<size_t>(kmax + 1), MatrizRacional(n, 0));
    for (int32_t k = kmax; k >= 1; --k) {
      const auto kk = static_cast<size_t>(k);
      // ker N^(k-1) and the level's vectors are independent; the vectors of
      // ker N^k that extend them, taken greedily, are the pivot columns of
      // the reduced [ker N^(k-1) | nivel | ker N^k] in its last part: each
      // heads a chain of length k.
      const MatrizRacional& base = nucleos[kk];
      const MatrizRacional previos = nucleos[kk - 1].Junto(nivel[kk]);
      std::vector<int32_t> nuevos;
      for (const int32_t c : ColumnasPivote(ReducidaExacta(previos.Junto(base)))) {
        if (c >= previos.Columnas()) nuevos.push_back(c - previos.Columnas());
      }
      for (const int32_t c : nuevos) {
        const MatrizRacional v = Columna(base, c);
        // The chain N^(k-1)v, ..., Nv, v, and the images on the lower levels.
        std::vector<MatrizRacional> cadena = {v};
        for (int32_t j = 1; j < k; ++j) cadena.push_back(N * cadena.back());
        for (int32_t j = 1; j < k; ++j) {
          auto& abajo = nivel[static_cast<size_t>(k - j)];
          abajo = abajo.Junto(cadena[static_cast<size_t>(j)]);
        }
        MatrizRacional bloque(n, 0);
        for (int32_t j = k - 1; j >= 0; --j) bloque = bloque.Junto(cadena[static_cast<size_t>(j)]);
        for (int32_t j = 0; j < k; ++j) {
          J.Poner(colocadas + j, colocadas + j, p.valor);
          if (j > 0) J.Poner(colocadas + j - 1, colocadas + j, Racional(1));
        }
        colocadas += k;
        P = P.Junto(bloque);
        TPasoMetodoExacto paso = PasoDeValor<Escalar>(
            u"Bloque de Jordan de tamaño " + TextoEntero(k) +
                u" para λ = {0}: la cadena v, (A − λI)v, "
                u"…, de v en el núcleo de (A − λI)^" +
                TextoEntero(k) + u" y no en el de (A − λI)^" + TextoEntero(k - 1),
            {Escalar(p.valor)});
        paso.Matrices = {{u"cadena", ATabla(bloque)}};
        r.Pasos.push_back(std::move(paso));
      }
    }
  }
  r.Pasos.push_back(PasoDeValor<Escalar>(u"A = P·J·P⁻¹", {}));
  r.Matrices = {{u"P", ATabla(P)}, {u"J", ATabla(J)}};
  return r;
}

}  // namespace tessaru
