// PUT, GET and QUIT from the editor: the shape saved and loaded back, the grid, table and
// live pointer after a load, the message box, cancelling, and quitting with or without a
// save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/text_windows.h"
#include "editor_fixture.h"
#include "file_fixture.h"
#include "platform/machine/bios_timer.h"
#include "shape/number_forms.h"
#include "shape/shape_file.h"

namespace editor_test {
namespace {

using shape::FileForm;

// Passed to platform::read_text as its last argument for the text screen shown on quitting. Reads
// of the editing screen go through text(), which leaves that argument at its default.
constexpr int kTextTop = 40;

// Words 0 to 15 are the screen mask and 16 to 31 the cursor mask, so 1-based row r is at r - 1 and
// 15 + r: row 16 uses words 15 and 31. The bit pair (screen, cursor) picks the colour: (0,0) gives
// 0, (0,1) gives 15, (1,0) gives 2 and (1,1) gives 13.
int tone_of(const shape::ShapeWords& words, int r, int b) {
  const bool screen = (words[static_cast<std::size_t>(r - 1)] >> b) & 1;
  const bool cursor = (words[static_cast<std::size_t>(15 + r)] >> b) & 1;
  if (screen) return cursor ? 13 : 2;
  return cursor ? 15 : 0;
}

// The grid cells, the table and the hot-spot cross show the shape.
// Values written after drawscreen are light cyan; drawscreen's own are white.
enum class Table { Drawn, Loaded };
// Compares a picture with a shape through the hexadecimal table and the colours inside all 256
// cells. The pointer must be parked outside the grid when the shot is taken, or its pixels would
// count as cell colours.
void expect_screen_shows(const Frame& f, const shape::CursorShape& shape, const std::string& what,
                         Table table = Table::Loaded) {
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(text(f, table_row(r), 60, 4), shape::hex_text(shape.words[static_cast<std::size_t>(r - 1)]))
        << what << " row " << r;
    EXPECT_EQ(text(f, table_row(r), 70, 4), shape::hex_text(shape.words[static_cast<std::size_t>(15 + r)]))
        << what << " row " << r;
    // Table::Drawn leaves the ink unchecked, while the digits themselves are compared in both
    // cases.
    if (table == Table::Loaded) {
      EXPECT_EQ(ink(f, table_row(r), 60), 11) << what << " row " << r;
      EXPECT_EQ(ink(f, table_row(r), 70), 11) << what << " row " << r;
    }
    for (int b = 0; b < 16; ++b) {
      // The hot spot counts from 1 at the top left, while bit 15 is the leftmost column: hotcol 3
      // is bit 13. A hot spot outside 1..16 matches no cell, so then every cell must be plain.
      const bool hot = r == shape.hotrow && 16 - b == shape.hotcol;
      const std::set<int> colours = cell_colours(f, r, b);
      if (hot) {
        // The cross is drawn over the cell's tone, so this cell only has to hold more than one
        // colour; its mask bits are covered by the table check alone.
        EXPECT_GT(colours.size(), 1u) << what << ": the cross at row " << r << " bit " << b;
      } else {
        // The set must hold exactly the one tone, so a single stray pixel fails. ASSERT keeps one
        // bad picture from reporting hundreds of cells, but it leaves only this helper: the
        // calling test goes on.
        ASSERT_EQ(colours, std::set<int>{tone_of(shape.words, r, b)}) << what << " row " << r << " bit " << b;
      }
    }
  }
}

// Reads the driver as it stands after the whole script, because EditorRun runs the session in its
// constructor. It therefore checks the last pointer installed, not the one at some shot. The hot
// spot numbers reach the driver unchanged, with no shift to a zero base.
void expect_live_pointer(EditorRun& run, const shape::CursorShape& shape, const std::string& what) {
  const platform::MouseDriver& mouse = run.machine().mouse();
  EXPECT_EQ(mouse.image(), shape.words) << what;
  EXPECT_EQ(mouse.hot_x(), shape.hotcol) << what;
  EXPECT_EQ(mouse.hot_y(), shape.hotrow) << what;
}

// Into the grid and out again: a loaded shape stays the pointer.
std::string cross_the_grid() {
  // Row 8, bit 8 is driver position (250, 210): x = 110 + 20 * 7 and y = 480 - (430 - 160). The
  // editor swaps pointers at the grid's edge, so checking after the way out shows that the shape
  // is put back, not just installed once.
  return move_to_cell(8, 8) + "wait 50\nmove " + std::to_string(kParkX) + " " + std::to_string(kParkY) +
         "\nwait 50\n";
}

TEST(FileCommands, EveryFormSavedAndLoadedBackShowsTheSameShape) {
  const std::vector<std::pair<const char*, FileForm>> forms = {
      {"a", FileForm::Data}, {"b", FileForm::Basic}, {"c", FileForm::C}, {"p", FileForm::Pascal}};
  // Paired by index with forms above; the two lists must keep the same order. The name is typed in
  // lower case and the file appears in upper case.
  const std::vector<const char*> written = {"ARROW.TXT", "ARROW.BAS", "ARROW.C", "ARROW.PAS"};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const auto& [letter, form] = forms[i];
    ScratchDirectory dir;
    // NEW comes between saving and loading so that the loaded picture cannot be the drawn one left
    // standing. The check on the "new" shot below confirms that the grid really changed.
    EditorRun run(
        editing(std::string(kDrawShapeKeys) + "shot drawn\n" + put("arrow", "arrow", letter) +
                "key N\nwait 50\nshot new\n" + get("arrow", letter) + "shot loaded\n" + cross_the_grid()),
        dir.options());
    // The whole directory is compared, so a save that left a second file behind would fail too.
    EXPECT_EQ(dir.names(), std::vector<std::string>{written[i]}) << letter;
    EXPECT_EQ(dir.read(written[i]), shape::write_shape_file(form, "arrow", drawn_shape())) << letter;
    expect_screen_shows(run.shot("drawn"), drawn_shape(), std::string("drawn ") + letter, Table::Drawn);
    EXPECT_NE(grid_area(run.shot("new")), grid_area(run.shot("drawn"))) << "NEW cleared the grid";
    const Frame& loaded = run.shot("loaded");
    expect_screen_shows(loaded, drawn_shape(), std::string("loaded ") + letter);
    // The edit position is back on the bottom-left cell; the hot spot is the loaded one.
    EXPECT_EQ(text(loaded, 26, 12, 47), std::string("BIT: ") + " 15 " + "   " + "ROW: " + " 16 " + "   " +
                                            "HOTSPOT X,Y: " + " 3 " + "," + " 15 " + "  ")
        << letter;
    expect_live_pointer(run, drawn_shape(), letter);
  }
}

