// Text on both screens: cells, colours, line ends, scrolling, and the text-mode frame.

#include <gtest/gtest.h>

#include "platform/machine/display.h"
#include "font/font.h"
#include "platform/machine/screen_reader.h"

namespace platform {
namespace {

// Expects the graphics cell (row, column from 1) to show `character` in `ink` on `paper`.
void expect_cell(const Display& display, int row, int column, std::uint8_t character, int ink, int paper) {
  // A glyph is one byte per pixel row, with bit 7 as the leftmost pixel. The ASSERT below stops
  // this helper at the first wrong pixel but not the test that called it, so later cells are still
  // checked.
  const font::Glyph& g = font::glyph(character);
  for (int y = 0; y < kCellHeightPx; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      const bool on = (g[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
      ASSERT_EQ(display.pixel((column - 1) * 8 + x, (row - 1) * 16 + y), on ? ink : paper)
          << "cell " << row << "," << column << " pixel " << x << "," << y;
    }
  }
}

// The screen is first filled with 12, so black around the letters can come from print() alone.
// Column 2 covers pixel columns 8..15, which makes x = 7 the last one of its left neighbour.
TEST(GraphicsText, EachCharacterFillsItsCellGlyphInColourRestBlack) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.fill_px(0, 0, 639, 479, 12);
  display.set_colour(11);
  display.locate(14, 2);
  display.print("X:");
  expect_cell(display, 14, 2, 'X', 11, 0);
  expect_cell(display, 14, 3, ':', 11, 0);
  EXPECT_EQ(display.pixel(7, 13 * 16), 12);   // left neighbour untouched
  EXPECT_EQ(display.pixel(32, 13 * 16), 12);  // right neighbour untouched
  EXPECT_EQ(display.text_row(), 14);
  EXPECT_EQ(display.text_column(), 4);
}

// No colour is set, so the block also shows the mode's default ink, 15.
TEST(GraphicsText, FullBlockFillsItsWholeCell) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.locate(1, 1);
  display.print("\xDB");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(display.pixel(x, y), 15);
  EXPECT_EQ(display.pixel(8, 0), 0);
  EXPECT_EQ(display.pixel(0, 16), 0);
}

// Compares the pixels on both sides of each cell border, so a glyph whose lines stop short of the
// edge or sit a pixel off would break the frame and fail here.
TEST(GraphicsText, FrameCharactersJoinAcrossCellBorders) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  // A 5 by 3 frame at rows 14..16, columns 20..24.
  display.locate(14, 20);
  display.print("\xD5\xCD\xCD\xCD\xB8");
  display.locate(15, 20);
  display.print("\xB3   \xB3");
  display.locate(16, 20);
  display.print("\xD4\xCD\xCD\xCD\xBE");
  auto lit = [&](int x, int y) { return display.pixel(x, y) != 0; };
  // Along every horizontal border between two frame cells of rows 14 and 16, the ink on
  // either side of the border sits on the same pixel rows, and there is some.
  for (int row : {14, 16}) {
    // Stops at 23 because each step looks at the border to the next cell. For column 20 that is
    // between pixel columns 159 and 160.
    for (int column = 20; column < 24; ++column) {
      const int left_x = column * 8 - 1;  // last pixel column of the left cell
      int joined = 0;
      for (int y = (row - 1) * 16; y < row * 16; ++y) {
        EXPECT_EQ(lit(left_x, y), lit(left_x + 1, y)) << "row " << row << " column " << column;
        joined += lit(left_x, y);
      }
      // A double line crosses the border on two pixel rows, so a single or thickened line is
      // caught as well.
      EXPECT_EQ(joined, 2) << "double line at row " << row << " column " << column;
    }
  }
  // Down both sides: the ink across each vertical border lines up, one single line.
  for (int column : {20, 24}) {
    // Row 14 ends at pixel row 14 * 16 - 1 = 223 and row 15 begins at 224. The loop covers the
    // borders 14/15 and 15/16.
    for (int row = 14; row < 16; ++row) {
      const int upper_y = row * 16 - 1;
      int joined = 0;
      for (int x = (column - 1) * 8; x < column * 8; ++x) {
        EXPECT_EQ(lit(x, upper_y), lit(x, upper_y + 1)) << "column " << column << " row " << row;
        joined += lit(x, upper_y);
      }
      EXPECT_GT(joined, 0);
    }
  }
  // The frame reads back as the characters drawn.
  EXPECT_EQ(read_text(display.pixels(), 14, 20, 5), "\xD5\xCD\xCD\xCD\xB8");
  EXPECT_EQ(read_text(display.pixels(), 16, 20, 5), "\xD4\xCD\xCD\xCD\xBE");
}

