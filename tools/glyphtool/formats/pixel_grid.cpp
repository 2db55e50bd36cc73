/*
 * Converts between the mask words of a shape and a grid of pixel kinds. Both directions go pixel
 * by pixel, and words_of packs each row into one screen-mask word and one cursor-mask word.
 */
#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

PixelGrid grid_of(const shape::ShapeWords& words) {
  PixelGrid grid;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      grid.set(row, column, shape::pixel_kind(words, row, column));
  return grid;
}

shape::ShapeWords words_of(const PixelGrid& grid) {
  shape::ShapeWords words{};
  for (int row = 0; row < kSide; ++row) {
    unsigned screen = 0;
    unsigned cursor = 0;
    for (int column = 0; column < kSide; ++column) {
      const PixelKind kind = grid.at(row, column);
      // Column 0 is the high bit: a white pixel there followed by 15 transparent ones gives screen
      // 0x7FFF and cursor 0x8000.
      const unsigned bit = 1U << (15 - column);
      if (kind == PixelKind::Transparent || kind == PixelKind::Inverted) screen |= bit;
      if (kind == PixelKind::White || kind == PixelKind::Inverted) cursor |= bit;
    }
    words[static_cast<std::size_t>(shape::kScreenMaskFirst + row)] = static_cast<shape::Word>(screen);
    words[static_cast<std::size_t>(shape::kCursorMaskFirst + row)] = static_cast<shape::Word>(cursor);
  }
  return words;
}

}  // namespace glyphtool