TEST(FileCommands, PutRestoresTheGridAndTheArrowEvenAfterTry) {
  ScratchDirectory dir;
  // TRY makes the drawn shape the live pointer before the save. The closing move into the grid
  // then tells whether TRY survived the dialog: the crosshair appears only if it did not.
  EditorRun run(editing(std::string(kDrawShapeKeys) + "key t\nwait 50\nshot before\n" +
                        put("arrow", "x", "a") + "shot after\n" + move_to_cell(8, 8) + "wait 50\n"),
                dir.options());
  EXPECT_TRUE(same_pixels(grid_area(run.shot("after")), grid_area(run.shot("before")), grid_area_width()));
  // After the dialog: the arrow with its hot spot (5, 0); then the crosshair over the grid.
  std::vector<platform::DriverCall> nines = calls_of(run.calls(), 9);
  // Mouse function 9 sets the pointer image, with the hot spot in BX and CX. The size is asserted
  // first because size() - 2 is unsigned and would wrap on a shorter list.
  ASSERT_GE(nines.size(), 3u);
  EXPECT_EQ(nines[nines.size() - 2].bx, 5);
  EXPECT_EQ(nines[nines.size() - 2].cx, 0);
  EXPECT_EQ(run.machine().mouse().image(), shape::crossshape) << "TRY no longer active";
}

