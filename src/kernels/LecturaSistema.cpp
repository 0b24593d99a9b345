#include "kernels/LecturaSistema.h"

#include <algorithm>

#include "kernels/Comprobaciones.h"
#include "kernels/Escalonar.h"
#include "kernels/LecturaReducida.h"

namespace tessaru {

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
  return detail::LeerReducido(W, filas, columnas, variables, columnaB,
                              [](Extended x) { return EsCasiCero(x); });
}

}  // namespace tessaru
