// The editing screen: grid geometry and colours, labels, menu, hexadecimal table,
// read-out line, the edit box, and the redrawing of a loaded shape.
#include <gtest/gtest.h>

#include "editor/editing_screen.h"
#include "editor_fixture.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/machine.h"

namespace editor_test {
namespace {

class FreshScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new EditorRun(editing("shot fresh")); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const Frame& fresh() { return run_->shot("fresh"); }
  static EditorRun* run_;
};
EditorRun* FreshScreen::run_ = nullptr;

TEST_F(FreshScreen, GridBackgroundFrameAndLines) {
  const Frame& f = fresh();
  // The background square reaches two units beyond the frame on every side.
  for (auto [x, y] :
       {std::pair{98, 98}, {98, 422}, {422, 98}, {422, 422}, {99, 250}, {421, 250}, {250, 99}, {250, 421}}) {
    EXPECT_EQ(world_pixel(f, x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(world_pixel(f, 97, 250), 0);
  EXPECT_EQ(world_pixel(f, 250, 424), 0);
  for (int at = editor::grid::kLow; at <= editor::grid::kHigh; at += editor::grid::kCell) {
    EXPECT_EQ(world_pixel(f, at, 250), 8) << "vertical line x=" << at;
    EXPECT_EQ(world_pixel(f, 250, at), 8) << "horizontal line y=" << at;
  }
  for (int r = 1; r <= 16; ++r) {
    for (int b = 0; b <= 15; ++b) {
      // The edit box's outer outline lies one unit outside the bottom-left cell's lines.
      if (r >= 15 && b >= 14) continue;
      ASSERT_EQ(cell_colours(f, r, b), std::set<int>{2}) << r << "," << b;
    }
  }
}

TEST_F(FreshScreen, EditBoxAroundTheBottomLeftCell) {
  const Frame& f = fresh();
  // Red outlines XOR-drawn on the frame (8) and on the background just outside it (2).
  EXPECT_EQ(world_pixel(f, 100, 110), kBoxOnLine);
  EXPECT_EQ(world_pixel(f, 99, 110), kBoxOnPaper);
  EXPECT_EQ(world_pixel(f, 120, 110), kBoxOnLine);
  EXPECT_EQ(world_pixel(f, 121, 110), kBoxOnPaper);
  EXPECT_EQ(world_pixel(f, 110, 120), kBoxOnLine);
  EXPECT_EQ(world_pixel(f, 110, 121), kBoxOnPaper);
  EXPECT_EQ(world_pixel(f, 110, 99), kBoxOnPaper);
  EXPECT_EQ(world_pixel(f, 140, 110), 8) << "the next line is untouched";
}

TEST_F(FreshScreen, LabelsTitleHintAndButtonLine) {
  const Frame& f = fresh();
  struct Label {
    int row, column, colour;
    const char* text;
  };
  for (const Label& l :
       {Label{2, 59, 13, "SCREEN"}, Label{3, 60, 13, "MASK"}, Label{2, 69, 13, "CURSOR"},
        Label{3, 70, 13, "MASK"}, Label{2, 14, 3, "GLYPHWRANGLER -- 1993"},
        Label{3, 22, 3, "USE ARROW KEYS TO NAVIGATE"},
        Label{29, 3, 10, "MOUSE BUTTONS: 1-SCREEN BIT ON/OFF  2-CURSOR BIT ON/OFF  3,4-HOT SPOT ON/OFF"}}) {
    EXPECT_EQ(text(f, l.row, l.column, static_cast<int>(std::string(l.text).size())), l.text);
    EXPECT_EQ(ink(f, l.row, l.column), l.colour) << l.text;
  }
  // The credit after the title ends by column 52.
  EXPECT_NE(text(f, 2, 36, 1), " ");
  EXPECT_EQ(text(f, 2, 53, 6), std::string(6, ' '));
}

TEST_F(FreshScreen, CommandMenuInTwoColours) {
  const Frame& f = fresh();
  const std::vector<std::pair<int, std::string>> menu = {
      {10, "SCREEN"}, {11, "CURSOR"}, {12, "HOT SPOT"}, {13, "TRY "}, {14, "RESTORE "},
      {15, "PUT"},    {16, "GET"},    {17, "?HELP"},    {18, "NEW"},  {19, "QUIT"}};
  for (const auto& [row, entry] : menu) {
    EXPECT_EQ(text(f, row, 3, static_cast<int>(entry.size())), entry);
    EXPECT_EQ(ink(f, row, 3), 10) << entry;
    EXPECT_EQ(ink(f, row, 4), 5) << entry;
  }
  EXPECT_EQ(text(f, 9, 3, 8), std::string(8, ' '));
  EXPECT_EQ(text(f, 20, 3, 8), std::string(8, ' '));
}

TEST_F(FreshScreen, HexadecimalTableInWhite) {
  const Frame& f = fresh();
  const int rows[] = {5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27};
  for (int r = 1; r <= 16; ++r) {
    const int row = rows[r - 1];
    EXPECT_EQ(table_row(r), row);
    EXPECT_EQ(text(f, row, 60, 4), "FFFF") << "row " << r;
    EXPECT_EQ(text(f, row, 70, 4), "0000") << "row " << r;
    EXPECT_EQ(ink(f, row, 60), 15);
    EXPECT_EQ(ink(f, row, 70), 15);
  }
  for (int row : {7, 10, 25}) EXPECT_EQ(text(f, row, 60, 14), std::string(14, ' ')) << row;
}

TEST_F(FreshScreen, ReadOutLineWithoutHotSpot) {
  const Frame& f = fresh();
  EXPECT_EQ(text(f, 26, 12, 47), "BIT:  15    ROW:  16    HOTSPOT X,Y: " + std::string(10, ' '));
  EXPECT_EQ(ink(f, 26, 12), 14);
  EXPECT_EQ(ink(f, 26, 18), 12);
  EXPECT_EQ(ink(f, 26, 24), 14);
  EXPECT_EQ(ink(f, 26, 30), 12);
  EXPECT_EQ(ink(f, 26, 36), 14);
}

TEST_F(FreshScreen, StatusLineOfThePointer) {
  const Frame& f = fresh();
  // Parked at driver (630, 5): world y = 475.
  EXPECT_EQ(text(f, 27, 18, 31), "BUTTON:  0   X:  630   Y:  475 ");
  EXPECT_EQ(ink(f, 27, 18), 14);
  EXPECT_EQ(ink(f, 27, 27), 12);
  EXPECT_EQ(ink(f, 27, 31), 14);
  EXPECT_EQ(ink(f, 27, 35), 12);
  EXPECT_EQ(ink(f, 27, 41), 14);
  EXPECT_EQ(ink(f, 27, 45), 12);
}

// --- The edit box moving under the arrow keys ---

struct MoveCase {
  const char* name;
  std::vector<const char*> keys;
  int bit;
  int row;
};

class EditBoxMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(EditBoxMoves, NeverWrapsAndLeavesTheGridExact) {
  std::string body;
  for (const char* key : GetParam().keys) body += std::string("key ") + key + "\nwait 60\n";
  EditorRun run(editing("shot fresh\n" + body + "wait 100\nshot moved"));
  const Frame& fresh = run.shot("fresh");
  const Frame& moved = run.shot("moved");
  const MoveCase& c = GetParam();
  // The read-out's numbers in their print form; a one-digit bit moves ROW one cell left.
  const std::string readout = "BIT:  " + std::to_string(c.bit) + "    ROW:  " + std::to_string(c.row) + " ";
  EXPECT_EQ(text(moved, 26, 12, static_cast<int>(readout.size())), readout);

  // The box is drawn once around its cell and nowhere else: undoing its XOR with the
  // fresh screen's box leaves the fresh grid.
  const int k = 15 - c.bit;
  namespace grid = editor::grid;
  const platform::PixelPoint at = platform::world_to_pixel(grid::box_x(k), grid::box_y(c.row));
  const platform::PixelPoint home = platform::world_to_pixel(grid::box_x(0), grid::box_y(grid::kCells));
  Frame undone = moved;
  for (int dy = 0; dy < 23; ++dy) {
    for (int dx = 0; dx < 23; ++dx) {
      const bool edge = dx < 2 || dx > 20 || dy < 2 || dy > 20;
      if (!edge) continue;
      undone[static_cast<std::size_t>((at.y + dy) * 640 + at.x + dx)] ^= editor::grid::kEditBoxColour;
      undone[static_cast<std::size_t>((home.y + dy) * 640 + home.x + dx)] ^= editor::grid::kEditBoxColour;
    }
  }
  EXPECT_TRUE(same_pixels(grid_area(undone), grid_area(fresh), grid_area_width()));
  EXPECT_EQ(world_pixel(moved, grid::left_line(k), grid::top_line(c.row) - grid::kCell / 2),
            world_pixel(fresh, grid::left_line(k), 250) ^ grid::kEditBoxColour)
      << "left outline of the box on the cell's line";
}

std::vector<const char*> times(int n, const char* key) {
  return std::vector<const char*>(static_cast<std::size_t>(n), key);
}
std::vector<const char*> concat(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditBoxMoves,
    testing::Values(MoveCase{"LeftAtLeftEdge", {"LEFT"}, 15, 16}, MoveCase{"DownAtBottom", {"DOWN"}, 15, 16},
                    MoveCase{"Right", {"RIGHT"}, 14, 16},
                    MoveCase{"RightThenLeft", {"RIGHT", "LEFT"}, 15, 16}, MoveCase{"Up", {"UP"}, 15, 15},
                    MoveCase{"FifteenUpReachTheTop", times(15, "UP"), 15, 1},
                    MoveCase{"SixteenUpStayAtTheTop", times(16, "UP"), 15, 1},
                    MoveCase{"RightEdge", times(16, "RIGHT"), 0, 16},
                    MoveCase{"TopRightCorner", concat(times(16, "RIGHT"), times(16, "UP")), 0, 1},
                    MoveCase{"UpRightAtTopRight",
                             concat(concat(times(15, "RIGHT"), times(15, "UP")), {"UP", "RIGHT"}), 0, 1}),
    [](const testing::TestParamInfo<MoveCase>& p) { return std::string(p.param.name); });

TEST(ReadOut, ShowsRowAndBitAfterMoves) {
  EditorRun run(editing("key RIGHT\nwait 60\nkey RIGHT\nwait 60\nkey UP\nwait 100\nshot s"));
  EXPECT_EQ(text(run.shot("s"), 26, 12, 24), "BIT:  13    ROW:  15    ");
}

// --- Procedures on a machine of their own ---

class ScreenProcedures : public testing::Test {
 protected:
  ScreenProcedures() : machine_(host_) {
    machine_.display().set_mode(platform::ScreenMode::Graphics640x480);
    editor::make_cell_images(machine_, state_);
    editor::drawscreen(machine_, state_);
  }
  Frame frame() { return platform::rendered_frame(machine_.display()); }

  platform::HeadlessHost host_;
  platform::Machine machine_;
  editor::EditorState state_;
};

TEST_F(ScreenProcedures, CellImagesHaveTheirSizesAndColours) {
  EXPECT_EQ(state_.screenfill.width_px, 19);
  EXPECT_EQ(state_.screenfill.height_px, 19);
  EXPECT_EQ(std::set<int>(state_.screenfill.pixels.begin(), state_.screenfill.pixels.end()),
            std::set<int>{2});
  EXPECT_EQ(std::set<int>(state_.cursorfill.pixels.begin(), state_.cursorfill.pixels.end()),
            std::set<int>{15});
  EXPECT_EQ(state_.editbox.width_px, 23);
  EXPECT_EQ(state_.editbox.height_px, 23);
  EXPECT_EQ(state_.hotmark.width_px, 19);
  EXPECT_EQ(state_.hotmark.height_px, 19);
  // The cross: both diagonals in yellow, nothing else, no red from the outlines.
  for (int y = 0; y < 19; ++y) {
    for (int x = 0; x < 19; ++x) {
      const int expected = (x == y || x == 18 - y) ? 14 : 0;
      ASSERT_EQ(state_.hotmark.pixels[static_cast<std::size_t>(y * 19 + x)], expected) << x << "," << y;
    }
  }
  // The box: two red outlines along the edge, black inside.
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 23; ++x) {
      const bool edge = x < 2 || x > 20 || y < 2 || y > 20;
      ASSERT_EQ(state_.editbox.pixels[static_cast<std::size_t>(y * 23 + x)], edge ? 4 : 0) << x << "," << y;
    }
  }
}

TEST_F(ScreenProcedures, RedrawnShapeShowsEveryBitPairInItsToneAndTheCross) {
  // Row r: screen word and cursor word chosen so that the four pairs all appear.
  state_.shape.shapewords.fill(0xFFFF);
  for (int i = 16; i < 32; ++i) state_.shape.shapewords[static_cast<std::size_t>(i)] = 0;
  state_.shape.shapewords[0] = 0x3FFF;   // row 1: columns 0, 1 screen bit 0
  state_.shape.shapewords[16] = 0xA000;  // row 1: columns 0, 2 cursor bit 1
  state_.shape.shapewords[15] = 0xFFFE;  // row 16: rightmost screen bit 0
  state_.shape.hotcol = 16;
  state_.shape.hotrow = 16;
  editor::redraw_loaded_shape(machine_, state_);
  const Frame f = frame();
  EXPECT_EQ(cell_colours(f, 1, 15), std::set<int>{15}) << "screen 0, cursor 1: white";
  EXPECT_EQ(cell_colours(f, 1, 14), std::set<int>{0}) << "screen 0, cursor 0: black";
  EXPECT_EQ(cell_colours(f, 1, 13), std::set<int>{13}) << "screen 1, cursor 1: light magenta";
  EXPECT_EQ(cell_colours(f, 1, 12), std::set<int>{2}) << "screen 1, cursor 0: green";
  // The cross on the bottom-right black cell: yellow diagonals on black.
  EXPECT_EQ(cell_colours(f, 16, 0), (std::set<int>{0, 14}));
  EXPECT_EQ(state_.hotmark_x, 401);
  EXPECT_EQ(state_.hotmark_y, 119);
  EXPECT_EQ(text(f, 5, 60, 4), "3FFF");
  EXPECT_EQ(text(f, 5, 70, 4), "A000");
  EXPECT_EQ(ink(f, 5, 60), 11);
  EXPECT_EQ(ink(f, 27, 70), 11);
  EXPECT_EQ(state_.shape.screenrows[0].word, 0x3FFF);
  EXPECT_EQ(state_.shape.cursorrows[0].word, 0xA000);
}

// Pixels of a frame outside the grid area (98,98)-(422,422), in order.
Frame outside_grid(const Frame& f) {
  namespace grid = editor::grid;
  const platform::PixelPoint a = platform::world_to_pixel(grid::kAreaLow, grid::kAreaHigh);
  const platform::PixelPoint b = platform::world_to_pixel(grid::kAreaHigh, grid::kAreaLow);
  Frame rest;
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      if (px >= a.x && px <= b.x && py >= a.y && py <= b.y) continue;
      rest.push_back(pixel(f, px, py));
    }
  }
  return rest;
}

