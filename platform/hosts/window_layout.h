#pragma once
// Where the 640x480 picture sits in a window: the largest whole scale that fits, centred
// with bars; a window smaller than the picture shows all of it scaled down at 4:3.

namespace platform {

struct WindowLayout {
  int x = 0, y = 0;               // the picture's top-left corner, window pixels
  int width = 640, height = 480;  // the picture's size, window pixels
  int scale = 1;                  // whole factor; 0 when the window is smaller than the picture
};

WindowLayout layout_for(int window_w, int window_h);

}  // namespace platform
