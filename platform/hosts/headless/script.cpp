/*
 * Turns script text into a list of timed input steps and builds the help text for the same
 * language. Text is read line by line: the first word picks an entry of the verb table, whose
 * function checks the arguments and appends steps to one Parser. That Parser carries the time
 * reached and the buttons held, so what a line means depends on the lines before it. The first bad
 * line ends the parse with a message, and the steps gathered so far are dropped. The parse, its
 * unknown-step message and the help read the same tables, so a new entry reaches them all.
 */
#include "platform/hosts/headless/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "files/printable_name.h"
#include "platform/hosts/text_input.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Names of the keys that have no single character of their own, in the order --help
// lists them.
constexpr std::array<NamedKey, 57> kNamedKeys = {{
    {"ENTER", {kEnter, 0}},
    {"ESC", {kEsc, 0}},
    {"BACKSPACE", {kBackspace, 0}},
    {"TAB", {9, 0}},
    {"SPACE", {' ', 0}},
    {"UP", {0, scan::kUp}},
    {"DOWN", {0, scan::kDown}},
    {"LEFT", {0, scan::kLeft}},
    {"RIGHT", {0, scan::kRight}},
    {"HOME", {0, scan::kHome}},
    {"END", {0, scan::kEnd}},
    {"PGUP", {0, scan::kPgUp}},
    {"PGDN", {0, scan::kPgDn}},
    {"INS", {0, scan::kIns}},
    {"DEL", {0, scan::kDel}},
    {"CTRL+HOME", {0, scan::kCtrlHome}},
    {"CTRL+END", {0, scan::kCtrlEnd}},
    {"CTRL+PGUP", {0, scan::kCtrlPgUp}},
    {"CTRL+PGDN", {0, scan::kCtrlPgDn}},
    {"F1", {0, scan::kF1}},
    {"F2", {0, scan::kF1 + 1}},
    {"F3", {0, scan::kF1 + 2}},
    {"F4", {0, scan::kF1 + 3}},
    {"F5", {0, scan::kF1 + 4}},
    {"F6", {0, scan::kF1 + 5}},
    {"F7", {0, scan::kF1 + 6}},
    {"F8", {0, scan::kF1 + 7}},
    {"F9", {0, scan::kF1 + 8}},
    {"F10", {0, scan::kF1 + 9}},
    {"F11", {0, scan::kF11}},
    {"F12", {0, scan::kF12}},
    // Ctrl with a letter types the control character, Ctrl+A code 1 to Ctrl+Z code 26.
    {"CTRL+A", {1, 0}},
    {"CTRL+B", {2, 0}},
    {"CTRL+C", {3, 0}},
    {"CTRL+D", {4, 0}},
    {"CTRL+E", {5, 0}},
    {"CTRL+F", {6, 0}},
    {"CTRL+G", {7, 0}},
    {"CTRL+H", {8, 0}},
    {"CTRL+I", {9, 0}},
    {"CTRL+J", {10, 0}},
    {"CTRL+K", {11, 0}},
    {"CTRL+L", {12, 0}},
    {"CTRL+M", {13, 0}},
    {"CTRL+N", {14, 0}},
    {"CTRL+O", {15, 0}},
    {"CTRL+P", {16, 0}},
    {"CTRL+Q", {17, 0}},
    {"CTRL+R", {18, 0}},
    {"CTRL+S", {19, 0}},
    {"CTRL+T", {20, 0}},
    {"CTRL+U", {21, 0}},
    {"CTRL+V", {22, 0}},
    {"CTRL+W", {23, 0}},
    {"CTRL+X", {24, 0}},
    {"CTRL+Y", {25, 0}},
    {"CTRL+Z", {26, 0}},
}};

struct NamedButton {
  std::string_view name;
  int bit;
};

// Each button is a bit of its own, so a set of buttons is the OR of its members: left+right is 1 |
// 2 = 3.
constexpr std::array<NamedButton, 3> kButtons = {{{"left", 1}, {"right", 2}, {"middle", 4}}};

// Compares without regard to case. The size check comes first because the loop indexes b by the
// length of a; the casts are there because toupper is undefined for negative char values.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off the first blank-separated word.
std::string_view next_word(std::string_view& rest) {
  // Trimming before and after means the caller's rest starts at the next word or is empty, so
  // callers can test its front for '#'. A line of blanks gives an empty word.
  rest = trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !is_blank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest = trim(rest.substr(end));
  return word;
}

