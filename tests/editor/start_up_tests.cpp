// Start-up and exit: the title panel, the driver check, the closing panel.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/machine/bios_timer.h"
#include "shape/cursor_shape.h"

#include <array>

namespace editor_test {
namespace {

constexpr int kTextTop = 40;  // a text-mode frame has its cells below 40 border rows

std::optional<std::uint8_t> text_ink(const Frame& f, int row, int column) {
  return platform::cell_foreground(f, row, column, kTextTop);
}
std::optional<std::uint8_t> text_paper(const Frame& f, int row, int column) {
  return platform::cell_background(f, row, column, kTextTop);
}
std::string text_at(const Frame& f, int row, int column, int length) {
  return platform::read_text(f, row, column, length, kTextTop);
}

TEST(TitlePanel, StartUpFormWaitsForEnterWithPanelShadowAndPrompt) {
  EditorRun run(
      "wait 10\nshot title\ntype abc\nwait 10\nshot typed\nkey ENTER\nwait 50\nshot editing\nkey ESC\n");
  const Frame& f = run.shot("title");
  EXPECT_EQ(pixel(f, 0, 0), 5) << "border";
  EXPECT_EQ(text_at(f, 4, 28, 25), "***** GLYPHWRANGLER *****");
  EXPECT_EQ(text_ink(f, 4, 28), 0);
  EXPECT_EQ(text_paper(f, 4, 28), 3);
  EXPECT_EQ(text_at(f, 17, 30, 24), "Press ENTER to continue ");
  // Panel rows 3..19 from column 17, 50 wide; its shadow one row down and one right.
  EXPECT_EQ(text_paper(f, 3, 17), 3);
  EXPECT_EQ(text_paper(f, 19, 66), 3);
  EXPECT_EQ(text_paper(f, 20, 18), 8) << "shadow below";
  EXPECT_EQ(text_paper(f, 20, 67), 8) << "shadow corner";
  EXPECT_EQ(text_paper(f, 4, 67), 8) << "shadow right";
  EXPECT_EQ(text_paper(f, 3, 67), 0) << "no shadow above the panel's top row";
  EXPECT_EQ(text_paper(f, 20, 17), 0) << "no shadow left of column 18";
  EXPECT_EQ(text_paper(f, 21, 18), 0);
  // Credits lie inside the panel, on rows 6, 8, 10, 12 and 13 from column 30.
  for (int row : {6, 8, 10, 12, 13}) {
    EXPECT_NE(text_at(f, row, 30, 1), " ") << "row " << row;
    EXPECT_EQ(text_at(f, row, 29, 1), " ") << "row " << row;
    EXPECT_EQ(text_paper(f, row, 66), 3) << "row " << row;
  }
  EXPECT_EQ(text_at(f, 16, 19, 30), std::string(30, ' ')) << "exit credits only at exit";

  // Typing is echoed after the prompt and then ignored.
  EXPECT_EQ(text_at(run.shot("typed"), 17, 30, 26), "Press ENTER to continueabc");
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(text(run.shot("editing"), 3, 22, 26), "USE ARROW KEYS TO NAVIGATE");
}

TEST(TitlePanel, ClosingFormStays91TicksThenLeavesClearedWhiteOnBlack) {
  EditorRun run(start_parked() + "wait 1000\nshot before\nkey ESC\nwait 1000\nshot closing\n");
  const Frame& f = run.shot("closing");
  EXPECT_EQ(text_at(f, 4, 28, 25), "***** GLYPHWRANGLER *****");
  for (int row : {16, 17, 18}) {
    EXPECT_NE(text_at(f, row, 19, 1), " ") << "row " << row;
    EXPECT_EQ(text_at(f, row, 18, 1), " ") << "row " << row;
  }
  EXPECT_NE(text_at(f, 17, 19, 23), "Press ENTER to continue");

  EXPECT_EQ(run.status(), 0);
  // ESC at the moment of "before", taken within a tick; the closing panel ends 91 tick
  // changes later: about five seconds, not one tick less.
  const double ticks = (run.shot_time_s("end") - run.shot_time_s("before")) * platform::kTicksPerSecond;
  EXPECT_GT(ticks, 90.0);
  EXPECT_LE(ticks, 92.05);

  platform::Display& display = run.machine().display();
  EXPECT_EQ(display.mode(), platform::ScreenMode::Text80x25);
  EXPECT_EQ(display.border(), 0);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const platform::TextCell cell = display.text_cell(row, column);
      ASSERT_EQ(cell.character, ' ') << row << "," << column;
      ASSERT_EQ(cell.attribute, 0x0F) << row << "," << column;
    }
  }
}

