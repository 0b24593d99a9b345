/*
 * Reads an exactly reduced system into its class, ranks and solution, and checks an 80-bit reading
 * against that exact one. The reading works on its own copy of the rows and shares the generic
 * reader, with an exact zero test in place of a threshold. The comparison goes from structure to
 * values and stops at the first difference.
 */
#include "exact/SistemaExacto.h"

#include <algorithm>

#include "exact/Escalonar.h"
#include "kernels/LecturaReducida.h"

namespace tessaru {

namespace {

TComparacion Valor(int32_t variable, int32_t termino) {
  return {Discrepancia::Valor, variable, termino};
}

}  // namespace

TLecturaSistemaExacta LeerSistemaExacto(const TMatricesRacionales& M, int32_t filas,
                                        int32_t columnas, int32_t variables, int32_t columnaB) {
  // The sizes are clamped before the copy, since M.begin() + filas must stay inside M.
  filas = std::clamp<int32_t>(filas, 0, static_cast<int32_t>(M.size()));
  columnas = std::max(columnas, 0);
  variables = std::clamp(variables, 0, columnas);
  TMatricesRacionales W(M.begin(), M.begin() + filas);
  EscalonarReducidaExacta(W, filas, columnas, variables);
  return detail::LeerReducido(W, filas, columnas, variables, columnaB,
                              [](const Racional& x) { return x.EsCero(); });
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
  // The structure is settled first: with equal counts of variables, the loop below can index both
  // lists with the same v.
  if (l80.Tipo != e.Tipo || l80.Rango != e.Rango || l80.RangoAumentada != e.RangoAumentada ||
      l80.FilaIncompatible != e.FilaIncompatible || l80.Variables.size() != e.Variables.size()) {
    return {Discrepancia::Lectura};
  }
  if (e.Tipo == TipoSistema::Incompatible && DifiereValor(l80.Termino, e.Termino, decimales)) {
    // The -1 marks a constant or independent term, as no free variable goes with it.
    return Valor(e.FilaIncompatible, -1);
  }
  for (size_t v = 0; v < e.Variables.size(); ++v) {
    const TValorVariable& a = l80.Variables[v];
    const TValorVariableExacto& b = e.Variables[v];
    const auto fila = static_cast<int32_t>(v);
    if (a.Libre != b.Libre || a.Terminos.size() != b.Terminos.size())
      return {Discrepancia::Lectura};
    // A free variable is its own parameter, so it has no value to compare.
    if (b.Libre) continue;
    if (DifiereValor(a.Constante, b.Constante, decimales)) return Valor(fila, -1);
    for (size_t t = 0; t < b.Terminos.size(); ++t) {
      // Terms are paired by position, so their coefficients are comparable only when both name the
      // same free variable.
      if (a.Terminos[t].first != b.Terminos[t].first) return {Discrepancia::Lectura};
      if (DifiereValor(a.Terminos[t].second, b.Terminos[t].second, decimales)) {
        return Valor(fila, b.Terminos[t].first);
      }
    }
  }
  return {};
}

}  // namespace tessaru
