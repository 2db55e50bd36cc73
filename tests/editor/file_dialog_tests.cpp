// The file command dialog: its panel and prompts, the file name rules, the overwrite
// question, the file list, and what PUT writes and reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/file_dialog.h"
#include "editor/text_windows.h"
#include "editor_fixture.h"
#include "file_fixture.h"
#include "platform/machine/bios_timer.h"
#include "shape/shape_file.h"
#include "tests/platform/machine/file_size_limit.h"

namespace editor_test {
namespace {

using shape::FileForm;

// Expected bytes come from the shape library's own writer, so a comparison checks which form,
// cursor name and shape the dialog handed over; the file format itself is not tested here.
std::string bytes_of(FileForm form, std::string_view cursorname, const shape::CursorShape& shape) {
  return shape::write_shape_file(form, cursorname, shape);
}

// Fills with blanks so that one comparison also proves the rest of the row empty:
// padded("FILENAME:", 28) is 9 characters and 19 blanks. A text longer than the width would be cut
// without notice, so the width must cover it.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// One run opens PUT, GET and QUIT in turn. The PUT is carried through all its prompts but ends
// with form "x", which is none of the offered letters, so the scratch directory must still be
// empty at the end.
TEST(FileDialog, PanelTitleAndPromptsOfEachMode) {
  ScratchDirectory dir;
  EditorRun run(
      editing(std::string(kDrawShapeKeys) +
              "key P\nwait 50\nshot put-name\ntype ARROW\nkey ENTER\nwait 50\nshot put-cursor\n" +
              line("arrow") + "wait 50\nshot put-form\n" + line("x") + "wait 1500\n" +
              "key G\nwait 50\nshot get-name\n" + line("ARROW") + "wait 50\nshot get-form\nkey ESC\n" +
              line("c") + "wait 1500\nkey Q\nwait 50\nshot quit-name\nkey ESC\nwait 100\n"),
      dir.options());
  const Frame& f = run.shot("put-name");
  // The panel, in world coordinates: grey, two white outlines, a black inside.
  EXPECT_EQ(world_pixel(f, 112, 310), 8);
  // These probes walk inwards through the left border at the fixed height 310: grey at 112, white
  // at 115, grey at 117, white at 120, grey at 122, then the black inside at 130.
  EXPECT_EQ(world_pixel(f, 115, 310), 15);
  EXPECT_EQ(world_pixel(f, 117, 310), 8);
  EXPECT_EQ(world_pixel(f, 120, 310), 15);
  EXPECT_EQ(world_pixel(f, 122, 310), 8);
  EXPECT_EQ(world_pixel(f, 130, 310), 0);
  // World y grows upwards, so 162 and 378 probe the bottom and top borders, and 408 the right one.
  EXPECT_EQ(world_pixel(f, 260, 162), 8);
  EXPECT_EQ(world_pixel(f, 260, 378), 8);
  EXPECT_EQ(world_pixel(f, 408, 310), 8);
  EXPECT_EQ(world_pixel(f, 105, 310), 2) << "grid outside the panel";
  EXPECT_EQ(text(f, 9, 20, 11), "PUT FILE...");
  EXPECT_EQ(ink(f, 9, 20), 12);
  EXPECT_EQ(text(f, 11, 20, 28), padded("FILENAME:", 28));
  EXPECT_EQ(ink(f, 11, 20), 11);
  EXPECT_EQ(text(f, 13, 20, 16), padded("ESC to cancel", 16));
  // Row 14 carries a line in QUIT mode only. It is exactly 28 characters long, so 28 blanks prove
  // that PUT shows none of it.
  EXPECT_EQ(text(f, 14, 20, 28), std::string(28, ' '));

  const Frame& cursor = run.shot("put-cursor");
  EXPECT_EQ(text(cursor, 11, 20, 15), "FILENAME:ARROW ");
  // The new prompt takes the row of "ESC to cancel" and is one character shorter (12 against 13),
  // so the padding catches an "l" left over at the end.
  EXPECT_EQ(text(cursor, 13, 20, 16), padded("CURSOR NAME:", 16));
  const Frame& form = run.shot("put-form");
  EXPECT_EQ(text(form, 13, 20, 18), "CURSOR NAME:arrow ");
  EXPECT_EQ(text(form, 15, 20, 20), "LANGUAGE <A,B,C,P>: ");
  EXPECT_EQ(text(form, 17, 20, 21), "CHOOSE FOR ASCII TEXT");
  EXPECT_EQ(text(form, 18, 20, 19), "BASIC, C, or PASCAL");
  // The 18 blanks match the length of "OR <ENTER> FOR ALL", which GET shows on this row; PUT needs
  // one definite form and must not offer it.
  EXPECT_EQ(text(form, 19, 20, 18), std::string(18, ' '));

  const Frame& get_name = run.shot("get-name");
  EXPECT_EQ(text(get_name, 9, 20, 11), "GET FILE...");
  EXPECT_EQ(text(get_name, 11, 20, 16), "FILENAME: (*.*) ");
  const Frame& get_form = run.shot("get-form");
  EXPECT_EQ(text(get_form, 13, 20, 16), std::string(16, ' ')) << "GET asks no cursor name";
  EXPECT_EQ(text(get_form, 15, 20, 19), "LANGUAGE <A,B,C,P>:");
  EXPECT_EQ(text(get_form, 19, 20, 18), "OR <ENTER> FOR ALL");

  const Frame& quit = run.shot("quit-name");
  EXPECT_EQ(text(quit, 9, 20, 17), "QUIT..PUT FILE...");
  EXPECT_EQ(text(quit, 11, 20, 10), "FILENAME: ");
  EXPECT_EQ(text(quit, 14, 20, 28), "ENTER to quit without saving");
  EXPECT_TRUE(dir.names().empty());
}

TEST(FileDialog, PutWritesTheUpperCasedNameInTheChosenForm) {
  ScratchDirectory dir;
  EditorRun run(editing(std::string(kDrawShapeKeys) + put("ARROW", "arrow", "b")), dir.options());
  EXPECT_EQ(dir.names(), std::vector<std::string>{"ARROW.BAS"});
  EXPECT_EQ(dir.read("ARROW.BAS"), bytes_of(FileForm::Basic, "arrow", drawn_shape()));
  const Frame& f = run.shot("done");
  // Row 17 held the 21 characters of "CHOOSE FOR ASCII TEXT" before. The message has only 12, so
  // the padding to 30 proves that the old tail was erased.
  EXPECT_EQ(text(f, 17, 20, 30), padded("FILE SAVED..", 30));
  EXPECT_EQ(ink(f, 17, 20), 11);
  // The form's rows are cleared before saving.
  EXPECT_EQ(text(f, 15, 20, 24), std::string(24, ' '));
  EXPECT_EQ(text(f, 18, 20, 22), std::string(22, ' '));
}

TEST(FileDialog, FormLettersOfPutAndTheirExtensions) {
  // One answer to the form prompt and its outcome.
  struct Case {
    const char* filename;
    const char* formletter;
    const char* written;  // nullptr: nothing written, "SAVE ABORTED.."
    // Compared only when a file is expected; in the rows with nullptr its value has no effect.
    FileForm form;
  };
  // The answer must come down to a single letter, in either case. Blanks around it are dropped and
  // a comma ends the value, so "B,C" counts as B. Double quotes keep what they enclose: "p" in
  // quotes is still one letter, but "P,x" and " b" in quotes are longer and abort the save, as do
  // a whole word, an unknown letter and an empty answer.
  const std::vector<Case> cases = {
      {"arrow", "a", "ARROW.TXT", FileForm::Data},      {"Arrow", "A", "ARROW.TXT", FileForm::Data},
      {"arrow", "B,C", "ARROW.BAS", FileForm::Basic},   {"arrow", "  c", "ARROW.C", FileForm::C},
      {"arrow", "p", "ARROW.PAS", FileForm::Pascal},    {"arrow", "\"p\"", "ARROW.PAS", FileForm::Pascal},
      {"arrow", "\"P,x\"", nullptr, FileForm::Pascal},  {"ABCDEFGH", "b", "ABCDEFGH.BAS", FileForm::Basic},
      {"arrow", "BASIC", nullptr, FileForm::Basic},     {"arrow", "t", nullptr, FileForm::Data},
      {"arrow", "", nullptr, FileForm::Data},           {"arrow", "b ", "ARROW.BAS", FileForm::Basic},
      {"arrow", " p  ", "ARROW.PAS", FileForm::Pascal}, {"arrow", "\" b\"", nullptr, FileForm::Basic},
  };
  for (const Case& c : cases) {
    // Each case needs an empty directory. Several rows write the same name, and a file left from
    // an earlier row would bring up the overwrite question, for which the script has no answer.
    ScratchDirectory dir;
    EditorRun run(editing(std::string(kDrawShapeKeys) + put(c.filename, "cur", c.formletter)), dir.options());
    const Frame& f = run.shot("done");
    if (c.written == nullptr) {
      EXPECT_TRUE(dir.names().empty()) << c.formletter;
      EXPECT_EQ(text(f, 17, 20, 30), padded("SAVE ABORTED..", 30)) << c.formletter;
    } else {
      EXPECT_EQ(dir.names(), std::vector<std::string>{c.written}) << c.formletter;
      EXPECT_EQ(dir.read(c.written), bytes_of(c.form, "cur", drawn_shape())) << c.formletter;
      EXPECT_EQ(text(f, 17, 20, 12), "FILE SAVED..") << c.formletter;
    }
  }
}

TEST(FileDialog, NamesThatAreNoBareShortNameBringThePromptBack) {
  // Besides the long names and the characters of paths and patterns, every character
  // that a DOS file name cannot hold; a comma first leaves an empty value.
  for (const char* name :
       {"ABCDEFGHI", "A/B", "A\\B", "A:B", "A.B", "A?B", "A*B", "..",  "/",   "A B",  "A\"B",
        "A+B",       "A;B", "A<B",  "A=B", "A>B", "A[B", "A]B", "A|B", ",AB", "\"\"", " "}) {
    ScratchDirectory dir;
    // The dialog is still open after the refused name, so the opening "key P" and its wait are cut
    // from the put() script. Left in, the P would become the first letter of the second name.
    EditorRun run(
        editing(std::string(kDrawShapeKeys) + "key P\nwait 50\n" + line(name) + "wait 50\nshot again\n" +
                put("ARROW", "x", "a", "done").substr(std::string("key P\nwait 50\n").size())),
        dir.options());
    const Frame& again = run.shot("again");
    // The full width is compared because the refused text must be gone from the row as well.
    EXPECT_EQ(text(again, 11, 20, 28), padded("FILENAME:", 28)) << name;
    EXPECT_EQ(text(again, 13, 20, 16), padded("ESC to cancel", 16)) << name;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ARROW.TXT"}) << name << ": the second name is taken";
  }
}

// Calls the rule directly, without a dialog. A name has one to eight characters; "ABCDEFGH" and
// "{A}'!@#$" are both exactly eight. A star is accepted as the first character only, where it asks
// for the file list.
TEST(FileDialog, AcceptableFileNames) {
  for (const char* name : {"A", "ARROW", "arrow", "ABCDEFGH", "*", "*A", "A-B_1", "A~1", "{A}'!@#$"}) {
    EXPECT_TRUE(editor::acceptable_file_name(name)) << name;
  }
  // Refused are the empty name, nine characters, path and extension characters, patterns, a star
  // after the first place, control characters including 0x7F, and a blank anywhere. At the prompt
  // the outer blanks are gone before this rule applies; here " A" fails.
  for (const char* name :
       {"", "ABCDEFGHI", "A/B", "A\\B", "C:", "A.B", "A?", "A*", "A\tB", "A\x7f", " A", "A B"}) {
    EXPECT_FALSE(editor::acceptable_file_name(name)) << name;
  }
}

// Blanks around a typed name are dropped as at every prompt (a blank as the first key
// too), and a name in double quotes is what lies between them.
TEST(FileDialog, BlanksAroundTheNameAreDropped) {
  // The last case has an opening quote and no closing one: the name is then the rest of the line.
  for (const char* name : {" AB", "AB ", "  AB   ", "\"AB\"", " \"AB"}) {
    ScratchDirectory dir;
    EditorRun run(editing(std::string(kDrawShapeKeys) + put(name, "x", "a")), dir.options());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"AB.TXT"}) << "[" << name << "]";
  }
}

