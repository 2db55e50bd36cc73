#include "tools/glyphtool/pictures/transforms.h"

#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

namespace {

struct Position {
  int row = 0;
  int column = 0;
};

// Moves every pixel (and a hot spot on a cell) to where `to` sends it. `to` must be a
// permutation of the 256 positions, so no pixel is lost or doubled.
template <class Map>
shape::CursorShape remap(const shape::CursorShape& in, Map to) {
  const PixelGrid before = grid_of(in.words);
  PixelGrid after;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      const Position p = to(Position{row, column});
      after.set(p.row, p.column, before.at(row, column));
    }
  shape::CursorShape out = in;
  out.words = words_of(after);
  if (hot_spot_is_cell(in)) {
    const Position hot = to(Position{in.hotrow - 1, in.hotcol - 1});
    out.hotcol = static_cast<std::int16_t>(hot.column + 1);
    out.hotrow = static_cast<std::int16_t>(hot.row + 1);
  }
  return out;
}

int wrap(int value) { return ((value % kSide) + kSide) % kSide; }

}  // namespace

shape::CursorShape flip_h(const shape::CursorShape& in) {
  return remap(in, [](Position p) { return Position{p.row, kSide - 1 - p.column}; });
}

shape::CursorShape flip_v(const shape::CursorShape& in) {
  return remap(in, [](Position p) { return Position{kSide - 1 - p.row, p.column}; });
}

shape::CursorShape rotate(const shape::CursorShape& in, int degrees) {
  switch (degrees) {
    case 90: return remap(in, [](Position p) { return Position{p.column, kSide - 1 - p.row}; });
    case 180: return remap(in, [](Position p) { return Position{kSide - 1 - p.row, kSide - 1 - p.column}; });
    case 270: return remap(in, [](Position p) { return Position{kSide - 1 - p.column, p.row}; });
    default: return in;
  }
}

shape::CursorShape shift(const shape::CursorShape& in, int dx, int dy) {
  return remap(in, [dx, dy](Position p) { return Position{wrap(p.row + dy), wrap(p.column + dx)}; });
}

shape::CursorShape invert(const shape::CursorShape& in) {
  // Black (0/0) and white (0/1) differ only in the cursor-mask bit, and only where the
  // screen-mask bit is 0; flipping exactly those bits swaps them and keeps the rest.
  shape::CursorShape out = in;
  for (int row = 0; row < kSide; ++row) {
    const auto screen = in.words[static_cast<std::size_t>(shape::kScreenMaskFirst + row)];
    auto& cursor = out.words[static_cast<std::size_t>(shape::kCursorMaskFirst + row)];
    cursor = static_cast<shape::Word>(cursor ^ static_cast<shape::Word>(~screen));
  }
  return out;
}

shape::CursorShape apply_steps(const shape::CursorShape& in, const std::vector<TransformStep>& steps) {
  shape::CursorShape out = in;
  for (const TransformStep& step : steps) {
    switch (step.kind) {
      case TransformKind::FlipH: out = flip_h(out); break;
      case TransformKind::FlipV: out = flip_v(out); break;
      case TransformKind::Rotate: out = rotate(out, step.first); break;
      case TransformKind::Shift: out = shift(out, step.first, step.second); break;
      case TransformKind::Invert: out = invert(out); break;
    }
  }
  return out;
}

}  // namespace glyphtool
