#pragma once
// The elementary row operations of a reduction, heard as they are done.
//
// Escalonar, EscalonarReducida (Escalonar.h) and CalcularDeterminante
// (Determinante.h, orders of 6 and more) take an optional observer. Each
// operation is reported right after it was applied, with the matrix as it
// then stands; the zeroings of the 1e-6 rule are reported after the
// operation that covered them, one per entry that was not already 0, so a
// replay of the steps explains every cell. Operations that change nothing
// (a factor of exactly 0 or 1) are not reported. Without an observer the
// kernels do what they always did, at the same speed.
//
// TRegistroPasos keeps what it hears: every step in order, and the steps as
// a student reads them (an operation together with the zeroings that
// finished it), each with the rows it changed, so that the matrix after any
// step can be drawn again without keeping a copy of the whole matrix per step.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

enum class TipoPaso : uint8_t {
  Intercambio,  // rows Fila and Otra exchanged
  Escala,       // row Fila multiplied by Factor
  Suma,         // row Fila plus Factor times row Otra
  Cero,         // entry (Fila, Otra) set to 0 by the 1e-6 rule
};

// Rows and columns count from 0. The scalar of the factor is the arithmetic's
// own: Extended for the 80-bit kernels, an exact rational for the exact ones
// (exact/Escalonar.h), which report no Cero steps.
template <class T>
struct TPasoDe {
  TipoPaso Tipo = TipoPaso::Intercambio;
  int32_t Fila = 0;
  int32_t Otra = 0;  // the other row; the column for Cero
  T Factor{};
  // Cero only: the zeroing finishes the operation reported just before it.
  bool TrasOperacion = false;
};

template <class T>
class TObservadorPasosDe {
 public:
  virtual ~TObservadorPasosDe() = default;
  virtual void Paso(const TPasoDe<T>& paso, const std::vector<std::vector<T>>& M) = 0;
};

// An operation with the zeroings that finished it (a zeroing that follows no
// reported operation stands alone as its own step), and the rows it changed
// as they stood afterwards.
template <class T>
struct TPasoAgrupadoDe {
  TPasoDe<T> Operacion;
  std::vector<TPasoDe<T>> Ceros;
  std::vector<int32_t> Filas;
  std::vector<std::vector<T>> Contenido;  // one per entry of Filas
};

template <class T>
class TRegistroPasosDe : public TObservadorPasosDe<T> {
 public:
  using Matriz = std::vector<std::vector<T>>;

  // Forgets what was heard; M (filas x columnas of it) is the matrix before
  // the first step.
  void Iniciar(const Matriz& M, int32_t filas, int32_t columnas) {
    columnas_ = std::max(columnas, 0);
    inicial_.assign(
        M.begin(), M.begin() + static_cast<std::ptrdiff_t>(std::clamp<size_t>(filas, 0, M.size())));
    for (auto& fila : inicial_) fila.resize(static_cast<size_t>(columnas_), T{});
    pasos_.clear();
    agrupados_.clear();
  }

  void Paso(const TPasoDe<T>& paso, const Matriz& M) override {
    pasos_.push_back(paso);
    if (paso.Tipo == TipoPaso::Cero && paso.TrasOperacion && !agrupados_.empty()) {
      agrupados_.back().Ceros.push_back(paso);
      GuardarFila(agrupados_.back(), paso.Fila, M);
      return;
    }
    TPasoAgrupadoDe<T> grupo;
    grupo.Operacion = paso;
    GuardarFila(grupo, paso.Fila, M);
    if (paso.Tipo == TipoPaso::Intercambio) GuardarFila(grupo, paso.Otra, M);
    agrupados_.push_back(std::move(grupo));
  }

  const Matriz& Inicial() const { return inicial_; }
  const std::vector<TPasoDe<T>>& Pasos() const { return pasos_; }
  const std::vector<TPasoAgrupadoDe<T>>& Agrupados() const { return agrupados_; }
  bool Vacio() const { return pasos_.empty(); }

  // Calls ver for each grouped step in order, with the matrix after it.
  void Recorrer(const std::function<void(const TPasoAgrupadoDe<T>&, const Matriz&)>& ver) const {
    Matriz M = inicial_;
    for (const TPasoAgrupadoDe<T>& grupo : agrupados_) {
      for (size_t k = 0; k < grupo.Filas.size(); ++k) {
        auto& fila = M[static_cast<size_t>(grupo.Filas[k])];
        std::copy(grupo.Contenido[k].begin(), grupo.Contenido[k].end(), fila.begin());
      }
      ver(grupo, M);
    }
  }

 private:
  void GuardarFila(TPasoAgrupadoDe<T>& grupo, int32_t fila, const Matriz& M) const {
    const auto& origen = M[static_cast<size_t>(fila)];
    const auto fin = origen.begin() + std::min<std::ptrdiff_t>(columnas_, std::ssize(origen));
    const auto donde = std::find(grupo.Filas.begin(), grupo.Filas.end(), fila);
    if (donde == grupo.Filas.end()) {
      grupo.Filas.push_back(fila);
      grupo.Contenido.emplace_back(origen.begin(), fin);
    } else {
      grupo.Contenido[static_cast<size_t>(donde - grupo.Filas.begin())].assign(origen.begin(), fin);
    }
  }

  Matriz inicial_;
  int32_t columnas_ = 0;
  std::vector<TPasoDe<T>> pasos_;
  std::vector<TPasoAgrupadoDe<T>> agrupados_;
};

// The 80-bit kernels' steps.
using TPaso = TPasoDe<Extended>;
using TObservadorPasos = TObservadorPasosDe<Extended>;
using TPasoAgrupado = TPasoAgrupadoDe<Extended>;
using TRegistroPasos = TRegistroPasosDe<Extended>;
extern template class TRegistroPasosDe<Extended>;

}  // namespace tessaru
