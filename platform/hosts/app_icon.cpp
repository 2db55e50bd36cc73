/*
 * Draws the arrow shape as a square icon of 0xAARRGGBB pixels. One pass over the shape finds the
 * box around its visible pixels, and a second paints that box, moved to the middle, as blocks of
 * scale by scale pixels. The rest stays transparent.
 */
#include "platform/hosts/app_icon.h"

#include <algorithm>

#include "shape/cursor_shape.h"

namespace platform {

namespace {

std::uint32_t icon_colour(shape::PixelKind kind) {
  switch (kind) {
    case shape::PixelKind::Transparent: return 0;
    case shape::PixelKind::Black: return 0xFF000000;
    case shape::PixelKind::White: return 0xFFFFFFFF;
    case shape::PixelKind::Inverted: return 0xFFFF55FF;  // as the editor's grid shows it
  }
  return 0;
}

}  // namespace

std::vector<std::uint32_t> app_icon_argb(int size) {
  // The size is rounded down to a multiple of 16 and is never below 16, so 40 gives scale 2 and a
  // 32-pixel icon. A caller must pass an exact multiple for the result to have size * size pixels.
  const int scale = std::max(1, size / kIconShapePx);
  size = scale * kIconShapePx;
  const shape::ShapeWords& words = shape::arrowshape;
  // The arrow fills the left of its square; the icon centres what is drawn.
  int left = kIconShapePx, right = -1, top = kIconShapePx, bottom = -1;
  for (int row = 0; row < kIconShapePx; ++row) {
    for (int column = 0; column < kIconShapePx; ++column) {
      if (shape::pixel_kind(words, row, column) == shape::PixelKind::Transparent) continue;
      left = std::min(left, column);
      right = std::max(right, column);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
  // With no visible pixel, right is still -1 and there is no box to centre.
  if (right < 0) return pixels;
  // For columns 2 to 9 the box is 8 wide, so the shift is (16 - 8) / 2 - 2 = 2 and it lands on
  // columns 4 to 11. An odd spare column ends up on the right.
  const int shift_x = (kIconShapePx - (right - left + 1)) / 2 - left;
  const int shift_y = (kIconShapePx - (bottom - top + 1)) / 2 - top;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const std::uint32_t colour = icon_colour(shape::pixel_kind(words, row, column));
      for (int y = 0; y < scale; ++y) {
        // Index of the leftmost pixel of this block in output line y of the block. The shifted box
        // stays within the 16 cells, so the fill cannot leave the vector.
        const std::size_t at =
            static_cast<std::size_t>((row + shift_y) * scale + y) * static_cast<std::size_t>(size) +
            static_cast<std::size_t>((column + shift_x) * scale);
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), scale, colour);
      }
    }
  }
  return pixels;
}

}  // namespace platform
