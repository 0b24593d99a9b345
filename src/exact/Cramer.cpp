/*
 * Solves a square system by Cramer's rule and records each determinant and quotient as a step. The
 * determinant of A is computed first because it decides whether the rule applies; if it is 0, the
 * general solver is called just to word the failure.
 */
#include "exact/Cramer.h"

#include <string>
#include <utility>

#include "exact/Algebra.h"

namespace tessaru {

namespace {

TPasoMetodoExacto PasoValor(Texto plantilla, std::vector<Escalar> numeros, Texto nombre,
                            const MatrizRacional& M) {
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Valor;
  p.Plantilla = std::move(plantilla);
  p.Numeros = std::move(numeros);
  // An empty name leaves the matrix out; the quotient steps use this, as their matrix was shown
  // one step earlier.
  if (!nombre.empty()) p.Matrices = {{std::move(nombre), ATabla(M)}};
  return p;
}

}  // namespace

TMetodoExacto CramerExacta(const MatrizRacional& A, const MatrizRacional& b) {
  TMetodoExacto r;
  const int32_t n = A.Filas();
  if (!A.EsCuadrada() || n == 0) {
    r.Fallo = u"La regla de Cramer no se aplica: el sistema no es cuadrado (" + TextoEntero(n) +
              u" ecuaciones, " + TextoEntero(A.Columnas()) + u" incógnitas)";
    return r;
  }
  if (b.Filas() != n || b.Columnas() != 1) {
    throw std::invalid_argument("CramerExacta: b no es una columna de la altura de A");
  }
  const Racional det = DeterminanteExacto(A);
  r.Pasos.push_back(PasoValor(u"det(A) = {0}", {Escalar(det)}, u"A", A));
  if (det.EsCero()) {
    const TSolucionExacta s = ResolverExacto(A, b);
    // With a zero determinant a unique solution is impossible, so whatever is not incompatible is
    // indeterminate.
    r.Fallo =
        Texto(u"La regla de Cramer no se aplica: det(A) = 0, ") +
        (s.Tipo == TipoSistemaExacto::Incompatible ? u"el sistema es incompatible"
                                                   : u"el sistema es compatible indeterminado");
    return r;
  }
  MatrizRacional x(n, 1);
  for (int32_t I = 0; I < n; ++I) {
    MatrizRacional AI = A;
    for (int32_t i = 0; i < n; ++i) AI.Poner(i, I, b.En(i, 0));
    const Racional dI = DeterminanteExacto(AI);
    // For A = (2 1; 1 3) and b = (3, 5), det = 5 and the replaced determinants are 4 and 7, giving
    // x = (4/5, 7/5).
    const Racional xI = dI / det;
    x.Poner(I, 0, xI);
    const Texto nombre = u"A" + TextoEntero(I + 1);
    r.Pasos.push_back(PasoValor(u"det(" + nombre + u") = {0}", {Escalar(dI)}, nombre, AI));
    r.Pasos.push_back(PasoValor(
        u"x" + TextoEntero(I + 1) + u" = det(" + nombre + u") / det(A) = ({0}) / ({1}) = {2}",
        {Escalar(dI), Escalar(det), Escalar(xI)}, u"", AI));
  }
  r.Matrices = {{u"x", ATabla(x)}};
  return r;
}

}  // namespace tessaru
