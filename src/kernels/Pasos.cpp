/*
 * Stores a reduction as its starting matrix plus, for each grouped step, copies of just the rows
 * that step changed. Recorrer rebuilds the successive matrices by laying those rows over a copy of
 * the start. Iniciar has to run before the first Paso, because it sets both that start and the
 * width row copies are cut to.
 */
#include "kernels/Pasos.h"

#include <algorithm>

namespace tessaru {

void TRegistroPasos::Iniciar(const TMatrices& M, int32_t filas, int32_t columnas) {
  columnas_ = std::max(columnas, 0);
  inicial_.assign(M.begin(),
                  M.begin() + static_cast<std::ptrdiff_t>(std::clamp<size_t>(filas, 0, M.size())));
  for (auto& fila : inicial_) fila.resize(static_cast<size_t>(columnas_), 0.0L);
  pasos_.clear();
  agrupados_.clear();
}

void TRegistroPasos::GuardarFila(TPasoAgrupado& grupo, int32_t fila, const TMatrices& M) const {
  const auto& origen = M[static_cast<size_t>(fila)];
  const auto fin = origen.begin() + std::min<ptrdiff_t>(columnas_, std::ssize(origen));
  const auto donde = std::find(grupo.Filas.begin(), grupo.Filas.end(), fila);
  // A row already in the group is overwritten: a sum on row 2 and two zeroings in it leave one
  // copy, the final one.
  if (donde == grupo.Filas.end()) {
    grupo.Filas.push_back(fila);
    grupo.Contenido.emplace_back(origen.begin(), fin);
  } else {
    grupo.Contenido[static_cast<size_t>(donde - grupo.Filas.begin())].assign(origen.begin(), fin);
  }
}

void TRegistroPasos::Paso(const TPaso& paso, const TMatrices& M) {
  pasos_.push_back(paso);
  if (paso.Tipo == TipoPaso::Cero && paso.TrasOperacion && !agrupados_.empty()) {
    agrupados_.back().Ceros.push_back(paso);
    GuardarFila(agrupados_.back(), paso.Fila, M);
    return;
  }
  TPasoAgrupado grupo;
  grupo.Operacion = paso;
  GuardarFila(grupo, paso.Fila, M);
  if (paso.Tipo == TipoPaso::Intercambio) GuardarFila(grupo, paso.Otra, M);
  agrupados_.push_back(std::move(grupo));
}

void TRegistroPasos::Recorrer(
    const std::function<void(const TPasoAgrupado&, const TMatrices&)>& ver) const {
  TMatrices M = inicial_;
  for (const TPasoAgrupado& grupo : agrupados_) {
    for (size_t k = 0; k < grupo.Filas.size(); ++k) {
      auto& fila = M[static_cast<size_t>(grupo.Filas[k])];
      std::copy(grupo.Contenido[k].begin(), grupo.Contenido[k].end(), fila.begin());
    }
    // Each call sees the same working matrix, so a reference kept by ver would show later steps.
    ver(grupo, M);
  }
}

}  // namespace tessaru
