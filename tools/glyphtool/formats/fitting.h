#pragma once
// --fit: today's cursors, drawn larger than 16x16 and smoothed, brought down to the
// editor's grid. The picture is scaled so that its longer side is 16 pixels, by coverage:
// a grid pixel is opaque when at least half of its square is covered (by alpha), and
// then white when the covering colour is light, black when it is dark, inverted when
// most of the covering pixels invert the screen. The hot spot goes to the grid pixel
// that holds the centre of the hot pixel.

#include <optional>
#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/rgba_image.h"

namespace glyphtool {

// One image of a cursor file as its reader found it: straight colours (not
// premultiplied), the pixels that invert the screen (a 1-bit .cur has them; empty for
// none), and the hot spot as a pixel offset (none in a PNG: the shape's stays unmarked).
struct CursorPicture {
  RgbaImage image;
  std::vector<bool> inverted;  // empty, or image.width * image.height
  std::optional<PixelOffset> hot;
};

// Whether the picture is too large for the grid as it is.
inline bool needs_fitting(const CursorPicture& picture) {
  return picture.image.width > 16 || picture.image.height > 16;
}

shape::CursorShape fit_picture(const CursorPicture& picture);

// The one warning a fitted read gives: "fitted the 24x24 image to 16x16 (--fit)".
std::string fitted_warning(const CursorPicture& picture);

}  // namespace glyphtool
