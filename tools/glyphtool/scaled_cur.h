#pragma once
// Windows cursor files holding the shape at several sizes, each a 1-bit image drawn by
// the size rule of scaling.h: the AND mask is the screen mask and the XOR bitmap (black
// 0, white 1) the cursor mask, so all four pixel kinds stay exact at every size.

#include <string>
#include <string_view>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/read_result.h"

namespace glyphtool {

// The sizes Windows asks for at 100, 150 and 200 per cent.
inline const std::vector<int> kWindowsCursorSizes = {32, 48, 64};

// Sizes 16..256, one image each, in the order given.
std::string write_scaled_cur(const shape::CursorShape& shape, const std::vector<int>& sizes);

// The shape back from such a file: the smallest 1-bit image from 16 up that is an exact
// scaling, or else whatever read_cur makes of the file.
ReadResult read_scaled_cur(std::string_view bytes);

}  // namespace glyphtool