TEST(FileCommands, GetReadsAFileInAnyLetterCaseAndPausesASecond) {
  ScratchDirectory dir;
  const shape::CursorShape stored = stored_shape(7, 4, 9);
  dir.write("arrow.bas", shape::write_shape_file(FileForm::Basic, "stored", stored));
  // The form letter is typed without ENTER so that the "entered" shot marks the time just before
  // the file is read. The difference to "paused" then measures the pause after the load.
  EditorRun run(editing("key g\nwait 50\n" + line("Arrow") +
                        "type b\nwait 50\nshot entered\nkey ENTER\nwait 50\n"
                        "shot paused\nwait 2500\nshot loaded\n" +
                        cross_the_grid()),
                dir.options());
  const double ticks = (run.shot_time_s("paused") - run.shot_time_s("entered")) * platform::kTicksPerSecond;
  // A pause counted in whole timer ticks starts part-way through one, so 18 ticks last more than
  // 17 and at most 18 tick lengths; the extra 0.05 leaves room for the time around it.
  EXPECT_GT(ticks, 17.0);
  EXPECT_LE(ticks, 18.05);
  EXPECT_EQ(text(run.shot("paused"), 17, 20, 27), std::string(27, ' ')) << "no message after a load";
  expect_screen_shows(run.shot("loaded"), stored, "loaded");
  expect_live_pointer(run, stored, "loaded");
  // Loading neither renames the lower-case file nor writes another.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"arrow.bas"});
}

// A hand-made data file with a semicolon after numbers, as after BASIC statements: the
// number ends with its digits and the semicolon is ignored, in every field.
TEST(FileCommands, GetReadsADataFileWithSemicolonsAfterItsNumbers) {
  ScratchDirectory dir;
  const shape::CursorShape stored = stored_shape(5, 12, 3);
  std::string bytes = shape::write_shape_file(FileForm::Data, "semi", stored);
  // The numbers start after the line that holds "data for"; the 2 skips that line's CR and LF.
  const std::size_t numbers = bytes.find("\r\n", bytes.find("data for")) + 2;
  std::string with_semicolons = bytes.substr(0, numbers);
  for (std::size_t i = numbers; i < bytes.size(); ++i) {
    // Each number ends at a comma or a carriage return, and the semicolon goes in just before it.
    // Where the byte index divides by 3 a blank comes first, so both "12;" and "12 ;" are tried.
    if (bytes[i] == ',' || bytes[i] == '\r') with_semicolons += i % 3 ? ";" : " ;";
    with_semicolons += bytes[i];
  }
  // 32 mask words and the two hot spot numbers make 34.
  ASSERT_EQ(std::count(with_semicolons.begin(), with_semicolons.end(), ';'), 34) << "one after each number";
  dir.write("SEMI.TXT", with_semicolons);
  EditorRun run(editing(get("semi", "a") + "shot loaded\n" + cross_the_grid()), dir.options());
  expect_screen_shows(run.shot("loaded"), stored, "loaded");
  expect_live_pointer(run, stored, "loaded");
}

// The files of the list tests, and the shapes they hold.
struct ListedFiles {
  // Each shape has its own first argument to stored_shape, so the pointer tells which file was
  // loaded. ARROW.BAK holds no shape, and README holds a valid one, which leaves its missing
  // extension as the only ground for refusing it.
  ScratchDirectory dir;
  shape::CursorShape basic = stored_shape(1, 2, 3);
  shape::CursorShape pascal = stored_shape(2, 16, 16);
  shape::CursorShape c = stored_shape(3, 1, 1);
  explicit ListedFiles(bool with_basic = true) {
    dir.write("ARROW.BAK", "backup\r\n");
    if (with_basic) dir.write("ARROW.BAS", shape::write_shape_file(FileForm::Basic, "b", basic));
    dir.write("ARROW.PAS", shape::write_shape_file(FileForm::Pascal, "p", pascal));
    dir.write("NOTES.DOC", "notes\r\n");
    dir.write("README", shape::write_shape_file(FileForm::Data, "r", basic));
    dir.write("zeta.c", shape::write_shape_file(FileForm::C, "c", c));
  }
};

// A list line holds a blank, the entry and blanks to the longest entry's length plus two.
std::string padded_name(std::string name) {
  // The longest entries, such as NOTES.DOC, have 9 characters, hence 11. A longer name added to
  // ListedFiles would be cut here, and the width would have to grow.
  name.resize(11, ' ');
  return name;
}

