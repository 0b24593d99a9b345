/*
 * Moves exact matrices between MatrizRacional and tables of Escalar, and builds and prints the
 * steps of the exact methods. ATabla always succeeds, while TablaRacional has to check the shape
 * and each entry on the way back.
 */
#include "exact/Metodo.h"

namespace tessaru {

TTablaExacta ATabla(const MatrizRacional& M) {
  TTablaExacta T(static_cast<size_t>(M.Filas()));
  for (int32_t i = 0; i < M.Filas(); ++i) {
    auto& fila = T[static_cast<size_t>(i)];
    fila.reserve(static_cast<size_t>(M.Columnas()));
    for (int32_t j = 0; j < M.Columnas(); ++j) fila.emplace_back(M.En(i, j));
  }
  return T;
}

std::optional<MatrizRacional> TablaRacional(const TTablaExacta& T) {
  const auto filas = static_cast<int32_t>(T.size());
  // The first row sets the width. A row of another length gives nothing, and a table without rows
  // becomes a 0 x 0 matrix.
  const auto columnas = filas == 0 ? 0 : static_cast<int32_t>(T[0].size());
  MatrizRacional M(filas, columnas);
  for (int32_t i = 0; i < filas; ++i) {
    if (std::ssize(T[static_cast<size_t>(i)]) != columnas) return std::nullopt;
    for (int32_t j = 0; j < columnas; ++j) {
      const Racional* q = T[static_cast<size_t>(i)][static_cast<size_t>(j)].ComoRacional();
      if (q == nullptr) return std::nullopt;
      M.Poner(i, j, *q);
    }
  }
  return M;
}

Texto TextoDePasoExacto(const TPasoMetodoExacto& paso) {
  return TextoDePaso(paso, [](const Escalar& x) {
    // A complex value keeps its imaginary part in parentheses, so a negative one reads "1 +
    // (-2)i".
    if (x.EsReal()) return x.TextoCompleto();
    return x.TextoCompleto() + u" + (" + x.TextoImaginariaCompleta() + u")i";
  });
}

TPasoMetodoExacto PasoDeFila(TipoPaso tipo, int32_t fila, int32_t otra, const Racional& factor) {
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Fila;
  p.Operacion = TPasoDe<Escalar>{tipo, fila, otra, Escalar(factor), false};
  p.Fila = fila;
  p.Plantilla = PlantillaFila(tipo, fila, otra);
  // An exchange has no factor to show, so Numeros stays empty for it.
  if (tipo != TipoPaso::Intercambio) p.Numeros.emplace_back(factor);
  return p;
}

}  // namespace tessaru
