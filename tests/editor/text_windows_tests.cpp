// Coloured cell text, frames, the message box and the scrolling list with its tones.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/text_windows.h"
#include "editor_fixture.h"
#include "platform/machine/bios_timer.h"
#include "platform/hosts/headless/headless_host.h"

namespace editor_test {
namespace {

using platform::Machine;

// Runs `body` on the graphics screen of a headless machine driven by `script`.
struct GraphicsRun {
  platform::HeadlessSession session;
  // The script and the body have both run to their end when the constructor returns, so tests look
  // only at finished screens and recorded shots.
  explicit GraphicsRun(std::string_view script, const std::function<void(Machine&)>& body) : session(script) {
    session.run([&](Machine& m) {
      m.display().set_mode(platform::ScreenMode::Graphics640x480);
      body(m);
      return 0;
    });
  }
  Machine& machine() { return session.machine(); }
  Frame frame() { return platform::rendered_frame(machine().display()); }
  // The reference points into the session's snapshots and is good only while this run lives. An
  // unknown name records a failure and yields a blank frame, so the remaining checks can still
  // run.
  const Frame& shot(std::string_view name) {
    for (const platform::Snapshot& s : session.host().snapshots()) {
      if (s.name == name) return s.frame;
    }
    ADD_FAILURE() << "no shot " << name;
    // Static, because the caller keeps a reference to it after the return.
    static const Frame none(640 * 480, 0);
    return none;
  }
};

char cell(const Frame& f, int row, int column) { return platform::read_cell(f, row, column); }
std::optional<std::uint8_t> paper(const Frame& f, int row, int column) {
  return platform::cell_background(f, row, column);
}

// Whether every pixel of the frame outside the given cells has this colour.
bool untouched_outside(const Frame& f, int row, int first_column, int last_column, int colour) {
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Cells are 8 by 16 pixels and count from 1: x 184 to 191 is column 24, and y 224 to 239 is
      // row 15.
      const int r = y / 16 + 1;
      const int c = x / 8 + 1;
      if (r == row && c >= first_column && c <= last_column) continue;
      if (pixel(f, x, y) != colour) return false;
    }
  }
  return true;
}

TEST(Printat, ColoursExactlyItsCellsGlyphOnSolidBackground) {
  GraphicsRun run("", [](Machine& m) {
    // Colour 4 is neither the ink nor the paper used below, so a cell painted by mistake stands
    // out.
    m.display().fill_px(0, 0, 639, 479, 4);
    m.display().locate(3, 7);
    editor::printat(m, "AB", 15, 24, 14, 1);
  });
  const Frame f = run.frame();
  EXPECT_TRUE(untouched_outside(f, 15, 24, 25, 4));
  for (int column : {24, 25}) {
    EXPECT_EQ(paper(f, 15, column), 1) << column;
    EXPECT_EQ(ink(f, 15, column), 14) << column;
  }
  EXPECT_EQ(text(f, 15, 24, 2), "AB");
  // The text position is left where it was.
  EXPECT_EQ(run.machine().display().text_row(), 3);
  EXPECT_EQ(run.machine().display().text_column(), 7);
}

TEST(Printat, SameColoursGiveSolidCellsAndColoursActByLowBits) {
  GraphicsRun run("", [](Machine& m) {
    editor::printat(m, "X", 2, 2, 6, 6);
    // The added 16 has no effect: 26 acts as ink 10 and 19 as paper 3.
    editor::printat(m, "Y", 3, 3, 16 + 10, 16 + 3);
  });
  const Frame f = run.frame();
  // Cell (2, 2) is pixels 8..15 across, 16..31 down: one colour, the glyph invisible.
  for (int y = 16; y < 32; ++y) {
    for (int x = 8; x < 16; ++x) ASSERT_EQ(pixel(f, x, y), 6) << x << "," << y;
  }
  EXPECT_EQ(paper(f, 3, 3), 3);
  EXPECT_EQ(ink(f, 3, 3), 10);
}

