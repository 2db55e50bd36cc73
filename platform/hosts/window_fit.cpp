#include "platform/hosts/window_fit.h"

#include "platform/machine/host.h"

namespace platform {

bool scale_fits(int scale, int usable_w, int usable_h, const WindowFrame& frame) {
  const long long width = static_cast<long long>(Frame::kWidth) * scale + frame.left + frame.right;
  const long long height = static_cast<long long>(Frame::kHeight) * scale + frame.top + frame.bottom;
  return width <= usable_w && height <= usable_h;
}

int largest_fitting_scale(int usable_w, int usable_h, const WindowFrame& frame) {
  int scale = 1;
  while (scale_fits(scale + 1, usable_w, usable_h, frame)) ++scale;
  return scale;
}

}  // namespace platform
