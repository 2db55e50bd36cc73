// orbanet: the assigned array, writeat, the 25-character read-out line with its cuts, the
// screen, the keys, and running on without a driver.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_session.h"
#include "demos/orbanet/orbanet.h"
#include "shape/cursor_shape.h"

namespace {

using demos_test::DemoRun;
using demos_test::run_demo;
using platform::Key;
using platform::MouseVector;
using platform::read_text;

std::string text_row(const platform::Display& display, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += static_cast<char>(display.text_cell(row, c).character);
  }
  return text;
}

// Y is shown counted from the bottom, as 480 - yloc, and each number is padded or cut to its
// place: three characters for X and Y, one for the button. So yloc -600 gives 1080, shown as
// "108", 999 gives -519, shown as "-51", and button 10 shows "1". The fixed text takes 18
// characters and the places 7, which makes 25 for any values.
TEST(Orbanet, ReadoutLineIsAlways25Characters) {
  struct Case {
    int xloc, yloc, button;  // as the driver gives them
    const char* line;
  };
  const Case cases[] = {
      {0, 0, 0, " X: 0   Y: 480 BUTTON: 0 "},
      {640, 480, 0, " X: 640 Y: 0   BUTTON: 0 "},
      {0, 0, 3, " X: 0   Y: 480 BUTTON: 3 "},
      {42, 471, 1, " X: 42  Y: 9   BUTTON: 1 "},
      // Outside the ranges: values are cut, never widened.
      {12345, -600, 10, " X: 123 Y: 108 BUTTON: 1 "},
      {-7, 999, -1, " X: -7  Y: -51 BUTTON: - "},
      {-32768, 32767, 0, " X: -32 Y: -32 BUTTON: 0 "},
  };
  for (const Case& c : cases) {
    const std::string line =
        orbanet::readoutline(static_cast<std::int16_t>(c.xloc), static_cast<std::int16_t>(c.yloc),
                             static_cast<std::int16_t>(c.button));
    EXPECT_EQ(line, c.line) << c.xloc << " " << c.yloc << " " << c.button;
    EXPECT_EQ(line.size(), orbanet::kReadoutLength);
  }
}

TEST(Orbanet, InstallsTheArrowOnThePaintedScreen) {
  const DemoRun run = run_demo(orbanet::run, demos_test::kInstallScript);
  EXPECT_EQ(run.status, 0);
  // In order: reset, pointer image, horizontal range, vertical range, show. The reset has to come
  // first, since it puts the driver's image and ranges back to their defaults.
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1}));
  demos_test::expect_arrow_installed(run);
  const demos_test::Frame& frame = run.shot("screen");
  demos_test::expect_painted_screen(frame);
  // Row 2, column 32 counted from 0.
  demos_test::expect_title(frame, 3, 33);
  EXPECT_TRUE(demos_test::arrow_tip_shown(frame, 400, 300));
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

TEST(Orbanet, ReadoutOnTheScreen) {
  struct Case {
    const char* script;
    const char* line;
  };
  // The third case holds both buttons, left (1) plus right (2). The last one writes over a longer
  // line: "5" and "10" must replace "640" and "480", so without padding old digits would stay
  // behind.
  const Case cases[] = {
      {"move 0 0", " X: 0   Y: 480 BUTTON: 0 "},
      {"move 640 480", " X: 640 Y: 0   BUTTON: 0 "},
      {"move 0 0\npress left+right", " X: 0   Y: 480 BUTTON: 3 "},
      {"move 640 0\nwait 100\nmove 5 470", " X: 5   Y: 10  BUTTON: 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const DemoRun run = run_demo(orbanet::run, std::string(c.script) + "\nwait 100\nshot readout\nkey ESC\n");
    const demos_test::Frame& frame = run.shot("readout");
    // Row 14, columns 3 to 27 counted from 0.
    EXPECT_EQ(read_text(frame, 15, 4, 25), c.line);
    // The line fills columns 4 to 28, so 3 and 29 are the cells just outside it and must keep the
    // screen colour. The text colour is taken at column 5, the "X", because column 4 is a blank.
    EXPECT_EQ(demos_test::cell_centre(frame, 15, 3), demos_test::kLightRed);
    EXPECT_EQ(demos_test::cell_centre(frame, 15, 29), demos_test::kLightRed);
    EXPECT_EQ(platform::cell_foreground(frame, 15, 5), demos_test::kWhite);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Orbanet, WriteatStartsAtTheCellCountedFromZero) {
  platform::HeadlessSession session("");
  platform::Machine& machine = session.machine();
  int driver = 9;
  int mode = 2;
  machine.display().initgraph(driver, mode, "");
  // writeat counts cells from 0 and read_text from 1, so the text put at 29, 78 is looked for at
  // 30, 79, and the empty one at 5, 5 must leave cell 6, 6 black.
  orbanet::writeat(machine, "AB", 0, 0, 14);
  orbanet::writeat(machine, "", 5, 5, 14);  // writes nothing
  // The last cell but one of the last row: the teletype does not scroll yet.
  orbanet::writeat(machine, "Z", 29, 78, 10);
  std::vector<std::uint8_t> frame(640 * 480);
  machine.display().render(frame.data());
  EXPECT_EQ(read_text(frame, 1, 1, 2), "AB");
  EXPECT_EQ(platform::cell_foreground(frame, 1, 2), 14);
  EXPECT_EQ(read_text(frame, 30, 79, 1), "Z");
  EXPECT_EQ(platform::cell_foreground(frame, 30, 79), 10);
  EXPECT_EQ(demos_test::cell_centre(frame, 6, 6), 0);
}

TEST(Orbanet, OneHidesAndTwoShowsWithOneDriverCallEach) {
  const DemoRun run = run_demo(orbanet::run, demos_test::kHideShowScript);
  // After the five setup calls each key adds one call, even when it repeats the last: two hides,
  // then two shows. The driver counts hides, so the pointer needs both shows to come back, and
  // "shown" is shot after the second.
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2, 2, 1, 1}));
  demos_test::expect_hidden_then_shown(run);
}

