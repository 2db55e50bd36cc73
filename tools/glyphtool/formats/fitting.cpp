#include "tools/glyphtool/formats/fitting.h"

#include <algorithm>
#include <cstdint>

#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

namespace {

// Sums over the part of the picture under one grid pixel, each source pixel weighted by
// the area it covers (in 1/16ths of a source pixel on each axis) times its alpha.
struct Cover {
  std::uint64_t opaque = 0;    // area * alpha
  std::uint64_t light = 0;     // area * alpha * luma (0..255)
  std::uint64_t inverted = 0;  // area * alpha of pixels that invert the screen
};

std::uint64_t luma(const Rgba& c) { return (299U * c.r + 587U * c.g + 114U * c.b) / 1000U; }

// How much of source pixel `s` (spanning [16 s, 16 s + 16)) lies in [from, to).
std::uint64_t overlap(int s, std::int64_t from, std::int64_t to) {
  const std::int64_t low = std::max<std::int64_t>(from, 16 * s);
  const std::int64_t high = std::min<std::int64_t>(to, 16 * s + 16);
  return high > low ? static_cast<std::uint64_t>(high - low) : 0U;
}

}  // namespace

shape::CursorShape fit_picture(const CursorPicture& picture) {
  const RgbaImage& image = picture.image;
  // Each grid pixel spans `side` sixteenths of a source pixel on both axes, so that the
  // longer side of the picture becomes 16; the rest of the grid stays transparent.
  const std::int64_t side = std::max(image.width, image.height);
  const std::uint64_t full = static_cast<std::uint64_t>(side * side) * 255U;
  PixelGrid grid;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      const std::int64_t x0 = column * side, x1 = x0 + side;
      const std::int64_t y0 = row * side, y1 = y0 + side;
      Cover cover;
      for (int y = static_cast<int>(y0 / 16); y < image.height && 16 * y < y1; ++y)
        for (int x = static_cast<int>(x0 / 16); x < image.width && 16 * x < x1; ++x) {
          const std::uint64_t area = overlap(x, x0, x1) * overlap(y, y0, y1);
          const Rgba& c = image.at(x, y);
          const std::uint64_t weight = area * c.a;
          cover.opaque += weight;
          cover.light += weight * luma(c);
          if (!picture.inverted.empty() && picture.inverted[static_cast<std::size_t>(y * image.width + x)])
            cover.inverted += weight;
        }
      PixelKind kind = PixelKind::Transparent;
      if (2 * cover.opaque >= full)
        kind = 2 * cover.inverted > cover.opaque  ? PixelKind::Inverted
               : cover.light < 128 * cover.opaque ? PixelKind::Black
                                                  : PixelKind::White;
      grid.set(row, column, kind);
    }
  shape::CursorShape shape;
  shape.words = words_of(grid);
  const auto centre = [side](int at) {
    return std::min<int>(kSide - 1, static_cast<int>((2 * at + 1) * 8 / side));
  };
  if (picture.hot) set_hot_spot_from_offset(shape, {centre(picture.hot->x), centre(picture.hot->y)});
  return shape;
}

std::string fitted_warning(const CursorPicture& picture) {
  return "fitted the " + std::to_string(picture.image.width) + "x" + std::to_string(picture.image.height) +
         " image to 16x16 (--fit)";
}

}  // namespace glyphtool