// A line end on row 30 has no row to go to, so the picture moves up by one text row and the cursor
// stays on 30. "TOP" on row 1 is pushed off the screen, and "LAST" keeps its columns on row 29.
TEST(GraphicsText, LineEndGoesToColumnOneAndScrollsAtTheBottom) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.locate(1, 5);
  display.print("TOP");
  display.locate(30, 10);
  display.print("LAST\n");
  EXPECT_EQ(display.text_row(), 30);
  EXPECT_EQ(display.text_column(), 1);
  // Everything moved up one text row; the bottom row is black.
  EXPECT_EQ(read_text(display.pixels(), 29, 10, 4), "LAST");
  EXPECT_EQ(read_text(display.pixels(), 30, 10, 4), "    ");
  EXPECT_EQ(read_text(display.pixels(), 1, 5, 3), "   ");
  // The bottom text row starts at pixel row 29 * 16 = 464 and must be black in full, not just
  // where text had been.
  for (int y = 464; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(display.pixel(x, y), 0);

  // Away from the bottom a line end moves the cursor and nothing scrolls.
  display.locate(12, 30);
  display.print("Mouse\n");
  EXPECT_EQ(display.text_row(), 13);
  EXPECT_EQ(display.text_column(), 1);
}

// Filling the last cell leaves a wrap pending. On row 30 the cursor already reads row 30, column
// 1, yet the picture has not moved; the next character makes it scroll. This lets a program write
// the bottom right cell without losing the top row.
TEST(GraphicsText, TextEndingInTheLastCellWrapsOnlyWhenMoreFollows) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.locate(30, 79);
  display.print("AB");
  EXPECT_EQ(read_text(display.pixels(), 30, 79, 2), "AB");  // no scroll yet
  EXPECT_EQ(display.text_row(), 30);
  EXPECT_EQ(display.text_column(), 1);
  display.print("C");
  EXPECT_EQ(read_text(display.pixels(), 29, 79, 2), "AB");
  EXPECT_EQ(read_text(display.pixels(), 30, 1, 1), "C");

  // A line end right after the last cell is one line end, not two.
  display.locate(10, 71);
  // Ten digits from column 71 end exactly in column 80. The line end uses up the pending wrap, so
  // "NEXT" lands on row 11; counted twice, it would be on row 12.
  display.print("0123456789\nNEXT");
  EXPECT_EQ(read_text(display.pixels(), 11, 1, 4), "NEXT");
  // Above the bottom row the wrapped position, row 21 column 1, is reported at once.
  display.locate(20, 80);
  display.print("Z");
  EXPECT_EQ(display.text_row(), 21);
  EXPECT_EQ(display.text_column(), 1);
}

// Programs redraw a status line over and over. The change count must stay the same while the
// pixels do, and must rise when a single digit differs.
TEST(GraphicsText, RewritingTheSameTextChangesNothing) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.set_colour(14);
  display.locate(27, 18);
  display.print("BUTTON:  0   X:  320   Y:  240 ");
  const std::uint64_t after_first = display.change_count();
  for (int i = 0; i < 3; ++i) {
    display.locate(27, 18);
    display.print("BUTTON:  0   X:  320   Y:  240 ");
  }
  EXPECT_EQ(display.change_count(), after_first);
  display.locate(27, 18);
  display.print("BUTTON:  1 ");
  EXPECT_GT(display.change_count(), after_first);
}

// Clearing paints with 0 whatever filled the screen before. The 30 rows come from 480 pixel rows
// at 16 to a cell.
TEST(GraphicsText, ClearBlackensAndHomes) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.fill_px(0, 0, 639, 479, 5);
  display.locate(10, 10);
  display.clear();
  EXPECT_EQ(display.text_row(), 1);
  EXPECT_EQ(display.text_column(), 1);
  for (const std::uint8_t p : display.pixels()) ASSERT_EQ(p, 0);
  EXPECT_EQ(display.rows(), 30);
}