// What is left after a step's arguments must be nothing or a comment.
bool only_comment(std::string_view rest) {
  // A '#' counts only where a word would start: "press left # hold" passes, while in "press left#"
  // it belongs to the button name, which is then unknown.
  rest = trim(rest);
  return rest.empty() || rest.front() == '#';
}

bool ends_with_png(std::string_view name) {
  // The size test must come first: for a shorter name the subtraction would wrap round and substr
  // would throw.
  return name.size() >= 4 && same_letters(name.substr(name.size() - 4), ".png");
}

// A word of the script as a message shows it: quoted, on one line, with nothing a
// terminal would act on.
std::string quoted(std::string_view word) { return "'" + files::printable_name(word) + "'"; }

// What went wrong with one step, without its line number; nothing when it is good.
using Problem = std::optional<std::string>;

Problem whole_number(std::string_view word, std::string_view what, int& value) {
  // from_chars takes a minus sign but no plus sign or blanks, and reports a number too large for
  // int. The end must be the end of the word, or "12px" would pass as 12.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc{} || end != word.data() + word.size()) {
    return std::string(what) + " must be a whole number, not " + quoted(word);
  }
  return std::nullopt;
}

// Reads names joined by '+' with no blanks. For "left+right" the first turn takes "left" and sets
// bit 1, the second finds no '+', takes "right" and returns with bits 3. An empty name, as after
// the '+' in "left+", is an unknown button.
Problem button_bits(std::string_view word, int& bits) {
  bits = 0;
  while (true) {
    const std::size_t plus = word.find('+');
    const std::string_view name = word.substr(0, plus);
    const auto named = std::find_if(kButtons.begin(), kButtons.end(), [&](const NamedButton& button) {
      return same_letters(button.name, name);
    });
    if (named == kButtons.end()) return "unknown button " + quoted(name) + " (left, right or middle)";
    bits |= named->bit;
    if (plus == std::string_view::npos) return std::nullopt;
    word.remove_prefix(plus + 1);
  }
}

// One parse under way: the steps so far, the time reached and the buttons held.
struct Parser {
  ShotNames shots = ShotNames::Any;
  Script script;
  long long at_ms = 0;  // whole milliseconds, so equal waits give equal times
  // The state after the last press or release, not a change; each ButtonsStep carries the whole of
  // it.
  int held_buttons = 0;
  int line = 0;

  // The step is made in place and its action set as its own alternative: no step, and
  // so no variant of unknown alternative, is ever copied or moved here.
  template <typename Action>
  void add(Action action) {
    ScriptStep& step = script.steps.emplace_back();
    // Steps are appended in time order because at_ms never goes down. HeadlessHost relies on this:
    // it stops at the first step not yet due and takes the last one as the end of the script. 1500
    // ms becomes 1.5 s.
    step.at_s = static_cast<double>(at_ms) / 1000.0;
    step.action = std::move(action);
    step.line = line;
  }
};

// Each verb's reading of its line: `row` is the whole line, `rest` what follows the verb.
Problem key_step(Parser& parser, std::string_view, std::string_view rest) {
  const std::string_view name = next_word(rest);
  // Unlike the other verbs, '#' is not taken for a comment here, since it is itself a key that
  // "key #" presses.
  if (name.empty()) return "key needs a key name";
  const auto key = key_from_name(name);
  if (!key) return "unknown key name " + quoted(name);
  if (!only_comment(rest)) return "unexpected text after the key name";
  parser.add(KeyStep{*key});
  return std::nullopt;
}

Problem type_step(Parser& parser, std::string_view row, std::string_view) {
  // The text is everything after the one blank that ends the verb, taken as it stands:
  // blanks and '#' are typed too.
  std::string_view typed = row;
  while (!typed.empty() && is_blank(typed.front())) typed.remove_prefix(1);
  // The verb was matched without regard to case but at equal length, so cutting four bytes is
  // right for "TYPE" as well. One more blank goes; in "type  a" the second blank is typed.
  typed.remove_prefix(std::string_view("type").size());
  if (!typed.empty()) typed.remove_prefix(1);
  const auto codes = cp437_from_utf8(typed);
  // Every character is checked before the first step is added. The steps then share one time and
  // one line number, and an empty text adds none.
  for (const auto& code : codes) {
    if (!code) return "a character of the text has no code page 437 code";
  }
  for (const auto& code : codes) parser.add(KeyStep{Key{*code, 0}});
  return std::nullopt;
}

