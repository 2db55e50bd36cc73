// The main loop: the dispatch table's case rules, the menu's click zones, the pointer
// swap, at most one key a pass, and the ways the loop ends.
#include <gtest/gtest.h>

#include "editor/command_table.h"
#include "editor_fixture.h"
#include "platform/hosts/headless/script.h"
#include "shape/cursor_shape.h"

namespace editor_test {
namespace {

using editor::Command;

struct KeyCase {
  const char* key;  // script name
  Command command;
};

class DispatchTable : public testing::TestWithParam<KeyCase> {};

TEST_P(DispatchTable, KeysCompareExactly) {
  const std::optional<platform::Key> key = platform::key_from_name(GetParam().key);
  ASSERT_TRUE(key) << GetParam().key;
  EXPECT_EQ(editor::command_for(*key), GetParam().command) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DispatchTable,
    testing::Values(
        KeyCase{"LEFT", Command::MoveLeft}, KeyCase{"RIGHT", Command::MoveRight},
        KeyCase{"UP", Command::MoveUp}, KeyCase{"DOWN", Command::MoveDown},
        // The letters whose codes equal the arrows' scan codes are not arrows.
        KeyCase{"H", Command::HotSpot}, KeyCase{"h", Command::HotSpot}, KeyCase{"K", Command::None},
        KeyCase{"M", Command::None}, KeyCase{"P", Command::Put}, KeyCase{"p", Command::Put},
        KeyCase{"Z", Command::Put}, KeyCase{"z", Command::None}, KeyCase{"C", Command::Cursor},
        KeyCase{"c", Command::Cursor}, KeyCase{"S", Command::Screen}, KeyCase{"s", Command::Screen},
        KeyCase{"T", Command::Try}, KeyCase{"t", Command::Try}, KeyCase{"R", Command::Restore},
        KeyCase{"r", Command::Restore}, KeyCase{"N", Command::New}, KeyCase{"n", Command::New},
        KeyCase{"Q", Command::Quit}, KeyCase{"q", Command::Quit}, KeyCase{"?", Command::Help},
        KeyCase{"/", Command::None}, KeyCase{"G", Command::Get}, KeyCase{"g", Command::Get},
        KeyCase{"ESC", Command::End}, KeyCase{"ENTER", Command::None}, KeyCase{"x", Command::None},
        KeyCase{"HOME", Command::None}, KeyCase{"END", Command::None}, KeyCase{"PGUP", Command::None},
        KeyCase{"PGDN", Command::None}, KeyCase{"INS", Command::None}, KeyCase{"DEL", Command::None},
        KeyCase{"F1", Command::None}, KeyCase{"F10", Command::None}, KeyCase{"F12", Command::None},
        KeyCase{"CTRL+HOME", Command::None}));

TEST(MenuZones, BoundsAreExclusive) {
  struct Zone {
    int above, below;
    char letter;
  };
  for (const Zone& z : {Zone{274, 288, 'T'}, Zone{258, 272, 'R'}, Zone{242, 256, 'Z'}, Zone{226, 240, 'G'},
                        Zone{210, 224, '?'}, Zone{194, 208, 'N'}, Zone{178, 192, 'Q'}}) {
    EXPECT_EQ(editor::menu_letter(z.above), 0) << z.letter;
    EXPECT_EQ(editor::menu_letter(z.above + 1), z.letter);
    EXPECT_EQ(editor::menu_letter(z.below - 1), z.letter);
    EXPECT_EQ(editor::menu_letter(z.below), 0) << z.letter;
  }
  EXPECT_EQ(editor::menu_letter(273), 0) << "between RESTORE and TRY";
  EXPECT_EQ(editor::menu_letter(320), 0) << "SCREEN's row";
  EXPECT_EQ(editor::menu_letter(300), 0) << "HOT SPOT's row";
  EXPECT_EQ(editor::menu_letter(170), 0);
}

// Keys with no command leave the screen and the pointer as they were.
TEST(MainLoop, KeysWithoutACommandDoNothing) {
  std::string body = "shot before\n";
  for (const char* key : {"HOME", "END", "PGUP", "PGDN", "INS", "DEL", "F1", "F5", "F12", "z", "K", "M", "x",
                          "ENTER", "CTRL+PGUP"}) {
    body += std::string("key ") + key + "\nwait 60\n";
  }
  EditorRun run(editing(body + "wait 100\nshot after"));
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
  EXPECT_EQ(run.calls().size(), 9u) << "only start-up and its two swaps";
  EXPECT_EQ(run.status(), 0);
}

struct ClickCase {
  const char* name;
  int x, y;  // driver position
  const char* buttons;
  int fn9_calls;     // after start-up's three
  int hot_x, hot_y;  // of the last one
};

class MenuClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(MenuClicks, OnlyTheLeftButtonInsideAZoneGivesItsCommand) {
  const ClickCase& c = GetParam();
  EditorRun run(editing("move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 60\npress " +
                        c.buttons + "\nwait 20\nrelease\nwait 100\nshot s"));
  const auto sets = calls_of(run.calls(), 9);
  ASSERT_GE(sets.size(), 3u);
  if (c.fn9_calls == 0) {
    EXPECT_EQ(sets.size(), 3u);
    EXPECT_EQ(run.calls().size(), 9u) << "no command touched the pointer";
  } else {
    EXPECT_GT(sets.size(), 3u);
    EXPECT_EQ(sets.back().bx, c.hot_x);
    EXPECT_EQ(sets.back().cx, c.hot_y);
  }
  EXPECT_EQ(run.status(), 0);
}

// World y = 480 - driver row. TRY lies between world 274 and 288: rows 193..205.
INSTANTIATE_TEST_SUITE_P(Clicks, MenuClicks,
                         testing::Values(ClickCase{"TryTop", 50, 193, "left", 1, 0, 0},
                                         ClickCase{"TryBottom", 50, 205, "left", 1, 0, 0},
                                         ClickCase{"TryUpperBound", 50, 192, "left", 0, 0, 0},
                                         ClickCase{"TryLowerBound", 50, 206, "left", 0, 0, 0},
                                         ClickCase{"BetweenTryAndRestore", 50, 207, "left", 0, 0, 0},
                                         ClickCase{"Restore", 50, 215, "left", 1, 5, 0},
                                         ClickCase{"New", 50, 280, "left", 1, 5, 0},
                                         ClickCase{"LeftEdgeExclusive", 10, 200, "left", 0, 0, 0},
                                         ClickCase{"RightEdgeExclusive", 90, 200, "left", 0, 0, 0},
                                         ClickCase{"JustInsideLeft", 11, 200, "left", 1, 0, 0},
                                         ClickCase{"JustInsideRight", 89, 200, "left", 1, 0, 0},
                                         ClickCase{"RightButton", 50, 200, "right", 0, 0, 0},
                                         ClickCase{"MiddleButton", 50, 200, "middle", 0, 0, 0},
                                         ClickCase{"BothButtons", 50, 200, "left+right", 0, 0, 0},
                                         ClickCase{"ScreenRow", 50, 152, "left", 0, 0, 0},
                                         ClickCase{"CursorRow", 50, 168, "left", 0, 0, 0},
                                         ClickCase{"HotSpotRow", 50, 184, "left", 0, 0, 0}),
                         [](const testing::TestParamInfo<ClickCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(MenuClicks, QuitZoneEndsTheProgram) {
  // QUIT's zone: world 178..192, driver rows 289..301. No hot spot is marked.
  EditorRun run(editing(
      "move 50 295\nwait 60\npress left\nwait 20\nrelease\nwait 100\nshot after\nwait 10000\nshot late"));
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
  // The closing panel began at the click: the run ended about five seconds later, long
  // before the script's ESC.
  EXPECT_LT(run.shot_time_s("end"), run.shot_time_s("after") + 5.5);
}

TEST(MenuClicks, HelpZoneOpensTheHelpPageOnceHoweverLongTheButtonIsHeld) {
  // ?HELP: world 210..224, driver rows 257..269. The page opens once, whether the click is
  // short or long: as many hides of the pointer either way, each with its show, and no
  // shape installed beyond the start-up arrow and the swaps.
  std::vector<std::size_t> hides;
  for (const char* hold : {"20", "2000"}) {
    EditorRun run(editing("move 50 262\nwait 60\npress left\nwait " + std::string(hold) +
                          "\nrelease\nwait 100\nkey x\nwait 100"));
    hides.push_back(calls_of(run.calls(), 2).size());
    EXPECT_EQ(calls_of(run.calls(), 9).size(), 3u) << hold;
    EXPECT_EQ(calls_of(run.calls(), 2).size(), calls_of(run.calls(), 1).size() - 1)
        << "each hide has its show";
    EXPECT_EQ(run.status(), 0);
  }
  EXPECT_EQ(hides[0], hides[1]);
}

TEST(MainLoop, AKeyWaitsThroughAPassWhoseMenuClickSetTheLetter) {
  // The click on TRY and the key S come together: the click's pass runs TRY, and S stays
  // in the buffer for a later pass.
  EditorRun run(editing("move 50 200\nwait 60\npress left\nkey S\nwait 20\nrelease\nwait 200\nshot s"));
  EXPECT_EQ(text(run.shot("s"), 27, 60, 4), "7FFF");
  const auto sets = calls_of(run.calls(), 9);
  EXPECT_EQ(sets[3].bx, 0);
  EXPECT_EQ(sets[3].cx, 0);
}

TEST(MainLoop, OneKeyAPass) {
  // Two keys at one moment: S then C, each in a pass of its own, both done.
  EditorRun run(editing("key S\nkey C\nwait 300\nshot s"));
  EXPECT_EQ(text(run.shot("s"), 27, 60, 4), "7FFF");
  EXPECT_EQ(text(run.shot("s"), 27, 70, 4), "8000");
}

TEST(MainLoop, PointerSwapsAtTheGridBorder) {
  EditorRun run(editing(move_to_cell(4, 4) + "wait 100\nshot in\nmove 50 50\nwait 100\nshot out"));
  const auto sets = calls_of(run.calls(), 9);
  ASSERT_EQ(sets.size(), 5u);
  EXPECT_EQ(sets[3].bx, 8);
  EXPECT_EQ(sets[3].cx, 8);
  EXPECT_EQ(sets[4].bx, 5);
  EXPECT_EQ(sets[4].cx, 0);
  EXPECT_EQ(run.machine().mouse().image(), shape::arrowshape);
  EXPECT_TRUE(run.machine().mouse().visible());
  // Hidden around each change of shape: hide, set, show.
  const auto& calls = run.calls();
  for (std::size_t i = 3; i < calls.size(); i += 3) {
    EXPECT_EQ(calls[i].ax, 2);
    EXPECT_EQ(calls[i + 1].ax, 9);
    EXPECT_EQ(calls[i + 2].ax, 1);
  }
}

TEST(MainLoop, EscEndsAtOnceWithAHotSpotMarked) {
  EditorRun run(start_parked() + "key H\nwait 100\nshot marked\nkey ESC\n");
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(text(run.shot("marked"), 26, 49, 11), " 1 , 16    ");
  // Only the closing panel's 91 ticks (and the tick in which ESC was taken) after it.
  EXPECT_LT(run.shot_time_s("end") - run.shot_time_s("marked"), 92.5 / 18.2);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

TEST(MainLoop, QuitKeyWithoutHotSpotEnds) {
  EditorRun run(start_parked() + "key q\nwait 100\nshot q\n");
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Text80x25);
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

struct PutKeyCase {
  const char* key;
  bool puts;
};

class PutKeys : public testing::TestWithParam<PutKeyCase> {};

// PUT ends by installing the arrow again, even after TRY; without a marked hot spot it
// saves nothing and asks nothing. "z" is no command and leaves the tried shape.
TEST_P(PutKeys, UppercasePAndZAndLowercasePStartPut) {
  EditorRun run(editing(std::string("key T\nwait 100\nkey ") + GetParam().key + "\nwait 3000"));
  const auto sets = calls_of(run.calls(), 9);
  ASSERT_GE(sets.size(), 4u);
  if (GetParam().puts) {
    EXPECT_EQ(sets.back().bx, 5);
    EXPECT_EQ(sets.back().cx, 0);
    EXPECT_EQ(run.machine().mouse().image(), shape::arrowshape);
  } else {
    EXPECT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets.back().bx, 0);
    EXPECT_EQ(sets.back().cx, 0);
  }
  EXPECT_EQ(run.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, PutKeys,
                         testing::Values(PutKeyCase{"P", true}, PutKeyCase{"p", true}, PutKeyCase{"Z", true},
                                         PutKeyCase{"z", false}),
                         [](const testing::TestParamInfo<PutKeyCase>& p) {
                           return std::string(p.param.key) + (p.param.puts ? "_puts" : "_nothing");
                         });

}  // namespace
}  // namespace editor_test
