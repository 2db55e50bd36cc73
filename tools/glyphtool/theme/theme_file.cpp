/*
 * Turns the theme file's text into a list of cursors with an optional title and inherits value,
 * and writes such a list back as text. Parsing goes line by line: a line is split into words, the
 * first word picks the statement, and a cursor line's remaining words are sorted by how they
 * begin. The first bad line ends the parse with its number in the message. Writing quotes whatever
 * file names the parser would otherwise split or misread, so the two sides must change together.
 */
#include "tools/glyphtool/theme/theme_file.h"

#include <charconv>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/theme/cursor_argument.h"

namespace glyphtool {

namespace {

// The quotes themselves are not in the text, so the flag is what remains to show that a word like
// "hot=1,2" is a file and not an option.
struct Word {
  std::string text;
  bool quoted = false;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line's words, or why not.
Result<std::vector<Word>> words_of(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && is_blank(line[at])) ++at;
    // The only successful way out, reached after trailing blanks too; an empty or blank line gives
    // an empty list.
    if (at == line.size()) return words;
    Word word;
    if (line[at] == '"') {
      word.quoted = true;
      for (++at;; ++at) {
        if (at == line.size()) return fail("a quoted file name has no closing \"");
        if (line[at] == '"') break;
        // A backslash makes the next character literal, whichever it is, so \" does not end the
        // word. One at the very end of the line is kept and the missing quote is then reported.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        word.text += line[at];
      }
      ++at;
      if (at < line.size() && !is_blank(line[at])) return fail("a quoted file name runs into other text");
    } else {
      while (at < line.size() && !is_blank(line[at])) word.text += line[at++];
    }
    words.push_back(std::move(word));
  }
}

// The whole piece must be a number: an empty piece, trailing text such as 100ms, zero, or a value
// over the limit gives nothing.
std::optional<std::uint32_t> delay_of(std::string_view digits) {
  std::uint32_t delay = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), delay);
  if (ec != std::errc() || end != digits.data() + digits.size() || delay == 0 || delay > kLongestDelayMs)
    return std::nullopt;
  return delay;
}

// Options and files may come in any order after the name; only the order of the files among
// themselves matters, as it is the frame order.
Result<ListedCursor> cursor_of(const std::vector<Word>& words) {
  if (words.size() < 2 || words[1].quoted) return fail("cursor needs a NAME and at least one FILE");
  ListedCursor cursor{words[1].text, {}, {}, {}, {}, {}};
  if (const std::string problem = cursor_name_problem(cursor.name); !problem.empty())
    return fail("the cursor name '" + cursor.name + "' " + problem);
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& text = words[i].text;
    if (words[i].quoted) {
      // Tested before the prefixes below, so quoting always makes a word a file.
      cursor.files.push_back(text);
    } else if (text.starts_with("hot=")) {
      cursor.hot = grid_pixel(std::string_view(text).substr(4));
      if (!cursor.hot) return fail("'" + text + "': the hot spot is X,Y, each 0..15");
    } else if (text.starts_with("delay=")) {
      // A second delay= on the line replaces the first instead of adding to it.
      cursor.delays.clear();
      for (std::string_view rest = std::string_view(text).substr(6);;) {
        const auto comma = rest.find(',');
        // Without a comma substr takes all that is left. For delay=100,50 this gives 100, then 50;
        // for `100,` the last piece is empty and is refused.
        const auto delay = delay_of(rest.substr(0, comma));
        if (!delay)
          return fail("'" + text + "': each frame time is 1 to " + std::to_string(kLongestDelayMs) +
                      " milliseconds");
        cursor.delays.push_back(*delay);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
    } else if (text.size() > 1 && (text[0] == '+' || text[0] == '-')) {
      // Both signs get the same name check and differ only in the list they go to. A lone + or -
      // is too short to be an alias and falls through to the files.
      const std::string alias = text.substr(1);
      if (const std::string problem = cursor_name_problem(alias); !problem.empty())
        return fail("the alias '" + alias + "' " + problem);
      (text[0] == '+' ? cursor.added_aliases : cursor.dropped_aliases).push_back(alias);
    } else {
      cursor.files.push_back(text);
    }
  }
  if (cursor.files.empty()) return fail("cursor " + cursor.name + " names no FILE");
  return cursor;
}

