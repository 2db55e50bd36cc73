/*
 * Runs whole line entries against a fake host: the keys, Enter included, are queued first, then
 * one call consumes them and returns the line. The tests compare that result with what the echo
 * left on the display, since rubbing out must change both alike. The last test covers the separate
 * step that cuts a value out of a finished line.
 */
#include "platform/machine/line_entry.h"

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;

constexpr Key kEnterKey{kEnter, 28};
constexpr Key kBackspaceKey{kBackspace, 14};

// Reads the characters back from the text cells, with row and column counted from 1. It does not
// trim, so blanks left by rubbing out show up in the result.
std::string row_text(const Display& display, int row, int first, int count) {
  std::string text;
  for (int column = first; column < first + count; ++column) {
    text.push_back(static_cast<char>(display.text_cell(row, column).character));
  }
  return text;
}

TEST(LineEntry, EchoesEditsWithBackspaceAndEndsWithALineEnd) {
  FakeHost host;
  Machine machine{host};
  Display& display = machine.display();
  display.set_text_colours(14, 1, 0);
  display.locate(5, 10);
  host.type_at(0, "AB");
  host.key_at(0, kBackspaceKey);
  host.type_at(0, "C D");
  host.key_at(0, Key{0, scan::kLeft});  // extended keys do nothing
  host.key_at(0, Key{kEsc, 1});         // nor do other control keys
  host.key_at(0, kEnterKey);
  EXPECT_EQ(line_entry(machine), "AC D");
  // Two cells more than the line holds, to show that nothing stays behind after it.
  EXPECT_EQ(row_text(display, 5, 10, 6), "AC D  ");
  // Background 1 is in the high four bits and foreground 14 in the low four, giving 0x1E.
  EXPECT_EQ(display.text_cell(5, 11).attribute, 0x1E);  // echoed in the current colours
  EXPECT_EQ(display.text_row(), 6);
  EXPECT_EQ(display.text_column(), 1);
}

TEST(LineEntry, BackspaceStopsAtTheStartOfTheEntry) {
  FakeHost host;
  Machine machine{host};
  Display& display = machine.display();
  display.locate(3, 1);
  display.print("Name:");
  host.type_at(0, "x");
  // One backspace removes the x; the other two find an empty entry and must leave the prompt
  // alone.
  for (int i = 0; i < 3; ++i) host.key_at(0, kBackspaceKey);
  host.type_at(0, "yz");
  host.key_at(0, kEnterKey);
  EXPECT_EQ(line_entry(machine), "yz");
  EXPECT_EQ(row_text(display, 3, 1, 8), "Name:yz ");
}

TEST(LineEntry, BackspaceOnTheGraphicsScreenBlacksTheCell) {
  FakeHost host;
  Machine machine{host};
  Display& display = machine.display();
  display.set_mode(ScreenMode::Graphics640x480);
  display.set_colour(15);
  display.locate(2, 3);         // the cell from pixel (16, 16)
  host.type_at(0, "\xdb\xdb");  // full blocks fill their cells
  host.key_at(0, kBackspaceKey);
  host.key_at(0, kEnterKey);
  EXPECT_EQ(line_entry(machine), "\xdb");
  int white_first = 0, white_second = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Each comparison adds 0 or 1, so the sums count white pixels in the two neighbouring cells.
      white_first += display.pixel(16 + x, y) == 15;
      white_second += display.pixel(24 + x, y) == 15;
    }
  }
  // A full block covers 8 by 16 pixels, which is 128.
  EXPECT_EQ(white_first, 128);
  EXPECT_EQ(white_second, 0);
}

TEST(LineEntry, BackspaceFollowsTheEchoBackAcrossAWrapAndAScroll) {
  FakeHost host;
  Machine machine{host};
  Display& display = machine.display();
  display.locate(1, 79);
  host.type_at(0, "abc");
  host.key_at(0, kBackspaceKey);
  host.key_at(0, kBackspaceKey);
  host.type_at(0, "X");
  host.key_at(0, kEnterKey);
  // The a and b fill columns 79 and 80 and c wraps to row 2. Two backspaces remove c and b, so X
  // lands in column 80.
  EXPECT_EQ(line_entry(machine), "aX");
  EXPECT_EQ(row_text(display, 1, 79, 2), "aX");
  EXPECT_EQ(display.text_cell(2, 1).character, ' ');

  // On the last row the wrap scrolls the screen; the echo moved up with it.
  display.locate(25, 80);
  host.type_at(0, "pq");
  host.key_at(0, kBackspaceKey);
  host.key_at(0, kBackspaceKey);
  host.type_at(0, "Z");
  host.key_at(0, kEnterKey);
  EXPECT_EQ(line_entry(machine), "Z");
  // Both letters are gone when Z is typed, so it takes the place of p, which the scroll moved from
  // row 25 to row 24.
  EXPECT_EQ(display.text_cell(24, 80).character, 'Z');
  EXPECT_EQ(display.text_cell(25, 1).character, ' ');
}

TEST(LineEntry, ImmediateEnterGivesAnEmptyLine) {
  FakeHost host;
  Machine machine{host};
  host.key_at(0, kEnterKey);
  EXPECT_EQ(line_entry(machine), "");
}

TEST(LineEntry, AFullLineTakesNoMoreKeysAndBeepsButStillRubsOut) {
  FakeHost host;
  Machine machine{host};
  Display& display = machine.display();
  display.locate(4, 1);
  host.type_at(0, "abcdef");
  host.key_at(0, kBackspaceKey);
  host.type_at(0, "XY");
  host.key_at(0, kEnterKey);
  // With room for three, d, e and f are refused. The backspace removes c, X takes its place and Y
  // is refused again.
  EXPECT_EQ(line_entry(machine, 3), "abX");
  EXPECT_EQ(row_text(display, 4, 1, 5), "abX  ");
  EXPECT_EQ(machine.speaker().tones().size(), 4u);  // d, e, f, Y
}

// Blanks around an unquoted value are dropped and a comma ends it. A quote that opens the value
// protects blanks and commas and may lack its partner; a quote further in is an ordinary
// character.
TEST(InputValue, TakesTheValueAnInputStatementWould) {
  const std::pair<const char*, const char*> cases[] = {
      {"ARROW", "ARROW"},
      {"   ARROW", "ARROW"},
      {"B,C", "B"},
      {"  b , c", "b"},
      {"b  ", "b"},
      {"\" b \"", " b "},
      {"a b ,", "a b"},
      {",x", ""},
      {"", ""},
      {"    ", ""},
      {"\"a, b\",c", "a, b"},
      {"  \"quoted", "quoted"},
      {"my arrow", "my arrow"},
      {"x\"y,z", "x\"y"},
  };
  for (const auto& [line, value] : cases) EXPECT_EQ(input_value(line), value) << line;
}

}  // namespace
}  // namespace platform