TEST_F(ScreenProcedures, LoadedHotSpotBeyondTheGridKeepsItsValueAndItsCrossStaysOnTheGrid) {
  // (20, 8) would put the cross on the table's empty row 13, (0, 5) half over the left
  // edge of the grid area, the others far off the screen.
  for (auto [col, row] : {std::pair<std::int16_t, std::int16_t>{20, 8},
                          {0, 5},
                          {0, 0},
                          {17, 17},
                          {-5, 3},
                          {100, 100},
                          {32767, -32768},
                          {-32768, 32767}}) {
    editor::drawscreen(machine_, state_);
    const Frame before = frame();
    state_.shape.shapewords.fill(0xFFFF);
    for (int i = 16; i < 32; ++i) state_.shape.shapewords[static_cast<std::size_t>(i)] = 0;
    state_.shape.hotcol = col;
    state_.shape.hotrow = row;
    editor::redraw_loaded_shape(machine_, state_);
    EXPECT_EQ(state_.shape.hotcol, col);
    EXPECT_EQ(state_.shape.hotrow, row);
    const Frame drawn = frame();
    // Drawn again at the stored point it is gone, as HOT SPOT removes it; with or without
    // it, nothing outside the grid area differs (the table was rewritten in light cyan).
    editor::xor_hotmark(machine_, state_, state_.hotmark_x, state_.hotmark_y);
    const Frame removed = frame();
    EXPECT_EQ(outside_grid(drawn), outside_grid(removed)) << col << "," << row;
    EXPECT_TRUE(same_pixels(grid_area(removed), grid_area(before), grid_area_width())) << col << "," << row;
  }
  // Half over the left edge: the part on the grid area's two left columns is drawn.
  editor::drawscreen(machine_, state_);
  const Frame before = frame();
  editor::xor_hotmark(machine_, state_, 81, 339);
  EXPECT_NE(grid_area(frame()), grid_area(before));
}

