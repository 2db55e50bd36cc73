#pragma once
// Windows cursor files (.cur). Written as one 1-bit image whose AND mask is the screen
// mask and whose XOR bitmap (black 0, white 1) is the cursor mask, so Windows draws
// (screen AND mask) XOR cursor exactly as the DOS driver does and all four pixel kinds
// survive. The hot spot is the 0-based pixel offset (see hot_spot.h).

#include <string>
#include <string_view>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/fitting.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// size 16 or 32 (what Windows loads); the shape sits in the top-left corner and the
// rest of a 32x32 image is transparent.
std::string write_cur(const shape::CursorShape& shape, int size);

// Reads the image closest to 16x16 (1, 4, 8, 24 or 32 bits per pixel, or PNG inside).
// A larger image is accepted when everything that is not transparent, and the hot spot,
// lie within one 16x16 square; otherwise the first pixel outside it is named.
Result<shape::CursorShape> read_cur(std::string_view bytes);

// The image read_cur reads, as it is (for --fit).
Result<CursorPicture> read_cur_picture(std::string_view bytes);

}  // namespace glyphtool
