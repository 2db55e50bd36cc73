#include "platform/hosts/window_fit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowFit, LargestScaleWithTheFrameInside) {
  const WindowFrame none{};
  const WindowFrame titled{1, 1, 29, 1};  // a title bar and thin borders
  struct Case {
    int usable_w, usable_h;
    WindowFrame frame;
    int scale;
  };
  const Case cases[] = {
      {2560, 1440, none, 3},    // 1920x1440 exactly
      {2560, 1440, titled, 2},  // the title bar pushes 3x below the edge
      {2560, 1410, none, 2},    // a panel takes 30 rows
      {1920, 1080, titled, 2},  // 1282x990 framed
      {1280, 1024, none, 2},    //
      {1280, 1024, titled, 1},  // the side borders do not fit beside 1280 columns
      {1282, 990, titled, 2},   // exactly
      {1281, 990, titled, 1},   // one column short
      {1282, 989, titled, 1},   // one row short
      {800, 600, titled, 1},    //
      {300, 200, titled, 1},    // not even 1x fits: 1 all the same
      {10240, 7680, none, 16},  //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(largest_fitting_scale(c.usable_w, c.usable_h, c.frame), c.scale)
        << c.usable_w << "x" << c.usable_h << " frame top " << c.frame.top;
  }
  EXPECT_TRUE(scale_fits(2, 1282, 990, titled));
  EXPECT_FALSE(scale_fits(2, 1282, 989, titled));
  EXPECT_FALSE(scale_fits(1, 639, 480, none));
}

TEST(WindowFit, LargestFourByThreeWindowWithTheFrameInside) {
  const WindowFrame none{};
  const WindowFrame titled{1, 1, 29, 1};
  struct Case {
    int usable_w, usable_h;
    WindowFrame frame;
    PictureScaling scaling;
    int width, height;
  };
  constexpr auto kSharp = PictureScaling::Sharp;
  constexpr auto kWhole = PictureScaling::Whole;
  const Case cases[] = {
      {1366, 768, titled, kSharp, 984, 738},     // a laptop: 768 - 30 rows of frame
      {1366, 768, none, kSharp, 1024, 768},      //
      {1920, 1080, titled, kSharp, 1400, 1050},  //
      {1280, 1024, titled, kSharp, 1276, 957},   // the side borders take 2 columns
      {1280, 1024, none, kSharp, 1280, 960},     // a whole scale where it fits
      {2560, 1440, titled, kSharp, 1880, 1410},  //
      {800, 600, titled, kSharp, 760, 570},      //
      {300, 200, titled, kSharp, 640, 480},      // never below 640x480
      {1366, 768, titled, kWhole, 640, 480},     //
      {1920, 1080, titled, kWhole, 1280, 960},   //
  };
  for (const Case& c : cases) {
    const WindowSize got = fitting_window_size(c.usable_w, c.usable_h, c.frame, c.scaling);
    EXPECT_TRUE(got.width == c.width && got.height == c.height)
        << c.usable_w << "x" << c.usable_h << " frame top " << c.frame.top << ": got " << got.width << "x"
        << got.height;
  }
}

}  // namespace
}  // namespace platform