TEST(Drawframe, DoubleHorizontalSingleVerticalInsideCleared) {
  GraphicsRun run("", [](Machine& m) {
    m.display().fill_px(0, 0, 639, 479, 4);
    // The arguments run top, left, bottom, right, then ink and paper.
    editor::drawframe(m, 5, 10, 8, 20, 14, 1);
  });
  const Frame f = run.frame();
  EXPECT_EQ(cell(f, 5, 10), editor::kFrameTopLeft);
  EXPECT_EQ(cell(f, 5, 15), editor::kFrameHorizontal);
  EXPECT_EQ(cell(f, 5, 20), editor::kFrameTopRight);
  EXPECT_EQ(cell(f, 8, 10), editor::kFrameBottomLeft);
  EXPECT_EQ(cell(f, 8, 19), editor::kFrameHorizontal);
  EXPECT_EQ(cell(f, 8, 20), editor::kFrameBottomRight);
  for (int row : {6, 7}) {
    EXPECT_EQ(cell(f, row, 10), editor::kFrameVertical);
    EXPECT_EQ(cell(f, row, 20), editor::kFrameVertical);
    // Columns 11 to 19 are the nine cells between the side lines; they must be blanked, not left
    // in the old fill.
    EXPECT_EQ(text(f, row, 11, 9), std::string(9, ' '));
    EXPECT_EQ(paper(f, row, 15), 1);
  }
  EXPECT_EQ(ink(f, 5, 10), 14);
  EXPECT_EQ(paper(f, 5, 10), 1);
  // Nothing outside rows 5..8, columns 10..20.
  EXPECT_EQ(paper(f, 4, 10), 4);
  EXPECT_EQ(paper(f, 9, 10), 4);
  EXPECT_EQ(paper(f, 6, 9), 4);
  EXPECT_EQ(paper(f, 6, 21), 4);
}

TEST(Showmessage, MagentaBoxOnBlackWithTextFromColumn24) {
  GraphicsRun run("", [](Machine& m) {
    m.display().fill_px(0, 0, 639, 479, 4);
    editor::showmessage(m, "INVALID FILE FORMAT...");
  });
  const Frame f = run.frame();
  EXPECT_EQ(cell(f, 14, 20), editor::kFrameTopLeft);
  EXPECT_EQ(cell(f, 14, 50), editor::kFrameTopRight);
  EXPECT_EQ(cell(f, 16, 20), editor::kFrameBottomLeft);
  EXPECT_EQ(cell(f, 16, 50), editor::kFrameBottomRight);
  EXPECT_EQ(cell(f, 15, 20), editor::kFrameVertical);
  EXPECT_EQ(cell(f, 15, 50), editor::kFrameVertical);
  // The 29 cells between the side lines hold three blanks, the 22 characters of the message in
  // columns 24 to 45, and four blanks.
  EXPECT_EQ(text(f, 15, 21, 29), "   INVALID FILE FORMAT...    ");
  EXPECT_EQ(ink(f, 15, 24), 13);
  EXPECT_EQ(ink(f, 14, 30), 13);
  EXPECT_EQ(paper(f, 15, 24), 0);
  EXPECT_EQ(paper(f, 15, 40), 0);
  EXPECT_EQ(paper(f, 13, 20), 4);
  EXPECT_EQ(paper(f, 17, 20), 4);
  EXPECT_EQ(paper(f, 15, 19), 4);
  EXPECT_EQ(paper(f, 15, 51), 4);
}

// The file list's colours: entries 0 on 11, frame 1 on 5, from (12, 28) down to row 22.
struct ListRun {
  // Differs from the empty string that ESC gives, so a list that never returned cannot pass for a
  // cancelled one.
  std::string chosen = "unset";
  // Goes in as the lowest row the box may use and comes back as the row of its bottom line.
  int bottom = 22;
  // Must stay the last member. Its constructor runs the whole script and writes chosen and bottom;
  // declared earlier, it would have its results overwritten by their initial values.
  GraphicsRun run;
  ListRun(std::string_view script, std::vector<std::string> entries)
      : run(script, [this, list = std::move(entries)](Machine& m) {
          chosen = editor::choosefromlist(m, list, 0, 11, 1, 5, 28, 12, bottom);
        }) {}
};

std::vector<std::string> numbered(int count) {
  // Index 0 is a filler: the list's entries start at index 1.
  std::vector<std::string> list{""};
  for (int i = 1; i <= count; ++i)
    list.push_back("FILE" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".TXT");
  return list;
}

