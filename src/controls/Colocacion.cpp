#include "controls/Colocacion.h"

#include <algorithm>

namespace tessaru {

namespace {

// The start of a span of `largo` as near to `deseado` as [desde, hasta)
// allows.
int32_t Acotar(int32_t deseado, int32_t largo, int32_t desde, int32_t hasta) {
  return std::max(desde, std::min(deseado, hasta - largo));
}

// The area two frames share.
int64_t Solape(const Marco& a, const Marco& b) {
  const int64_t ancho = std::min(a.Derecha(), b.Derecha()) - std::max(a.x, b.x);
  const int64_t alto = std::min(a.Abajo(), b.Abajo()) - std::max(a.y, b.y);
  return ancho > 0 && alto > 0 ? ancho * alto : 0;
}

}  // namespace

bool Dentro(const Marco& marco, const Marco& libre) {
  return marco.x >= libre.x && marco.y >= libre.y && marco.Derecha() <= libre.Derecha() &&
         marco.Abajo() <= libre.Abajo();
}

Marco Restituir(const std::vector<Marco>& libres, const Marco& guardado, const Marco& bordes) {
  if (libres.empty()) return guardado;
  const Marco marco{guardado.x, guardado.y, guardado.ancho + bordes.ancho,
                    guardado.alto + bordes.alto};
  const Marco* pantalla = &libres.front();
  for (const Marco& libre : libres) {
    if (Solape(marco, libre) > Solape(marco, *pantalla)) pantalla = &libre;
  }
  const int32_t ancho = std::clamp(marco.ancho, 0, pantalla->ancho);
  const int32_t alto = std::clamp(marco.alto, 0, pantalla->alto);
  return Marco{Acotar(marco.x, ancho, pantalla->x, pantalla->Derecha()),
               Acotar(marco.y, alto, pantalla->y, pantalla->Abajo()),
               std::max(0, ancho - bordes.ancho), std::max(0, alto - bordes.alto)};
}

Marco Colocar(const Marco& libre, const Marco& principal, int32_t ancho, int32_t alto,
              Colocacion como) {
  Marco m{0, 0, std::clamp(ancho, 0, libre.ancho), std::clamp(alto, 0, libre.alto)};
  auto en = [&](int32_t x, int32_t y) {
    return Marco{Acotar(x, m.ancho, libre.x, libre.Derecha()),
                 Acotar(y, m.alto, libre.y, libre.Abajo()), m.ancho, m.alto};
  };
  if (como == Colocacion::Centrada) {
    return en(principal.x + (principal.ancho - m.ancho) / 2,
              principal.y + (principal.alto - m.alto) / 2);
  }
  const int32_t g = kSeparacionVentanas;
  // Right, left, below, above, each moved into the free area: the first that
  // covers the least of the main window (none, where there is room).
  const Marco lugares[] = {
      en(principal.Derecha() + g, principal.y),
      en(principal.x - g - m.ancho, principal.y),
      en(principal.x, principal.Abajo() + g),
      en(principal.x, principal.y - g - m.alto),
  };
  Marco mejor = lugares[0];
  for (const Marco& lugar : lugares) {
    if (Solape(lugar, principal) < Solape(mejor, principal)) mejor = lugar;
  }
  return mejor;
}

}  // namespace tessaru