// The frame with the grid area blacked out, and the parked pointer, which the dialog
// hides: what the dialog must leave alone.
Frame outside_grid_area(Frame frame) {
  // World y grows upwards while pixel rows grow downwards, so (98, 422) is the top left corner in
  // pixels and (422, 98) the bottom right one.
  const platform::PixelPoint a = platform::world_to_pixel(98, 422);
  const platform::PixelPoint b = platform::world_to_pixel(422, 98);
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      const bool in_grid_area = px >= a.x && px <= b.x && py >= a.y && py <= b.y;
      // The pointer is parked near the top right, so one bound on each axis is enough: everything
      // from 8 pixels left of it to the right edge, down to 20 rows below it.
      const bool under_pointer = px >= kParkX - 8 && py <= kParkY + 20;
      if (in_grid_area || under_pointer) frame[static_cast<std::size_t>(py * 640 + px)] = 0;
    }
  }
  return frame;
}

// Counts by pitch alone. The refusal for a missing hot spot sounds at 800 Hz too, so the number
// equals the keys not taken only in runs without that refusal.
std::size_t beeps(EditorRun& run) {
  std::size_t count = 0;
  for (const platform::ToneRecord& tone : run.machine().speaker().tones())
    count += tone.frequency_hz == 800.0;
  return count;
}

