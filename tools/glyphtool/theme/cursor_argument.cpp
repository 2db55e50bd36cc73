/*
 * Turns one command-line cursor into a CursorArgument and judges cursor names.
 * parse_cursor_argument() splits at the first =, then takes the hot spot off the name and the
 * frame time off the value; without an = the whole text is one file, whose base name gives the
 * cursor name. name_by_content() is a later step for such bare files and reads the file. Parsing
 * calls neither of the two name checks, so a caller that needs them has to run them itself.
 */
#include "tools/glyphtool/theme/cursor_argument.h"

#include <cctype>
#include <charconv>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/cursor_names.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/shape_loading.h"

namespace glyphtool {

namespace {

std::string lower_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> split_at_commas(std::string_view text) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives "a", "" and "b", and the parser then refuses the empty one
  // instead of quietly losing a frame.
  while (true) {
    const auto comma = text.find(',');
    parts.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return parts;
}

}  // namespace

std::string cursor_name_problem(std::string_view name) {
  if (name.empty()) return "is empty";
  if (name.front() == '.') return "starts with a dot";
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return "holds '" + std::string(1, c) + "' (letters, digits, _, - and . only)";
  return {};
}

std::string windows_name_problem(std::string_view name) {
  // The stem ends at the first dot, not the last: "Com3.tar.gz" gives "com3" and is refused, while
  // "com10" has five characters and passes.
  const std::string stem = lower_case(std::string(name.substr(0, name.find('.'))));
  const bool numbered = stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
                        stem[3] >= '1' && stem[3] <= '9';
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || numbered)
    return "is a device name on Windows (con, prn, aux, nul, com1..com9, lpt1..lpt9), which no file there "
           "can have";
  return {};
}

std::string cursor_name_of_base(std::string_view base) {
  if (const auto standard = standard_spelling(base)) return std::string(*standard);
  return lower_case(std::string(base));
}

std::optional<PixelOffset> grid_pixel(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters: "3,12" gives 3 and 12, but "3,1,2" fails because
    // its second number is the text "1,2".
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value >= kSide)
      return std::nullopt;
    return value;
  };
  const auto x = number(text.substr(0, comma));
  const auto y = number(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return PixelOffset{*x, *y};
}

Result<CursorArgument> parse_cursor_argument(std::string_view argument) {
  const auto equals = argument.find('=');
  if (equals == std::string_view::npos) {
    if (argument.empty()) return fail("an empty cursor");
    CursorArgument cursor;
    cursor.name = cursor_name_of_base(base_name(std::string(argument)));
    cursor.files = {std::string(argument)};
    cursor.named_by_file = true;
    return cursor;
  }
  CursorArgument cursor;
  cursor.name = std::string(argument.substr(0, equals));
  // The search covers just the part before the =, so a colon in a file name stays there.
  // "left_ptr:3,12=a.png" gives the hot spot 3,12 and the name "left_ptr"; the name is cut last
  // because the hot spot is read out of it.
  if (const auto colon = cursor.name.find(':'); colon != std::string::npos) {
    cursor.hot = grid_pixel(std::string_view(cursor.name).substr(colon + 1));
    if (!cursor.hot) return fail("'" + std::string(argument) + "': the hot spot after : is X,Y, each 0..15");
    cursor.name.resize(colon);
  }
  std::string_view value = argument.substr(equals + 1);
  // "wait=a.png,b.png@100" gives two files at 100 ms each. Without an @ the commas are not split,
  // so "wait=a,b.png" is one file called "a,b.png".
  const auto at = value.find_last_of('@');
  if (at != std::string_view::npos) {
    const std::string_view digits = value.substr(at + 1);
    std::uint32_t delay = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), delay);
    if (ec != std::errc() || end != digits.data() + digits.size() || delay == 0 || delay > kLongestDelayMs)
      return fail("'" + std::string(argument) + "': the frame time after @ is 1 to " +
                  std::to_string(kLongestDelayMs) + " milliseconds");
    cursor.delay_ms = delay;
    cursor.files = split_at_commas(value.substr(0, at));
  } else {
    cursor.files = {std::string(value)};
  }
  for (const std::string& file : cursor.files)
    if (file.empty()) return fail("'" + std::string(argument) + "' names an empty file");
  return cursor;
}

void name_by_content(CursorArgument& cursor) {
  // A name the user typed, or one that is already standard, is kept without reading the file.
  // files[0] is there because the parser sets named_by_file together with exactly one file.
  if (!cursor.named_by_file || is_standard_name(cursor.name)) return;
  const Result<std::string> bytes = read_file(cursor.files[0]);
  if (!bytes) return;
  if (const auto held = data_file_cursor_name(*bytes))
    if (const auto standard = standard_spelling(*held)) cursor.name = std::string(*standard);
}

}  // namespace glyphtool
