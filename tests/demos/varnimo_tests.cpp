// varnimo: the presence test and its abnormal end, the screen, the console read-out line,
// the keys with two-part codes, and the end through ESC.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "demo_session.h"
#include "demos/varnimo/varnimo.h"
#include "shape/cursor_shape.h"

namespace {

using demos_test::DemoRun;
using demos_test::run_demo;
using platform::Key;
using platform::MouseVector;
using platform::read_text;

int run_varnimo(platform::Machine& machine) {
  std::ostringstream ignored;
  return varnimo::run(machine, ignored);
}

std::string text_row(const platform::Display& display, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += static_cast<char>(display.text_cell(row, c).character);
  }
  return text;
}

TEST(Varnimo, CompiledArrayIsTheArrow) {
  const varnimo::VarnimoState state;
  EXPECT_EQ(state.cursor, shape::arrowshape);
  EXPECT_EQ(state.cursloc, state.cursor.data());
  EXPECT_EQ(state.driver, 9);
  EXPECT_EQ(state.mode, 2);
  EXPECT_EQ(state.inkey, 1);
}

TEST(Varnimo, InstallsTheArrowOnThePaintedScreen) {
  const DemoRun run = run_demo(run_varnimo, demos_test::kInstallScript);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1}));
  demos_test::expect_arrow_installed(run);
  const demos_test::Frame& frame = run.shot("screen");
  demos_test::expect_painted_screen(frame);
  demos_test::expect_title(frame, 2, 32);
  EXPECT_TRUE(demos_test::arrow_tip_shown(frame, 400, 300));
  // Back to the text screen at the end.
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

TEST(Varnimo, ReadoutLine) {
  struct Case {
    const char* script;
    const char* line;  // columns 3 to 30 of row 14
  };
  const Case cases[] = {
      {"move 0 0", " X:   0  Y: 480  BUTTON: 0  "},
      {"move 640 480", " X: 640  Y:   0  BUTTON: 0  "},
      {"move 0 0\npress left+right", " X:   0  Y: 480  BUTTON: 3  "},
      {"move 77 479\npress left", " X:  77  Y:   1  BUTTON: 1  "},
      {"move 640 0\nwait 100\nmove 5 470", " X:   5  Y:  10  BUTTON: 0  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const DemoRun run = run_demo(run_varnimo, std::string(c.script) + "\nwait 100\nshot readout\nkey ESC\n");
    const demos_test::Frame& frame = run.shot("readout");
    EXPECT_EQ(read_text(frame, 14, 3, 28), c.line);
    EXPECT_EQ(demos_test::cell_centre(frame, 14, 2), demos_test::kLightRed);
    EXPECT_EQ(demos_test::cell_centre(frame, 14, 31), demos_test::kLightRed);
    EXPECT_EQ(platform::cell_foreground(frame, 14, 4), demos_test::kWhite);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Varnimo, OneHidesAndTwoShowsWithOneDriverCallEach) {
  const DemoRun run = run_demo(run_varnimo, demos_test::kHideShowScript);
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2, 2, 1, 1}));
  demos_test::expect_hidden_then_shown(run);
}

// A two-part key is two codes on successive passes; the second is compared like a
// character, so Alt+N (0, 49) hides and Alt+M (0, 50) shows. One key a run: the key is in
// the buffer when the program starts.
TEST(Varnimo, TwoPartKeysActByTheirSecondCode) {
  struct Case {
    const char* name;
    Key key;
    std::vector<int> calls_after_setup;
  };
  const Case cases[] = {
      {"Alt+N hides", {0, 49}, {2}},
      {"Alt+M shows", {0, 50}, {1}},
      {"F1", {0, 59}, {}},
      {"up arrow", {0, 72}, {}},
      {"a letter whose scan code is 49", {'N', 49}, {}},
      {"shifted 1", {'!', 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DemoRun run = run_demo(run_varnimo, "wait 100\nkey ESC\n", {}, {c.key});
    std::vector<int> expected{0, 9, 7, 8, 1};
    expected.insert(expected.end(), c.calls_after_setup.begin(), c.calls_after_setup.end());
    EXPECT_EQ(run.functions(), expected);
    EXPECT_EQ(run.status, 0);
  }
  // A second code of 27 is ESC to the loop.
  const DemoRun run = run_demo(run_varnimo, "", {}, {{0, 27}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

// Several keys waiting at once are read one a pass, and ESC after them still ends the
// program: the loop never sleeps while a key is in the buffer.
TEST(Varnimo, KeysWaitingTogetherAreAllRead) {
  const DemoRun run = run_demo(run_varnimo, "wait 100\nkey ESC\n", {}, {{0, 59}, {0, 80}, {0, 49}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2}));
}

TEST(Varnimo, EscapeStillRewritesTheReadoutOnce) {
  const DemoRun run = run_demo(run_varnimo, "key ESC\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.mouse().read_count(), 1u);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

TEST(Varnimo, PresenceTestWritesTheStatus) {
  platform::HeadlessSession session("");
  EXPECT_EQ(varnimo::mouse_exists(session.machine(), 0), -1);
  const platform::Display& display = session.machine().display();
  EXPECT_EQ(text_row(display, 1, 1, 3), "-1 ");
  // No blanks and no line end after it.
  EXPECT_EQ(display.text_row(), 1);
  EXPECT_EQ(display.text_column(), 3);
}

TEST(Varnimo, WithoutADriverEndsAbnormally) {
  for (const MouseVector vector : {MouseVector::None, MouseVector::Iret}) {
    SCOPED_TRACE(vector == MouseVector::None ? "vector 0000:0000" : "vector to an IRET");
    std::ostringstream errors;
    DemoRun run;
    run.session = std::make_unique<platform::HeadlessSession>("key ESC\n", platform::MachineOptions{vector});
    run.status = run.session->run([&](platform::Machine& machine) { return varnimo::run(machine, errors); });
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(errors.str(), "Abnormal program termination\r\n");
    // Only the reset was called and no graphics screen was opened.
    EXPECT_EQ(run.functions(), (std::vector<int>{0}));
    const platform::Display& display = run.machine().display();
    EXPECT_EQ(display.mode(), platform::ScreenMode::Text80x25);
    EXPECT_EQ(text_row(display, 1, 1, 2), "0 ");
    EXPECT_EQ(text_row(display, 2, 1, 21), std::string(21, ' '));
    EXPECT_EQ(text_row(display, 3, 1, 22), " NO MOUSE PRESENT!!!  ");
    // And the same read back from the picture.
    EXPECT_EQ(read_text(run.shot("end"), 3, 1, 21, 40), " NO MOUSE PRESENT!!! ");
  }
}

}  // namespace
