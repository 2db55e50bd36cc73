// Reading text back from pixels.

#include <gtest/gtest.h>

#include "platform/machine/display.h"
#include "platform/machine/screen_reader.h"

namespace platform {
namespace {

TEST(ScreenReader, ReadsTextWrittenInSeveralColours) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.fill_px(0, 0, 639, 479, 2);
  struct Piece {
    const char* text;
    int colour;
  };
  display.locate(26, 12);
  // The pieces are 5, 4, 3, 5 and 4 characters long, 21 in all, so they fill columns 12 to 32.
  // Column 17 is the blank before 15 and column 18 its first digit.
  for (const Piece p :
       {Piece{"BIT: ", 14}, Piece{" 15 ", 12}, Piece{"   ", 12}, Piece{"ROW: ", 14}, Piece{" 16 ", 12}}) {
    display.set_colour(p.colour);
    display.print(p.text);
  }
  EXPECT_EQ(read_text(display.pixels(), 26, 12, 21), "BIT:  15    ROW:  16 ");
  EXPECT_EQ(cell_foreground(display.pixels(), 26, 12), 14);
  EXPECT_EQ(cell_foreground(display.pixels(), 26, 18), 12);
  EXPECT_EQ(cell_foreground(display.pixels(), 26, 17), std::nullopt);  // a blank
  // Printing also paints the cell behind a character, so this blank is on 0 and not on the green
  // fill.
  EXPECT_EQ(cell_background(display.pixels(), 26, 17), 0);
  // Cells around the text are plain green: blanks on green.
  EXPECT_EQ(read_cell(display.pixels(), 26, 11), ' ');
  EXPECT_EQ(cell_background(display.pixels(), 26, 11), 2);
}

TEST(ScreenReader, EveryPrintableCharacterReadsBack) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  std::string all;
  for (int c = 33; c < 127; ++c) all += static_cast<char>(c);
  display.locate(1, 1);
  display.print(all);
  // Characters 33 to 126 are 94, so 80 fill the first row and the remaining 14 wrap to the second.
  EXPECT_EQ(read_text(display.pixels(), 1, 1, 80) + read_text(display.pixels(), 2, 1, 14), all);
}

TEST(ScreenReader, TextXoredOntoColouredCellsReadsAndBrokenCellsDoNot) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  display.fill_px(0, 0, 639, 479, 11);
  // The high bit asks for exclusive-or, and 11 combined with 11 gives 0. This call counts rows and
  // columns from 0, so (3, 3) is cell (4, 4) for the reader.
  display.bios_write_string(3, 3, 0x80 | 11, "abc");  // glyphs become colour 0
  EXPECT_EQ(read_text(display.pixels(), 4, 4, 3), "abc");
  EXPECT_EQ(cell_foreground(display.pixels(), 4, 4), 0);
  EXPECT_EQ(cell_background(display.pixels(), 4, 4), 11);

  // A line through a letter's cell leaves no glyph that matches.
  display.line_px(24, 48, 31, 63, 4);
  // The line runs from corner to corner of this cell, which covers x 24 to 31 and y 48 to 63.
  EXPECT_EQ(read_cell(display.pixels(), 4, 4), '?');
  EXPECT_EQ(cell_foreground(display.pixels(), 4, 4), std::nullopt);
}

TEST(ScreenReader, ReadsTheTextScreenFrameBelowItsBorder) {
  Display display;
  display.set_text_colours(0, 3, 5);
  display.clear();
  display.locate(4, 28);
  display.print("***** GLYPHWRANGLER *****");
  EXPECT_EQ(read_text(display, 4, 28, 25), "***** GLYPHWRANGLER *****");
  const std::vector<std::uint8_t> frame = rendered_frame(display);
  // The text picture is 25 rows of 16 pixels, 400 of the frame's 480, so it starts 40 pixel rows
  // down.
  EXPECT_EQ(read_text(frame, 4, 28, 25, 40), "***** GLYPHWRANGLER *****");
  EXPECT_EQ(cell_background(frame, 4, 28, 40), 3);
}

TEST(ScreenReader, CellsOutsideThePictureAreUnreadable) {
  Display display;
  display.set_mode(ScreenMode::Graphics640x480);
  // The grid has 30 rows and 80 columns counted from 1, so row 31, column 81 and row 0 all fall
  // outside, while (30, 80) is the last real cell.
  EXPECT_EQ(read_cell(display.pixels(), 31, 1), '?');
  EXPECT_EQ(read_cell(display.pixels(), 1, 81), '?');
  EXPECT_EQ(read_cell(display.pixels(), 0, 1), '?');
  EXPECT_EQ(read_cell(display.pixels(), 30, 80), ' ');
}

}  // namespace
}  // namespace platform
