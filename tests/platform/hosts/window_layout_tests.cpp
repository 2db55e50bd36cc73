#include "platform/hosts/window_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

TEST(WindowLayout, LargestFourByThreeCentredOrWholeScalesOnly) {
  struct Case {
    int window_w, window_h;
    PictureScaling scaling;
    WindowLayout want;
  };
  constexpr auto kSharp = PictureScaling::Sharp;
  constexpr auto kWhole = PictureScaling::Whole;
  const Case cases[] = {
      {640, 480, kSharp, {0, 0, 640, 480, 1, 1}},
      {1280, 960, kSharp, {0, 0, 1280, 960, 2, 2}},
      {1280, 1024, kSharp, {0, 32, 1280, 960, 2, 2}},    // whole where the size allows
      {1366, 768, kSharp, {171, 0, 1024, 768, 0, 3}},    // 1.6: enlarged 3x, not 2x
      {1920, 1080, kSharp, {240, 0, 1440, 1080, 0, 3}},  // 2.25: enlarged 3x, then down
      {1279, 960, kSharp, {1, 1, 1276, 957, 0, 3}},      // one column short of 2x
      {800, 700, kSharp, {0, 50, 800, 600, 0, 5}},       // 1.25: 5 >= 1.25 / 0.25
      {2560, 1440, kSharp, {320, 0, 1920, 1440, 3, 3}},  //
      {320, 240, kSharp, {0, 0, 320, 240, 0, 1}},        // smaller than the picture
      {400, 100, kSharp, {134, 0, 132, 99, 0, 1}},       // steps of 4x3
      {3, 2, kSharp, {0, 0, 3, 2, 0, 1}},                // not even one step
      {1366, 768, kWhole, {363, 144, 640, 480, 1, 1}},   //
      {1920, 1080, kWhole, {320, 60, 1280, 960, 2, 2}},  //
      {1279, 960, kWhole, {319, 240, 640, 480, 1, 1}},   //
      {320, 240, kWhole, {0, 0, 320, 240, 0, 1}},        // below 1x as Sharp does it
  };
  for (const Case& c : cases) {
    const WindowLayout got = layout_for(c.window_w, c.window_h, c.scaling);
    const WindowLayout& want = c.want;
    EXPECT_TRUE(got.x == want.x && got.y == want.y && got.width == want.width && got.height == want.height &&
                got.scale == want.scale && got.prescale == want.prescale)
        << c.window_w << "x" << c.window_h << (c.scaling == kWhole ? " whole" : " sharp") << ": got "
        << got.width << "x" << got.height << "+" << got.x << "+" << got.y << " scale " << got.scale
        << " prescale " << got.prescale;
  }
}

TEST(SharpTaps, WholeFactorsAreBlocks) {
  const std::vector<ScaleTap> taps = sharp_taps(640, 1280);
  ASSERT_EQ(taps.size(), 1280U);
  for (int d = 0; d < 1280; ++d) {
    EXPECT_EQ(taps[static_cast<std::size_t>(d)].first, d / 2) << d;
    EXPECT_EQ(taps[static_cast<std::size_t>(d)].weight, 0) << d;
  }
}

// Only the window pixel that a source pixel edge falls in is blended, and only from the
// two source pixels on either side of that edge; every other window pixel is the source
// pixel under it. So no edge moves by more than one window pixel.
TEST(SharpTaps, OnlyThePixelAnEdgeFallsInIsBlended) {
  const int sizes[][2] = {{640, 1024}, {640, 1440}, {480, 768}, {480, 1080}, {640, 1276}, {640, 641},
                          {480, 957},  {640, 2000}, {16, 37},   {640, 1000}, {480, 750}};
  for (const auto& [source, target] : sizes) {
    const std::vector<ScaleTap> taps = sharp_taps(source, target);
    ASSERT_EQ(taps.size(), static_cast<std::size_t>(target));
    int blended = 0;
    for (int d = 0; d < target; ++d) {
      const ScaleTap tap = taps[static_cast<std::size_t>(d)];
      // The window pixel covers source [start, end).
      const long long start_num = static_cast<long long>(d) * source;
      const long long end_num = static_cast<long long>(d + 1) * source;
      const int under = static_cast<int>(start_num / target);
      const bool holds_edge = (end_num - 1) / target != under;  // an edge strictly inside
      if (!holds_edge) {
        EXPECT_EQ(tap.first, under) << source << "->" << target << " pixel " << d;
        EXPECT_EQ(tap.weight, 0) << source << "->" << target << " pixel " << d;
      } else if (tap.weight != 0) {
        // A mix of the two pixels the edge parts.
        EXPECT_EQ(tap.first, under) << source << "->" << target << " pixel " << d;
        ++blended;
      } else {
        // Or one of them alone.
        EXPECT_TRUE(tap.first == under || tap.first == under + 1)
            << source << "->" << target << " pixel " << d;
      }
      EXPECT_GE(tap.weight, 0);
      EXPECT_LT(tap.weight, 256);
    }
    EXPECT_LE(blended, source - 1) << source << "->" << target;
    // The window pixel at each source pixel's centre is that pixel alone, so a one-pixel
    // line keeps its colour.
    for (long long sx = 0; sx < source; ++sx) {
      const auto centre = static_cast<std::size_t>((2 * sx + 1) * target / (2LL * source));
      EXPECT_EQ(taps[centre].first, sx) << source << "->" << target << " source pixel " << sx;
      EXPECT_EQ(taps[centre].weight, 0) << source << "->" << target << " source pixel " << sx;
    }
  }
}

TEST(SharpTaps, TheBlendFollowsWhereTheEdgeFalls) {
  // 2.25x, enlarged to 3x: window pixel 2 covers source 0.89..1.33, its centre read at
  // enlarged pixel 2.83, between the last of source pixel 0 and the first of pixel 1.
  const std::vector<ScaleTap> taps = sharp_taps(640, 1440);
  EXPECT_EQ(taps[2].first, 0);
  EXPECT_EQ(taps[2].weight, 213);
  EXPECT_EQ(taps[0].weight, 0);
  EXPECT_EQ(taps[1].weight, 0);
  EXPECT_EQ(taps[3].first, 1);
  EXPECT_EQ(taps[1439].first, 639);
  EXPECT_EQ(taps[1439].weight, 0);
}

}  // namespace
}  // namespace platform
