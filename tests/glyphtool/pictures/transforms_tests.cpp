// Transforms: where single pixels and the hot spot go, and compositions that give back
// the shape.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/pictures/transforms.h"

namespace glyphtool {
namespace {

using shape::PixelKind;

// One white pixel at (row, column) on a transparent grid, hot spot on it.
shape::CursorShape dot(int row, int column) {
  // Words 0 to 15 hold the screen mask and 16 to 31 the cursor mask, a row to a word, with column
  // 0 in bit 15. A pixel is transparent with screen 1 and cursor 0, and white with screen 0 and
  // cursor 1. For dot(2, 5) the bit is 1 << 10, so words[2] is 0xFBFF and words[18] is 0x0400.
  shape::CursorShape s;
  for (int r = 0; r < 16; ++r) s.words[static_cast<std::size_t>(r)] = 0xFFFF;
  s.words[static_cast<std::size_t>(row)] = static_cast<shape::Word>(0xFFFF & ~(1U << (15 - column)));
  s.words[static_cast<std::size_t>(16 + row)] = static_cast<shape::Word>(1U << (15 - column));
  // Hot spots count cells from 1 while rows and columns here count from 0, so dot(2, 5) gets
  // hotcol 6 and hotrow 3.
  s.hotcol = static_cast<std::int16_t>(column + 1);
  s.hotrow = static_cast<std::int16_t>(row + 1);
  return s;
}

TEST(Transforms, PixelAndHotSpotMoveTogether) {
  struct Case {
    const char* what;
    std::vector<TransformStep> steps;
    int row, column;  // where the dot at row 2, column 5 ends up
  };
  // With (row, column) starting at (2, 5), flip-h gives column 15 - 5 = 10 and a clockwise quarter
  // turn gives (column, 15 - row) = (5, 13). A shift takes columns first: 5 + 12 = 17 wraps to 1,
  // and 2 - 4 = -2 wraps to 14. In the last case the order shows, since turning before flipping
  // would end at (5, 2) instead of (10, 13).
  const std::vector<Case> cases = {
      {"flip-h", {{TransformKind::FlipH}}, 2, 10},
      {"flip-v", {{TransformKind::FlipV}}, 13, 5},
      {"rotate 90 clockwise", {{TransformKind::Rotate, 90}}, 5, 13},
      {"rotate 180", {{TransformKind::Rotate, 180}}, 13, 10},
      {"rotate 270", {{TransformKind::Rotate, 270}}, 10, 2},
      {"shift right and down", {{TransformKind::Shift, 3, 1}}, 3, 8},
      {"shift wraps round", {{TransformKind::Shift, 12, -4}}, 14, 1},
      {"steps in order", {{TransformKind::FlipH}, {TransformKind::Rotate, 90}}, 10, 13},
  };
  for (const Case& c : cases) {
    const auto out = apply_steps(dot(2, 5), c.steps);
    EXPECT_EQ(out, dot(c.row, c.column)) << c.what;
  }
}

TEST(Transforms, CompositionsToTheIdentityGiveBackShapeAndHotSpot) {
  std::mt19937 random(21);
  // Offsets beyond 16 make a shift wrap more than once: 40 is two full turns and 8 cells.
  std::uniform_int_distribution<int> offset(-40, 40);
  for (int i = 0; i < 200; ++i) {
    // One shape in four keeps the default, unmarked hot spot, so the identities are also checked
    // where there is no hot cell to move.
    const auto s = testing::random_shape(random, i % 4 != 0);
    const int dx = offset(random), dy = offset(random);
    const std::vector<std::vector<TransformStep>> identities = {
        {{TransformKind::Rotate, 90},
         {TransformKind::Rotate, 90},
         {TransformKind::Rotate, 90},
         {TransformKind::Rotate, 90}},
        {{TransformKind::Rotate, 90}, {TransformKind::Rotate, 270}},
        {{TransformKind::FlipH}, {TransformKind::FlipH}},
        {{TransformKind::FlipV}, {TransformKind::FlipV}},
        {{TransformKind::FlipH}, {TransformKind::FlipV}, {TransformKind::Rotate, 180}},
        {{TransformKind::Shift, dx, dy}, {TransformKind::Shift, -dx, -dy}},
        {{TransformKind::Invert}, {TransformKind::Invert}},
    };
    for (std::size_t k = 0; k < identities.size(); ++k)
      ASSERT_EQ(apply_steps(s, identities[k]), s) << i << "/" << k;
    // Without this, a rotate that did nothing would pass the identities made of turns alone.
    // Chance symmetry is no concern: both masks would have to repeat under a quarter turn, about 1
    // in 2^384.
    ASSERT_NE(rotate(s, 90), s) << "a rotation must change a random shape";
  }
}

TEST(Transforms, InvertSwapsBlackAndWhiteOnly) {
  shape::CursorShape s;
  s.words[0] = 0x3FFF;   // columns 0,1: screen bit 0
  s.words[16] = 0x6000;  // column 1 white, column 2 inverted (screen 1, cursor 1)
  for (int r = 1; r < 16; ++r) s.words[static_cast<std::size_t>(r)] = 0xFFFF;
  const auto out = invert(s);
  EXPECT_EQ(shape::pixel_kind(out.words, 0, 0), PixelKind::White);
  EXPECT_EQ(shape::pixel_kind(out.words, 0, 1), PixelKind::Black);
  EXPECT_EQ(shape::pixel_kind(out.words, 0, 2), PixelKind::Inverted);
  EXPECT_EQ(shape::pixel_kind(out.words, 0, 3), PixelKind::Transparent);
}

TEST(Transforms, HotSpotThatNamesNoCellStays) {
  auto s = dot(2, 5);
  // One axis out of range is enough for the hot spot to name no cell, although row 5 alone would
  // be valid. Mirroring the column regardless would give 17 - 0 = 17.
  s.hotcol = 0;
  s.hotrow = 5;
  const auto out = flip_h(s);
  EXPECT_EQ(out.hotcol, 0);
  EXPECT_EQ(out.hotrow, 5);
}

TEST(InvertedPixels, ReplacedByTheChosenKindAndCounted) {
  shape::CursorShape s;
  for (int r = 0; r < 16; ++r) s.words[static_cast<std::size_t>(r)] = 0xFFFF;
  // Both bits set means inverted: 0x8001 covers columns 0 and 15, and 0x0100 in words[20] is row
  // 20 - 16 = 4, column 7.
  s.words[16] = 0x8001;  // two inverted pixels in row 0
  s.words[20] = 0x0100;  // one in row 4
  EXPECT_EQ(count_inverted(s.words), 3);
  for (const auto& [as, kind] :
       std::vector<std::pair<InvertedAs, PixelKind>>{{InvertedAs::Black, PixelKind::Black},
                                                     {InvertedAs::White, PixelKind::White},
                                                     {InvertedAs::Transparent, PixelKind::Transparent}}) {
    const Replaced r = replace_inverted(s, as);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(count_inverted(r.shape.words), 0);
    EXPECT_EQ(shape::pixel_kind(r.shape.words, 0, 0), kind);
    EXPECT_EQ(shape::pixel_kind(r.shape.words, 4, 7), kind);
    EXPECT_EQ(shape::pixel_kind(r.shape.words, 0, 1), PixelKind::Transparent);
  }
}

}  // namespace
}  // namespace glyphtool
