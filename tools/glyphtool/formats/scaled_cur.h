#pragma once
// Windows cursor files holding the shape at several sizes, each a 1-bit image drawn by
// the size rule of scaling.h: the AND mask is the screen mask and the XOR bitmap (black
// 0, white 1) the cursor mask, so all four pixel kinds stay exact at every size.

#include <string>
#include <string_view>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// The sizes Windows asks for at 100, 150 and 200 per cent.
inline const std::vector<int> kWindowsCursorSizes = {32, 48, 64};

// Sizes 16..256, one image each, in the order given.
std::string write_scaled_cur(const shape::CursorShape& shape, const std::vector<int>& sizes);

// A file with one image may be either: a 32x32 .cur from `convert` holds the 16x16 shape
// in its corner, while an .ani frame of one size is more likely the shape scaled.
enum class SingleImage { Corner, Scaled };

// The shape back from such a file: the smallest 1-bit image from 16 up that is an exact
// scaling, or else (and for a single image taken as Corner) whatever read_cur makes of it.
Result<shape::CursorShape> read_scaled_cur(std::string_view bytes, SingleImage single);

}  // namespace glyphtool
