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

// What a small input may ask glyphtool for, beyond what real themes hold (Adwaita's watch
// has 60 frames at 5 sizes): the most frames of one cursor, and the largest file written.
// Beyond them a command is refused before anything is written.
inline constexpr std::size_t kMostFrames = 1000;
inline constexpr std::uint64_t kLargestOutputBytes = std::uint64_t{64} << 20;

// Why an animation of `frames` frames is refused, or "" when it is not.
inline std::string too_many_frames(std::size_t frames) {
  if (frames <= kMostFrames) return {};
  return std::to_string(frames) + " frames, more than the " + std::to_string(kMostFrames) +
         " a cursor may have";
}

// Why a file of `bytes` is refused, or "" when it is not.
inline std::string too_large_output(std::uint64_t bytes) {
  if (bytes <= kLargestOutputBytes) return {};
  return "would be " + std::to_string((bytes + (1U << 20) - 1) >> 20) + " MiB, more than the " +
         std::to_string(kLargestOutputBytes >> 20) + " MiB glyphtool writes in one file";
}

}  // namespace glyphtool