TEST(Choosefromlist, ShortListGetsABoxJustHighEnough) {
  ListRun list("wait 10\nshot open\nkey ENTER\n", {"", "ABCDEFGH", "ABCDEFGHIJKL", "ABCDE"});
  EXPECT_EQ(list.chosen, "ABCDEFGH");
  // The top line is on row 12, three entries take rows 13 to 15, and the bottom line follows on
  // 16.
  EXPECT_EQ(list.bottom, 16);
  const Frame& f = list.run.shot("open");
  EXPECT_EQ(cell(f, 12, 28), editor::kFrameTopLeft);
  EXPECT_EQ(cell(f, 12, 44), editor::kFrameTopRight);
  EXPECT_EQ(cell(f, 16, 28), editor::kFrameBottomLeft);
  EXPECT_EQ(cell(f, 16, 44), editor::kFrameBottomRight);
  EXPECT_EQ(ink(f, 12, 30), 1);
  EXPECT_EQ(paper(f, 12, 30), 5);
  EXPECT_EQ(paper(f, 17, 28), 0) << "nothing below the box";
  EXPECT_EQ(paper(f, 13, 45), 0) << "nothing right of the box";
  // Three lines of 15 characters from column 29; the first is highlighted.
  EXPECT_EQ(text(f, 13, 29, 15), " ABCDEFGH      ");
  EXPECT_EQ(text(f, 14, 29, 15), " ABCDEFGHIJKL  ");
  EXPECT_EQ(text(f, 15, 29, 15), " ABCDE         ");
  // The first and last cells inside the frame, to show that the highlight covers the whole line
  // and not just the name.
  for (int column : {29, 43}) {
    EXPECT_EQ(paper(f, 13, column), 0) << column;
    EXPECT_EQ(paper(f, 14, column), 11) << column;
    EXPECT_EQ(paper(f, 15, column), 11) << column;
  }
  // The highlighted line swaps the entry colours: ink 11 on paper 0 instead of 0 on 11.
  EXPECT_EQ(ink(f, 13, 30), 11);
  EXPECT_EQ(ink(f, 14, 30), 0);
  EXPECT_EQ(cell(f, 14, 44), editor::kFrameVertical);
}

TEST(Choosefromlist, TheListEndsAtTheFirstEmptyEntry) {
  ListRun list("key END\nkey ENTER\n", {"", "ONE", "TWO", "", "HIDDEN"});
  // Two entries count, so the bottom line is at 12 + 2 + 1 = 15, and END stops at TWO.
  EXPECT_EQ(list.bottom, 15);
  EXPECT_EQ(list.chosen, "TWO");
}

TEST(Choosefromlist, LongListScrollsByOneEntryPastTheWindow) {
  // Rows 13 to 21 show nine entries. Eight presses of DOWN reach FILE09 on the last line without
  // scrolling; the ninth moves the window to FILE02 through FILE10 and keeps the highlight on row
  // 21.
  ListRun list(
      "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nwait 10\nshot ninth\n"
      "key DOWN\nwait 10\nshot scrolled\nkey ENTER\n",
      numbered(12));
  EXPECT_EQ(list.bottom, 22);
  EXPECT_EQ(list.chosen, "FILE10.TXT");
  const Frame& ninth = list.run.shot("ninth");
  EXPECT_EQ(text(ninth, 13, 30, 10), "FILE01.TXT");
  EXPECT_EQ(text(ninth, 21, 30, 10), "FILE09.TXT");
  EXPECT_EQ(paper(ninth, 21, 30), 0);
  EXPECT_EQ(paper(ninth, 13, 30), 11);
  EXPECT_EQ(cell(ninth, 22, 28), editor::kFrameBottomLeft);
  const Frame& scrolled = list.run.shot("scrolled");
  EXPECT_EQ(text(scrolled, 13, 30, 10), "FILE02.TXT");
  EXPECT_EQ(text(scrolled, 21, 30, 10), "FILE10.TXT");
  EXPECT_EQ(paper(scrolled, 21, 30), 0);
  EXPECT_EQ(paper(scrolled, 20, 30), 11);
  // Scrolling is silent; a tone belongs to a key that runs into an end of the list.
  EXPECT_TRUE(list.run.machine().speaker().tones().empty());
}

// Repeats each key by its count, in the order given, and closes with ENTER so that the entry
// reached is the one returned.
std::string keys(std::initializer_list<std::pair<const char*, int>> presses) {
  std::string script;
  for (const auto& [name, count] : presses) {
    for (int i = 0; i < count; ++i) script += std::string("key ") + name + "\n";
  }
  return script + "key ENTER\n";
}

