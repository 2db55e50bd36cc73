/*
 * Tries whole scales upward from 1, or divides the space left inside the frame into 4x3 steps, to
 * turn a usable area into a picture size.
 */
#include "platform/hosts/window_fit.h"

#include <algorithm>

#include "platform/machine/host.h"

namespace platform {

bool scale_fits(int scale, int usable_w, int usable_h, const WindowFrame& frame) {
  // Widened before the multiplication, so that a large scale cannot overflow int.
  const long long width = static_cast<long long>(Frame::kWidth) * scale + frame.left + frame.right;
  const long long height = static_cast<long long>(Frame::kHeight) * scale + frame.top + frame.bottom;
  return width <= usable_w && height <= usable_h;
}

int largest_fitting_scale(int usable_w, int usable_h, const WindowFrame& frame) {
  int scale = 1;
  while (scale_fits(scale + 1, usable_w, usable_h, frame)) ++scale;
  return scale;
}

WindowSize fitting_window_size(int usable_w, int usable_h, const WindowFrame& frame, PictureScaling scaling) {
  if (scaling == PictureScaling::Whole) {
    const int scale = largest_fitting_scale(usable_w, usable_h, frame);
    return WindowSize{Frame::kWidth * scale, Frame::kHeight * scale};
  }
  const int inner_w = usable_w - frame.left - frame.right;
  const int inner_h = usable_h - frame.top - frame.bottom;
  // The tighter axis decides: 1920x1080 with only a 30-pixel title bar gives min(480, 350) = 350,
  // so 1400x1050. The lower bound also catches inner sizes that the frame has made negative.
  const int step = std::max({Frame::kWidth / 4, std::min(inner_w / 4, inner_h / 3)});
  return WindowSize{4 * step, 3 * step};
}

}  // namespace platform
