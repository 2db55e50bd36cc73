#include "platform/hosts/window_layout.h"

#include <algorithm>

#include "platform/machine/host.h"

namespace platform {

WindowLayout layout_for(int window_w, int window_h) {
  WindowLayout layout;
  const int scale = std::min(window_w / Frame::kWidth, window_h / Frame::kHeight);
  layout.scale = scale;
  if (scale >= 1) {
    layout.width = Frame::kWidth * scale;
    layout.height = Frame::kHeight * scale;
  } else if (window_w * 3 > window_h * 4) {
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

}  // namespace platform