struct KeyCase {
  const char* what;
  std::string script;
  std::string chosen;
  // In the order sounded: 1500 Hz at the top of the list, 500 Hz at the bottom.
  std::vector<double> tones_hz;
};

TEST(Choosefromlist, KeysMoveScrollAndSoundAtTheEnds) {
  // With 12 entries and nine lines, HOME, END and the first PGUP or PGDN move only within the
  // window. Ten DOWNs show FILE03 to FILE11, so HOME gives FILE03. A second PGDN from FILE09 can
  // scroll just three entries, to FILE12, and sounds 500. Eleven DOWNs show FILE04 to FILE12;
  // eight UPs reach FILE04 and the ninth scrolls to FILE03.
  const std::vector<KeyCase> cases = {
      {"ENTER", keys({}), "FILE01.TXT", {}},
      {"Up on the first line", keys({{"UP", 1}}), "FILE01.TXT", {1500}},
      {"Down to the last entry and once more", keys({{"DOWN", 12}}), "FILE12.TXT", {500}},
      {"Down to the last entry", keys({{"DOWN", 11}}), "FILE12.TXT", {}},
      {"End", keys({{"END", 1}}), "FILE09.TXT", {}},
      {"End then Home", keys({{"END", 1}, {"HOME", 1}}), "FILE01.TXT", {}},
      {"Home after scrolling stays in the window", keys({{"DOWN", 10}, {"HOME", 1}}), "FILE03.TXT", {}},
      {"PgDn goes to the last line", keys({{"PGDN", 1}}), "FILE09.TXT", {}},
      {"PgDn on the last line scrolls at most to the end", keys({{"PGDN", 2}}), "FILE12.TXT", {500}},
      {"PgUp goes to the first line", keys({{"DOWN", 9}, {"PGUP", 1}}), "FILE02.TXT", {}},
      {"PgUp on the first line scrolls back to the top",
       keys({{"DOWN", 9}, {"PGUP", 2}}),
       "FILE01.TXT",
       {1500}},
      {"Up past the window scrolls up", keys({{"DOWN", 11}, {"UP", 9}}), "FILE03.TXT", {}},
      {"other keys do nothing",
       keys({{"LEFT", 1},
             {"RIGHT", 1},
             {"INS", 1},
             {"CTRL+HOME", 1},
             {"CTRL+END", 1},
             {"CTRL+PGUP", 1},
             {"CTRL+PGDN", 1},
             {"a", 1},
             {"F1", 1}}),
       "FILE01.TXT",
       {}},
      {"ESC", "key DOWN\nkey ESC\n", "", {}},
  };
  for (const KeyCase& c : cases) {
    ListRun list(c.script, numbered(12));
    EXPECT_EQ(list.chosen, c.chosen) << c.what;
    const std::vector<platform::ToneRecord>& tones = list.run.machine().speaker().tones();
    // Has to stop the test on a mismatch, because the loop below indexes the expected tones by the
    // recorded count.
    ASSERT_EQ(tones.size(), c.tones_hz.size()) << c.what;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].frequency_hz, c.tones_hz[i]) << c.what;
      // A tenth of a timer tick, about 5.5 milliseconds.
      EXPECT_NEAR(tones[i].duration_s, 0.1 / platform::kTicksPerSecond, 1e-9) << c.what;
    }
  }
}

// With no entries the bottom line comes right under the top one, at 12 + 0 + 1 = 13. The three
// blanks of padding still count, so the right side is at column 32. ENTER has nothing to choose
// and gives the same empty string as ESC.
TEST(Choosefromlist, EmptyListHasOnlyItsFrameRowsAndReturnsNothing) {
  for (const char* key : {"ENTER", "ESC"}) {
    ListRun list(std::string("wait 10\nshot open\nkey ") + key + "\n", {""});
    EXPECT_EQ(list.chosen, "") << key;
    EXPECT_EQ(list.bottom, 13) << key;
    const Frame& f = list.run.shot("open");
    EXPECT_EQ(cell(f, 12, 28), editor::kFrameTopLeft);
    EXPECT_EQ(cell(f, 12, 32), editor::kFrameTopRight);
    EXPECT_EQ(cell(f, 13, 28), editor::kFrameBottomLeft);
    EXPECT_EQ(cell(f, 13, 32), editor::kFrameBottomRight);
    EXPECT_EQ(paper(f, 14, 28), 0);
  }
}

}  // namespace
}  // namespace editor_test
