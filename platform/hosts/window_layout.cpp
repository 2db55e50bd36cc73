#include "platform/hosts/window_layout.h"

#include <algorithm>

#include "platform/machine/host.h"

namespace platform {

namespace {

// The whole factor the picture is enlarged by before the linear step down: the next one
// up from target / source, and between 1x and 2x more than that, enough that the
// mixed window pixel at each edge is never the one at a picture pixel's centre (every
// picture pixel keeps a window pixel of its own colour, a thin line its brightness).
// That needs factor >= scale / (scale - 1). Below 1x it is 1.
int prescale_for(int source_px, int target_px) {
  if (target_px <= source_px) return 1;
  const int next_up = (target_px + source_px - 1) / source_px;
  if (target_px % source_px == 0) return next_up;
  const int gap = target_px - source_px;
  return std::max(next_up, (target_px + gap - 1) / gap);
}

}  // namespace

WindowLayout layout_for(int window_w, int window_h, PictureScaling scaling) {
  WindowLayout layout;
  const int whole = std::min(window_w / Frame::kWidth, window_h / Frame::kHeight);
  if (scaling == PictureScaling::Whole && whole >= 1) {
    layout.width = Frame::kWidth * whole;
    layout.height = Frame::kHeight * whole;
  } else {
    // The largest 4:3 size in steps of 4x3, so that both axes scale alike.
    const int step = std::min(window_w / 4, window_h / 3);
    layout.width = step > 0 ? 4 * step : std::max(1, window_w);
    layout.height = step > 0 ? 3 * step : std::max(1, window_h);
  }
  const bool exact = layout.width % Frame::kWidth == 0 && layout.width / Frame::kWidth >= 1;
  layout.scale = exact ? layout.width / Frame::kWidth : 0;
  layout.prescale = prescale_for(Frame::kWidth, layout.width);
  layout.x = (window_w - layout.width) / 2;
  layout.y = (window_h - layout.height) / 2;
  return layout;
}

std::vector<ScaleTap> sharp_taps(int source_px, int target_px) {
  std::vector<ScaleTap> taps;
  if (source_px < 1 || target_px < 1) return taps;
  const long long prescale = prescale_for(source_px, target_px);
  const long long enlarged = prescale * source_px;  // pixels of the enlarged picture
  // Window pixel d's centre lies at (2d + 1) * enlarged / (2 * target) - 1/2 in the
  // enlarged picture's pixels; it is read linearly between the two pixels around it.
  const long long denominator = 2LL * target_px;
  taps.reserve(static_cast<std::size_t>(target_px));
  for (long long d = 0; d < target_px; ++d) {
    const long long numerator = std::max(0LL, (2 * d + 1) * enlarged - target_px);
    const long long left = std::min(numerator / denominator, enlarged - 1);
    const long long right = std::min(left + 1, enlarged - 1);
    const long long first = left / prescale;
    ScaleTap tap{static_cast<int>(first), 0};
    if (right / prescale != first) {
      tap.weight = static_cast<int>((numerator % denominator * 256 + denominator / 2) / denominator);
      if (tap.weight == 256) tap = ScaleTap{tap.first + 1, 0};
    }
    taps.push_back(tap);
  }
  return taps;
}

}  // namespace platform