// However much is typed at a prompt, the echo stops at column 49, the panel's last text
// column, with a beep for each key not taken; Backspace still works at the limit. The
// cursor name takes at most 16 characters. Nothing outside the grid area is touched.
TEST(FileDialog, TypedEntriesStopAtTheEdgeOfThePanel) {
  ScratchDirectory dir;
  // The name is the one left after the rubbing out below, so that the run also reaches the
  // overwrite question, the fourth entry to be overfilled.
  dir.write("AAAAAAAA.TXT", "old\r\n");
  const std::string many(30, 'A');
  const std::string typed_blanks(30, ' ');
  std::string rub_out;
  // Of the 30 letters typed 21 are taken, and 13 Backspaces leave 8, the longest name allowed. If
  // the refused keys were kept as well, 17 would remain and the name would be turned down.
  for (int i = 0; i < 13; ++i) rub_out += "key BACKSPACE\n";
  EditorRun run(
      editing(std::string(kDrawShapeKeys) + "wait 50\nshot before\nkey P\nwait 50\ntype " + many +
              "\nwait 50\nshot name\n" + rub_out +
              "key ENTER\ntype abcdefghijklmnopqrstuvwxyz0123\nwait 50\nshot cursor\nkey ENTER\n" + "type a" +
              typed_blanks + "\nwait 50\nshot form\nkey ENTER\nwait 50\ntype y" + typed_blanks +
              "\nwait 50\nshot overwrite\nkey ENTER\nwait 50\nshot done\nwait 1500\n"),
      dir.options());
  const Frame before = outside_grid_area(run.shot("before"));
  for (const char* name : {"name", "cursor", "form", "overwrite"}) {
    EXPECT_TRUE(same_pixels(outside_grid_area(run.shot(name)), before)) << name;
  }
  // PUT's name: the first key at column 29, then 20 more up to column 49.
  EXPECT_EQ(text(run.shot("name"), 11, 20, 30), "FILENAME:" + std::string(21, 'A'));
  // Here the limit of 16 characters comes before the panel's edge: the entry starts at column 32
  // and ends at column 47, so two blanks follow it.
  EXPECT_EQ(text(run.shot("cursor"), 13, 20, 30), padded("CURSOR NAME:abcdefghijklmnop", 30));
  EXPECT_EQ(text(run.shot("form"), 15, 20, 30), padded("LANGUAGE <A,B,C,P>:a", 30));
  EXPECT_EQ(text(run.shot("overwrite"), 17, 20, 30), padded("Overwrite <Y or N>?y", 30));
  // 9 keys past the name's room, 14 past the cursor name's, 20 past each answer's 11.
  EXPECT_EQ(beeps(run), 9u + 14u + 20u + 20u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"AAAAAAAA.TXT"});
  // The stored cursor name holds just the 16 accepted letters, so the refused keys reached neither
  // the screen nor the file.
  EXPECT_EQ(dir.read("AAAAAAAA.TXT"), bytes_of(FileForm::Data, "abcdefghijklmnop", drawn_shape()));
  EXPECT_EQ(text(run.shot("done"), 17, 20, 12), "FILE SAVED..");
}