Problem move_step(Parser& parser, std::string_view, std::string_view rest) {
  MoveStep move;
  // Each next_word call moves rest on, so X must be read before Y. With a number missing the word
  // is empty, and whole_number reports it under its own name.
  if (Problem problem = whole_number(next_word(rest), "move X", move.x)) return problem;
  if (Problem problem = whole_number(next_word(rest), "move Y", move.y)) return problem;
  if (!only_comment(rest)) return "move takes two numbers, X and Y";
  parser.add(move);
  return std::nullopt;
}

Problem press_step(Parser& parser, std::string_view, std::string_view rest) {
  const std::string_view names = next_word(rest);
  if (names.empty() || names.front() == '#') return "press needs left, right or middle";
  int bits = 0;
  if (Problem problem = button_bits(names, bits)) return problem;
  if (!only_comment(rest)) return "unexpected text after the buttons";
  // The step tells the full set held, so buttons pressed on separate lines add up: press left
  // gives 1, press right then gives 3, and release left after that gives 2.
  parser.held_buttons |= bits;
  parser.add(ButtonsStep{parser.held_buttons});
  return std::nullopt;
}

Problem release_step(Parser& parser, std::string_view, std::string_view rest) {
  const std::string_view names = next_word(rest);
  // A bare release, with or without a comment, lets go of everything. Naming a button that is not
  // held clears nothing but still adds a step.
  if (names.empty() || names.front() == '#') {
    parser.held_buttons = 0;
  } else {
    int bits = 0;
    if (Problem problem = button_bits(names, bits)) return problem;
    if (!only_comment(rest)) return "unexpected text after the buttons";
    parser.held_buttons &= ~bits;
  }
  parser.add(ButtonsStep{parser.held_buttons});
  return std::nullopt;
}

Problem wait_step(Parser& parser, std::string_view, std::string_view rest) {
  int ms = 0;
  if (Problem problem = whole_number(next_word(rest), "wait MS", ms)) return problem;
  // A negative wait would put later steps before earlier ones and break the time order of the
  // list.
  if (ms < 0) return "wait MS cannot be negative";
  if (!only_comment(rest)) return "wait takes one number of milliseconds";
  // Only the clock moves; no step is added, so a wait after the last step leaves no trace in the
  // script.
  parser.at_ms += ms;
  return std::nullopt;
}

Problem shot_step(Parser& parser, std::string_view, std::string_view rest) {
  const std::string_view file = next_word(rest);
  if (file.empty() || file.front() == '#') return "shot needs a file name";
  if (!only_comment(rest)) return "a shot file name cannot contain blanks";
  // The ending is demanded only when the caller asks for PngFiles; otherwise the name is just a
  // label. Upper case ".PNG" is accepted too.
  if (parser.shots == ShotNames::PngFiles && !ends_with_png(file)) {
    return "the shot " + quoted(file) + " is written as PNG: its name must end in .png";
  }
  parser.add(ShotStep{std::string(file)});
  return std::nullopt;
}

// Which list of names --help shows after a verb's meaning.
enum class NameList { None, Keys, Buttons };

struct Verb {
  std::string_view name;
  std::string_view arguments;  // as --help shows them
  std::string_view meaning;    // as --help shows it
  NameList names;
  Problem (*parse)(Parser& parser, std::string_view row, std::string_view rest);
};

// The order here is the order in the help and in the unknown-step message. The array size must
// grow with the list.
constexpr std::array<Verb, 7> kVerbs = {{
    {"key", "NAME", "a key: one character, or one of these names:", NameList::Keys, key_step},
    {"type", "TEXT", "the rest of the line, blanks included, as key presses", NameList::None, type_step},
    {"move", "X Y", "the mouse to a driver position", NameList::None, move_step},
    {"press", "B[+B]", "hold buttons, each one of:", NameList::Buttons, press_step},
    {"release", "[B[+B]]", "let go of the buttons named (all when none is)", NameList::None, release_step},
    {"wait", "MS", "later steps happen MS milliseconds later", NameList::None, wait_step},
    {"shot", "FILE.png", "save a screenshot", NameList::None, shot_step},
}};

