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

#include <cstdint>
#include <functional>
#include <vector>

#include "numeric/Extended.h"

namespace tessaru {

enum class TipoPaso : uint8_t {
  Intercambio,  // rows Fila and Otra exchanged
  Escala,       // row Fila multiplied by Factor
  Suma,         // row Fila plus Factor times row Otra
  Cero,         // entry (Fila, Otra) set to 0 by the 1e-6 rule
};

// Rows and columns count from 0.
struct TPaso {
  TipoPaso Tipo = TipoPaso::Intercambio;
  int32_t Fila = 0;
  int32_t Otra = 0;  // the other row; the column for Cero
  Extended Factor = 0.0L;
  // Cero only: the zeroing finishes the operation reported just before it.
  bool TrasOperacion = false;
};

class TObservadorPasos {
 public:
  virtual ~TObservadorPasos() = default;
  virtual void Paso(const TPaso& paso, const TMatrices& M) = 0;
};

// An operation with the zeroings that finished it (a zeroing that follows no
// reported operation stands alone as its own step), and the rows it changed
// as they stood afterwards.
struct TPasoAgrupado {
  TPaso Operacion;
  std::vector<TPaso> Ceros;
  std::vector<int32_t> Filas;
  std::vector<std::vector<Extended>> Contenido;  // one per entry of Filas
};

class TRegistroPasos : public TObservadorPasos {
 public:
  // Forgets what was heard; M (filas x columnas of it) is the matrix before
  // the first step.
  void Iniciar(const TMatrices& M, int32_t filas, int32_t columnas);
  void Paso(const TPaso& paso, const TMatrices& M) override;

  const TMatrices& Inicial() const { return inicial_; }
  const std::vector<TPaso>& Pasos() const { return pasos_; }
  const std::vector<TPasoAgrupado>& Agrupados() const { return agrupados_; }
  bool Vacio() const { return pasos_.empty(); }

  // Calls ver for each grouped step in order, with the matrix after it.
  void Recorrer(const std::function<void(const TPasoAgrupado&, const TMatrices&)>& ver) const;

 private:
  void GuardarFila(TPasoAgrupado& grupo, int32_t fila, const TMatrices& M) const;

  TMatrices inicial_;
  int32_t columnas_ = 0;
  std::vector<TPaso> pasos_;
  std::vector<TPasoAgrupado> agrupados_;
};

}  // namespace tessaru
