#pragma once
// Where a window or dialog opens, so that the whole of it can be used: given
// the free area of the screen that holds the main window (its available
// geometry, without panels), the main window's frame and the new window's
// frame size, the frame the new window takes.
//
// - A window that does not fit the free area is made as small as it (the
//   view shrinks it no further than its own least size allows).
// - Beside: to the right of the main window when the free area has room
//   there, else to its left, else below, else above; top edges (or left
//   edges) lined up with the main window's as far as the free area allows.
//   Where none has room, the one of these four, moved into the free area,
//   that covers the least of the main window.
// - A dialog that asks to be centred: centred on the main window, moved
//   into the free area.
//
//   Colocar({0, 0, 1400, 870}, {100, 100, 840, 420}, 400, 300, Colocacion::AlLado)
//     == Marco{948, 100, 400, 300}  // to the right, top edges lined up

#include <cstdint>
#include <vector>

namespace tessaru {

struct Marco {
  int32_t x = 0;
  int32_t y = 0;
  int32_t ancho = 0;
  int32_t alto = 0;
  int32_t Derecha() const { return x + ancho; }  // one past the last column
  int32_t Abajo() const { return y + alto; }     // one past the last row
  bool operator==(const Marco&) const = default;
};

enum class Colocacion { AlLado, Centrada };

// The gap left between the main window and a window beside it.
inline constexpr int32_t kSeparacionVentanas = 8;

Marco Colocar(const Marco& libre, const Marco& principal, int32_t ancho, int32_t alto,
              Colocacion como);

// A window put back where it was at the end of an earlier run, given the
// free areas of the screens there are now (the first one the primary's):
// on the screen it shares the most with (the primary when it shares none,
// as when that screen is gone), made no larger than that screen's free area
// and moved into it, so that it is never off screen or out of reach.
// `bordes` is what the frame adds to the size kept (title bar and borders).
//
//   Restituir({{0, 0, 1400, 870}}, {1800, 50, 600, 400}, {0, 0})
//     == Marco{800, 50, 600, 400}  // a screen on the right is gone
Marco Restituir(const std::vector<Marco>& libres, const Marco& guardado, const Marco& bordes);

// Whether `marco` lies wholly inside `libre`.
bool Dentro(const Marco& marco, const Marco& libre);

}  // namespace tessaru
