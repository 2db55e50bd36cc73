#pragma once
// X bitmaps (.xbm) as an X cursor pair: the source bitmap (1 = black, 0 = white) with
// the hot spot in its #defines, and the mask bitmap beside it (1 = shown), as
// XCreatePixmapCursor and xsetroot -cursor take them. Only transparent, black and
// white exist here: replace inverted pixels first (inverted_pixels.h).

#include <optional>
#include <string>
#include <string_view>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct XbmPair {
  std::string source;
  std::string mask;
};

// `name` becomes the C identifier of the bitmaps (see identifier_of); the mask's is
// name + "_mask".
XbmPair write_xbm(std::string_view name, const shape::CursorShape& shape);

// Where the mask of a source file lives: "dir/arrow.xbm" -> "dir/arrow_mask.xbm".
std::string xbm_mask_path(std::string_view source_path);

// Without a mask, set bits are black and clear ones transparent (how a lone bitmap is
// drawn as a pointer). Bitmaps up to 16x16 are read, placed top-left.
Result<shape::CursorShape> read_xbm(std::string_view source, std::optional<std::string_view> mask);

// Letters, digits and "_" kept, others "_", "_" before a leading digit, "cursor" if empty.
std::string identifier_of(std::string_view name);

}  // namespace glyphtool
