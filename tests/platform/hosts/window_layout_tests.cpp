#include "platform/hosts/window_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowLayout, LargestWholeScaleCentredOrAllOfItScaledDown) {
  struct Case {
    int window_w, window_h;
    WindowLayout want;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480, 1}},
      {1280, 960, {0, 0, 1280, 960, 2}},
      {800, 700, {80, 110, 640, 480, 1}},
      {1279, 960, {319, 240, 640, 480, 1}},
      {2000, 1000, {360, 20, 1280, 960, 2}},
      {320, 240, {0, 0, 320, 240, 0}},
      {400, 100, {133, 0, 133, 100, 0}},
      {100, 400, {0, 162, 100, 75, 0}},
      {1, 1, {0, 0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    const WindowLayout got = layout_for(c.window_w, c.window_h);
    EXPECT_EQ(got.x, c.want.x) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(got.y, c.want.y) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(got.width, c.want.width) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(got.height, c.want.height) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(got.scale, c.want.scale) << c.window_w << "x" << c.window_h;
  }
}

}  // namespace
}  // namespace platform
