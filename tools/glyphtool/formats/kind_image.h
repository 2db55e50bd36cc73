#pragma once
// A cursor image of any size as pointer pixels, as the .cur and Xcursor readers decode
// it, and how such an image becomes a 16x16 shape when its content fits one 16x16
// square (an exact scaling of a shape is scaling.h's unscale).

#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct KindImage {
  int width = 0;
  int height = 0;
  std::vector<PixelKind> kinds;  // width * height, row by row
  PixelKind at(int x, int y) const { return kinds[static_cast<std::size_t>(y * width + x)]; }
};

// "(x 3, y 0)", how messages name a pixel.
std::string pixel_name(int x, int y);

// Everything that is not transparent, and the hot spot, in one 16x16 square: the
// top-left one when it does, otherwise the one from the leftmost and topmost of them.
// Fails naming the first pixel (or the hot spot) outside that square.
Result<shape::CursorShape> fit_into_grid(const KindImage& image, PixelOffset hot);

}  // namespace glyphtool
