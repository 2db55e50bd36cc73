#pragma once
// The picture `show` prints, as a file: 16 lines of 16 pixels ("." transparent, "#"
// black, "O" white, "X" inverted), then a hot-spot line ("hot spot: hotcol 2, hotrow 1",
// or "hot spot: none" for 0, 0). Lines end with LF; reading takes CR LF as well.

#include <string>
#include <string_view>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

std::string write_pic(const shape::CursorShape& shape);

// The picture lines are required; the hot-spot line may be left out (hot spot 0, 0).
// Trailing blanks on a line and empty lines after the last are ignored.
Result<shape::CursorShape> read_pic(std::string_view text);

}  // namespace glyphtool
