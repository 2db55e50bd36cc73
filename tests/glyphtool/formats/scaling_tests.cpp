// The size rule: centre sampling for every size 16..256, hot spots on the first pixel
// showing the hot column, and the way back.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/scaling.h"

namespace glyphtool {
namespace {

TEST(Scaling, PixelsAndHotSpotsAtTwentyFourFollowTheRule) {
  // floor((x + 0.5) * 16 / 24) for x = 0..11, worked by hand.
  const std::vector<int> columns = {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(source_pixel(x, 24), columns[static_cast<std::size_t>(x)]) << x;
  EXPECT_EQ(source_pixel(23, 24), 15);
  // ceil(h * S / 16 - 0.5): at 24, 1 -> 1, 15 -> 22; at 40, 15 -> 37; at 28, 1 -> 2, where
  // rounding down gave pixel 1, which shows column 0.
  EXPECT_EQ(scaled_hot_spot({1, 1}, 28), (PixelOffset{2, 2}));
  EXPECT_EQ(source_pixel(1, 28), 0);
  EXPECT_EQ(source_pixel(2, 28), 1);
  EXPECT_EQ(scaled_hot_spot({1, 15}, 24), (PixelOffset{1, 22}));
  EXPECT_EQ(scaled_hot_spot({15, 0}, 40), (PixelOffset{37, 0}));
  EXPECT_EQ(scaled_hot_spot({7, 7}, 256), (PixelOffset{112, 112}));
}

TEST(Scaling, WholeFactorsRepeatEachPixel) {
  std::mt19937 random(5);
  const auto s = testing::random_shape(random);
  const PixelGrid grid = grid_of(s.words);
  for (const int factor : {1, 2, 3, 4, 16}) {
    const ScaledShape scaled = scale_shape(s, 16 * factor);
    for (int y = 0; y < scaled.size; ++y)
      for (int x = 0; x < scaled.size; ++x)
        ASSERT_EQ(scaled.at(x, y), grid.at(y / factor, x / factor)) << factor << " " << x << "," << y;
    EXPECT_EQ(scaled.hot, (PixelOffset{(s.hotcol - 1) * factor, (s.hotrow - 1) * factor}));
  }
}

TEST(Scaling, EverySizeGoesBackToTheSameShape) {
  std::mt19937 random(6);
  for (int size = kSmallestSize; size <= kLargestSize; ++size) {
    const auto s = testing::random_shape(random);
    const ScaledShape scaled = scale_shape(s, size);
    const auto grid = unscale(scaled.kinds, size);
    ASSERT_TRUE(grid) << size;
    EXPECT_EQ(words_of(*grid), s.words) << size;
    for (int h = 0; h < 16; ++h) {
      const auto back = unscaled_hot_spot(scaled_hot_spot({h, 15 - h}, size), size);
      ASSERT_TRUE(back) << size << " " << h;
      EXPECT_EQ(*back, (PixelOffset{h, 15 - h}));
    }
  }
}

TEST(Scaling, PicturesThatAreNoScalingAreRefused) {
  const ScaledShape scaled = scale_shape(testing::arrow_tipped(), 24);
  std::vector<PixelKind> changed = scaled.kinds;
  // Pixels 1 and 2 of row 0 both show column 1 of the shape: make them disagree.
  changed[2] = changed[1] == PixelKind::Black ? PixelKind::White : PixelKind::Black;
  EXPECT_FALSE(unscale(changed, 24));
  EXPECT_FALSE(unscale(scaled.kinds, 23));  // the wrong count
  EXPECT_FALSE(unscale(std::vector<PixelKind>(144), 12));
  // At 48 hot spots fall on every third pixel; one between them is no scaled hot spot.
  EXPECT_FALSE(unscaled_hot_spot({4, 0}, 48));
  EXPECT_FALSE(unscaled_hot_spot({0, 48}, 48));
}

}  // namespace
}  // namespace glyphtool
