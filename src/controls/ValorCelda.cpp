#include "controls/ValorCelda.h"

#include <cstring>

#include "eval/Evaluador.h"
#include "eval/Motivo.h"

namespace tessaru {

Texto ValorCelda::Motivo() const { return MotivoDeError(codigo); }

bool ValorCelda::operator==(const ValorCelda& otro) const {
  // Compared as the value's bits, so that a kept copy equals its cell even
  // when it holds a not-a-number (the padding of the 80-bit format is left out).
  constexpr size_t kBytes = 10;
  return error == otro.error && codigo == otro.codigo &&
         std::memcmp(&valor, &otro.valor, kBytes) == 0;
}

ValorCelda EvaluarCelda(const Texto& texto) {
  ValorCelda v;
  v.valor = EvaluarExpresion(texto, v.error, v.codigo);
  return v;
}

const ValorCelda& ValorDeCeldaVacia() {
  static const ValorCelda kVacia = EvaluarCelda(Texto());
  return kVacia;
}

}  // namespace tessaru
