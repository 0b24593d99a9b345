#pragma once
// A window's rectangle on the screen, in pixels. The view keeps it up to date
// on the models that need it (the block dialog places itself from the
// systems window's rectangle).

#include <cstdint>

namespace tessaru {

struct Geometria {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Geometria&) const = default;
};

}  // namespace tessaru