// An attribute is background * 16 + foreground: colours 0 on 3 give 0x30, and 8 on 2 give 0x28.
// The third argument is the border and is not part of the cell.
TEST(TextMode, CellsTakeTheCurrentColoursAndClearUsesThem) {
  Display display;
  display.set_mode(ScreenMode::Text80x25);
  display.set_text_colours(0, 3, 5);
  display.clear();
  EXPECT_EQ(display.text_cell(1, 1).attribute, 0x30);
  EXPECT_EQ(display.text_cell(25, 80).attribute, 0x30);
  display.set_text_colours(8, 2, 5);
  display.locate(4, 18);
  display.print("\xDB\xDB\n");
  EXPECT_EQ(display.text_cell(4, 18).character, 219);
  EXPECT_EQ(display.text_cell(4, 18).attribute, 0x28);
  // Column 20 was not printed to, so it keeps the attribute from clear(): setting new colours does
  // not repaint existing cells.
  EXPECT_EQ(display.text_cell(4, 20).attribute, 0x30);
  EXPECT_EQ(display.text_row(), 5);
  EXPECT_EQ(display.text_column(), 1);
  EXPECT_EQ(display.rows(), 25);
  EXPECT_EQ(display.border(), 5);
}

// The 25 rows take 400 pixel rows of the 480, leaving 40 above and 40 below for the border. That
// 40 is the offset passed to the reading helpers.
TEST(TextMode, RenderPutsCellsInTheMiddleAndTheBorderAround) {
  Display display;
  display.set_text_colours(15, 1, 5);
  display.clear();
  display.set_text_colours(14, 12, 5);  // light red background: all four bits, no blink
  display.locate(1, 1);
  display.print("A");
  display.locate(25, 80);
  display.print("\xDB");
  const std::vector<std::uint8_t> frame = rendered_frame(display);
  // The first and last pixel rows of both border bands; one row further in from 39 or 440 would be
  // text.
  for (int y : {0, 39, 440, 479}) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(frame[static_cast<std::size_t>(y * 640 + x)], 5);
  }
  EXPECT_EQ(read_cell(frame, 1, 1, 40), 'A');
  EXPECT_EQ(cell_foreground(frame, 1, 1, 40), 14);
  EXPECT_EQ(cell_background(frame, 1, 1, 40), 12);
  // Cell (1, 2) still has the background 1 it was cleared with, although the current background is
  // now 12.
  EXPECT_EQ(cell_background(frame, 1, 2, 40), 1);
  // The block in the last cell reaches the last text pixel row, 439.
  EXPECT_EQ(frame[static_cast<std::size_t>(439 * 640 + 639)], 14);
  // The last cell begins at pixel row 40 + 24 * 16 = 424 and pixel column 79 * 8 = 632, so this
  // checks its upper left corner and the line before its lower right.
  EXPECT_EQ(frame[static_cast<std::size_t>(424 * 640 + 632)], 14);
}

// The row that scrolls in is filled with blanks in the current colours, 1 * 16 + 7 = 0x17, and not
// with black.
TEST(TextMode, ScrollingMovesCellsUpAndBlanksTheLastRow) {
  Display display;
  display.set_text_colours(7, 1, 0);
  display.clear();
  display.locate(25, 1);
  display.print("BOTTOM\n");
  EXPECT_EQ(display.text_cell(24, 1).character, 'B');
  EXPECT_EQ(display.text_cell(25, 1).character, ' ');
  EXPECT_EQ(display.text_cell(25, 1).attribute, 0x17);
  EXPECT_EQ(display.text_row(), 25);
}

// Text colours affect later printing, so setting them alone changes no picture. The border is
// visible at once and must raise the count, or a frame drawn on change would miss it.
TEST(TextMode, BorderChangeCountsAsAChangeOfPicture) {
  Display display;
  const std::uint64_t before = display.change_count();
  display.set_text_colours(15, 0, 0);
  EXPECT_EQ(display.change_count(), before);
  display.set_text_colours(15, 0, 5);
  EXPECT_GT(display.change_count(), before);
}

// Nothing carries over from one mode to the next: after going to graphics and back, the cells are
// blank with attribute 0x07, and the border is 0 although 5 had been set before.
TEST(ScreenModes, ModeSwitchClearsAndSetsTheModesDefaultColour) {
  Display display;
  EXPECT_EQ(display.mode(), ScreenMode::Text80x25);
  display.set_text_colours(0, 3, 5);
  display.set_mode(ScreenMode::Graphics640x480);
  EXPECT_EQ(display.colour(), 15);
  display.print("A");
  display.set_mode(ScreenMode::Text80x25);
  EXPECT_EQ(display.text_cell(1, 1).character, ' ');
  EXPECT_EQ(display.text_cell(1, 1).attribute, 0x07);
  EXPECT_EQ(display.border(), 0);
}

}  // namespace
}  // namespace platform
