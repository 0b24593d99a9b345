#pragma once
// The three windows of the systems workspace, created in start-up order
// (the determinant dialog, the block dialog, then the systems window, which
// links itself to both). For the command-line tool and for tests; the
// desktop program may hold the three itself in the same order.

#include "systems/TBloqueForm.h"
#include "systems/TDeterminanteForm.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

struct VentanasSistemas {
  explicit VentanasSistemas(Plataforma& plataforma)
      : Determinante(plataforma), Bloque(plataforma), Sistema(plataforma, Determinante, Bloque) {}

  TDeterminanteForm Determinante;
  TBloqueForm Bloque;
  TSistemaForm Sistema;
};

}  // namespace tessaru
