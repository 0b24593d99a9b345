/*
 * Works out the adjugate, the inverse and Cramer's rule in extended precision, recording each
 * determinant as a step with its matrix. Both methods take their determinants from
 * CalcularDeterminante, so its result decides whether A counts as singular. A zero determinant is
 * an ordinary outcome for the adjugate, which exists anyway, but it ends Cramer's rule with a
 * message. A determinant of A that is not finite ends either method as an overflow.
 */
#include "kernels/CofactoresDecimales.h"

#include <cmath>
#include <utility>
#include <vector>

#include "kernels/Comprobaciones.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/LecturaSistema.h"

namespace tessaru {

namespace {

// Copies the leading n x n block without one row and one column. For n = 1 nothing is left and the
// result has no rows.
TMatrices Menor(const TMatrices& M, int32_t n, int32_t fila, int32_t columna) {
  TMatrices m;
  for (int32_t i = 0; i < n; ++i) {
    if (i == fila) continue;
    auto& f = m.emplace_back();
    for (int32_t j = 0; j < n; ++j) {
      if (j != columna) f.push_back(M[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    }
  }
  return m;
}

Extended Determinante(const TMatrices& M, int32_t n) {
  // The empty determinant is 1, so a 1 x 1 matrix has the cofactor 1 and the inverse 1 / det A.
  return n == 0 ? 1.0L : CalcularDeterminante(M, n);
}

}  // namespace

TMetodoDe<Extended> AdjuntosDecimal(const TMatrices& M, int32_t n) {
  detail::RequiereTamano(M, n, n, "AdjuntosDecimal");
  n = detail::NoNegativo(n);
  if (n == 0) return MetodoFallido<Extended>(u"La matriz no es cuadrada");
  TMetodoDe<Extended> r;
  const auto nn = static_cast<size_t>(n);
  TMatrices Adj(nn, std::vector<Extended>(nn));
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      TMatrices menor = Menor(M, n, i, j);
      const Extended m = Determinante(menor, n - 1);
      const bool par = (i + j) % 2 == 0;
      const Extended c = par ? m : -m;
      Adj[static_cast<size_t>(i)][static_cast<size_t>(j)] = c;
      TPasoMetodoDe<Extended> p;
      p.Tipo = TipoPasoMetodo::Menor;
      p.Fila = i;
      p.Columna = j;
      p.Signo = par ? 1 : -1;
      p.Plantilla = NombreEntrada(u"Adj", i, j) + u" = (−1)^(" + TextoEntero(i + 1) + u"+" +
                    TextoEntero(j + 1) + u")·" + NombreEntrada(u"M", i, j) +
                    (par ? u" = {0}" : u" = −({0}) = {1}");
      // The numbers must match the placeholders of the template: an even position shows the minor
      // alone, an odd one the minor and its negated value.
      p.Numeros = par ? std::vector<Extended>{m} : std::vector<Extended>{m, c};
      p.Matrices = {{NombreEntrada(u"M", i, j), std::move(menor)}};
      r.Pasos.push_back(std::move(p));
    }
  }
  TMatrices AdjT(nn, std::vector<Extended>(nn));
  for (size_t i = 0; i < nn; ++i) {
    // Adj holds the cofactors in place, and the inverse needs them transposed. For [1 2; 3 4], Adj
    // = [4 -3; -2 1], AdjT = [4 -2; -3 1] and det A = -2, so the inverse is [-2 1; 1.5 -0.5].
    for (size_t j = 0; j < nn; ++j) AdjT[j][i] = Adj[i][j];
  }
  const Extended det = Determinante(M, n);
  if (!std::isfinite(det)) return MetodoFallido<Extended>(u"Desbordamiento en el cálculo");
  r.Pasos.push_back(PasoDeValor<Extended>(u"det A = {0}", {det}));
  if (det != 0.0L) {
    // A copy is divided, because AdjT itself is still returned undivided as a result.
    TMatrices inversa = AdjT;
    for (auto& f : inversa) {
      for (Extended& x : f) x /= det;
    }
    auto p = PasoDeValor<Extended>(u"A⁻¹ = AdjT / det A = AdjT / ({0})", {det});
    p.Matrices = {{u"A⁻¹", std::move(inversa)}};
    r.Pasos.push_back(std::move(p));
  } else {
    r.Pasos.push_back(PasoDeValor<Extended>(u"det A = 0: A no tiene inversa", {}));
  }
  r.Matrices = {{u"Adj", std::move(Adj)}, {u"AdjT", std::move(AdjT)}};
  return r;
}

TMetodoDe<Extended> CramerDecimal(const TMatrices& M, int32_t n) {
  detail::RequiereTamano(M, n, n + 1, "CramerDecimal");
  n = detail::NoNegativo(n);
  if (n == 0) return MetodoFallido<Extended>(u"La matriz no es cuadrada");
  const Extended det = Determinante(M, n);
  if (!std::isfinite(det)) return MetodoFallido<Extended>(u"Desbordamiento en el cálculo");
  TMetodoDe<Extended> r;
  if (det == 0.0L) {
    // Why, as the system's own reduction reads it.
    TMatrices reducida(M.begin(), M.begin() + n);
    // The reduction works on a copy of the n rows, with the right-hand side as column n. As det(A)
    // = 0 rules out a single solution, the message only has to tell no solution from infinitely
    // many.
    EscalonarReducida(reducida, n, n + 1, n);
    const bool incompatible =
        LeerSistema(reducida, n, n + 1, n, n).Tipo == TipoSistema::Incompatible;
    r.Fallo =
        Texto(u"La regla de Cramer no se aplica: det(A) = 0, ") +
        (incompatible ? u"el sistema es incompatible" : u"el sistema es compatible indeterminado");
    return r;
  }
  const auto nn = static_cast<size_t>(n);
  auto pasoA = PasoDeValor<Extended>(u"det(A) = {0}", {det});
  TMatrices A(nn);
  for (size_t i = 0; i < nn; ++i) A[i].assign(M[i].begin(), M[i].begin() + n);
  pasoA.Matrices = {{u"A", std::move(A)}};
  r.Pasos.push_back(std::move(pasoA));
  TMatrices x(nn, std::vector<Extended>(1));
  for (size_t I = 0; I < nn; ++I) {
    TMatrices AI(nn);
    for (size_t i = 0; i < nn; ++i) {
      AI[i].assign(M[i].begin(), M[i].begin() + n);
      AI[i][I] = M[i][nn];
    }
    const Extended dI = Determinante(AI, n);
    x[I][0] = dI / det;
    // The quotient is tested and not only dI, since dividing by a tiny det can overflow even when
    // both are finite.
    if (!std::isfinite(x[I][0])) return MetodoFallido<Extended>(u"Desbordamiento en el cálculo");
    const Texto nombre = u"A" + TextoEntero(static_cast<int64_t>(I) + 1);
    auto p = PasoDeValor<Extended>(u"det(" + nombre + u") = {0}", {dI});
    p.Matrices = {{nombre, std::move(AI)}};
    r.Pasos.push_back(std::move(p));
    r.Pasos.push_back(PasoDeValor<Extended>(u"x" + TextoEntero(static_cast<int64_t>(I) + 1) +
                                                u" = det(" + nombre +
                                                u") / det(A) = ({0}) / ({1}) = {2}",
                                            {dI, det, x[I][0]}));
  }
  r.Matrices = {{u"x", std::move(x)}};
  return r;
}

}  // namespace tessaru
