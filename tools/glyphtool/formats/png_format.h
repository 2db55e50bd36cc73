#pragma once
// PNG as a pointer format: 16x16 RGBA out (transparent, black, white: replace inverted
// pixels first, inverted_pixels.h); in, an image of at most 16x16 placed top-left, alpha
// below half transparent, dark pixels black and light ones white. PNG holds no hot spot:
// it is written nowhere and read as unmarked (the caller may set one).

#include <string>
#include <string_view>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/fitting.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

std::string write_png(const shape::CursorShape& shape);

// `blended`, when given, counts the pixels that are neither transparent, black nor
// white (grey, coloured or half transparent): each is read by the thresholds.
Result<shape::CursorShape> read_png(std::string_view bytes, int* blended = nullptr);

// For --fit: the picture at any size up to 1024x1024, with no hot spot (0, 0).
Result<CursorPicture> read_png_picture(std::string_view bytes);

}  // namespace glyphtool