TEST(FileDialog, GetNameStopsAtTheEdgeOfThePanelToo) {
  ScratchDirectory dir;
  // ESC after the name has been begun does not leave the dialog: the ENTER that follows still goes
  // to the name prompt. It is the second ESC, as the first key of the fresh prompt, that closes
  // it.
  EditorRun run(editing(
      "shot before\nkey G\nwait 50\ntype " + std::string(40, 'x') +
      "\nwait 50\nshot name\nkey ESC\nkey ENTER\nwait 50\nshot again\nkey ESC\nwait 100\nshot after"));
  EXPECT_TRUE(same_pixels(outside_grid_area(run.shot("name")), outside_grid_area(run.shot("before"))));
  // "FILENAME: (*.*)" ends at column 34: 15 characters of name fit.
  EXPECT_EQ(text(run.shot("name"), 11, 20, 30), "FILENAME: (*.*)" + std::string(15, 'x'));
  // 40 keys typed, 15 taken, 25 beeps.
  EXPECT_EQ(beeps(run), 25u);
  // The long name is refused and the prompt comes back; ESC there ends the dialog.
  EXPECT_EQ(text(run.shot("again"), 11, 20, 28), padded("FILENAME: (*.*)", 28));
  EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));
}

// Any first key but ESC and ENTER begins the name, one without a character too: the line
// entry follows it, and the name so made is refused, which brings the prompt back.
TEST(FileDialog, AControlOrExtendedFirstKeyBeginsANameThatIsRefused) {
  // Ctrl+J, a line feed, too: its echo stays on the row, inside the panel.
  for (const char* first : {"BACKSPACE", "F1", "LEFT", "CTRL+J"}) {
    SCOPED_TRACE(first);
    ScratchDirectory dir;
    // ARROW alone would be a good name. If the odd first key were ignored, the shot "again" would
    // show the cursor name prompt instead of an empty file name prompt.
    EditorRun run(editing(std::string(kDrawShapeKeys) + "shot before\nkey P\nwait 50\nkey " + first + "\n" +
                          "type ARROW\nwait 50\nshot typed\nkey ENTER\nwait 50\nshot again\n" +
                          line("ARROW") + line("x") + line("c") + "wait 1500\n"),
                  dir.options());
    EXPECT_TRUE(same_pixels(outside_grid_area(run.shot("typed")), outside_grid_area(run.shot("before"))));
    const Frame& f = run.shot("again");
    EXPECT_EQ(text(f, 11, 20, 28), padded("FILENAME:", 28));
    EXPECT_EQ(text(f, 13, 20, 16), padded("ESC to cancel", 16));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ARROW.C"});
  }
}

