/*
 * Fits the picture into a window and maps window positions back to frame pixels. The mapping
 * relies on the origin and size that layout_for computed. A layout therefore holds only for the
 * window size it was made from.
 */
#include "platform/window_layout.h"

#include <algorithm>

#include "platform/host.h"

namespace platform {

namespace {

int to_screen(int at, int origin, int extent, int pixels) {
  const long long offset = static_cast<long long>(at - origin) * pixels;
  const int px = offset < 0 ? -1 : static_cast<int>(offset / extent);
  // Positions in the bars land on the nearest edge pixel: 350 of 320 pixels becomes 319.
  return std::clamp(px, 0, pixels - 1);
}

}  // namespace

WindowLayout layout_for(int window_w, int window_h) {
  WindowLayout layout;
  const int scale = std::min(window_w / Frame::kWidth, window_h / Frame::kHeight);
  layout.scale = scale;
  if (scale >= 1) {
    layout.width = Frame::kWidth * scale;
    layout.height = Frame::kHeight * scale;
  } else if (window_w * 3 > window_h * 4) {
    // Wider than 4:3, so the height limits: 300 by 150 gives 200 by 150. The floor of 1 keeps
    // to_screen from dividing by zero.
    layout.height = std::max(1, window_h);
    layout.width = std::max(1, window_h * 4 / 3);
  } else {
    layout.width = std::max(1, window_w);
    layout.height = std::max(1, window_w * 3 / 4);
  }
  layout.x = (window_w - layout.width) / 2;
  layout.y = (window_h - layout.height) / 2;
  return layout;
}

int screen_x_at(const WindowLayout& layout, int window_x) {
  return to_screen(window_x, layout.x, layout.width, Frame::kWidth);
}

int screen_y_at(const WindowLayout& layout, int window_y) {
  return to_screen(window_y, layout.y, layout.height, Frame::kHeight);
}

}  // namespace platform