// A file name as one word: quoted when it holds a blank, a quote or a backslash, or
// would read as something else.
std::string file_word(const std::string& file) {
  // These are the openings cursor_of or words_of would take for something other than a file. An
  // empty name also needs quotes, or it would vanish between the blanks.
  bool plain = !file.empty() && !file.starts_with("hot=") && !file.starts_with("delay=") && file[0] != '+' &&
               file[0] != '-' && file[0] != '"' && file[0] != '#';
  for (const char c : file) plain = plain && !is_blank(c) && c != '"' && c != '\\' && c != '\n';
  if (plain) return file;
  std::string word = "\"";
  for (const char c : file) {
    // Undone by the backslash rule in words_of: a"b.png is written as "a\"b.png" and read back
    // unchanged.
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + "\"";
}

}  // namespace

Result<ThemeFile> parse_theme_file(std::string_view text) {
  ThemeFile theme;
  int number = 0;
  while (!text.empty()) {
    // Counted before anything can skip the line, so blank lines and comments count and messages
    // match an editor's numbering from 1.
    ++number;
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const auto where = [number](const std::string& why) {
      return fail("line " + std::to_string(number) + ": " + why);
    };
    const Result<std::vector<Word>> words = words_of(line);
    if (!words) return where(words.error());
    // Only a # that opens the first word makes a comment; further along the line it is part of an
    // ordinary word.
    if (words->empty() || (*words)[0].text.starts_with('#')) continue;
    const std::string& keyword = (*words)[0].text;
    // A repeated statement overwrites the earlier one. `inherits` with nothing after it stores an
    // empty string, meaning no fallback, which is not the same as leaving the statement out.
    if (keyword == "title" || keyword == "inherits") {
      // The rest of the line as it stands, blanks inside kept.
      std::string_view rest = line.substr(line.find(keyword) + keyword.size());
      while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
      while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
      (keyword == "title" ? theme.title : theme.inherits) = std::string(rest);
    } else if (keyword == "cursor") {
      const Result<ListedCursor> cursor = cursor_of(*words);
      if (!cursor) return where(cursor.error());
      theme.cursors.push_back(*cursor);
    } else {
      return where("unknown statement '" + keyword + "' (title, inherits or cursor)");
    }
  }
  return theme;
}

std::string write_theme_file(const ThemeFile& theme) {
  std::string out =
      "# A cursor theme for glyphtool theme --theme-file: one cursor a line, its frames'\n"
      "# files relative to this file.\n";
  // Tests whether a value is set, not whether it is empty, so an empty inherits survives being
  // written and read again.
  if (theme.title) out += "title " + *theme.title + "\n";
  if (theme.inherits) out += "inherits " + *theme.inherits + "\n";
  for (const ListedCursor& cursor : theme.cursors) {
    out += "cursor " + cursor.name;
    if (cursor.hot) out += " hot=" + std::to_string(cursor.hot->x) + "," + std::to_string(cursor.hot->y);
    // The first time opens the option and later ones follow a comma: 100 and 50 give `
    // delay=100,50`. Without times nothing is written.
    for (std::size_t i = 0; i < cursor.delays.size(); ++i)
      out += (i == 0 ? " delay=" : ",") + std::to_string(cursor.delays[i]);
    for (const std::string& file : cursor.files) out += " " + file_word(file);
    for (const std::string& alias : cursor.added_aliases) out += " +" + alias;
    for (const std::string& alias : cursor.dropped_aliases) out += " -" + alias;
    out += "\n";
  }
  return out;
}

}  // namespace glyphtool
