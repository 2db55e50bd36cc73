// SCREEN, CURSOR and HOT SPOT by key and by mouse, TRY, RESTORE and NEW.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "shape/cursor_shape.h"

namespace editor_test {
namespace {

std::string keys(std::string_view letters) {
  std::string body;
  for (char c : letters) body += std::string("key ") + c + "\nwait 60\n";
  return body;
}

// --- Cell tones: every bit pair has one tone whatever order its bits were toggled ---

struct ToneCase {
  const char* keys;
  int tone;
  const char* screen_word;
  const char* cursor_word;
};

class CellTones : public testing::TestWithParam<ToneCase> {};

TEST_P(CellTones, FollowTheBitsInAnyOrder) {
  const ToneCase& c = GetParam();
  // The edit position starts on the bottom-left cell: row 16, bit 15.
  EditorRun run(editing(keys(c.keys) + "wait 100\nshot s"));
  const Frame& f = run.shot("s");
  EXPECT_EQ(cell_colours(f, 16, 15), std::set<int>{c.tone});
  EXPECT_EQ(text(f, 27, 60, 4), c.screen_word);
  EXPECT_EQ(text(f, 27, 70, 4), c.cursor_word);
  EXPECT_EQ(cell_colours(f, 16, 13), std::set<int>{2}) << "no other cell changed";
}

INSTANTIATE_TEST_SUITE_P(Keys, CellTones,
                         testing::Values(ToneCase{"S", 0, "7FFF", "0000"}, ToneCase{"C", 13, "FFFF", "8000"},
                                         ToneCase{"SC", 15, "7FFF", "8000"},
                                         ToneCase{"CS", 15, "7FFF", "8000"},
                                         ToneCase{"SS", 2, "FFFF", "0000"}, ToneCase{"cc", 2, "FFFF", "0000"},
                                         ToneCase{"sCSc", 2, "FFFF", "0000"},
                                         ToneCase{"CSS", 13, "FFFF", "8000"},
                                         ToneCase{"SCC", 0, "7FFF", "0000"}));

TEST(KeyEdits, ValuesWrittenLaterAreLightCyan) {
  EditorRun run(editing(keys("S") + "key UP\nwait 60\n" + keys("C") + "wait 100\nshot s"));
  const Frame& f = run.shot("s");
  EXPECT_EQ(ink(f, 27, 60), 11);
  EXPECT_EQ(text(f, 26, 70, 4), "8000");
  EXPECT_EQ(ink(f, 26, 70), 11);
  EXPECT_EQ(ink(f, 26, 60), 15) << "an untouched value keeps drawscreen's white";
}

TEST(KeyEdits, DoNotPause) {
  // The toggle is complete, value and all, within a few milliseconds of the key.
  EditorRun run(editing("key S\nwait 60\nshot s"));
  EXPECT_EQ(text(run.shot("s"), 27, 60, 4), "7FFF");
}

// --- Mouse edits ---

struct MouseEditCase {
  const char* name;
  const char* buttons;
  int tone;            // the cell's colours after the edit (the cross is a tone pair)
  int second_tone;     // -1 when the cell is one colour
  const char* screen;  // row 1's values
  const char* cursor;
  const char* readout;  // after "HOTSPOT X,Y: "
};

class MouseEdits : public testing::TestWithParam<MouseEditCase> {};

TEST_P(MouseEdits, ActOnTheCellUnderThePointer) {
  const MouseEditCase& c = GetParam();
  // Top-left cell: row 1, bit 15; pressed briefly (released before the pause ends).
  EditorRun run(editing(move_to_cell(1, 15) + "wait 60\npress " + c.buttons +
                        "\nwait 60\nrelease\nwait 400\nmove 630 5\nwait 100\nshot s"));
  const Frame& f = run.shot("s");
  std::set<int> tones{c.tone};
  if (c.second_tone >= 0) tones.insert(c.second_tone);
  EXPECT_EQ(cell_colours(f, 1, 15), tones);
  EXPECT_EQ(text(f, 5, 60, 4), c.screen);
  EXPECT_EQ(text(f, 5, 70, 4), c.cursor);
  EXPECT_EQ(text(f, 26, 49, 11), c.readout);
  EXPECT_EQ(cell_colours(f, 1, 14), std::set<int>{2});
  EXPECT_EQ(cell_colours(f, 2, 15), std::set<int>{2});
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseEdits,
    testing::Values(MouseEditCase{"LeftScreen", "left", 0, -1, "7FFF", "0000", "           "},
                    MouseEditCase{"RightCursor", "right", 13, -1, "FFFF", "8000", "           "},
                    // The yellow cross XOR-drawn on green shows 14 ^ 2.
                    MouseEditCase{"MiddleHotSpot", "middle", 2, 14 ^ 2, "FFFF", "0000", " 1 , 1     "},
                    MouseEditCase{"LeftAndRightHotSpot", "left+right", 2, 14 ^ 2, "FFFF", "0000",
                                  " 1 , 1     "}),
    [](const testing::TestParamInfo<MouseEditCase>& p) { return std::string(p.param.name); });

TEST(MouseEdits, DrawThenPauseThenToggleTheWord) {
  // 50 ms after the press the cell is drawn but the word is not yet toggled. The pointer
  // is parked during the pause so the picture shows the cell.
  EditorRun run(editing(move_to_cell(16, 0) +
                        "wait 60\npress left\nwait 20\nmove 630 5\nwait 30\nshot during\nrelease\n"
                        "wait 400\nshot after"));
  const Frame& during = run.shot("during");
  EXPECT_EQ(cell_colours(during, 16, 0), std::set<int>{0});
  EXPECT_EQ(text(during, 27, 60, 4), "FFFF");
  EXPECT_EQ(ink(during, 27, 60), 15);
  const Frame& after = run.shot("after");
  EXPECT_EQ(text(after, 27, 60, 4), "FFFE");
  EXPECT_EQ(ink(after, 27, 60), 11);
}

TEST(MouseEdits, HoldingTheButtonTogglesAboutEveryFifthOfASecond) {
  const int hold_ms = 2000;
  EditorRun run(editing(move_to_cell(8, 7) + "wait 60\npress left\nwait " + std::to_string(hold_ms) +
                        "\nrelease\nwait 400\nmove 630 5\nwait 100\nshot s"));
  // Each toggle hides the pointer once, and so does each swap: in at the centre where
  // the driver's reset leaves the pointer, out at the park, in at the cell, out again.
  const auto hides = calls_of(run.calls(), 2).size();
  const auto toggles = static_cast<int>(hides) - 4;
  // 4 ticks of 1/18.2 s each: 2 s hold / 0.2197 s = 9.1, plus the first at the press.
  EXPECT_GE(toggles, 9);
  EXPECT_LE(toggles, 11);
  const Frame& f = run.shot("s");
  EXPECT_EQ(text(f, table_row(8), 60, 4), toggles % 2 == 0 ? "FFFF" : "FEFF");
  EXPECT_EQ(cell_colours(f, 8, 7), std::set<int>{toggles % 2 == 0 ? 2 : 0});
}

TEST(MouseEdits, PointOnAnInnerLineBelongsToTheCellRightAndAbove) {
  // World (120, 400) lies on the line between columns 0 and 1 and the line between
  // rows 1 and 2: it is the cell of column 1, row 1 (bit 14). Driver row 480 - 400.
  EditorRun run(
      editing("move 120 80\nwait 60\npress left\nwait 60\nrelease\nwait 400\nmove 630 5\nwait 100\nshot s"));
  const Frame& f = run.shot("s");
  EXPECT_EQ(text(f, 5, 60, 4), "BFFF");
  EXPECT_EQ(text(f, 6, 60, 4), "FFFF");
}

TEST(MouseEdits, OnTheOuterFrameNothingHappens) {
  for (const char* at : {"move 100 250", "move 420 250", "move 250 60", "move 250 380"}) {
    EditorRun run(editing(std::string(at) +
                          "\nwait 60\npress left\nwait 60\nrelease\nwait 400\nmove 630 5\nwait 100\nshot s"));
    const Frame& f = run.shot("s");
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(text(f, table_row(r), 60, 4), "FFFF") << at << " row " << r;
    // On the frame neither swap happens: only start-up's swap in and out.
    EXPECT_EQ(calls_of(run.calls(), 9).size(), 3u) << at;
  }
}

// --- HOT SPOT ---

TEST(HotSpot, UppercaseHMarksAndMovesTheCross) {
  EditorRun run(
      editing(keys("H") + "shot first\nkey RIGHT\nwait 60\n" + keys("h") + "wait 100\nshot second"));
  const Frame& first = run.shot("first");
  EXPECT_EQ(text(first, 26, 36, 23), "HOTSPOT X,Y:  1 , 16   ");
  EXPECT_EQ(cell_colours(first, 16, 15), (std::set<int>{2, 14 ^ 2}));
  EXPECT_EQ(text(first, 26, 24, 8), "ROW:  16") << "H is not the up arrow";
  const Frame& second = run.shot("second");
  EXPECT_EQ(text(second, 26, 36, 23), "HOTSPOT X,Y:  2 , 16   ");
  EXPECT_EQ(cell_colours(second, 16, 15), std::set<int>{2}) << "old cross removed";
  EXPECT_EQ(cell_colours(second, 16, 14), (std::set<int>{2, 14 ^ 2}));
}

TEST(HotSpot, AgainOnTheSameCellKeepsIt) {
  EditorRun run(editing(keys("HH") + "wait 100\nshot s"));
  EXPECT_EQ(cell_colours(run.shot("s"), 16, 15), (std::set<int>{2, 14 ^ 2}));
  EXPECT_EQ(text(run.shot("s"), 26, 49, 11), " 1 , 16    ");
}

TEST(HotSpot, CrossRemovedLeavesTheToneUnderneath) {
  EditorRun run(editing(keys("SCH") + "shot marked\nkey RIGHT\nwait 60\n" + keys("H") + "wait 100\nshot s"));
  // On white (15) the yellow cross shows 14 ^ 15.
  EXPECT_EQ(cell_colours(run.shot("marked"), 16, 15), (std::set<int>{15, 14 ^ 15}));
  EXPECT_EQ(cell_colours(run.shot("s"), 16, 15), std::set<int>{15});
}

TEST(HotSpot, BottomRightCellIs16And16) {
  std::string body;
  for (int i = 0; i < 15; ++i) body += "key RIGHT\nwait 60\n";
  EditorRun run(editing(body + keys("H") + "wait 100\nshot s"));
  // Bit 0 is one digit: the line is one cell shorter and ends at column 58.
  EXPECT_EQ(text(run.shot("s"), 26, 12, 46), "BIT:  0    ROW:  16    HOTSPOT X,Y:  16 , 16  ");
}

// --- TRY, RESTORE, NEW ---

TEST(Try, BeforeAnyMarkingUsesHotSpot0And0) {
  EditorRun run(editing(keys("S") + keys("T") + "wait 100"));
  const auto sets = calls_of(run.calls(), 9);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.back().bx, 0);
  EXPECT_EQ(sets.back().cx, 0);
  shape::ShapeWords expected{};
  for (int i = 0; i < 16; ++i) expected[static_cast<std::size_t>(i)] = 0xFFFF;
  expected[15] = 0x7FFF;
  EXPECT_EQ(run.machine().mouse().image(), expected);
  EXPECT_TRUE(run.machine().mouse().visible());
}

TEST(Try, UsesTheMarkedHotSpotAndKeepsTheShapeAcrossTheGridBorder) {
  EditorRun run(editing(keys("RH") + keys("t") + move_to_cell(5, 5) + "wait 100\nmove 630 5\nwait 100\n" +
                        move_to_cell(6, 6) + "wait 100\nshot tried\n" + keys("R") + move_to_cell(5, 5) +
                        "wait 100\nshot restored"));
  const auto& calls = run.calls();
  std::vector<platform::DriverCall> sets = calls_of(calls, 9);
  // Start-up: arrow (0,5), crosshair (8,8), arrow (5,0); R: arrow (5,0); T: (1,16);
  // after RESTORE, the crosshair again over the grid.
  ASSERT_EQ(sets.size(), 7u);
  EXPECT_EQ(sets[4].bx, 1);
  EXPECT_EQ(sets[4].cx, 16);
  EXPECT_EQ(sets[5].bx, 5);
  EXPECT_EQ(sets[5].cx, 0);
  EXPECT_EQ(sets[6].bx, 8);
  EXPECT_EQ(sets[6].cx, 8);
  EXPECT_EQ(run.machine().mouse().image(), shape::crossshape);
}

TEST(Try, HotSpotValuesSurviveNew) {
  EditorRun run(editing(keys("H") + "key RIGHT\nwait 60\n" + keys("HN") + "shot new\n" + keys("T")));
  const auto sets = calls_of(run.calls(), 9);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.back().bx, 2);
  EXPECT_EQ(sets.back().cx, 16);
  EXPECT_EQ(text(run.shot("new"), 26, 36, 23), "HOTSPOT X,Y: " + std::string(10, ' '));
}

