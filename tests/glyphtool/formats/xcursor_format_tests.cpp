// Xcursor: every size a whole-factor copy of the grid with the hot spot scaled alike.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace glyphtool {
namespace {

using testing::arrow_tipped;

std::uint32_t u32_at(const std::string& bytes, std::size_t at) { return *get_u32(bytes, at); }

// One image of a hand-made Xcursor file: nominal size, width, height, hot spot and the
// opaque black pixels (all others transparent).
struct HandImage {
  std::uint32_t nominal, width, height, hot_x, hot_y;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> black;
};

// Written from the file layout, independent of the writer under test.
std::string hand_made_xcursor(const std::vector<HandImage>& images) {
  std::string out = "Xcur";
  for (std::uint32_t v : {16U, 0x10000U, static_cast<std::uint32_t>(images.size())}) put_u32(out, v);
  std::uint32_t position = 16 + 12 * static_cast<std::uint32_t>(images.size());
  for (const HandImage& image : images) {
    for (std::uint32_t v : {0xFFFD0002U, image.nominal, position}) put_u32(out, v);
    position += 36 + 4 * image.width * image.height;
  }
  for (const HandImage& image : images) {
    for (std::uint32_t v :
         {36U, 0xFFFD0002U, image.nominal, 1U, image.width, image.height, image.hot_x, image.hot_y, 0U})
      put_u32(out, v);
    std::vector<std::uint32_t> argb(image.width * image.height, 0);
    for (const auto& [x, y] : image.black) argb[y * image.width + x] = 0xFF000000U;
    for (std::uint32_t v : argb) put_u32(out, v);
  }
  return out;
}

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
      const Result<shape::CursorShape> back = read_xcursor(write_xcursor(s, sizes));
      ASSERT_TRUE(back.has_value()) << back.error();
      ASSERT_EQ(*back, s) << i;
    }
  }
}

TEST(XcursorFormat, DamagedFilesAreRefused) {
  const std::string good = write_xcursor(arrow_tipped(), {16, 32});
  // Cut anywhere before the end of the 16-pixel image (header, table of two, image
  // header, 256 pixels), the file is refused; after it the image read is whole.
  const std::size_t first_image_end = 16 + 2 * 12 + 36 + 4 * 256;
  for (std::size_t n = 0; n < first_image_end; n += (n < 200 ? 1 : 37))
    EXPECT_FALSE(read_xcursor(good.substr(0, n)).has_value()) << "first " << n << " bytes";
  EXPECT_TRUE(read_xcursor(good.substr(0, first_image_end)).has_value());
  std::string wild = good;
  wild[16 + 8 + 3] = '\x7F';  // first image far past the end
  EXPECT_FALSE(read_xcursor(wild).has_value());
  EXPECT_FALSE(read_xcursor("Xcur").has_value());
}

TEST(XcursorFormat, LargerImagesReadOnlyAsExactScalingsOrWhenTheyFitOneSquare) {
  struct Case {
    const char* what;
    std::vector<HandImage> images;
    int row, column, hotcol, hotrow;  // the one black pixel read, and the hot spot
    const char* refused;              // part of the message when refused, else nullptr
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> block;  // the 3x3 block of cell (5, 4)
  for (std::uint32_t y = 12; y < 15; ++y)
    for (std::uint32_t x = 15; x < 18; ++x) block.emplace_back(x, y);
  const Case cases[] = {
      {"48x48 tripled, hot spot inside its block", {{48, 48, 48, 16, 13, block}}, 4, 5, 6, 5, nullptr},
      // Shape pixel (2, 1) at size 24 is image column 3, rows 1 and 2 (centre sampling):
      // it fits the top-left square too, but must not be read there at 1:1.
      {"24x24 drawing of one pixel: unscaled first",
       {{24, 24, 24, 3, 1, {{3, 1}, {3, 2}}}},
       1,
       2,
       3,
       2,
       nullptr},
      {"32x32, one pixel: fits the square from it", {{32, 32, 32, 20, 21, {{20, 21}}}}, 0, 0, 1, 1, nullptr},
      {"20x18 fitting the top-left square", {{20, 20, 18, 1, 2, {{15, 15}}}}, 15, 15, 2, 3, nullptr},
      {"32x32 line: neither",
       {{32, 32, 32, 0, 0, {{0, 0}, {16, 0}}}},
       0,
       0,
       0,
       0,
       "pixel (x 16, y 0) lies outside"},
      {"20x18 reaching row 17", {{20, 20, 18, 0, 0, {{15, 17}}}}, 0, 0, 0, 0, "pixel (x 15, y 17)"},
      {"sizes 16 and 32: the 16 one",
       {{32, 32, 32, 0, 0, {}}, {16, 16, 16, 0, 0, {{3, 3}}}},
       3,
       3,
       1,
       1,
       nullptr},
      {"two frames of 16", {{16, 16, 16, 0, 0, {}}, {16, 16, 16, 0, 0, {}}}, 0, 0, 0, 0, "2 frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result<shape::CursorShape> read = read_xcursor(hand_made_xcursor(c.images));
    if (c.refused != nullptr) {
      ASSERT_FALSE(read.has_value());
      EXPECT_NE(read.error().find(c.refused), std::string::npos) << read.error();
      continue;
    }
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(testing::without_inverted(*read).words, read->words);
    int blacks = 0;
    for (int row = 0; row < 16; ++row)
      for (int column = 0; column < 16; ++column)
        if (shape::pixel_kind(read->words, row, column) == shape::PixelKind::Black) ++blacks;
    EXPECT_EQ(blacks, 1);
    EXPECT_EQ(shape::pixel_kind(read->words, c.row, c.column), shape::PixelKind::Black);
    EXPECT_EQ(read->hotcol, c.hotcol);
    EXPECT_EQ(read->hotrow, c.hotrow);
  }
}

}  // namespace
}  // namespace glyphtool
