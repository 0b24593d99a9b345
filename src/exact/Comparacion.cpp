/*
 * Decides whether 80-bit results agree with the exact ones to the precision their text shows.
 * DifiereValor judges a single number against a tolerance from UnidadMostrada, and the matrix,
 * determinant, inverse and system comparisons build on it. They check shape or classification
 * before values and return at the first discrepancy found.
 */
#include "exact/Comparacion.h"

#include <algorithm>
#include <cmath>

#include "exact/Decimal.h"

namespace tessaru {

namespace {

constexpr int64_t kCifrasMostradas = 18;

// One unit of the last place the text of a value of this size shows.
Racional UnidadMostrada(const Racional& exacto, const Racional& mostrado, uint8_t decimales) {
  // The larger of the two sizes sets the scale. If both are 0 there is no leading digit to look
  // for, and the decimal unit is returned before any logarithm is taken.
  const Racional mayor = std::max(exacto.Abs(), mostrado.Abs());
  Racional unidad = Racional(10).Potencia(-int64_t{decimales});
  if (mayor.EsCero()) return unidad;
  const FuenteRacional fuente(mayor);
  // The logarithm is only an estimate; the exact comparisons below move e until 10^e <= mayor <
  // 10^(e+1), which matters near powers of ten.
  auto e = static_cast<int64_t>(std::floor(fuente.Log10Aproximado()));
  while (fuente.Comparar10(e) < 0) --e;
  while (fuente.Comparar10(e + 1) >= 0) ++e;
  const Racional digito = Racional(10).Potencia(e - (kCifrasMostradas - 1));
  // The coarser unit wins. With 2 decimals, a 20-digit integer has e = 19 and a unit of 10^2 =
  // 100, while 123.4 has e = 2 and keeps 0.01.
  return std::max(unidad, digito);
}

TComparacion Celda(int32_t i, int32_t j) { return {Discrepancia::Valor, i, j}; }

}  // namespace

bool DifiereValor(Extended mostrado, const Racional& exacto, uint8_t decimales) {
  // Infinities and NaN have no rational equivalent, so they must be caught before the conversion.
  if (!std::isfinite(mostrado)) return true;
  const Racional m = Racional::DeExtended(mostrado);
  return (m - exacto).Abs() > UnidadMostrada(exacto, m, decimales);
}

TComparacion CompararMatriz(const TMatrices& mostrada, const MatrizRacional& exacta,
                            uint8_t decimales) {
  if (std::ssize(mostrada) < exacta.Filas()) return Celda(0, 0);
  for (int32_t i = 0; i < exacta.Filas(); ++i) {
    const auto& fila = mostrada[static_cast<size_t>(i)];
    // Checked for each row, as the rows of a nested vector can differ in length and the cells are
    // then read by index.
    if (std::ssize(fila) < exacta.Columnas()) return Celda(i, 0);
    for (int32_t j = 0; j < exacta.Columnas(); ++j) {
      if (DifiereValor(fila[static_cast<size_t>(j)], exacta.En(i, j), decimales))
        return Celda(i, j);
    }
  }
  return {};
}

TComparacion CompararDeterminante(Extended mostrado, const Racional& exacto, uint8_t decimales) {
  // Must precede the general test, which would accept it: an exact 1/10^17 lies well within one
  // unit of 0 at 4 decimals.
  if (mostrado == 0.0L && !exacto.EsCero()) return {Discrepancia::DeterminanteCero};
  if (DifiereValor(mostrado, exacto, decimales)) return Celda(0, 0);
  return {};
}

TComparacion CompararRango(int32_t rango80, int32_t rangoExacto) {
  if (rango80 != rangoExacto) return {Discrepancia::Rango};
  return {};
}

TComparacion CompararInversa(const TMatrices* inversa80, const MatrizRacional* exacta,
                             uint8_t decimales) {
  if ((inversa80 == nullptr) != (exacta == nullptr)) return {Discrepancia::Invertibilidad};
  // Past the check above the pointers are both null or both set, so from here on both can be
  // dereferenced.
  if (exacta == nullptr) return {};
  return CompararMatriz(*inversa80, *exacta, decimales);
}

TComparacion CompararLectura(const TLecturaSistema& lectura80, const TSolucionExacta& exacta,
                             uint8_t decimales) {
  const auto tipo = [](TipoSistemaExacto t) {
    switch (t) {
      case TipoSistemaExacto::Determinado:
        return TipoSistema::Determinado;
      case TipoSistemaExacto::Indeterminado:
        return TipoSistema::Indeterminado;
      case TipoSistemaExacto::Incompatible:
        break;
    }
    return TipoSistema::Incompatible;
  };
  if (lectura80.Tipo != tipo(exacta.Tipo) || lectura80.Rango != exacta.Rango ||
      lectura80.RangoAumentada != exacta.RangoAumentada) {
    return {Discrepancia::Lectura};
  }
  if (lectura80.Variables.size() != exacta.Variables.size()) return {Discrepancia::Lectura};
  for (size_t v = 0; v < exacta.Variables.size(); ++v) {
    const TValorVariable& a = lectura80.Variables[v];
    const TVariableExacta& b = exacta.Variables[v];
    const auto fila = static_cast<int32_t>(v);
    if (a.Libre != b.Libre || a.Terminos.size() != b.Terminos.size())
      return {Discrepancia::Lectura};
    if (DifiereValor(a.Constante, b.Constante, decimales)) return Celda(fila, 0);
    for (size_t t = 0; t < b.Terminos.size(); ++t) {
      // Terms are matched by position, so both solutions must list the free variables in the same
      // order. A differing coefficient is reported under its variable's index, a differing
      // constant under column 0.
      if (a.Terminos[t].first != b.Terminos[t].first) return {Discrepancia::Lectura};
      if (DifiereValor(a.Terminos[t].second, b.Terminos[t].second, decimales)) {
        return Celda(fila, b.Terminos[t].first);
      }
    }
  }
  return {};
}

}  // namespace tessaru