TEST(New, ClearsGridCrossTableAndPutsTheArrowBack) {
  EditorRun run(editing(keys("SC") + "key UP\nwait 60\n" + keys("SHT") + "shot edited\n" + keys("N") +
                        "wait 100\nshot new"));
  const Frame& edited = run.shot("edited");
  EXPECT_EQ(text(edited, 26, 60, 4), "7FFF");
  const Frame& f = run.shot("new");
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(text(f, table_row(r), 60, 4), "FFFF");
    EXPECT_EQ(text(f, table_row(r), 70, 4), "0000");
    EXPECT_EQ(ink(f, table_row(r), 60), 15);
    for (int b = 0; b <= 15; ++b) {
      if (r >= 15 && b >= 14) continue;  // the edit box's neighbourhood
      ASSERT_EQ(cell_colours(f, r, b), std::set<int>{2}) << r << "," << b;
    }
  }
  EXPECT_EQ(cell_colours(f, 16, 15), std::set<int>{2});
  EXPECT_EQ(world_pixel(f, 100, 110), kBoxOnLine) << "the box went back to the bottom-left cell";
  EXPECT_EQ(world_pixel(f, 100, 130), 8) << "and left row 15";
  EXPECT_EQ(text(f, 26, 12, 47), "BIT:  15    ROW:  16    HOTSPOT X,Y: " + std::string(10, ' '));
  const auto sets = calls_of(run.calls(), 9);
  EXPECT_EQ(sets.back().bx, 5);
  EXPECT_EQ(sets.back().cx, 0);
  EXPECT_EQ(run.machine().mouse().image(), shape::arrowshape);
  EXPECT_TRUE(run.machine().mouse().visible());
}