TEST_F(ScreenProcedures, MenuEntriesTryAndRestoreWriteTheirTrailingBlank) {
  // Marks in the cell after each entry: only "RY " and "ESTORE " reach it.
  platform::Display& display = machine_.display();
  display.set_colour(15);
  for (auto [row, column] : {std::pair{13, 6}, {14, 10}, {15, 6}, {10, 9}}) {
    display.locate(row, column);
    display.print("X");
  }
  editor::drawscreen(machine_, state_);
  const Frame f = frame();
  EXPECT_EQ(text(f, 13, 3, 4), "TRY ");
  EXPECT_EQ(text(f, 14, 3, 8), "RESTORE ");
  EXPECT_EQ(text(f, 15, 3, 4), "PUTX");
  EXPECT_EQ(text(f, 10, 3, 7), "SCREENX");
}

TEST_F(ScreenProcedures, ReadOutHotSpotPairNeverReachesTheTable) {
  // Row 26 holds grid row 15's values from column 60; the read-out ends by column 59.
  struct Case {
    std::int16_t col, row;
    const char* pair;  // columns 49..59
  };
  state_.shape.hotset = editor::kYes;
  for (const Case& c : {Case{16, 16, " 16 , 16   "}, Case{1, 1, " 1 , 1     "}, Case{100, 5, " 100 , 5   "},
                        Case{-32768, 32767, "-32768 , 3 "}, Case{12345, 12345, " 12345 , 1 "}}) {
    state_.shape.hotcol = c.col;
    state_.shape.hotrow = c.row;
    machine_.display().locate(26, 49);
    machine_.display().print(std::string(11, ' '));
    editor::readout_line(machine_, state_);
    const Frame f = frame();
    EXPECT_EQ(text(f, 26, 12, 37), "BIT:  15    ROW:  16    HOTSPOT X,Y: ") << c.col;
    EXPECT_EQ(text(f, 26, 49, 11), c.pair) << c.col << "," << c.row;
    EXPECT_EQ(text(f, 26, 60, 4), "FFFF") << c.col << "," << c.row;
    EXPECT_EQ(ink(f, 26, 60), 15) << c.col << "," << c.row;
    EXPECT_EQ(ink(f, 26, 50), 12) << c.col;
  }
  // Unmarked again: the ten blanks leave nothing of the cut pair.
  state_.shape.hotset = editor::kNo;
  editor::readout_line(machine_, state_);
  EXPECT_EQ(text(frame(), 26, 49, 11), std::string(11, ' '));
}

TEST_F(ScreenProcedures, SavedGridAreaComesBackExactly) {
  editor::draw_in_cell(machine_, state_.screenfill, 3, 7);
  editor::draw_in_cell(machine_, state_.cursorfill, 3, 8);
  editor::draw_in_cell(machine_, state_.hotmark, 3, 8);
  const Frame before = frame();
  editor::save_grid_area(machine_, state_);
  EXPECT_EQ(state_.gridsave.width_px, 324);
  EXPECT_EQ(state_.gridsave.height_px, 324);
  machine_.display().fill_world(editor::grid::kAreaLow, editor::grid::kAreaLow, editor::grid::kAreaHigh,
                                editor::grid::kAreaHigh, 0);
  editor::restore_grid_area(machine_, state_);
  EXPECT_TRUE(same_pixels(frame(), before));
}

}  // namespace
}  // namespace editor_test
