#pragma once
// The editor keeps the hot spot as cell numbers 1..16 (0, 0 when none is marked).
// Formats that store a 0-based pixel offset (.cur, Xcursor, XBM) get x = hotcol - 1 and
// y = hotrow - 1, and 0 on an axis whose number is no cell; reading them back gives
// hotcol = x + 1 and hotrow = y + 1.

#include <cstdint>

#include "shape/cursor_shape.h"

namespace glyphtool {

struct PixelOffset {
  int x = 0;
  int y = 0;
  bool operator==(const PixelOffset&) const = default;
};

// Whether both numbers name a cell (1..16).
bool hot_spot_is_cell(const shape::CursorShape& shape);

// Whether the hot spot is unmarked (0, 0).
inline bool hot_spot_is_unmarked(const shape::CursorShape& shape) {
  return shape.hotcol == 0 && shape.hotrow == 0;
}

PixelOffset hot_spot_offset(const shape::CursorShape& shape);

// hotcol = x + 1, hotrow = y + 1.
void set_hot_spot_from_offset(shape::CursorShape& shape, PixelOffset offset);

}  // namespace glyphtool