// As in varnimo: the second code of a two-part key is compared like a character.
TEST(Orbanet, TwoPartKeysActByTheirSecondCode) {
  struct Case {
    const char* name;
    Key key;
    std::vector<int> calls_after_setup;
  };
  // 49 and 50 are the character codes of "1" and "2", so Alt+N acts as the hide key and Alt+M as
  // the show key. 68 and 80 match no command. The 'm' has a first code other than 0, so its 50
  // must not count as a "2".
  const Case cases[] = {
      {"Alt+N hides", {0, 49}, {2}},
      {"Alt+M shows", {0, 50}, {1}},
      {"F10", {0, 68}, {}},
      {"down arrow", {0, 80}, {}},
      {"a letter whose scan code is 50", {'m', 50}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DemoRun run = run_demo(orbanet::run, "wait 100\nkey ESC\n", {}, {c.key});
    std::vector<int> expected{0, 9, 7, 8, 1};
    expected.insert(expected.end(), c.calls_after_setup.begin(), c.calls_after_setup.end());
    EXPECT_EQ(run.functions(), expected);
    EXPECT_EQ(run.status, 0);
  }
  // 27 is the character code of ESC. The script presses nothing here, so this waiting key is the
  // only one the program gets.
  const DemoRun run = run_demo(orbanet::run, "", {}, {{0, 27}});
  EXPECT_EQ(run.status, 0);
}

// Several keys waiting at once are read one a pass, and ESC after them still ends the
// program: the loop never sleeps while a key is in the buffer.
TEST(Orbanet, KeysWaitingTogetherAreAllRead) {
  // The 49 comes last, so its hide is logged only if the two keys before it were read and passed
  // over.
  const DemoRun run = run_demo(orbanet::run, "wait 100\nkey ESC\n", {}, {{0, 59}, {0, 80}, {0, 49}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2}));
}

TEST(Orbanet, EscapeStillRewritesTheReadoutOnce) {
  const DemoRun run = run_demo(orbanet::run, "key ESC\n");
  EXPECT_EQ(run.status, 0);
  // Reads are counted apart from the call log. Exactly one shows that the pass which takes ESC
  // still asks for the position, and that no pass follows it.
  EXPECT_EQ(run.mouse().read_count(), 1u);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

TEST(Orbanet, PresenceTestWritesOnlyWithoutADriver) {
  platform::HeadlessSession with_driver("");
  orbanet::mouse_exists(with_driver.machine(), 0);
  EXPECT_EQ(text_row(with_driver.machine().display(), 1, 1, 20), std::string(20, ' '));

  platform::HeadlessSession without("", platform::MachineOptions{MouseVector::None});
  orbanet::mouse_exists(without.machine(), 0);
  const platform::Display& display = without.machine().display();
  EXPECT_EQ(text_row(display, 1, 1, 19), " NO MOUSE PRESENT  ");
  EXPECT_EQ(display.text_row(), 2);
  EXPECT_EQ(display.text_column(), 1);
}

TEST(Orbanet, WithoutADriverRunsOnWithoutAPointer) {
  const DemoRun run = run_demo(orbanet::run, "move 300 200\npress left\nwait 100\nshot screen\nkey ESC\n",
                               {MouseVector::None});
  EXPECT_EQ(run.status, 0);
  const demos_test::Frame& frame = run.shot("screen");
  demos_test::expect_painted_screen(frame);
  demos_test::expect_title(frame, 3, 33);
  // With a driver the script would give X 300, Y 280 and button 1; without one the values stay 0,
  // and Y shows 480 - 0.
  EXPECT_EQ(read_text(frame, 15, 4, 25), " X: 0   Y: 480 BUTTON: 0 ");
  EXPECT_FALSE(demos_test::arrow_tip_shown(frame, 300, 200));
}

}  // namespace
