#include "systems/ReduccionSistema.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/Entero.h"
#include "eval/Evaluador.h"
#include "eval/Motivo.h"
#include "kernels/Escalonar.h"

namespace tessaru {

namespace {

// The first column of `fila` that is not finite, or -1.
int32_t PrimeraNoFinita(const std::vector<Extended>& fila, int32_t columnas) {
  const auto n = std::min<size_t>(fila.size(), static_cast<size_t>(std::max(columnas, 0)));
  for (size_t c = 0; c < n; ++c) {
    if (!std::isfinite(fila[c])) return static_cast<int32_t>(c);
  }
  return -1;
}

// Whether the coefficient block of the reduced `M` reads as the identity
// (with the zeroing rule of the reduction).
bool EsIdentidadALaIzquierda(const TMatrices& M, int32_t n) {
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      const Extended x = r == c ? M[r][c] - 1.0L : M[r][c];
      if (!EsCasiCero(x)) return false;
    }
  }
  return true;
}

}  // namespace

int32_t BloqueIdentidad(const TMatrices& valores, const TamanoSistema& t) {
  const int32_t n = t.ecuaciones;
  const int32_t extra = t.columnas - t.variables;
  if (extra < n || extra == 1) return -1;
  const int32_t desde = t.columnas - n;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      if (valores[r][desde + c] != (r == c ? 1.0L : 0.0L)) return -1;
    }
  }
  return desde;
}

ResultadoSistema ReducirSistema(TMatrices valores, const TamanoSistema& t, bool reducida,
                                int32_t bloqueAnterior) {
  ResultadoSistema r;
  r.bloqueIdentidad = bloqueAnterior >= 0 && bloqueAnterior == t.columnas - t.ecuaciones
                          ? bloqueAnterior
                          : BloqueIdentidad(valores, t);
  r.nombre = reducida ? u"Escalonada Reducida" : u"Escalonada";
  r.pasos.Iniciar(valores, t.ecuaciones, t.columnas);
  const TEstadoEscalon estado =
      reducida ? EscalonarReducida(valores, t.ecuaciones, t.columnas, t.variables, &r.pasos)
               : Escalonar(valores, t.ecuaciones, t.columnas, t.variables, &r.pasos);
  r.valores = std::move(valores);
  if (estado.Desbordamiento) {
    r.desborde = PrimerDesborde(r.pasos, r.valores, t);
    // The kernel saw an entry that is not finite; name a place even if the
    // search finds none, so the value is never shown.
    if (!r.desborde) r.desborde = PosicionSistema{1, 1};
    return r;
  }
  const int32_t bloque = r.bloqueIdentidad;
  const bool hayB = t.columnas > t.variables && (bloque < 0 || bloque > t.variables);
  r.lectura =
      LeerSistema(r.valores, t.ecuaciones, t.columnas, t.variables, hayB ? t.variables : -1);
  r.izquierdaIdentidad = bloque >= 0 && t.ecuaciones == t.variables &&
                         EsIdentidadALaIzquierda(r.valores, t.ecuaciones);
  return r;
}

std::optional<PosicionSistema> PrimerDesborde(const TRegistroPasos& pasos, const TMatrices& valores,
                                              const TamanoSistema& t) {
  for (const TPasoAgrupado& paso : pasos.Agrupados()) {
    for (size_t k = 0; k < paso.Filas.size(); ++k) {
      const int32_t c = PrimeraNoFinita(paso.Contenido[k], t.columnas);
      if (c >= 0) return PosicionSistema{paso.Filas[k] + 1, c + 1};
    }
  }
  const auto filas =
      std::min<size_t>(valores.size(), static_cast<size_t>(std::max(t.ecuaciones, 0)));
  for (size_t r = 0; r < filas; ++r) {
    const int32_t c = PrimeraNoFinita(valores[r], t.columnas);
    if (c >= 0) return PosicionSistema{static_cast<int32_t>(r) + 1, c + 1};
  }
  return std::nullopt;
}

Texto MensajeDesborde(const PosicionSistema& donde) {
  return ConMotivo(u"Error en la reducci\u00F3n [" + EnteroATexto(donde.fila) + u"," +
                       EnteroATexto(donde.columna) + u"]",
                   kCodigoDesbordamiento);
}

}  // namespace tessaru
