// The mouse procedures on a machine of their own: register-level driver calls, the y
// conversion and the status line.
#include <gtest/gtest.h>

#include "editor/mouse_procedures.h"
#include "editor_fixture.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/machine.h"

namespace editor_test {
namespace {

// Calls the mouse procedures directly on a headless machine, with no editor loop around them. Each
// test then reads the outcome from the rendered frame or from the mouse's record of driver calls.
// The fixture is built anew for each test, so the call record and the screen start fresh and a
// call's index in the record can be checked exactly.
class MouseProcedures : public testing::Test {
 protected:
  MouseProcedures() : machine_(host_) { machine_.display().set_mode(platform::ScreenMode::Graphics640x480); }
  Frame frame() { return platform::rendered_frame(machine_.display()); }

  // Must stay above machine_, which is constructed from it.
  platform::HeadlessHost host_;
  platform::Machine machine_;
  editor::EditorState state_;
};

TEST_F(MouseProcedures, ReadmouseTurnsTheDriverRowUpward) {
  struct Case {
    int x, row, world_y;
  };
  // World y is 480 minus the driver row: row 100 gives 380, row 0 gives 480 and the last row, 479,
  // gives 1.
  for (const Case& c : {Case{0, 0, 480}, Case{639, 479, 1}, Case{320, 240, 240}, Case{17, 100, 380}}) {
    machine_.mouse().move_to(c.x, c.row);
    // Starting at -1 makes an output that is left unwritten show up, since 0 is a valid reading.
    std::int16_t buttons = -1, x = -1, y = -1;
    editor::readmouse(machine_, buttons, x, y);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.world_y) << "row " << c.row;
  }
  machine_.mouse().set_buttons(5);
  std::int16_t buttons = 0, x = 0, y = 0;
  editor::readmouse(machine_, buttons, x, y);
  EXPECT_EQ(buttons, 5) << "the whole button value";
}

TEST_F(MouseProcedures, StatusLineLeavesLightCyanAndNeverClearsItsTail) {
  machine_.mouse().move_to(320, 240);
  std::int16_t buttons = 0, x = 0, y = 0;
  // The status line has to set its own position; this one is far from row 27.
  machine_.display().locate(3, 3);
  editor::readmouse(machine_, buttons, x, y);
  EXPECT_EQ(machine_.display().colour(), 11);
  EXPECT_EQ(text(frame(), 27, 18, 32), "BUTTON:  0   X:  320   Y:  240  ");
  EXPECT_EQ(ink(frame(), 27, 18), 14);
  EXPECT_EQ(ink(frame(), 27, 27), 12);
  // Shorter numbers: the line moves left and the old last cells stay.
  machine_.mouse().move_to(5, 475);
  editor::readmouse(machine_, buttons, x, y);
  // X shrinks from 320 to 5, so "Y:" moves from column 41 to 39 and its number ends at 43. The old
  // 240 still stands in columns 45 to 47.
  EXPECT_EQ(text(frame(), 27, 18, 31), "BUTTON:  0   X:  5   Y:  5 240 ");
}

TEST_F(MouseProcedures, SetpointerAloneNeverShowsAHiddenPointer) {
  editor::installpointer(machine_, shape::arrowshape, 0, 5);
  EXPECT_TRUE(machine_.mouse().visible());
  editor::hidepointer(machine_);
  state_.shape.shapewords = shape::crossshape;
  editor::setpointer(machine_, state_, 8, 8);
  EXPECT_FALSE(machine_.mouse().visible());
  EXPECT_EQ(machine_.mouse().image(), shape::crossshape);
  EXPECT_EQ(machine_.mouse().hot_x(), 8);
  editor::showpointer(machine_);
  EXPECT_TRUE(machine_.mouse().visible());
  // Installing accounts for the first three calls (reset, set shape, show); hide, set and show
  // follow one call each.
  const auto& calls = machine_.mouse().calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].ax, 0);
  EXPECT_EQ(calls[1].ax, 9);
  EXPECT_EQ(calls[1].bx, 0);
  EXPECT_EQ(calls[1].cx, 5);
  EXPECT_EQ(calls[2].ax, 1);
  EXPECT_EQ(calls[3].ax, 2);
  EXPECT_EQ(calls[4].ax, 9);
  EXPECT_EQ(calls[5].ax, 1);
}

TEST_F(MouseProcedures, HotSpotValuesPassUnchecked) {
  editor::setpointer(machine_, state_, -3, 17);
  const auto& call = machine_.mouse().calls().back();
  // -3 in a 16-bit register is 65536 - 3 = 65533, or 0xFFFD.
  EXPECT_EQ(call.bx, 0xFFFD);
  EXPECT_EQ(call.cx, 17);
}

TEST_F(MouseProcedures, CheckdriverDrawsNothingWhenADriverIsThere) {
  // A full screen of one colour: drawing in another would add a second member to the set below.
  machine_.display().fill_px(0, 0, 639, 479, 9);
  EXPECT_TRUE(editor::checkdriver(machine_));
  EXPECT_EQ(world_colours(frame(), 0, 0, 640, 480), std::set<int>{9});
}

}  // namespace
}  // namespace editor_test