TEST(New, ThenTheCrosshairComesBackOverTheGrid) {
  EditorRun run(editing(keys("TN") + move_to_cell(3, 3) + "wait 100"));
  const auto sets = calls_of(run.calls(), 9);
  EXPECT_EQ(sets.back().bx, 8);
  EXPECT_EQ(sets.back().cx, 8);
}

// --- The pointer is hidden around every drawing in the grid and every change of shape ---

struct PairingCase {
  const char* name;
  const char* keys;            // typed with the pointer parked outside the grid
  std::vector<int> functions;  // the driver calls they make, after start-up's nine
};

class PointerPairing : public testing::TestWithParam<PairingCase> {};

TEST_P(PointerPairing, EachCommandHidesAndShowsInPairs) {
  EditorRun run(editing(keys(GetParam().keys) + "wait 100"));
  const auto& calls = run.calls();
  ASSERT_GE(calls.size(), 9u);
  std::vector<int> functions;
  for (std::size_t i = 9; i < calls.size(); ++i) functions.push_back(calls[i].ax);
  EXPECT_EQ(functions, GetParam().functions);
  EXPECT_TRUE(run.machine().mouse().visible());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PointerPairing,
    testing::Values(PairingCase{"Screen", "S", {2, 1}}, PairingCase{"Cursor", "c", {2, 1}},
                    PairingCase{"HotSpotFirst", "H", {2, 1}},
                    PairingCase{"HotSpotAgain", "Hh", {2, 1, 2, 1, 2, 1}}, PairingCase{"Try", "T", {2, 9, 1}},
                    PairingCase{"Restore", "R", {2, 9, 1}}, PairingCase{"New", "N", {2, 9, 1}},
                    PairingCase{"HelpAndItsKey", "?x", {2, 1}}),
    [](const testing::TestParamInfo<PairingCase>& p) { return std::string(p.param.name); });

TEST(EditBoxPairing, ArrowKeysHideAroundTakingAwayAndAroundDrawingTheBox) {
  for (const char* key : {"LEFT", "DOWN", "RIGHT", "UP"}) {
    EditorRun run(editing(std::string("key ") + key + "\nwait 100"));
    const auto& calls = run.calls();
    ASSERT_EQ(calls.size(), 13u) << key;
    for (std::size_t i = 9; i < 13; ++i) EXPECT_EQ(calls[i].ax, i % 2 == 1 ? 2 : 1) << key << " " << i;
  }
}

}  // namespace
}  // namespace editor_test
