// XBM pairs, PNG in and out, and the rendered picture.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/pictures/render.h"
#include "tools/glyphtool/formats/xbm_format.h"

namespace glyphtool {
namespace {

using shape::PixelKind;
using testing::arrow_tipped;

// Covers the picture forms that cannot hold everything a shape can, and the renderer that draws a
// shape for viewing. XBM and PNG tests remove inverted pixels before a round trip, and PNG also
// goes without a hot spot, because equality would fail otherwise. Where rounding or thresholds
// decide a pixel, hand-picked values are checked directly in the shape's words: the first 16 hold
// the screen mask, the next 16 the cursor mask, with column 0 in the highest bit.
TEST(XbmFormat, ArrowSourceAndMaskBits) {
  const XbmPair pair = write_xbm("arrow", arrow_tipped());
  EXPECT_TRUE(
      pair.source.starts_with("#define arrow_width 16\n#define arrow_height 16\n"
                              "#define arrow_x_hot 1\n#define arrow_y_hot 0\n"
                              "static unsigned char arrow_bits[] = {\n   0x06, 0x00, 0x0a, 0x00,"))
      << pair.source;
  // Row 0 ".##": the two black pixels, least significant bit leftmost. Row 1 ".#O#":
  // black at 1 and 3 in the source, all three shown in the mask.
  EXPECT_TRUE(
      pair.mask.starts_with("#define arrow_mask_width 16\n#define arrow_mask_height 16\n"
                            "static unsigned char arrow_mask_bits[] = {\n   0x06, 0x00, 0x0e, 0x00,"))
      << pair.mask;
  // The suffix goes before the extension and leaves the dot in the folder name alone.
  EXPECT_EQ(xbm_mask_path("dir.d/arrow.xbm"), "dir.d/arrow_mask.xbm");
  // C identifiers allow neither spaces nor hyphens nor a leading digit, and an empty name needs a
  // stand-by so that the defines stay valid.
  EXPECT_EQ(identifier_of("my arrow-2"), "my_arrow_2");
  EXPECT_EQ(identifier_of("3d"), "_3d");
  EXPECT_EQ(identifier_of(""), "cursor");
}

TEST(XbmFormat, PairsReadBackAndALoneBitmapShowsOnlyItsSetBits) {
  std::mt19937 random(5);
  for (int i = 0; i < 100; ++i) {
    const auto s = testing::without_inverted(testing::random_shape(random));
    const XbmPair pair = write_xbm("c", s);
    // Source and mask are both needed: the mask tells which pixels show, the source which of those
    // are black.
    const Result<shape::CursorShape> back = read_xbm(pair.source, std::string_view(pair.mask));
    ASSERT_TRUE(back.has_value()) << back.error();
    ASSERT_EQ(*back, s);
  }
  // With no mask, set bits are black and clear bits transparent, so the arrow's white pixels
  // vanish.
  const Result<shape::CursorShape> lone = read_xbm(write_xbm("arrow", arrow_tipped()).source, std::nullopt);
  ASSERT_TRUE(lone.has_value());
  EXPECT_EQ(shape::pixel_kind(lone->words, 1, 1), PixelKind::Black);
  EXPECT_EQ(shape::pixel_kind(lone->words, 1, 2), PixelKind::Transparent);  // white needs the mask
}

TEST(XbmFormat, SmallerBitmapsMinusOneHotSpotAndDamage) {
  const std::string small =
      "#define s_width 3\n#define s_height 2\n#define s_x_hot -1\n#define s_y_hot -1\n"
      "static char s_bits[] = { 0x05, 0x02 };\n";
  const Result<shape::CursorShape> read = read_xbm(small, std::nullopt);
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(read->hotcol, 0);         // -1: none
  // 0x05 sets bits 0 and 2, the leftmost and third pixels. Clearing columns 0 and 2 in a fully
  // transparent 0xFFFF gives 0x5FFF.
  EXPECT_EQ(read->words[0], 0x5FFF);  // "#.#" then transparent
  // 0x02 is the middle pixel alone, so only column 1 is cleared.
  EXPECT_EQ(read->words[1], 0xBFFF);
  // Three bytes are enough for 17 pixels, so it is the width that must be refused, not a shortage
  // of data.
  EXPECT_FALSE(read_xbm("#define a_width 17\n#define a_height 1\n{0,0,0}", std::nullopt).has_value());
  // Two rows of 8 need two bytes and only one is given.
  EXPECT_FALSE(read_xbm("#define a_width 8\n#define a_height 2\n{0x01}", std::nullopt).has_value());
  // A hot spot at x 9 lies outside a bitmap 8 wide.
  EXPECT_FALSE(
      read_xbm("#define a_width 8\n#define a_height 1\n#define a_x_hot 9\n{1}", std::nullopt).has_value());
  EXPECT_FALSE(read_xbm("nothing here", std::nullopt).has_value());
}

TEST(PngFormat, ReadsBackWhatItWritesAndPlacesSmallImagesTopLeft) {
  std::mt19937 random(9);
  for (int i = 0; i < 50; ++i) {
    // The false argument leaves the hot spot unmarked, which is how a PNG reads back.
    auto s = testing::without_inverted(testing::random_shape(random, false));
    const Result<shape::CursorShape> back = read_png(write_png(s));
    ASSERT_TRUE(back.has_value()) << back.error();
    ASSERT_EQ(*back, s);
  }
  RgbaImage tiny(2, 1);
  tiny.at(0, 0) = {10, 10, 10, 255};
  tiny.at(1, 0) = {250, 250, 250, 200};
  const Result<shape::CursorShape> read = read_png(*encode_png(tiny, PngAlpha::Keep));
  ASSERT_TRUE(read.has_value());
  // Both pixels show, alpha 200 counting as opaque, so columns 0 and 1 are cleared. In the cursor
  // mask only column 1, the light one, is set.
  EXPECT_EQ(read->words[0], 0x3FFF);
  EXPECT_EQ(read->words[16], 0x4000);
}

// The cases sit on both sides of each limit: alpha 127 against 128, grey 127 against 129. Pure
// green and pure blue have the same plain average, 85, yet must come out white and black, so the
// channels have to be weighted by brightness.
TEST(PngFormat, AlphaBelowHalfIsTransparentDarkIsBlackLightIsWhite) {
  struct Case {
    Rgba colour;
    PixelKind kind;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0, 127}, PixelKind::Transparent}, {{255, 255, 255, 127}, PixelKind::Transparent},
      {{0, 0, 0, 128}, PixelKind::Black},       {{127, 127, 127, 255}, PixelKind::Black},
      {{129, 129, 129, 255}, PixelKind::White}, {{0, 255, 0, 255}, PixelKind::White},  // green is light
      {{0, 0, 255, 255}, PixelKind::Black},     {{255, 255, 255, 255}, PixelKind::White},
  };
  for (const Case& c : cases) {
    RgbaImage one(1, 1, c.colour);
    const Result<shape::CursorShape> read = read_png(*encode_png(one, PngAlpha::Keep));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(shape::pixel_kind(read->words, 0, 0), c.kind)
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << "," << int(c.colour.a);
  }
  // One side over 16 is enough to refuse the picture even though the other fits, and the error
  // must give its size.
  EXPECT_NE(read_png(*encode_png(RgbaImage(17, 4), PngAlpha::Keep)).error().find("17x4"), std::string::npos);
  // A correct signature followed by garbage must give an error, not an empty picture.
  EXPECT_FALSE(read_png("\x89PNG\r\n\x1a\nrubbish").has_value());
}

