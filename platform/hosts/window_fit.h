#pragma once
// How large the window is first made: the largest whole scale of the 640x480 screen whose
// window, with the frame the window manager puts around it (title bar, borders), fits the
// usable part of the display (the desktop without its panels).

namespace platform {

// The window manager's frame around a window, in pixels; all 0 without one.
struct WindowFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Whether the window at this scale, framed, fits a usable area of width x height.
bool scale_fits(int scale, int usable_w, int usable_h, const WindowFrame& frame);

// The largest whole scale that fits; 1 when not even that does.
int largest_fitting_scale(int usable_w, int usable_h, const WindowFrame& frame);

}  // namespace platform
