// The built-in shapes against their pixel pictures, and the pixel kinds of the bit pairs.

#include <gtest/gtest.h>

#include <string>

#include "shape/cursor_shape.h"

namespace shape {
namespace {

// "." transparent, "#" black, "O" white, "X" inverted.
std::string picture_row(const ShapeWords& words, int row) {
  // Turns one row into text with column 0 first, so a failed comparison prints two pictures a
  // reader can compare by eye.
  std::string text;
  for (int column = 0; column < 16; ++column) {
    switch (pixel_kind(words, row, column)) {
      case PixelKind::Transparent: text += '.'; break;
      case PixelKind::Black: text += '#'; break;
      case PixelKind::White: text += 'O'; break;
      case PixelKind::Inverted: text += 'X'; break;
    }
  }
  return text;
}

TEST(BuiltinShapes, ArrowMatchesItsPicture) {
  const char* const picture[16] = {
      ".##.............", ".#O#............", ".#OO#...........", ".#OOO#..........",
      ".#OOOO#.........", ".#OOOOO#........", ".#OOOOOO#.......", ".#OOOOOOO#......",
      ".#OOOOOOOO#.....", ".#OOOOO#####....", ".#OO#OO#........", ".#O#.#OO#.......",
      ".#....#O#.......", "......#OO#......", ".......#OO#.....", ".......#####....",
  };
  for (int row = 0; row < 16; ++row) EXPECT_EQ(picture_row(arrowshape, row), picture[row]) << row;
  // Spot checks of the raw words. 0x9FFF has bits 14 and 13 clear, which makes columns 1 and 2 of
  // row 0 black: ".##". Screen words are at 0 to 15 and cursor words at 16 to 31, so 16 + 14 is
  // the cursor word of row 14; 0x00C0 whitens its columns 8 and 9.
  EXPECT_EQ(arrowshape[0], 0x9FFF);
  EXPECT_EQ(arrowshape[12], 0xBC7F);
  EXPECT_EQ(arrowshape[16 + 14], 0x00C0);
}

TEST(BuiltinShapes, CrosshairMatchesItsPicture) {
  // The cross is 15 by 15 with its centre at row 7, column 7, so column 15 and row 15 stay
  // transparent.
  const std::string arm = "......#O#.......";
  const std::string cap = "......###.......";
  const std::string bar_edge = "#######O#######.";
  const std::string bar_middle = "#OOOOOOOOOOOOO#.";
  const std::string picture[16] = {cap,      arm, arm, arm, arm, arm, bar_edge, bar_middle,
                                   bar_edge, arm, arm, arm, arm, arm, cap,      "................"};
  for (int row = 0; row < 16; ++row) EXPECT_EQ(picture_row(crossshape, row), picture[row]) << row;
  // In row 7 the screen word keeps just column 15. The cursor word 0x7FFC whitens columns 1 to 13,
  // leaving 0 and 14 as the black ends.
  EXPECT_EQ(crossshape[7], 0x0001);
  EXPECT_EQ(crossshape[16 + 7], 0x7FFC);
}

TEST(PixelKind, EachBitPairHasItsKindAndBit15IsTheLeftColumn) {
  // All bits clear means black everywhere, not transparent, which is why the untouched row 4 reads
  // as black.
  ShapeWords words{};
  words[3] = 0x8001;       // screen bits at columns 0 and 15 of row 3
  words[16 + 3] = 0x8002;  // cursor bits at columns 0 and 14
  EXPECT_EQ(pixel_kind(words, 3, 0), PixelKind::Inverted);
  EXPECT_EQ(pixel_kind(words, 3, 15), PixelKind::Transparent);
  EXPECT_EQ(pixel_kind(words, 3, 14), PixelKind::White);
  EXPECT_EQ(pixel_kind(words, 3, 1), PixelKind::Black);
  EXPECT_EQ(pixel_kind(words, 4, 0), PixelKind::Black);  // other rows untouched
}

}  // namespace
}  // namespace shape
