#pragma once
// The one form in which every program holds a 16x16 graphics mouse pointer, and the
// editor's two built-in shapes.

#include <array>
#include <cstdint>

namespace shape {

using Word = std::uint16_t;

// 32 words in driver order: 16 screen-mask words (top row first), then 16 cursor-mask
// words. Bit 15 of a word is the leftmost pixel (column 0).
using ShapeWords = std::array<Word, 32>;

inline constexpr int kRows = 16;
inline constexpr int kScreenMaskFirst = 0;
inline constexpr int kCursorMaskFirst = 16;

// A pointer with its hot spot. The editor keeps the hot spot as cell numbers 1..16
// (0, 0 before one is marked); the demos use driver offsets 0, 0. Either way the two
// numbers are handed to the driver as they stand.
struct CursorShape {
  ShapeWords words{};
  std::int16_t hotcol = 0;  // horizontal
  std::int16_t hotrow = 0;  // vertical

  bool operator==(const CursorShape&) const = default;
};

// What one pixel of a shape looks like, from its two mask bits.
enum class PixelKind { Transparent, Black, White, Inverted };

// Row 0..15, column 0..15 (0 = left).
PixelKind pixel_kind(const ShapeWords& words, int row, int column);

// The normal arrow and the crosshair shown over the grid.
extern const ShapeWords arrowshape;
extern const ShapeWords crossshape;

}  // namespace shape
