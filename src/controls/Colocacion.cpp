#include "controls/Colocacion.h"

#include <algorithm>

namespace tessaru {

namespace {

// The start of a span of `largo` as near to `deseado` as [desde, hasta)
// allows.
int32_t Acotar(int32_t deseado, int32_t largo, int32_t desde, int32_t hasta) {
  return std::max(desde, std::min(deseado, hasta - largo));
}

}  // namespace

bool Dentro(const Marco& marco, const Marco& libre) {
  return marco.x >= libre.x && marco.y >= libre.y && marco.Derecha() <= libre.Derecha() &&
         marco.Abajo() <= libre.Abajo();
}

Marco Colocar(const Marco& libre, const Marco& principal, int32_t ancho, int32_t alto,
              Colocacion como) {
  Marco m{0, 0, std::clamp(ancho, 0, libre.ancho), std::clamp(alto, 0, libre.alto)};
  const int32_t arriba = Acotar(principal.y, m.alto, libre.y, libre.Abajo());
  const int32_t izquierda = Acotar(principal.x, m.ancho, libre.x, libre.Derecha());
  if (como == Colocacion::AlLado) {
    const int32_t g = kSeparacionVentanas;
    if (principal.Derecha() + g + m.ancho <= libre.Derecha()) {
      m.x = std::max(principal.Derecha() + g, libre.x);
      m.y = arriba;
      return m;
    }
    if (principal.x - g - m.ancho >= libre.x) {
      m.x = std::min(principal.x - g - m.ancho, libre.Derecha() - m.ancho);
      m.y = arriba;
      return m;
    }
    if (principal.Abajo() + g + m.alto <= libre.Abajo()) {
      m.x = izquierda;
      m.y = std::max(principal.Abajo() + g, libre.y);
      return m;
    }
    if (principal.y - g - m.alto >= libre.y) {
      m.x = izquierda;
      m.y = std::min(principal.y - g - m.alto, libre.Abajo() - m.alto);
      return m;
    }
  }
  m.x = Acotar(principal.x + (principal.ancho - m.ancho) / 2, m.ancho, libre.x, libre.Derecha());
  m.y = Acotar(principal.y + (principal.alto - m.alto) / 2, m.alto, libre.y, libre.Abajo());
  return m;
}

}  // namespace tessaru
