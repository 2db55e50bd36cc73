#pragma once
// The 16x16 shape at any pointer size from 16 to 256. Pixel (x, y) of size S shows the
// shape pixel (floor((x + 0.5) * 16 / S), floor((y + 0.5) * 16 / S)), the pixel whose
// square holds its centre, and the hot spot (hx, hy) becomes the first pixel showing the
// hot column and row: (ceil(hx * S / 16 - 0.5), ceil(hy * S / 16 - 0.5)). Whole factors
// (32, 48...) give plain pixel doubling, tripling...

#include <optional>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

inline constexpr int kSmallestSize = 16;
inline constexpr int kLargestSize = 256;

inline bool is_pointer_size(int size) { return size >= kSmallestSize && size <= kLargestSize; }

// The shape row or column that pixel `at` (0..size-1) of a size-`size` image shows.
inline int source_pixel(int at, int size) { return (2 * at + 1) * kSide / (2 * size); }

// A shape drawn at one size: size * size kinds, row by row, and the hot spot there.
struct ScaledShape {
  int size = kSide;
  std::vector<PixelKind> kinds;
  PixelOffset hot;

  PixelKind at(int x, int y) const { return kinds[static_cast<std::size_t>(y * size + x)]; }
};

ScaledShape scale_shape(const shape::CursorShape& shape, int size);

PixelOffset scaled_hot_spot(PixelOffset hot, int size);

// The way back: the 16x16 grid whose scaling gives exactly these kinds, or nothing when
// the picture is no such scaling. `kinds` holds size * size entries.
std::optional<PixelGrid> unscale(const std::vector<PixelKind>& kinds, int size);

// The 16x16 hot spot that scales to `hot`, or nothing when none does.
std::optional<PixelOffset> unscaled_hot_spot(PixelOffset hot, int size);

}  // namespace glyphtool
