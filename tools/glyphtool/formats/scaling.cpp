#include "tools/glyphtool/formats/scaling.h"

namespace glyphtool {

namespace {

// The first pixel of size `size` that shows shape pixel `at`: the smallest x with
// (x + 0.5) * 16 / size >= at, that is ceil(at * size / 16 - 0.5). Rounding down
// instead (floor(at * size / 16)) can land on the pixel before, which shows the
// neighbouring column at most uneven sizes.
int scaled_coordinate(int at, int size) {
  if (at <= 0) return 0;
  const int twice_over = 2 * at * size - kSide;  // 32 * (at * size / 16 - 0.5), positive here
  return (twice_over + 2 * kSide - 1) / (2 * kSide);
}

std::optional<int> unscaled_coordinate(int at, int size) {
  // Scaling up never maps two pixels onto one, so at most one source fits.
  for (int source = 0; source < kSide; ++source)
    if (scaled_coordinate(source, size) == at) return source;
  return std::nullopt;
}

}  // namespace

ScaledShape scale_shape(const shape::CursorShape& shape, int size) {
  const PixelGrid grid = grid_of(shape.words);
  ScaledShape out{size, std::vector<PixelKind>(static_cast<std::size_t>(size * size)),
                  scaled_hot_spot(hot_spot_offset(shape), size)};
  std::vector<int> source(static_cast<std::size_t>(size));
  for (int at = 0; at < size; ++at) source[static_cast<std::size_t>(at)] = source_pixel(at, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      out.kinds[static_cast<std::size_t>(y * size + x)] =
          grid.at(source[static_cast<std::size_t>(y)], source[static_cast<std::size_t>(x)]);
  return out;
}

PixelOffset scaled_hot_spot(PixelOffset hot, int size) {
  return {scaled_coordinate(hot.x, size), scaled_coordinate(hot.y, size)};
}

std::optional<PixelGrid> unscale(const std::vector<PixelKind>& kinds, int size) {
  if (!is_pointer_size(size) || kinds.size() != static_cast<std::size_t>(size * size)) return std::nullopt;
  PixelGrid grid;
  std::array<bool, kSide * kSide> seen{};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int row = source_pixel(y, size);
      const int column = source_pixel(x, size);
      const PixelKind kind = kinds[static_cast<std::size_t>(y * size + x)];
      bool& first = seen[static_cast<std::size_t>(row * kSide + column)];
      if (!first) {
        grid.set(row, column, kind);
        first = true;
      } else if (grid.at(row, column) != kind) {
        return std::nullopt;
      }
    }
  return grid;
}

std::optional<PixelOffset> unscaled_hot_spot(PixelOffset hot, int size) {
  const auto x = unscaled_coordinate(hot.x, size);
  const auto y = unscaled_coordinate(hot.y, size);
  if (!x || !y) return std::nullopt;
  return PixelOffset{*x, *y};
}

}  // namespace glyphtool
