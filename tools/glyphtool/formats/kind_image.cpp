/*
 * Cuts a 16x16 shape out of an image of pixel kinds without scaling, and fails with the offending
 * position when the pixels and the hot spot do not fit one square together.
 */
#include "tools/glyphtool/formats/kind_image.h"

#include <algorithm>

namespace glyphtool {

std::string pixel_name(int x, int y) { return "(x " + std::to_string(x) + ", y " + std::to_string(y) + ")"; }

// The 16x16 square that holds everything: the top-left one when it does, otherwise the
// one that starts at the leftmost and topmost of the content and the hot spot.
Result<shape::CursorShape> fit_into_grid(const KindImage& image, PixelOffset hot) {
  // Starting from the hot spot gives an empty image bounds too.
  int min_x = hot.x, max_x = hot.x, min_y = hot.y, max_y = hot.y;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != PixelKind::Transparent) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
      }
  // Each axis decides alone. Content from x 9 to 15 keeps left at 0 and so its place; from 10 to
  // 20 the square starts at 10 and reaches 25.
  const int left = max_x < kSide ? 0 : min_x;
  const int top = max_y < kSide ? 0 : min_y;
  const auto outside = [&](int x, int y) {
    return x < left || x >= left + kSide || y < top || y >= top + kSide;
  };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != PixelKind::Transparent && outside(x, y))
        return fail("pixel " + pixel_name(x, y) + " lies outside the 16x16 square from " +
                    pixel_name(left, top) + " that holds the hot spot " + pixel_name(hot.x, hot.y));
  if (outside(hot.x, hot.y))
    return fail("the hot spot " + pixel_name(hot.x, hot.y) + " lies outside the 16x16 square from " +
                pixel_name(left, top) + " that holds the pixels");
  PixelGrid grid;
  // An image smaller than the square leaves cells the copy below does not reach; they stay
  // transparent.
  for (PixelKind& kind : grid.kinds) kind = PixelKind::Transparent;
  for (int y = top; y < std::min(image.height, top + kSide); ++y)
    for (int x = left; x < std::min(image.width, left + kSide); ++x)
      grid.set(y - top, x - left, image.at(x, y));
  shape::CursorShape shape;
  shape.words = words_of(grid);
  // The offset is counted from the square's corner, and the check above keeps it within 0..15: hot
  // x 12 with left 10 becomes 2.
  set_hot_spot_from_offset(shape, {hot.x - left, hot.y - top});
  return shape;
}

}  // namespace glyphtool
