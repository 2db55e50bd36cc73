#pragma once
// X11 Xcursor files: one ARGB image per nominal size, each the 16x16 shape drawn at that
// size by the rule of scaling.h, so the pointer stays sharp on dense screens. Only
// transparent, black and white pixels exist here: replace inverted ones first
// (inverted_pixels.h).

#include <string>
#include <string_view>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/fitting.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// 24 is the size most desktops ask for.
inline const std::vector<int> kDefaultXcursorSizes = {24, 32, 48, 64, 96};

// Sizes 16..256. The hot spot of size s is floor((hotcol - 1) * s / 16), the top-left
// of the scaled hot pixel.
std::string write_xcursor(const shape::CursorShape& shape, const std::vector<int>& sizes);

// Reads the 16-pixel image, or failing that the smallest image whose side is a
// multiple of 16, or the largest one smaller than 16. A larger square image is read when
// it is exactly the 16x16 shape drawn at its size (scaling.h; whole factors are plain
// pixel doubling...), or else when everything that is not transparent, and the hot
// spot, lie within one 16x16 square;
// otherwise the first pixel that fits neither is named. Several frames of the chosen
// size (an animated cursor) are refused rather than read as their first.
Result<shape::CursorShape> read_xcursor(std::string_view bytes);

// For --fit: every image whose nominal size is nearest 16 (of two as near, the larger),
// in straight colours, in order, with its delay: the frames of an animated cursor, or
// the one image of a still one.
struct TimedPicture {
  CursorPicture picture;
  std::uint32_t nominal_size = 0;
  std::uint32_t delay_ms = 0;
};
Result<std::vector<TimedPicture>> read_xcursor_pictures(std::string_view bytes);

// The same for a still cursor: several frames are refused.
Result<CursorPicture> read_xcursor_picture(std::string_view bytes);

}  // namespace glyphtool