TEST(FileDialog, PutWithoutHotSpotBeepsPausesAndAsksNothing) {
  ScratchDirectory dir;
  // The script edits a cell but never presses h, so no hot spot is set. The A and ENTER typed
  // afterwards must not be taken as a file name.
  EditorRun run(editing("key s\nkey P\nwait 50\nshot refused\ntype A\nkey ENTER\nwait 50\n"), dir.options());
  const Frame& f = run.shot("refused");
  EXPECT_EQ(text(f, 11, 20, 28), padded("NO HOTSPOT SET!!", 28));
  EXPECT_EQ(text(f, 13, 20, 13), "ESC to cancel");
  const std::vector<platform::ToneRecord>& tones = run.machine().speaker().tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].frequency_hz, 800.0);
  // The shot waits for the end of the pause: 18 tick changes after the beep.
  const double ticks = (run.shot_time_s("refused") - tones[0].at_s) * platform::kTicksPerSecond;
  // The beep falls somewhere inside a timer tick, so the first of the 18 changes comes after at
  // most one full tick. The pause therefore lasts between 17 and 18 ticks, about a second; the
  // extra 0.05 leaves room for taking the shot.
  EXPECT_GT(ticks, 17.0);
  EXPECT_LE(ticks, 18.05);
  EXPECT_TRUE(dir.names().empty());
}

