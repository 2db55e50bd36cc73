// Xcursor: every size a whole-factor copy of the grid with the hot spot scaled alike.

#include <gtest/gtest.h>

#include "test_support.h"
#include "tools/glyphtool/byte_order.h"
#include "tools/glyphtool/xcursor_format.h"

namespace glyphtool {
namespace {

using testing::arrow_tipped;

std::uint32_t u32_at(const std::string& bytes, std::size_t at) { return *get_u32(bytes, at); }

TEST(XcursorFormat, OneImagePerSizeWithScaledHotSpotAndPixels) {
  auto s = arrow_tipped();
  s.hotcol = 4;
  s.hotrow = 7;
  const std::string bytes = write_xcursor(s, {16, 32, 48, 64});
  ASSERT_EQ(bytes.substr(0, 4), "Xcur");
  ASSERT_EQ(u32_at(bytes, 12), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::uint32_t size = 16 * static_cast<std::uint32_t>(i + 1);
    SCOPED_TRACE(size);
    const std::size_t toc = 16 + 12 * i;
    EXPECT_EQ(u32_at(bytes, toc), 0xFFFD0002U);
    EXPECT_EQ(u32_at(bytes, toc + 4), size);
    const std::size_t at = u32_at(bytes, toc + 8);
    EXPECT_EQ(u32_at(bytes, at + 4), 0xFFFD0002U);
    EXPECT_EQ(u32_at(bytes, at + 16), size);         // width
    EXPECT_EQ(u32_at(bytes, at + 20), size);         // height
    EXPECT_EQ(u32_at(bytes, at + 24), 3 * (i + 1));  // x = (hotcol - 1) * factor
    EXPECT_EQ(u32_at(bytes, at + 28), 6 * (i + 1));
    const auto argb = [&](std::uint32_t x, std::uint32_t y) {
      return u32_at(bytes, at + 36 + 4 * (y * size + x));
    };
    const std::uint32_t f = static_cast<std::uint32_t>(i + 1);
    EXPECT_EQ(argb(0, 0), 0U);                       // row 0 ".##": transparent
    EXPECT_EQ(argb(1 * f + f - 1, 0), 0xFF000000U);  // black, last pixel of its block
    EXPECT_EQ(argb(2 * f, 1 * f), 0xFFFFFFFFU);      // row 1 ".#O#": white
  }
}

TEST(XcursorFormat, ShapesReadBackFromAnySingleSize) {
  std::mt19937 random(11);
  for (int i = 0; i < 100; ++i) {
    const auto s = testing::without_inverted(testing::random_shape(random));
    for (const std::vector<int>& sizes :
         {kDefaultXcursorSizes, std::vector<int>{48}, std::vector<int>{64, 32}}) {
      const ReadResult back = read_xcursor(write_xcursor(s, sizes));
      ASSERT_TRUE(back.shape) << back.error;
      ASSERT_EQ(*back.shape, s) << i;
    }
  }
}

TEST(XcursorFormat, DamagedFilesAreRefused) {
  const std::string good = write_xcursor(arrow_tipped(), {16, 32});
  // Cut anywhere before the end of the 16-pixel image (header, table of two, image
  // header, 256 pixels), the file is refused; after it the image read is whole.
  const std::size_t first_image_end = 16 + 2 * 12 + 36 + 4 * 256;
  for (std::size_t n = 0; n < first_image_end; n += (n < 200 ? 1 : 37))
    EXPECT_FALSE(read_xcursor(good.substr(0, n)).shape) << "first " << n << " bytes";
  EXPECT_TRUE(read_xcursor(good.substr(0, first_image_end)).shape);
  std::string wild = good;
  wild[16 + 8 + 3] = '\x7F';  // first image far past the end
  EXPECT_FALSE(read_xcursor(wild).shape);
  EXPECT_FALSE(read_xcursor("Xcur").shape);
}

}  // namespace
}  // namespace glyphtool