TEST(TitlePanel, KeyEndsTheClosingWaitAtOnce) {
  EditorRun run(start_parked() + "wait 1000\nshot before\nkey ESC\nwait 1000\nkey x\n");
  EXPECT_EQ(run.status(), 0);
  EXPECT_NEAR(run.shot_time_s("end") - run.shot_time_s("before"), 1.0, 0.01);
}

struct NoDriverCase {
  const char* name;
  platform::MouseVector vector;
};

class NoDriver : public testing::TestWithParam<NoDriverCase> {};

TEST_P(NoDriver, EndsBeforeTheLoopWithTheMessage) {
  platform::MachineOptions options;
  options.mouse_vector = GetParam().vector;
  EditorRun run("key ENTER\nkey S\nwait 50\nkey ESC\n", options);
  EXPECT_NE(run.status(), platform::kScriptRanOutStatus);
  platform::Machine& machine = run.machine();
  EXPECT_EQ(machine.mouse().read_count(), 0u) << "the loop never ran";
  EXPECT_EQ(machine.keyboard().size(), 1u) << "no key was read after the title panel";
  const Frame& f = run.shot("end");
  EXPECT_EQ(text(f, 12, 30, 22), "Mouse Driver Not Found");
  EXPECT_EQ(ink(f, 12, 30), 12);
  // The screen was cleared: the grid, frame and menu are gone.
  EXPECT_EQ(world_colours(f, 0, 0, 640, 480 - 16 * 12), std::set<int>{0});
  EXPECT_EQ(text(f, 12, 29, 1), " ");
  EXPECT_EQ(text(f, 13, 1, 80), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Vectors, NoDriver,
                         testing::Values(NoDriverCase{"zero", platform::MouseVector::None},
                                         NoDriverCase{"iret", platform::MouseVector::Iret}),
                         [](const testing::TestParamInfo<NoDriverCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(StartUp, InstallsTheArrowWithHotSpot0And5ThenSwapsAsThePointerLeavesTheGrid) {
  EditorRun run(editing(""));
  const auto& calls = run.calls();
  // Reset, arrow with (0, 5), show. The reset centres the pointer, inside the grid, so
  // the first pass swaps in the crosshair; the park swaps the arrow back with (5, 0).
  const std::vector<std::array<int, 3>> expected = {{0, 0, 0}, {9, 0, 5}, {1, 0, 0}, {2, 0, 0}, {9, 8, 8},
                                                    {1, 0, 0}, {2, 0, 0}, {9, 5, 0}, {1, 0, 0}};
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls[i].ax, expected[i][0]) << i;
    if (calls[i].ax == 9) {
      EXPECT_EQ(calls[i].bx, expected[i][1]) << i;
      EXPECT_EQ(calls[i].cx, expected[i][2]) << i;
    }
  }
  EXPECT_EQ(run.machine().mouse().image(), shape::arrowshape);
  EXPECT_GT(run.machine().mouse().read_count(), 0u);
  EXPECT_EQ(run.status(), 0);
}

TEST(StartUp, OuterFrameInLightGrey) {
  EditorRun run(editing("shot s"));
  const Frame& f = run.shot("s");
  for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {0, 479}, {320, 0}, {0, 240}, {639, 240}, {320, 479}}) {
    EXPECT_EQ(pixel(f, x, y), 7) << x << "," << y;
  }
  EXPECT_EQ(pixel(f, 1, 1), 0);
}

}  // namespace
}  // namespace editor_test
