// ?HELP: the page over the grid, how it ends, and the grid coming back exactly.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace editor_test {
namespace {

// A grid with all four tones, the cross and the box moved, to be covered and restored.
const char* kEdited =
    "key S\nwait 60\nkey C\nwait 60\nkey RIGHT\nwait 60\nkey C\nwait 60\nkey H\nwait 60\n"
    "key UP\nwait 60\nkey S\nwait 100\n";

TEST(HelpScreen, PageTextColoursAndFrame) {
  EditorRun run(editing(std::string("key ?\nwait 100\nshot help\nkey x")));
  const Frame& f = run.shot("help");
  const std::vector<std::pair<int, std::string>> lines = {{9, "SCREEN:   sets/unsets screen bits"},
                                                          {10, "CURSOR:   sets/unsets cursor bits"},
                                                          {11, "HOT SPOT: set/unsets hot spot"},
                                                          {12, "          location"},
                                                          {13, "TRY:      try new cursor design"},
                                                          {14, "RESTORE:  restore arrow cursor"},
                                                          {15, "PUT:      write cursor data to file"},
                                                          {16, "GET:      read cursor data from file"},
                                                          {17, "?HELP:    this help screen"},
                                                          {18, "NEW:      new cursor screen"},
                                                          {19, "QUIT:     exit program"}};
  for (const auto& [row, line] : lines) {
    EXPECT_EQ(text(f, row, 16, static_cast<int>(line.size())), line) << row;
    EXPECT_EQ(ink(f, row, 16 + static_cast<int>(line.find_first_not_of(' '))), 3) << row;
  }
  EXPECT_EQ(text(f, 21, 16, 32), "HIT ANY KEY TO RETURN TO PROGRAM");
  EXPECT_EQ(ink(f, 21, 16), 5);
  // Black square with a light magenta outline where the grid was.
  for (auto [x, y] : {std::pair{98, 98}, {99, 250}, {422, 422}, {110, 110}, {410, 410}, {250, 105}}) {
    EXPECT_EQ(world_pixel(f, x, y), 0) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{100, 250}, {420, 250}, {250, 100}, {250, 420}}) {
    EXPECT_EQ(world_pixel(f, x, y), 13) << x << "," << y;
  }
  EXPECT_EQ(world_pixel(f, 120, 110), 0) << "no inner grid lines";
  // The status line keeps running while the page is shown.
  EXPECT_EQ(text(f, 27, 18, 8), "BUTTON: ");
}

struct EndCase {
  const char* name;
  const char* end;  // the script step that ends the page
};

class HelpEnds : public testing::TestWithParam<EndCase> {};

TEST_P(HelpEnds, OnAnyKeyOrButtonAndRestoresTheGridExactly) {
  EditorRun run(editing(std::string(kEdited) + "shot before\nkey ?\nwait 100\nshot help\n" + GetParam().end +
                        "\nwait 100\nrelease\nwait 100\nshot after"));
  EXPECT_NE(grid_area(run.shot("help")), grid_area(run.shot("before")));
  EXPECT_TRUE(same_pixels(grid_area(run.shot("after")), grid_area(run.shot("before")), grid_area_width()));
  // The whole screen is as it was: the key was consumed and started nothing.
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
  EXPECT_TRUE(run.machine().mouse().visible());
}

INSTANTIATE_TEST_SUITE_P(Ends, HelpEnds,
                         testing::Values(EndCase{"LetterKeyIsConsumed", "key N"}, EndCase{"SKey", "key S"},
                                         EndCase{"ArrowKey", "key LEFT"}, EndCase{"FunctionKey", "key F1"},
                                         EndCase{"Esc", "key ESC"}, EndCase{"LeftButton", "press left"},
                                         EndCase{"RightButton", "press right"},
                                         EndCase{"MiddleButton", "press middle"}),
                         [](const testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

// ?HELP clicked in the menu (world 210..224, driver rows 257..269): the page is open once
// the button is let go, however long it was held, and the next key or press closes it.
TEST(HelpScreen, AMenuClickLeavesThePageOpenWhateverTheHoldTime) {
  const std::string closers[] = {"key x", "move 630 5\nwait 20\npress right\nwait 30\nrelease"};
  for (const int hold_ms : {1, 10, 17, 30, 54, 55, 56, 60, 100, 110, 167, 250, 1000, 3000}) {
    for (const std::string& closer : closers) {
      SCOPED_TRACE("hold " + std::to_string(hold_ms) + " ms, then " + closer);
      EditorRun run(editing("shot before\nmove 50 262\nwait 60\npress left\nwait " + std::to_string(hold_ms) +
                            "\nshot held\nrelease\nwait 200\nshot released\n" + closer +
                            "\nwait 100\nmove 630 5\nwait 100\nshot closed"));
      if (hold_ms >= 10) {
        EXPECT_EQ(text(run.shot("held"), 21, 16, 32), "HIT ANY KEY TO RETURN TO PROGRAM");
      }
      EXPECT_EQ(text(run.shot("released"), 21, 16, 32), "HIT ANY KEY TO RETURN TO PROGRAM");
      EXPECT_TRUE(
          same_pixels(grid_area(run.shot("closed")), grid_area(run.shot("before")), grid_area_width()));
      EXPECT_EQ(text(run.shot("closed"), 27, 60, 4), "FFFF") << "the key or button started nothing";
    }
  }
}

TEST(HelpScreen, StaysUntilAKeyOrButton) {
  EditorRun run(editing("key ?\nwait 3000\nshot later\nkey x"));
  EXPECT_EQ(text(run.shot("later"), 21, 16, 32), "HIT ANY KEY TO RETURN TO PROGRAM");
  EXPECT_EQ(run.status(), 0);
}

TEST(HelpScreen, CellTonesSurviveExactly) {
  EditorRun run(editing(std::string(kEdited) + "key ?\nwait 100\nkey x\nwait 100\nshot after"));
  const Frame& f = run.shot("after");
  EXPECT_EQ(cell_colours(f, 16, 15), std::set<int>{15});
  EXPECT_EQ(cell_colours(f, 16, 14), (std::set<int>{13, 14 ^ 13}));
  EXPECT_EQ(cell_colours(f, 15, 14), std::set<int>{0});
  EXPECT_EQ(cell_colours(f, 14, 14), std::set<int>{2});
}

}  // namespace
}  // namespace editor_test
