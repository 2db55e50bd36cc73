#pragma once
// A pointer as a sequence of shapes, each shown for its delay: one frame with delay 0 is
// a still pointer. What animated Xcursor and .ani files hold, and what a theme's
// cursors are made of.

#include <cstdint>
#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct Frame {
  shape::CursorShape shape;
  std::uint32_t delay_ms = 0;
  bool operator==(const Frame&) const = default;
};

using Animation = std::vector<Frame>;

inline Animation still(const shape::CursorShape& shape) { return {Frame{shape, 0}}; }

inline constexpr std::uint32_t kLongestDelayMs = 60000;

}  // namespace glyphtool