TEST(FileDialog, EscOrEnterAsTheFirstKeyOfPutSavesNothing) {
  for (const char* key : {"ESC", "ENTER"}) {
    ScratchDirectory dir;
    EditorRun run(editing(std::string(kDrawShapeKeys) + "shot before\nkey P\nwait 50\nkey " + key +
                          "\nwait 100\nshot after\n"),
                  dir.options());
    EXPECT_TRUE(dir.names().empty()) << key;
    EXPECT_TRUE(same_pixels(grid_area(run.shot("after")), grid_area(run.shot("before")), grid_area_width()))
        << key << ": the grid is back";
  }
}

// Answers typed in turn at the overwrite question. The last one must settle it, or the question
// would still be open when the shot "done" is taken.
struct OverwriteCase {
  std::vector<const char*> answers;
  bool replaced;
};

TEST(FileDialog, OverwriteQuestionRepeatsUntilExactlyYOrN) {
  // Only a single y or n, in either case, is an answer; "yes", "nN" and an empty line repeat the
  // question. "  y,no" passes because leading blanks are dropped and the comma ends the value,
  // which leaves y.
  const std::vector<OverwriteCase> cases = {
      {{"yes", "", "Y"}, true}, {{"yes", "", "n"}, false}, {{"y"}, true},
      {{"N"}, false},           {{"  y,no"}, true},        {{"YY", "no", "nN", "n"}, false},
  };
  const std::string old_bytes = "old contents\r\n";
  for (const OverwriteCase& c : cases) {
    ScratchDirectory dir;
    // The file on disk has a lower-case name while the dialog asks about ARROW.TXT. It must be
    // found regardless of case, or a second file would appear beside it on a host that tells the
    // cases apart.
    dir.write("arrow.txt", old_bytes);
    std::string answers;
    for (const char* a : c.answers) answers += line(a) + "wait 50\n";
    EditorRun run(editing(std::string(kDrawShapeKeys) + "key P\nwait 50\n" + line("arrow") + line("cur") +
                          line("A") + "wait 50\nshot asked\n" + answers + "shot done\nwait 1500\n"),
                  dir.options());
    const Frame& asked = run.shot("asked");
    EXPECT_EQ(text(asked, 15, 20, 19), "ARROW.TXT exists...");
    EXPECT_EQ(text(asked, 17, 20, 20), "Overwrite <Y or N>? ");
    // One file, under its own name, whatever the answer.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"arrow.txt"});
    const Frame& done = run.shot("done");
    if (c.replaced) {
      EXPECT_EQ(dir.read("arrow.txt"), bytes_of(FileForm::Data, "cur", drawn_shape())) << c.answers.size();
      EXPECT_EQ(text(done, 17, 20, 30), padded("FILE SAVED..", 30));
    } else {
      EXPECT_EQ(dir.read("arrow.txt"), old_bytes) << c.answers.size();
      EXPECT_EQ(text(done, 17, 20, 30), padded("SAVE ABORTED..", 30));
    }
  }
}

