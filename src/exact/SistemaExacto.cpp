#include "exact/SistemaExacto.h"

#include <algorithm>

#include "exact/Escalonar.h"

namespace tessaru {

namespace {

int32_t Principal(const std::vector<Racional>& fila, int32_t variables) {
  for (int32_t c = 0; c < variables; ++c) {
    if (!fila[static_cast<size_t>(c)].EsCero()) return c;
  }
  return -1;
}

// Each pivot row gives its variable (the pivot is 1 after the reduction) as
// its right-hand side minus the free variables' terms.
void Resolver(const TMatricesRacionales& W, const std::vector<int32_t>& principal, int32_t b,
              TLecturaSistemaExacta& lectura) {
  const auto variables = lectura.Variables.size();
  std::vector<bool> libre(variables, true);
  for (const int32_t l : principal) {
    if (l >= 0) libre[static_cast<size_t>(l)] = false;
  }
  for (size_t i = 0; i < principal.size(); ++i) {
    const int32_t l = principal[i];
    if (l < 0) continue;
    const auto& fila = W[i];
    const Racional& p = fila[static_cast<size_t>(l)];
    TValorVariableExacto& v = lectura.Variables[static_cast<size_t>(l)];
    v.Constante = fila[static_cast<size_t>(b)] / p;
    for (size_t f = static_cast<size_t>(l) + 1; f < variables; ++f) {
      if (!libre[f] || fila[f].EsCero()) continue;
      v.Terminos.emplace_back(static_cast<int32_t>(f), -fila[f] / p);
    }
  }
  for (size_t f = 0; f < variables; ++f) lectura.Variables[f].Libre = libre[f];
}

TComparacion Valor(int32_t variable, int32_t termino) {
  return {Discrepancia::Valor, variable, termino};
}

}  // namespace

TLecturaSistemaExacta LeerSistemaExacto(const TMatricesRacionales& M, int32_t filas,
                                        int32_t columnas, int32_t variables, int32_t columnaB) {
  filas = std::clamp<int32_t>(filas, 0, static_cast<int32_t>(M.size()));
  columnas = std::max(columnas, 0);
  variables = std::clamp(variables, 0, columnas);
  TMatricesRacionales W(M.begin(), M.begin() + filas);
  EscalonarReducidaExacta(W, filas, columnas, variables);

  TLecturaSistemaExacta lectura;
  std::vector<int32_t> principal(static_cast<size_t>(filas));
  for (size_t i = 0; i < principal.size(); ++i) {
    principal[i] = Principal(W[i], variables);
    if (principal[i] >= 0) ++lectura.Rango;
  }
  lectura.RangoAumentada = lectura.Rango;
  if (columnaB < 0 || columnaB >= columnas) return lectura;
  for (size_t i = 0; i < principal.size(); ++i) {
    const Racional& b = W[i][static_cast<size_t>(columnaB)];
    if (principal[i] >= 0 || b.EsCero()) continue;
    lectura.Tipo = TipoSistema::Incompatible;
    lectura.RangoAumentada = lectura.Rango + 1;
    lectura.FilaIncompatible = static_cast<int32_t>(i);
    lectura.Termino = b;
    return lectura;
  }
  lectura.Tipo = lectura.Rango == variables ? TipoSistema::Determinado : TipoSistema::Indeterminado;
  lectura.Variables.resize(static_cast<size_t>(variables));
  Resolver(W, principal, columnaB, lectura);
  return lectura;
}

bool EsIdentidadExacta(const TMatricesRacionales& M, int32_t n) {
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      const Racional& x = M[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (r == c ? !x.EsUno() : !x.EsCero()) return false;
    }
  }
  return true;
}

TComparacion CompararLecturaSistema(const TLecturaSistema& l80, const TLecturaSistemaExacta& e,
                                    uint8_t decimales) {
  if (l80.Tipo != e.Tipo || l80.Rango != e.Rango || l80.RangoAumentada != e.RangoAumentada ||
      l80.FilaIncompatible != e.FilaIncompatible || l80.Variables.size() != e.Variables.size()) {
    return {Discrepancia::Lectura};
  }
  if (e.Tipo == TipoSistema::Incompatible && DifiereValor(l80.Termino, e.Termino, decimales)) {
    return Valor(e.FilaIncompatible, -1);
  }
  for (size_t v = 0; v < e.Variables.size(); ++v) {
    const TValorVariable& a = l80.Variables[v];
    const TValorVariableExacto& b = e.Variables[v];
    const auto fila = static_cast<int32_t>(v);
    if (a.Libre != b.Libre || a.Terminos.size() != b.Terminos.size())
      return {Discrepancia::Lectura};
    if (b.Libre) continue;
    if (DifiereValor(a.Constante, b.Constante, decimales)) return Valor(fila, -1);
    for (size_t t = 0; t < b.Terminos.size(); ++t) {
      if (a.Terminos[t].first != b.Terminos[t].first) return {Discrepancia::Lectura};
      if (DifiereValor(a.Terminos[t].second, b.Terminos[t].second, decimales)) {
        return Valor(fila, b.Terminos[t].first);
      }
    }
  }
  return {};
}

}  // namespace tessaru