// At scale 4 each grid pixel is a 4x4 square, so x 1, 5, 9 and 13 fall inside columns 0 to 3.
TEST(Render, KindsOverBackgroundsAndTheHotSpotFrame) {
  shape::CursorShape s;
  s.words.fill(0);
  // Row 0: transparent, black, white, inverted at columns 0..3.
  for (int row = 0; row < 16; ++row) s.words[static_cast<std::size_t>(row)] = 0xFFFF;
  // 0x9FFF clears columns 1 and 2. With 0x3000 in the cursor mask, column 3 has both bits set,
  // which means inverted.
  s.words[0] = 0x9FFF;   // columns 1, 2 not transparent...
  s.words[16] = 0x3000;  // ...column 2 white, column 3 inverted
  s.hotcol = 2;
  s.hotrow = 1;
  const RgbaImage light = render(s, 4, Background::Light, HotMark::None);
  ASSERT_EQ(light.width, 64);
  EXPECT_EQ(light.at(1, 1), (Rgba{0xF0, 0xF0, 0xF0, 255}));
  EXPECT_EQ(light.at(5, 1), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(light.at(9, 1), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(light.at(13, 1), (Rgba{0x0F, 0x0F, 0x0F, 255}));  // light background inverted

  const RgbaImage checker = render(s, 4, Background::Checker, HotMark::Outline);
  EXPECT_NE(checker.at(1, 20), checker.at(5, 20));  // neighbouring squares differ
  // The inverted pixel depends on the checker square beneath it, so the expected value is computed
  // from the background at the same point.
  EXPECT_EQ(checker.at(13, 2).r, 255 - background_at(Background::Checker, 13, 2, 4).r);
  // Hot column 2 and row 1 are one-based, so the frame runs along x 4..7 and y 0..3; two opposite
  // corners are checked here.
  EXPECT_EQ(checker.at(4, 0), (Rgba{255, 0, 0, 255}));  // frame of the hot pixel (column 1)
  EXPECT_EQ(checker.at(7, 3), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(checker.at(5, 1), (Rgba{0, 0, 0, 255}));  // inside the frame: the pixel itself
}

}  // namespace
}  // namespace glyphtool