// Words laid out in lines from a column on, each line shorter than 80 columns.
std::string wrapped(const std::vector<std::string_view>& words, std::size_t indent) {
  constexpr std::size_t kWidth = 79;
  std::string text;
  std::size_t column = kWidth;  // the first word starts a line
  for (const std::string_view word : words) {
    // Counts the blank before the word as well. Since column starts at the full width, the first
    // word always takes this branch and gets its indent; the test on text keeps a newline from
    // coming before it.
    if (column + 1 + word.size() > kWidth) {
      if (!text.empty()) text += '\n';
      text += std::string(indent, ' ');
      column = indent;
    } else {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
  }
  return text + "\n";
}

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
  // A single byte is the code as it stands, so case counts: "a" gives 97 and "A" gives 65. Longer
  // names ignore case.
  if (name.size() == 1) {
    return Key{static_cast<std::uint8_t>(name.front()), 0};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (same_letters(named.name, name)) return named.key;
  }
  // One character written in UTF-8, such as an accented letter.
  const auto codes = cp437_from_utf8(name);
  // An accented letter is several bytes but converts to one code. A longer unknown name converts
  // to several codes and is refused.
  if (codes.size() == 1 && codes.front()) return Key{*codes.front(), 0};
  return std::nullopt;
}

base::Result<Script> parse_script(std::string_view text, ShotNames shots) {
  Parser parser;
  parser.shots = shots;
  while (!text.empty()) {
    ++parser.line;
    const std::size_t newline = text.find('\n');
    std::string_view row = text.substr(0, newline);
    // Without the npos test, newline + 1 would wrap to 0 and the last line would be read for ever.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // A carriage return is not a blank here, so with CRLF line ends it would stick to the last
    // word or be typed.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);

    std::string_view rest = row;
    const std::string_view word = next_word(rest);
    if (word.empty() || word.front() == '#') continue;

    const auto verb = std::find_if(kVerbs.begin(), kVerbs.end(),
                                   [&](const Verb& known) { return same_letters(known.name, word); });
    Problem problem;
    if (verb == kVerbs.end()) {
      std::string known;
      for (const std::string_view name : script_verbs())
        known += (known.empty() ? "" : ", ") + std::string(name);
      problem = "unknown step " + quoted(word) + " (" + known + ")";
    } else {
      problem = verb->parse(parser, row, rest);
    }
    if (problem) return base::fail("script line " + std::to_string(parser.line) + ": " + *problem);
  }
  // The move is spelled out because a member of a local object would otherwise be copied. Empty
  // text gives an empty script, not an error.
  return std::move(parser.script);
}

// The views point at string literals in the table, so they stay valid after the vector is gone.
std::vector<std::string_view> script_verbs() {
  std::vector<std::string_view> names;
  for (const Verb& verb : kVerbs) names.push_back(verb.name);
  return names;
}

std::vector<std::string_view> key_names() {
  std::vector<std::string_view> names;
  for (const NamedKey& named : kNamedKeys) names.push_back(named.name);
  return names;
}

std::vector<std::string_view> button_names() {
  std::vector<std::string_view> names;
  for (const NamedButton& button : kButtons) names.push_back(button.name);
  return names;
}

std::string script_grammar() {
  constexpr std::size_t kMeaningColumn = 23;
  std::string text = "script steps, one a line ('#' starts a comment line):\n";
  for (const Verb& verb : kVerbs) {
    std::string synopsis = "  " + std::string(verb.name) + " " + std::string(verb.arguments);
    // Pads to the column where meanings start, but by at least one blank: "  key NAME" is 10
    // characters and grows to 23, while a synopsis of 23 or more would push its meaning right.
    synopsis.resize(std::max(synopsis.size() + 1, kMeaningColumn), ' ');
    text += synopsis + std::string(verb.meaning) + "\n";
    if (verb.names == NameList::Keys) text += wrapped(key_names(), kMeaningColumn);
    if (verb.names == NameList::Buttons) text += wrapped(button_names(), kMeaningColumn);
  }
  text +=
      "Steps with no wait between them happen at the same moment; a click needs a wait\n"
      "between press and release.\n";
  return text;
}

}  // namespace platform
