#pragma once
// A shape seen as 16x16 pixels of four kinds, the view every picture format works in.

#include <array>

#include "shape/cursor_shape.h"

namespace glyphtool {

using shape::PixelKind;

inline constexpr int kSide = 16;

// Row 0 is the top, column 0 the left, as in the shape's words.
struct PixelGrid {
  std::array<PixelKind, kSide * kSide> kinds{};

  PixelKind at(int row, int column) const { return kinds[static_cast<std::size_t>(row * kSide + column)]; }
  void set(int row, int column, PixelKind kind) {
    kinds[static_cast<std::size_t>(row * kSide + column)] = kind;
  }
  bool operator==(const PixelGrid&) const = default;
};

PixelGrid grid_of(const shape::ShapeWords& words);

// The two mask bits that give each kind: transparent 1/0, black 0/0, white 0/1,
// inverted 1/1 (screen-mask bit / cursor-mask bit).
shape::ShapeWords words_of(const PixelGrid& grid);

}  // namespace glyphtool
