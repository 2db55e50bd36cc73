// The file command dialog. Its plain text goes to text cells from column 20 in the
// current colour on black; its questions are DOS line entries whose value ends at the
// first comma.
#include "editor/file_dialog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "editor/text_windows.h"
#include "platform/machine/bios_timer.h"
#include "platform/machine/line_entry.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"
#include "shape/file_forms.h"
#include "shape/shape_file.h"

namespace editor {

namespace colour = platform::colour;

namespace {

constexpr int kTextColumn = 20;
constexpr int kTitleColour = colour::kLightRed;
constexpr int kTextColour = colour::kLightCyan;

// The file list: at most this many names, shown from (12, 28) down to row 22 at most.
constexpr std::size_t kMostListed = 499;
constexpr int kListLeft = 28;
constexpr int kListTop = 12;
constexpr int kListBottom = 22;

std::string blanks(std::size_t count) { return std::string(count, ' '); }

void show(platform::Machine& machine, int row, std::string_view text) {
  platform::Display& display = machine.display();
  display.locate(row, kTextColumn);
  display.print(text);
}

// Typed text stops at this column, the panel's last text column (where the closing
// messages end), well inside the grid area that the dialog saves and puts back.
constexpr int kLastTypedColumn = 49;
// A cursor name fills at most the 16 columns the Pascal form keeps for it.
constexpr std::size_t kMostCursorName = 16;

// One typed line from the text position on, no longer than the room left to the last
// typed column, nor than `most`.
std::string typed_line(platform::Machine& machine, std::size_t most = platform::kNoLengthLimit) {
  const int room = kLastTypedColumn + 1 - machine.display().text_column();
  return platform::line_entry(machine, std::min(most, static_cast<std::size_t>(std::max(room, 0))));
}

// The prompt as it stands, then one typed line; the value is what INPUT would take.
std::string ask(platform::Machine& machine, int row, std::string_view prompt,
                std::size_t most = platform::kNoLengthLimit) {
  show(machine, row, prompt);
  return platform::input_value(typed_line(machine, most));
}

// A second that key presses do not shorten; they stay pending for the main loop.
void pause(platform::Machine& machine) { machine.timer().wait_ticks(platform::seconds_to_ticks(1.0)); }

bool is_yes(std::string_view answer) { return answer == "Y" || answer == "y"; }

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Form letters are whole answers: "b" is one, "BASIC" is not.
std::optional<shape::FileForm> put_form(std::string_view letter) { return shape::form_of_put_letter(letter); }

// GET also knows the data file by its extension's letter.
std::optional<shape::FileForm> get_form(std::string_view letter) { return shape::form_of_get_letter(letter); }

// The extension GET looks for. Names are case-insensitive, so "pas" finds "PAS".
std::string_view get_extension(shape::FileForm form) { return shape::file_form_row(form).extension; }

// Every ordinary file matching the pattern, sorted by character code, offered in the
// list window. Returns the chosen name, empty after ESC or when nothing matched.
std::string choose_file(platform::Machine& machine, std::string_view pattern) {
  std::vector<std::string> names = machine.files().list(pattern, kMostListed);
  std::sort(names.begin(), names.end());       // char_traits<char> orders by unsigned code
  names.insert(names.begin(), std::string());  // entry 0 is never shown
  int bottom = kListBottom;
  return choosefromlist(machine, names, colour::kBlack, colour::kLightCyan, colour::kBlue, colour::kMagenta,
                        kListLeft, kListTop, bottom);
}

}  // namespace

bool acceptable_file_name(std::string_view filename) {
  // What a DOS directory entry cannot hold (the dot only between name and extension);
  // "*" is a pattern, and only as the first character.
  static constexpr std::string_view kRefused = " \"+,./:;<=>?[\\]|";
  if (filename.empty() || filename.size() > 8) return false;
  for (std::size_t i = 0; i < filename.size(); ++i) {
    const auto c = static_cast<unsigned char>(filename[i]);
    if (c < 32 || c == 127) return false;
    if (kRefused.find(static_cast<char>(c)) != std::string_view::npos) return false;
    if (c == '*' && i > 0) return false;
  }
  return true;
}

void filedialog(platform::Machine& machine, EditorState& state, FileMode mode, DialogResult& dialogresult) {
  dialogresult = DialogResult::Nothing;
  platform::Display& display = machine.display();
  display.fill_world(110, 160, 410, 380, colour::kDarkGrey);
  display.rectangle_world(120, 170, 400, 370, colour::kWhite);
  display.rectangle_world(115, 165, 405, 375, colour::kWhite);
  display.fill_world(125, 175, 395, 365, colour::kBlack);
  display.set_colour(kTitleColour);
  show(machine, 9,
       mode == FileMode::Put   ? "PUT FILE..."
       : mode == FileMode::Get ? "GET FILE..."
                               : "QUIT..PUT FILE...");
  display.set_colour(kTextColour);

  std::string filename;
  for (;;) {
    show(machine, 11, blanks(28));
    show(machine, 13, "ESC to cancel");
    if (mode == FileMode::Quit) show(machine, 14, "ENTER to quit without saving");

    if (mode == FileMode::Put && state.shape.hotset == kNo) {
      show(machine, 11, "NO HOTSPOT SET!!\n");
      machine.speaker().beep();
      pause(machine);
      return;
    }

    show(machine, 11, mode == FileMode::Get ? "FILENAME: (*.*)" : "FILENAME:");
    const platform::Key key = machine.keyboard().read_wait();
    if (key.ascii == platform::kEnter) {
      if (mode != FileMode::Get) {
        dialogresult = DialogResult::Done;  // PUT: nothing; QUIT: end without saving
        return;
      }
      filename = "*";
    } else {
      // The key as BASIC's INKEY$ gives it: its character, or a 0 and the scan code.
      const std::string first = key.extended() ? std::string{'\0', static_cast<char>(key.scan)}
                                               : std::string(1, static_cast<char>(key.ascii));
      // A line feed (Ctrl+J) would move the echo to the start of the next row, outside
      // the panel: it is shown as a blank, on its row like every other key.
      display.print(first == "\n" ? std::string(" ") : first);
      if (key.ascii == platform::kEsc) {
        if (mode != FileMode::Get) dialogresult = DialogResult::Invalid;
        return;
      }
      // The rest of the name is a line entry with no prompt, right after the echoed key,
      // and the name is the value of the whole line, first key included: blanks around
      // it are dropped, as at every other prompt. Any other first key starts the name,
      // even one without a character; such a name holds a control character and is
      // refused below, as a long one is.
      filename = platform::input_value(first + typed_line(machine));
    }
    if (acceptable_file_name(filename)) break;
  }

  std::string cursorname;
  show(machine, 13, blanks(16));
  if (mode != FileMode::Get) {
    // QUIT saves too; its ENTER-to-quit line no longer applies once a name is given.
    if (mode == FileMode::Quit) show(machine, 14, blanks(28));
    cursorname = ask(machine, 13, "CURSOR NAME:", kMostCursorName);
  }

  show(machine, 17, "CHOOSE FOR ASCII TEXT\n");
  show(machine, 18, "BASIC, C, or PASCAL");
  if (mode == FileMode::Get) show(machine, 19, "OR <ENTER> FOR ALL");
  show(machine, 15, blanks(16));
  std::string formletter = ask(machine, 15, "LANGUAGE <A,B,C,P>:");
  if (formletter.empty()) formletter = "*";
  show(machine, 15, blanks(24));
  show(machine, 17, blanks(23));
  show(machine, 18, blanks(22));
  show(machine, 19, blanks(22));

  if (mode == FileMode::Get) {
    loadshape(machine, state, filename, formletter, dialogresult);
  } else if (saveshape(machine, state, filename, cursorname, formletter) && mode == FileMode::Quit) {
    dialogresult = DialogResult::Done;  // saved: the program may end
  }
}

bool saveshape(platform::Machine& machine, EditorState& state, std::string& filename,
               std::string_view cursorname, std::string_view formletter) {
  std::string answer;
  bool saved = false;
  if (const std::optional<shape::FileForm> form = put_form(formletter)) {
    filename += ".";
    filename += shape::written_extension(*form);
    checkfilename(machine, filename, Purpose::Put, answer);
    if (is_yes(answer)) {
      const shape::CursorShape shape{state.shape.shapewords, state.shape.hotcol, state.shape.hotrow};
      // The write goes to a temporary file renamed over the old one: a failure keeps it.
      saved = machine.files()
                  .replace_file(filename, shape::write_shape_file(*form, cursorname, shape))
                  .has_value();
    }
  }
  show(machine, 17, saved ? "FILE SAVED.." + blanks(18) : "SAVE ABORTED.." + blanks(16));
  pause(machine);
  return saved;
}

void loadshape(platform::Machine& machine, EditorState& state, std::string& filename, std::string& formletter,
               DialogResult& dialogresult) {
  std::string answer;
  std::optional<shape::CursorShape> loaded;
  bool chosen = true;
  if (formletter == "*") {
    // Any form: the files named filename.* are offered and the chosen one's extension
    // decides (ARROW.BAK is read as ARROW.BAS).
    const std::string picked = choose_file(machine, filename + ".*");
    chosen = !picked.empty();
    if (chosen) {
      const std::size_t dot = picked.find('.');
      if (dot == std::string::npos) {
        dialogresult = DialogResult::Invalid;
        return;
      }
      formletter = picked.substr(dot + 1, 1);
      filename = picked.substr(0, dot);
    }
  }
  if (chosen) {
    const std::optional<shape::FileForm> form = get_form(formletter);
    if (!form) {
      dialogresult = DialogResult::Invalid;
      return;
    }
    filename += ".";
    filename += get_extension(*form);
    checkfilename(machine, filename, Purpose::Get, answer);
    if (is_yes(answer)) {
      // A file that exists but cannot be read counts as not found.
      if (const std::optional<std::string> bytes = machine.files().read_file(filename)) {
        loaded = shape::read_shape_file(*form, *bytes);
        if (!loaded) {
          dialogresult = DialogResult::Invalid;  // not a file of that form: nothing changes
          return;
        }
        state.shape.shapewords = loaded->words;
        state.shape.hotcol = loaded->hotcol;
        state.shape.hotrow = loaded->hotrow;
        dialogresult = DialogResult::Done;
      }
    }
  }
  if (!loaded) show(machine, 17, "FILE NOT FOUND!!.." + blanks(9));
  pause(machine);
}

void checkfilename(platform::Machine& machine, std::string& filename, Purpose purpose, std::string& answer) {
  if (!filename.empty() && filename.front() == '*') {
    // A chosen name is taken as it is, without the overwrite question; no choice, no file.
    filename = choose_file(machine, filename);
    answer = filename.empty() ? "N" : "Y";
    return;
  }
  filename = upper(std::move(filename));
  const bool exists = machine.files().find(filename).has_value();
  if (purpose == Purpose::Get) {
    answer = exists ? "Y" : "N";
    return;
  }
  if (!exists) {
    answer = "Y";
    return;
  }
  show(machine, 15, filename + " exists...");
  do {
    answer = ask(machine, 17, "Overwrite <Y or N>?");
  } while (answer != "Y" && answer != "y" && answer != "N" && answer != "n");
}

}  // namespace editor
