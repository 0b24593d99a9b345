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

}  // namespace

TMetodoExacto DiagonalizarExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const int32_t n = A.Filas();
  std::vector<Propio> propios;
  if (const auto fallo = PropiosRacionales(A, propios)) return MetodoFallido<Escalar>(*fallo);
  TMetodoExacto r;
  MatrizRacional P(n, 0);
  std::vector<Racional> diagonal;
  bool diagonalizable = true;
  for (const Propio& p : propios) {
    const MatrizRacional V = VectoresPropiosExactos(A, p.valor);
    TPasoMetodoExacto paso =
        PasoDeValor<Escalar>(u"λ = {0}: multiplicidad algebraica " + TextoEntero(p.multiplicidad) +
                                 u", geométrica " + TextoEntero(V.Columnas()),
                             {Escalar(p.valor)});
    paso.Matrices = {{u"V", ATabla(V)}};
    r.Pasos.push_back(std::move(paso));
    diagonalizable = diagonalizable && V.Columnas() == p.multiplicidad;
    P = P.Junto(V);
    for (int32_t k = 0; k < V.Columnas(); ++k) diagonal.push_back(p.valor);
  }
  if (!diagonalizable) {
    r.Fallo = u"La matriz no es diagonalizable";
    return r;
  }
  MatrizRacional D(n, n);
  for (int32_t k = 0; k < n; ++k) D.Poner(k, k, diagonal[static_cast<size_t>(k)]);
  r.Pasos.push_back(PasoDeValor<Escalar>(u"A = P·D·P⁻¹", {}));
  r.Matrices = {{u"P", ATabla(P)}, {u"D", ATabla(D)}};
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