// The list opens on its first entry, so n presses select the entry with zero-based index n.
std::string downs(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "key DOWN\n";
  return keys;
}

TEST(FileCommands, GetWithEnterAtBothPromptsListsAllFilesAndTheExtensionDecides) {
  {
    ListedFiles files;
    EditorRun run(editing(get("", "", "shot list\n" + downs(1) + "key ENTER\n")), files.dir.options());
    const Frame& list = run.shot("list");
    const std::vector<std::string> shown = {"ARROW.BAK", "ARROW.BAS", "ARROW.PAS",
                                            "NOTES.DOC", "README",    "ZETA.C"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(text(list, 13 + static_cast<int>(i), 29, 12), " " + padded_name(shown[i]));
    }
    // The first entry is on row 13, so a frame corner on row 19 proves that the list has exactly
    // six lines.
    EXPECT_EQ(platform::read_cell(list, 19, 28), editor::kFrameBottomLeft);
    expect_live_pointer(run, files.basic, "ARROW.BAS");
  }
  struct Choice {
    int downs;
    const char* what;
    int loaded;  // 0 none, 1 basic, 2 pascal, 3 c
    bool invalid;
  };
  // Index 1, ARROW.BAS, is missing because the block above loads it.
  for (const Choice& choice : std::vector<Choice>{{0, "ARROW.BAK reads ARROW.BAS", 1, false},
                                                  {2, "ARROW.PAS", 2, false},
                                                  {3, "NOTES.DOC", 0, true},
                                                  {4, "README has no extension", 0, true},
                                                  {5, "zeta.c", 3, false}}) {
    ListedFiles files;
    EditorRun run(
        editing("shot before\n" + get("", "", downs(choice.downs) + "key ENTER\n") + "shot after\n"),
        files.dir.options());
    const Frame& done = run.shot("done");
    if (choice.invalid) {
      EXPECT_EQ(text(done, 15, 24, 22), "INVALID FILE FORMAT...") << choice.what;
      EXPECT_EQ(platform::read_cell(done, 14, 20), editor::kFrameTopLeft) << choice.what;
      EXPECT_EQ(ink(done, 15, 24), 13) << choice.what;
      EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before"))) << choice.what;
      // No load succeeded, so the pointer is still the editor's own arrow with its hot spot at (5,
      // 0).
      expect_live_pointer(run, {shape::arrowshape, 5, 0}, choice.what);
    } else {
      const shape::CursorShape& want = choice.loaded == 1   ? files.basic
                                       : choice.loaded == 2 ? files.pascal
                                                            : files.c;
      expect_screen_shows(run.shot("after"), want, choice.what);
      expect_live_pointer(run, want, choice.what);
    }
  }
}

TEST(FileCommands, GetOfABackupWithoutItsBasicFileFindsNothing) {
  // ARROW.BAK is still the first list entry, but choosing it opens ARROW.BAS, which this set
  // leaves out.
  ListedFiles files(false);
  EditorRun run(editing("shot before\n" + get("", "", "key ENTER\n") + "shot after\n"), files.dir.options());
  EXPECT_EQ(text(run.shot("done"), 17, 20, 27), "FILE NOT FOUND!!..         ");
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
}

TEST(FileCommands, GetWithANameAndEnterAtTheLanguagePromptListsThatNamesFiles) {
  ListedFiles files;
  EditorRun run(editing(get("arrow", "", "shot list\n" + downs(2) + "key ENTER\n")), files.dir.options());
  const Frame& list = run.shot("list");
  EXPECT_EQ(text(list, 13, 29, 11), " ARROW.BAK ");
  EXPECT_EQ(text(list, 14, 29, 11), " ARROW.BAS ");
  EXPECT_EQ(text(list, 15, 29, 11), " ARROW.PAS ");
  // Three entries from row 13 put the corner on row 16, so zeta.c and the other names were left
  // out.
  EXPECT_EQ(platform::read_cell(list, 16, 28), editor::kFrameBottomLeft);
  expect_live_pointer(run, files.pascal, "ARROW.PAS");
}

