// The BGI-style calls and console text of the demonstrations.

#include <gtest/gtest.h>

#include "platform/machine/display.h"
#include "platform/machine/screen_reader.h"

namespace platform {
namespace {

// The fill colour 60 keeps 60 & 15 = 12 and the outline colour 63 keeps 15. The outline is one
// pixel wide, so (1, 1) already shows the fill.
TEST(Bgi, PaintedScreenTakesTheLowFourBitsOfTheColours) {
  Display display;
  int driver = 9;
  int mode = 2;
  display.initgraph(driver, mode, "..\\bgi");
  EXPECT_EQ(display.mode(), ScreenMode::Graphics640x480);
  // initgraph takes variables for the driver and mode, and must leave these values as they were.
  EXPECT_EQ(driver, 9);
  EXPECT_EQ(mode, 2);
  display.setfillstyle(1, 60);
  display.bar(0, 0, 639, 479);
  display.setcolor(63);
  display.rectangle(0, 0, 639, 479);
  EXPECT_EQ(display.pixel(0, 0), 15);
  EXPECT_EQ(display.pixel(639, 479), 15);
  EXPECT_EQ(display.pixel(320, 0), 15);
  EXPECT_EQ(display.pixel(0, 240), 15);
  EXPECT_EQ(display.pixel(1, 1), 12);
  EXPECT_EQ(display.pixel(638, 478), 12);
}

// The colours and border set before initgraph must survive the graphics screen: attribute 0x1E is
// background 1 in the high four bits and foreground 14 in the low four.
TEST(Bgi, ClosegraphReturnsToTheTextModeInForceBefore) {
  Display display;
  display.set_text_colours(14, 1, 3);
  display.clear();
  int driver = 9;
  int mode = 2;
  display.initgraph(driver, mode, "c:\\gk\\BGI");
  display.closegraph();
  EXPECT_EQ(display.mode(), ScreenMode::Text80x25);
  EXPECT_EQ(display.border(), 3);
  EXPECT_EQ(display.text_cell(10, 10).attribute, 0x1E);
  EXPECT_EQ(display.text_row(), 1);
}

// A new Display starts in text mode, and without initgraph the drawing calls must neither change
// the mode nor leave pixels behind.
TEST(Bgi, DrawingWithoutAnOpenGraphicsScreenDoesNothing) {
  Display display;
  display.setfillstyle(1, 4);
  display.bar(0, 0, 100, 100);
  display.rectangle(0, 0, 100, 100);
  EXPECT_EQ(display.mode(), ScreenMode::Text80x25);
  EXPECT_EQ(display.pixel(50, 50), 0);
}

TEST(Console, GraphicsTextIsWhiteOnBlackAndAdvances) {
  Display display;
  int driver = 9;
  int mode = 2;
  display.initgraph(driver, mode, "");
  // A coloured ground, so that the black cells behind the text can be told from untouched screen.
  display.setfillstyle(1, 12);
  display.bar(0, 0, 639, 479);
  display.gotoxy(32, 2);
  display.console_write("HIT <ESC> TO EXIT");
  // The reading helpers take the row first, while gotoxy takes the column first.
  EXPECT_EQ(read_text(display, 2, 32, 17), "HIT <ESC> TO EXIT");
  EXPECT_EQ(cell_foreground(display, 2, 32), 15);
  EXPECT_EQ(cell_background(display, 2, 32), 0);
  EXPECT_EQ(cell_background(display, 2, 36), 0);  // the blank is a black cell too
  EXPECT_EQ(cell_background(display, 2, 31), 12);
  // The 17 characters start at column 32, which leaves the cursor at 32 + 17 = 49.
  EXPECT_EQ(display.text_column(), 49);
  EXPECT_EQ(display.text_row(), 2);
}

TEST(Console, TextScreenUsesTheCurrentColoursAndLineEndsAreCrLf) {
  Display display;
  display.console_write("-1");
  // The first text leaves the cursor at column 3 of row 1; two line ends must bring it to column 1
  // of row 3, not just down two rows.
  display.console_write("\n\n NO MOUSE PRESENT!!! ");
  EXPECT_EQ(read_text(display, 1, 1, 2), "-1");
  EXPECT_EQ(read_text(display, 3, 1, 21), " NO MOUSE PRESENT!!! ");
  EXPECT_EQ(display.text_cell(3, 2).attribute, 0x07);
}

TEST(Console, OffScreenPositionIsIgnored) {
  Display display;
  display.gotoxy(5, 6);
  // One column past the 80, and below one row past the 25. The whole call is dropped, so the valid
  // row 2 here is not taken either.
  display.gotoxy(81, 2);
  display.gotoxy(3, 26);
  EXPECT_EQ(display.text_column(), 5);
  EXPECT_EQ(display.text_row(), 6);
}

}  // namespace
}  // namespace platform
