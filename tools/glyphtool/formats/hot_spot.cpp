/*
 * Converts between the editor's hot spot cells and pixel offsets.
 */
#include "tools/glyphtool/formats/hot_spot.h"

namespace glyphtool {

namespace {

bool is_cell_number(int value) { return value >= 1 && value <= 16; }

}  // namespace

bool hot_spot_is_cell(const shape::CursorShape& shape) {
  return is_cell_number(shape.hotcol) && is_cell_number(shape.hotrow);
}

PixelOffset hot_spot_offset(const shape::CursorShape& shape) {
  // Each axis is judged by itself: hotcol 5 with hotrow 0 gives (4, 0).
  return {is_cell_number(shape.hotcol) ? shape.hotcol - 1 : 0,
          is_cell_number(shape.hotrow) ? shape.hotrow - 1 : 0};
}

void set_hot_spot_from_offset(shape::CursorShape& shape, PixelOffset offset) {
  // The range is not checked here: x = 16 becomes hotcol 17, which hot_spot_is_cell denies.
  shape.hotcol = static_cast<std::int16_t>(offset.x + 1);
  shape.hotrow = static_cast<std::int16_t>(offset.y + 1);
}

}  // namespace glyphtool
