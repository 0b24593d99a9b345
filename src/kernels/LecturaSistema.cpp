#include "kernels/LecturaSistema.h"

#include <algorithm>

#include "kernels/Comprobaciones.h"
#include "kernels/Escalonar.h"

namespace tessaru {

namespace {

// The column of row i's leading coefficient, or -1 when they all count as 0.
int32_t Principal(const std::vector<Extended>& fila, int32_t variables) {
  for (int32_t c = 0; c < variables; ++c) {
    if (!EsCasiCero(fila[c])) return c;
  }
  return -1;
}

// Each pivot row gives its variable as its right-hand side minus the free
// variables' terms, divided by the pivot (1 after the normalisation).
void Resolver(const TMatrices& W, const std::vector<int32_t>& principal, int32_t b,
              TLecturaSistema& lectura) {
  const auto variables = lectura.Variables.size();
  std::vector<bool> libre(variables, true);
  for (const int32_t l : principal) {
    if (l >= 0) libre[static_cast<size_t>(l)] = false;
  }
  for (size_t i = 0; i < principal.size(); ++i) {
    const int32_t l = principal[i];
    if (l < 0) continue;
    const Extended p = W[i][l];
    TValorVariable& v = lectura.Variables[static_cast<size_t>(l)];
    v.Libre = false;
    v.Constante = W[i][b] / p;
    if (v.Constante == 0.0L) v.Constante = 0.0L;  // no "-0"
    for (size_t f = static_cast<size_t>(l) + 1; f < variables; ++f) {
      if (!libre[f] || EsCasiCero(W[i][f])) continue;
      lectura.Variables[static_cast<size_t>(l)].Terminos.emplace_back(static_cast<int32_t>(f),
                                                                      -W[i][f] / p);
    }
  }
  for (size_t f = 0; f < variables; ++f) lectura.Variables[f].Libre = libre[f];
}

}  // namespace

TLecturaSistema LeerSistema(const TMatrices& M, int32_t filas, int32_t columnas, int32_t variables,
                            int32_t columnaB) {
  filas = detail::NoNegativo(filas);
  columnas = detail::NoNegativo(columnas);
  variables = std::clamp(variables, 0, columnas);
  detail::RequiereTamano(M, filas, columnas, "LeerSistema");
  TMatrices W(M.begin(), M.begin() + filas);
  // On a reduced matrix this changes nothing; on an echelon form it is the
  // back substitution.
  EscalonarReducida(W, filas, columnas, variables);

  TLecturaSistema lectura;
  std::vector<int32_t> principal(static_cast<size_t>(filas));
  std::vector<bool> tomada(static_cast<size_t>(variables), false);
  for (int32_t i = 0; i < filas; ++i) {
    principal[i] = Principal(W[i], variables);
    if (principal[i] < 0) continue;
    // With very large entries the elimination can leave a residue above the
    // 1e-6 rule under a pivot; the reduction then takes it as a second pivot
    // of the same column. Such a row is rounding left where the exact
    // elimination gives zero coefficients, and is read as one: a column
    // gives the rank one pivot at most.
    if (tomada[static_cast<size_t>(principal[i])]) {
      principal[i] = -1;
      continue;
    }
    tomada[static_cast<size_t>(principal[i])] = true;
    ++lectura.Rango;
  }
  lectura.RangoAumentada = lectura.Rango;
  if (columnaB < 0 || columnaB >= columnas) return lectura;

  // Rows of zero coefficients with a right-hand side all lie along the one
  // column b: together they raise the rank by one.
  for (int32_t i = 0; i < filas; ++i) {
    if (principal[i] >= 0 || EsCasiCero(W[i][columnaB])) continue;
    lectura.Tipo = TipoSistema::Incompatible;
    lectura.RangoAumentada = lectura.Rango + 1;
    lectura.FilaIncompatible = i;
    lectura.Termino = W[i][columnaB];
    return lectura;
  }
  lectura.Tipo = lectura.Rango == variables ? TipoSistema::Determinado : TipoSistema::Indeterminado;
  lectura.Variables.resize(static_cast<size_t>(variables));
  Resolver(W, principal, columnaB, lectura);
  return lectura;
}

}  // namespace tessaru