// The directory holds six entries, of which the list may offer three: NOTES.DOC has another
// extension, .HIDDEN.TXT starts with a dot and D.TXT is a directory.
TEST(FileDialog, StarNameOffersTheFormsFilesSortedAndReplacesTheChoiceWithoutAsking) {
  ScratchDirectory dir;
  dir.write("b.txt", "old b\r\n");
  dir.write("A.TXT", "old a\r\n");
  dir.write("C.TXT", "old c\r\n");
  dir.write("NOTES.DOC", "notes\r\n");
  dir.write(".HIDDEN.TXT", "hidden\r\n");
  std::filesystem::create_directory(dir.path() / "D.TXT");
  EditorRun run(
      editing(std::string(kDrawShapeKeys) + "key P\nwait 50\n" + line("*") + line("cur") + line("a") +
              "wait 50\nshot list\nkey DOWN\nkey ENTER\nwait 50\nshot done\nwait 1500\n"),
      dir.options());
  const Frame& list = run.shot("list");
  // Names are shown in capitals and sorted that way. A sort by the bytes on disk would put b.txt
  // after C.TXT.
  EXPECT_EQ(text(list, 13, 29, 7), " A.TXT ");
  EXPECT_EQ(text(list, 14, 29, 7), " B.TXT ");
  EXPECT_EQ(text(list, 15, 29, 7), " C.TXT ");
  // The bottom of the frame comes directly below the third name, which proves that there is no
  // fourth entry.
  EXPECT_EQ(platform::read_cell(list, 16, 28), editor::kFrameBottomLeft);
  EXPECT_EQ(platform::read_cell(list, 16, 37), editor::kFrameBottomRight);
  EXPECT_EQ(platform::cell_background(list, 14, 30), 11);
  EXPECT_EQ(platform::cell_background(list, 16, 30), 5);
  // One DOWN moves from the first entry to the second, so B.TXT is chosen, and the new contents go
  // into the file under its own lower-case name.
  EXPECT_EQ(dir.read("b.txt"), bytes_of(FileForm::Data, "cur", drawn_shape()));
  EXPECT_EQ(dir.read("A.TXT"), "old a\r\n");
  EXPECT_EQ(dir.read("C.TXT"), "old c\r\n");
  EXPECT_EQ(dir.names().size(), 6u) << "no file beside the chosen one";
  EXPECT_EQ(text(run.shot("done"), 17, 20, 12), "FILE SAVED..");
  EXPECT_NE(text(run.shot("done"), 15, 20, 10), "B.TXT exis") << "no overwrite question";
}

// The form is C and the only file is a .TXT, so there is nothing of that form to choose, and ENTER
// ends the same way as ESC.
TEST(FileDialog, NothingChosenFromTheListSavesNothing) {
  for (const char* key : {"ENTER", "ESC"}) {
    ScratchDirectory dir;
    dir.write("A.TXT", "old a\r\n");
    EditorRun run(editing(std::string(kDrawShapeKeys) + "key P\nwait 50\n" + line("*") + line("cur") +
                          line("c") + "wait 50\nkey " + key + "\nwait 50\nshot done\nwait 1500\n"),
                  dir.options());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"A.TXT"}) << key;
    EXPECT_EQ(text(run.shot("done"), 17, 20, 14), "SAVE ABORTED..") << key;
  }
}

TEST(FileDialog, AFailedWriteReportsSaveAbortedAndKeepsWhatWasThere) {
  {
    // A directory where the file would go.
    ScratchDirectory dir;
    // put() answers three prompts and no more, so the message at "done" also shows that a
    // directory of that name does not raise the overwrite question.
    std::filesystem::create_directory(dir.path() / "ARROW.BAS");
    EditorRun run(editing(std::string(kDrawShapeKeys) + put("arrow", "cur", "b")), dir.options());
    EXPECT_EQ(text(run.shot("done"), 17, 20, 30), padded("SAVE ABORTED..", 30));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "ARROW.BAS"));
    // The single entry also proves that the failed save left no partial file behind.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ARROW.BAS"});
  }
  {
    // An old file, and the new bytes cannot be written: a file-size limit (with its
    // signal ignored) stops the write part-way, even for root.
    ScratchDirectory dir;
    dir.write("ARROW.BAS", "old\r\n");
    // Copied out of the inner block because the run ends there, together with the limit; the
    // checks below then work without it.
    Frame done;
    {
      const platform::testing::FileSizeLimit limit(100);
      // Without the limit the save would succeed and the checks below would fail for a misleading
      // reason, so the test stops here instead.
      ASSERT_TRUE(limit.in_force());
      EditorRun run(editing(std::string(kDrawShapeKeys) + "key P\nwait 50\n" + line("arrow") + line("cur") +
                            line("b") + line("y") + "wait 50\nshot done\nwait 1500\n"),
                    dir.options());
      done = run.shot("done");
    }
    EXPECT_EQ(text(done, 17, 20, 30), padded("SAVE ABORTED..", 30));
    // The user answered y, yet the old bytes must survive. A save that emptied the old file before
    // the new bytes were completely written would fail here.
    EXPECT_EQ(dir.read("ARROW.BAS"), "old\r\n");
  }
}

}  // namespace
}  // namespace editor_test