TEST(FileCommands, GetWithAStarNameListsTheFormsFiles) {
  ScratchDirectory dir;
  const shape::CursorShape second = stored_shape(5, 8, 8);
  dir.write("b.txt", shape::write_shape_file(FileForm::Data, "b", second));
  dir.write("A.TXT", shape::write_shape_file(FileForm::Data, "a", stored_shape(4, 1, 2)));
  dir.write("A.BAS", "x\r\n");
  // The letter t selects the .TXT files, as a does elsewhere. A.BAS must not be listed, and the
  // entries come in name order and upper case although b.txt was written first.
  EditorRun run(editing(get("*", "t", "shot list\n" + downs(1) + "key ENTER\n")), dir.options());
  const Frame& list = run.shot("list");
  EXPECT_EQ(text(list, 13, 29, 7), " A.TXT ");
  EXPECT_EQ(text(list, 14, 29, 7), " B.TXT ");
  EXPECT_EQ(platform::read_cell(list, 15, 28), editor::kFrameBottomLeft);
  expect_live_pointer(run, second, "B.TXT");
}

TEST(FileCommands, AnInvalidFileShowsTheMessageBoxForASecondAndChangesNothing) {
  ScratchDirectory dir;
  dir.write("ARROW.TXT", "NOT A GLYPH FILE\r\narrow\r\n");
  EditorRun run(
      editing(std::string(kDrawShapeKeys) + "shot before\nkey g\nwait 50\n" + line("arrow") +
              "type a\nwait 50\nshot entered\nkey ENTER\nwait 50\nshot message\nwait 1500\nshot after\n" +
              cross_the_grid() + "key t\nwait 50\n"),
      dir.options());
  const Frame& message = run.shot("message");
  // The box's inside runs from column 21 to 49, between frame columns 20 and 50: 3 blanks, the
  // 22-character message and 4 blanks.
  EXPECT_EQ(text(message, 15, 21, 29), "   INVALID FILE FORMAT...    ");
  EXPECT_EQ(platform::read_cell(message, 16, 50), editor::kFrameBottomRight);
  const double ticks = (run.shot_time_s("message") - run.shot_time_s("entered")) * platform::kTicksPerSecond;
  EXPECT_GT(ticks, 17.0);
  EXPECT_LE(ticks, 18.05) << "one pause only: the message's";
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
  // The model is unchanged: TRY installs the drawn shape.
  expect_live_pointer(run, drawn_shape(), "TRY");
}

TEST(FileCommands, AMissingFileOrACancelledGetChangesNothing) {
  struct Case {
    const char* what;
    std::string keys;
    const char* message;  // row 17 at the end of the dialog, or nullptr for no pause
  };
  const std::vector<Case> cases = {
      {"not found", "key g\nwait 50\n" + line("nothere") + line("a"), "FILE NOT FOUND!!..         "},
      {"ESC at the list", "key g\nwait 50\n" + line("") + line("") + "key ESC\n",
       "FILE NOT FOUND!!..         "},
      {"ESC first", "key g\nwait 50\nkey ESC\n", nullptr},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    dir.write("BAD.TXT", "bad\r\n");
    // A GET that ended with -2 first: a later cancelled one must not show the message.
    EditorRun run(
        editing(std::string(kDrawShapeKeys) + "key g\nwait 50\n" + line("bad") + line("a") +
                "wait 2500\nshot before\n" + c.keys + "wait 50\nshot done\nwait 2500\nshot after\n"),
        dir.options());
    if (c.message != nullptr) {
      EXPECT_EQ(text(run.shot("done"), 17, 20, 27), c.message) << c.what;
      // The corner of the invalid-format box must be absent, since the earlier load of BAD.TXT had
      // shown that box.
      EXPECT_NE(platform::read_cell(run.shot("done"), 14, 20), editor::kFrameTopLeft) << c.what;
    } else {
      EXPECT_TRUE(same_pixels(run.shot("done"), run.shot("before")))
          << c.what << ": back at once, no message box";
    }
    EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before"))) << c.what;
  }
}

