/*
 * Turns script text into a flat list of timed steps, one line at a time: the verb and then its
 * arguments are taken off the front of the line, and the branch for that verb appends the steps.
 * Two values carry over between lines: the clock, which only wait advances, and the set of held
 * buttons, which press and release change. The first bad line throws, so a caller gets the whole
 * script or none of it. The key lookup can also be called by itself and reports an unknown name as
 * an empty result.
 */
#include "platform/script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/text_input.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  // Character code first, scan code second; each table entry sets one and leaves the other 0. F2
  // to F10 count up from kF1, so F10 is kF1 + 9, while F11 and F12 have constants of their own.
  Key key;
};

// Names of the keys that have no single character of their own.
constexpr std::array<NamedKey, 31> kNamedKeys = {{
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
}};

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: toupper is undefined for negative values, which bytes of UTF-8 text can be
    // where char is signed.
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
  rest = trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !is_blank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  // The caller's view moves past the word, so repeated calls walk the line: "move 10 20" gives
  // "move", "10", "20", then empty words.
  rest = trim(rest.substr(end));
  return word;
}

// What is left after a step's arguments must be nothing or a comment.
bool only_comment(std::string_view rest) {
  rest = trim(rest);
  // A '#' counts only at the start of a word, so "key a#b" asks for a key named "a#b".
  return rest.empty() || rest.front() == '#';
}

[[noreturn]] void fail(int line, const std::string& what) {
  throw std::runtime_error("script line " + std::to_string(line) + ": " + what);
}

int parse_int(std::string_view word, int line, std::string_view what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" is caught by the end check,
  // and a number too large for int by the error code. A missing argument arrives as an empty word.
  // Negative numbers pass; callers that cannot take them must check.
  if (word.empty() || error != std::errc{} || end != word.data() + word.size()) {
    fail(line, std::string(what) + " must be a whole number, not '" + std::string(word) + "'");
  }
  return value;
}

int parse_buttons(std::string_view word, int line) {
  int bits = 0;
  // Takes one name per round up to the next '+': "left+right" gives 1 | 2 = 3. A trailing '+'
  // leaves an empty name, which fails as unknown.
  while (true) {
    const std::size_t plus = word.find('+');
    const std::string_view name = word.substr(0, plus);
    if (same_letters(name, "left")) {
      bits |= 1;
    } else if (same_letters(name, "right")) {
      bits |= 2;
    } else if (same_letters(name, "middle")) {
      bits |= 4;
    } else {
      fail(line, "unknown button '" + std::string(name) + "' (left, right or middle)");
    }
    if (plus == std::string_view::npos) return bits;
    word.remove_prefix(plus + 1);
  }
}

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
  // Tested before the table, and the case is kept: "a" and "A" are different keys, and "#" is the
  // key itself.
  if (name.size() == 1) {
    return Key{static_cast<std::uint8_t>(name.front()), 0};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (same_letters(named.name, name)) return named.key;
  }
  // One character written in UTF-8, such as an accented letter.
  const auto codes = cp437_from_utf8(name);
  if (codes.size() == 1 && codes.front()) return Key{*codes.front(), 0};
  return std::nullopt;
}

Script parse_script(std::string_view text) {
  Script script;
  long long at_ms = 0;  // whole milliseconds, so equal waits give equal times
  int held_buttons = 0;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t newline = text.find('\n');
    std::string_view row = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // Lines ending in CR LF would otherwise keep the CR, which is no blank and would stick to the
    // last word.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);

    std::string_view rest = row;
    const std::string_view verb = next_word(rest);
    if (verb.empty() || verb.front() == '#') continue;

    auto add = [&](auto action) {
      script.steps.push_back({static_cast<double>(at_ms) / 1000.0, action, line});
    };

    if (same_letters(verb, "type")) {
      // The text is everything after the one blank that ends the verb, taken as it
      // stands: blanks and '#' are typed too.
      std::string_view typed = row;
      while (!typed.empty() && is_blank(typed.front())) typed.remove_prefix(1);
      // The leading blanks are gone, so the verb is now at the front. With two blanks after "type"
      // the second one is typed; "type" alone adds no step.
      typed.remove_prefix(verb.size());
      if (!typed.empty()) typed.remove_prefix(1);
      for (const auto& code : cp437_from_utf8(typed)) {
        if (!code) fail(line, "a character of the text has no code page 437 code");
        add(KeyStep{Key{*code, 0}});
      }
    } else if (same_letters(verb, "key")) {
      const std::string_view name = next_word(rest);
      if (name.empty()) fail(line, "key needs a key name");
      const auto key = key_from_name(name);
      if (!key) fail(line, "unknown key name '" + std::string(name) + "'");
      if (!only_comment(rest)) fail(line, "unexpected text after the key name");
      add(KeyStep{*key});
    } else if (same_letters(verb, "move")) {
      const int x = parse_int(next_word(rest), line, "move X");
      const int y = parse_int(next_word(rest), line, "move Y");
      if (!only_comment(rest)) fail(line, "move takes two numbers, X and Y");
      add(MoveStep{x, y});
    } else if (same_letters(verb, "press")) {
      const std::string_view names = next_word(rest);
      if (names.empty() || names.front() == '#') fail(line, "press needs left, right or middle");
      held_buttons |= parse_buttons(names, line);
      if (!only_comment(rest)) fail(line, "unexpected text after the buttons");
      // The step carries the full set of held buttons, not the change: "press left" then "press
      // right" gives 1, then 3.
      add(ButtonsStep{held_buttons});
    } else if (same_letters(verb, "release")) {
      const std::string_view names = next_word(rest);
      if (names.empty() || names.front() == '#') {
        held_buttons = 0;
      } else {
        held_buttons &= ~parse_buttons(names, line);
        if (!only_comment(rest)) fail(line, "unexpected text after the buttons");
      }
      add(ButtonsStep{held_buttons});
    } else if (same_letters(verb, "wait")) {
      const int ms = parse_int(next_word(rest), line, "wait MS");
      if (ms < 0) fail(line, "wait MS cannot be negative");
      if (!only_comment(rest)) fail(line, "wait takes one number of milliseconds");
      // Adds no step; it only shifts the time of those that follow. After "wait 100" and "wait
      // 150" the next step is at 0.25 s.
      at_ms += ms;
    } else if (same_letters(verb, "shot")) {
      const std::string_view file = next_word(rest);
      if (file.empty() || file.front() == '#') fail(line, "shot needs a file name");
      if (!only_comment(rest)) fail(line, "a shot file name cannot contain blanks");
      add(ShotStep{std::string(file)});
    } else {
      fail(line, "unknown step '" + std::string(verb) + "' (key, type, move, press, release, wait, shot)");
    }
  }
  return script;
}

}  // namespace platform
