#pragma once
// How large the window is first made: the largest picture size whose window, with the
// frame the window manager puts around it (title bar, borders), fits the usable part of
// the display (the desktop without its panels).

#include "platform/hosts/window_layout.h"

namespace platform {

// The window manager's frame around a window, in pixels; all 0 without one.
struct WindowFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct WindowSize {
  int width = 640, height = 480;
};

// Whether the window at this scale, framed, fits a usable area of width x height.
bool scale_fits(int scale, int usable_w, int usable_h, const WindowFrame& frame);

// The largest whole scale that fits; 1 when not even that does.
int largest_fitting_scale(int usable_w, int usable_h, const WindowFrame& frame);

// The first window's size: the largest 4:3 size (in steps of 4x3) that fits framed, or
// with PictureScaling::Whole the largest whole multiple; never below 640x480.
WindowSize fitting_window_size(int usable_w, int usable_h, const WindowFrame& frame, PictureScaling scaling);

}  // namespace platform
