#pragma once
// Where the 640x480 picture sits in a window, and how it is scaled there. Every host
// follows the same rule, so that the window, fullscreen and the web page agree:
//   - Sharp (the default): the largest 4:3 picture that fits, centred with black bars.
//     Where that is a whole multiple of 640x480 every screen pixel is a square block;
//     otherwise the picture is first enlarged by a whole factor (each pixel a block: the
//     next factor up, more between 1x and 2x, see prescale) and then scaled down
//     linearly to the size, so that no pixel edge moves by more than one window pixel,
//     only the window pixel an edge falls in is mixed, and the window pixel at each
//     picture pixel's centre is that pixel's own colour.
//   - Whole: the largest whole multiple that fits, with wider bars; a window smaller
//     than 640x480 shows all of the picture scaled down as in Sharp.

#include <vector>

namespace platform {

enum class PictureScaling { Sharp, Whole };

struct WindowLayout {
  int x = 0, y = 0;               // the picture's top-left corner, window pixels
  int width = 640, height = 480;  // the picture's size, window pixels
  int scale = 1;                  // whole factor; 0 when the size is no whole multiple
  // The whole factor the picture is enlarged by before the linear step down: the next
  // one up, or between 1x and 2x the least of at least scale / (scale - 1), so that the
  // window pixel at every picture pixel's centre is unmixed (at 1.6x: 3). 1 below 1x.
  int prescale = 1;
};

WindowLayout layout_for(int window_w, int window_h, PictureScaling scaling = PictureScaling::Sharp);

// One window pixel along one axis of the sharp scaling: source pixel `first` blended
// with the next by `weight` 256ths (0: `first` alone).
struct ScaleTap {
  int first = 0;
  int weight = 0;
};

// The taps of `target_px` window pixels showing `source_px` picture pixels: nearest-
// neighbour enlargement by the prescale factor, then linear sampling at each window
// pixel's centre. A whole factor gives weight 0 everywhere.
std::vector<ScaleTap> sharp_taps(int source_px, int target_px);

}  // namespace platform