TEST(FileCommands, AHotSpotOutsideTheGridIsKeptAsLoaded) {
  ScratchDirectory dir;
  dir.write("FAR.TXT", shape::write_shape_file(FileForm::Data, "far", stored_shape(9, 40, -7)));
  EditorRun run(editing(get("far", "a")), dir.options());
  EXPECT_EQ(run.status(), 0);
  // Only the pointer is compared: the cross has no cell to stand in, but the driver must still get
  // both numbers unclamped.
  expect_live_pointer(run, stored_shape(9, 40, -7), "far");
}

std::string text_mode_title(EditorRun& run, std::string_view shot) {
  return platform::read_text(run.shot(shot), 4, 28, 25, kTextTop);
}

TEST(FileCommands, QuitWithoutHotSpotEndsAtOnce) {
  ScratchDirectory dir;
  // The shot is taken before the ESC that editing() appends, so the closing title can come only
  // from QUIT, which asked for nothing.
  EditorRun run(editing("key s\nkey q\nwait 50\nshot closing\n"), dir.options());
  EXPECT_EQ(text_mode_title(run, "closing"), "***** GLYPHWRANGLER *****");
  EXPECT_EQ(run.status(), 0);
  EXPECT_TRUE(dir.names().empty());
}

TEST(FileCommands, QuitWithEnterEndsWithoutSavingAndEscGoesOnEditing) {
  {
    ScratchDirectory dir;
    EditorRun run(editing(std::string(kDrawShapeKeys) + "key Q\nwait 50\nkey ENTER\nwait 50\nshot closing\n"),
                  dir.options());
    EXPECT_EQ(text_mode_title(run, "closing"), "***** GLYPHWRANGLER *****");
    EXPECT_TRUE(dir.names().empty());
  }
  {
    ScratchDirectory dir;
    // TRY after the cancelled QUIT shows that the shape and its hot spot are still in the editor,
    // not merely on the screen.
    EditorRun run(editing(std::string(kDrawShapeKeys) +
                          "shot before\nkey Q\nwait 50\nkey ESC\nwait 50\nshot after\n" + "key t\nwait 50\n"),
                  dir.options());
    EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before"))) << "the same screen, the pointer shown";
    EXPECT_TRUE(dir.names().empty());
    expect_live_pointer(run, drawn_shape(), "TRY after the cancelled QUIT");
  }
}

TEST(FileCommands, QuitWithAFileNameSavesAndEnds) {
  ScratchDirectory dir;
  // The answers are the file name, the cursor name and the form letter. The wait of 1500 outlasts
  // the "FILE SAVED.." message, so the next shot shows the closing screen.
  EditorRun run(
      editing(std::string(kDrawShapeKeys) + "key q\nwait 50\n" + line("arrow") + "wait 50\nshot cursor\n" +
              line("arrow") + line("a") + "wait 50\nshot saved\nwait 1500\nshot closing\n"),
      dir.options());
  const Frame& cursor = run.shot("cursor");
  EXPECT_EQ(text(cursor, 13, 20, 16), "CURSOR NAME:    ");
  EXPECT_EQ(text(cursor, 14, 20, 28), std::string(28, ' '));
  EXPECT_EQ(text(run.shot("saved"), 17, 20, 12), "FILE SAVED..");
  EXPECT_EQ(text_mode_title(run, "closing"), "***** GLYPHWRANGLER *****");
  EXPECT_EQ(dir.read("ARROW.TXT"), shape::write_shape_file(FileForm::Data, "arrow", drawn_shape()));
}

TEST(FileCommands, QuitWhoseSaveIsAbortedGoesOnEditing) {
  ScratchDirectory dir;
  dir.write("ARROW.TXT", "old\r\n");
  // ARROW.TXT already exists, so a further question follows the form letter and n declines it. The
  // old contents must survive, and the editor must come back with its screen unchanged instead of
  // ending.
  EditorRun run(
      editing(std::string(kDrawShapeKeys) + "shot before\nkey q\nwait 50\n" + line("arrow") + line("arrow") +
              line("a") + line("n") + "wait 50\nshot aborted\nwait 1500\nshot after\n"),
      dir.options());
  EXPECT_EQ(text(run.shot("aborted"), 17, 20, 14), "SAVE ABORTED..");
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
  EXPECT_EQ(dir.read("ARROW.TXT"), "old\r\n");
}

}  // namespace
}  // namespace editor_test
