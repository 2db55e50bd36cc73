// The int 10h services: write string with and without XOR, teletype, set cursor.

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/display.h"
#include "font/font.h"
#include "platform/machine/screen_reader.h"

namespace platform {
namespace {

// The two passes of a coloured cell text: solid blocks in the background colour, then
// the text XOR-ed on with the colour that turns background into foreground.
void two_pass_text(Display& display, std::string_view text, int row, int column, int foreground,
                   int background) {
  // A plain write blackens the pixels its glyph leaves off, but 0xDB has none, so the whole cell
  // takes the background colour. The service counts rows and columns from 0, hence the minus one.
  display.bios_write_string(row - 1, column - 1, static_cast<std::uint8_t>(background),
                            std::string(text.size(), '\xDB'));
  // Adding 128 sets the XOR bit; the low bits hold the colour to mix in. For foreground 1 on
  // background 5 that is 1 ^ 5 = 4, and 5 ^ 4 = 1 on the glyph pixels. The first pass must come
  // before this one, since XOR builds on what is already there.
  display.bios_write_string(row - 1, column - 1, static_cast<std::uint8_t>(128 + (foreground ^ background)),
                            text);
}

// Starts on the graphics screen filled with colour 2, so a pixel left alone (2) can be told from
// one painted black (0).
class BiosGraphics : public ::testing::Test {
 protected:
  BiosGraphics() {
    display.set_mode(ScreenMode::Graphics640x480);
    display.fill_px(0, 0, 639, 479, 2);
  }
  Display display;
};

TEST_F(BiosGraphics, TwoPassTextColoursExactlyItsCells) {
  struct Colours {
    int foreground, background;
  };
  // The last pair has equal colours: the XOR value is 0 and the text vanishes into a solid block.
  for (const Colours c : {Colours{13, 0}, Colours{0, 11}, Colours{1, 5}, Colours{15, 15}}) {
    display.fill_px(0, 0, 639, 479, 2);
    display.locate(3, 3);
    two_pass_text(display, "OK", 15, 24, c.foreground, c.background);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // Row 15 starts at pixel row 14 * 16 = 224 and column 24 at pixel column 23 * 8 = 184; two
        // cells are 16 pixels wide.
        const bool inside = y >= 224 && y < 240 && x >= 184 && x < 200;
        if (!inside) {
          ASSERT_EQ(display.pixel(x, y), 2) << x << "," << y;
          continue;
        }
        const char ch = x < 192 ? 'O' : 'K';
        // Each glyph byte is one pixel row with bit 7 leftmost: x = 184 shifts by 7, x = 191 by 0,
        // and x = 192 by 7 again for the second letter.
        const bool on = (font::glyph(static_cast<std::uint8_t>(ch))[static_cast<std::size_t>(y - 224)] >>
                         (7 - (x - 184) % 8)) &
                        1;
        ASSERT_EQ(display.pixel(x, y), on ? c.foreground : c.background) << x << "," << y;
      }
    }
    // The cursor did not move.
    EXPECT_EQ(display.text_row(), 3);
    EXPECT_EQ(display.text_column(), 3);
  }
}

TEST_F(BiosGraphics, WriteWithoutXorBlackensTheRestOfTheCell) {
  display.bios_write_string(0, 0, 14, "A");
  EXPECT_EQ(read_cell(display.pixels(), 1, 1), 'A');
  EXPECT_EQ(cell_foreground(display.pixels(), 1, 1), 14);
  EXPECT_EQ(cell_background(display.pixels(), 1, 1), 0);
}

// Glyph pixels turn from 2 to 2 ^ 7 = 5, and the same write again gives 5 ^ 7 = 2. The whole
// screen is compared, so a stray pixel elsewhere would show too.
TEST_F(BiosGraphics, XorWriteLeavesNonGlyphPixelsAndUndoesItself) {
  const std::vector<std::uint8_t> before = display.pixels();
  display.bios_write_string(5, 10, 0x80 | 7, "Hi");
  EXPECT_EQ(read_text(display.pixels(), 6, 11, 2), "Hi");
  EXPECT_EQ(cell_foreground(display.pixels(), 6, 11), 2 ^ 7);
  EXPECT_EQ(cell_background(display.pixels(), 6, 11), 2);
  display.bios_write_string(5, 10, 0x80 | 7, "Hi");
  EXPECT_EQ(display.pixels(), before);
}

// The cursor is set from 0 but read back from 1: (14, 3) is row 15, column 4. Five characters fill
// columns 4 to 8 and leave the cursor at 9. The ink colour is read at column 5, because the blank
// in column 4 has no ink.
TEST_F(BiosGraphics, TeletypeWritesAtTheCursorAndAdvances) {
  display.bios_set_cursor(14, 3);
  for (const char c : std::string(" X: 0")) display.bios_teletype(static_cast<std::uint8_t>(c), 15);
  EXPECT_EQ(read_text(display.pixels(), 15, 4, 5), " X: 0");
  EXPECT_EQ(cell_background(display.pixels(), 15, 4), 0);  // a blank is a black cell
  EXPECT_EQ(cell_foreground(display.pixels(), 15, 5), 15);
  EXPECT_EQ(display.text_row(), 15);
  EXPECT_EQ(display.text_column(), 9);
}

TEST_F(BiosGraphics, TeletypeControlCharacters) {
  display.bios_set_cursor(2, 10);
  display.bios_teletype('A', 15);
  display.bios_teletype(8, 15);  // BS: back, nothing erased
  EXPECT_EQ(display.text_column(), 11);
  EXPECT_EQ(read_cell(display.pixels(), 3, 11), 'A');
  display.bios_teletype(10, 15);  // LF: down, same column
  EXPECT_EQ(display.text_row(), 4);
  EXPECT_EQ(display.text_column(), 11);
  display.bios_teletype(13, 15);  // CR: column 1
  EXPECT_EQ(display.text_column(), 1);
  const std::uint64_t before = display.change_count();
  display.bios_teletype(7, 15);  // BEL draws nothing
  EXPECT_EQ(display.change_count(), before);
  display.bios_set_cursor(0, 0);
  display.bios_teletype(8, 15);  // BS at column 1 stays
  EXPECT_EQ(display.text_column(), 1);
}

// Position (29, 79) is the last cell, row 30 column 80. Teletype scrolls as soon as that cell is
// written, so 'Z' is found on row 29; print() holds the scroll back until more text follows.
TEST_F(BiosGraphics, TeletypeWrapsAfterTheLastColumnAndScrollsAtTheBottom) {
  display.bios_set_cursor(29, 79);
  display.bios_teletype('Z', 15);
  EXPECT_EQ(display.text_row(), 30);
  EXPECT_EQ(display.text_column(), 1);
  EXPECT_EQ(read_cell(display.pixels(), 29, 80), 'Z');
}

// On the text screen the string write stores its colour byte as the attribute, while teletype
// swaps the character alone: 0x0F is ignored and the 0x4E under 'b' stays.
TEST(BiosText, WriteStringSetsAttributesTeletypeKeepsThem) {
  Display display;
  display.set_text_colours(7, 1, 0);
  display.clear();
  display.bios_write_string(0, 0, 0x4E, "ab");
  EXPECT_EQ(display.text_cell(1, 1).character, 'a');
  EXPECT_EQ(display.text_cell(1, 2).attribute, 0x4E);
  display.bios_set_cursor(0, 1);
  display.bios_teletype('c', 0x0F);
  EXPECT_EQ(display.text_cell(1, 2).character, 'c');
  EXPECT_EQ(display.text_cell(1, 2).attribute, 0x4E);
}

}  // namespace
}  // namespace platform
