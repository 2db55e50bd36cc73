/*
 * Reads and writes xcursorgen configs as lists of image lines. The parser cuts the text at line
 * feeds, splits each line into words, passes over blank and comment lines and turns the rest into
 * checked entries, stopping at the first bad one with its line number. The test for a config runs
 * that same parse, so the two cannot disagree about what a config is.
 */
#include "tools/glyphtool/formats/xcursorgen_config.h"

#include <charconv>
#include <optional>

namespace glyphtool {

namespace {

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  // A line of more than five words is refused whatever follows, so six are enough to
  // know, and a line of millions of words takes no list of them.
  while (words.size() < 6) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

std::optional<std::uint32_t> number(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word has to be digits: 24px stops at the p, and -1, +1 or a value above 4294967295
  // fails as well.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One line's image, or a reason.
Result<ConfigLine> line_of(const std::vector<std::string_view>& words) {
  if (words.size() != 4 && words.size() != 5) return fail("expected SIZE XHOT YHOT FILE [DELAY]");
  const auto size = number(words[0]);
  const auto xhot = number(words[1]);
  const auto yhot = number(words[2]);
  const auto delay =
      words.size() == 5 ? number(words[4]) : std::optional<std::uint32_t>(kConfigDefaultDelayMs);
  if (!size || !xhot || !yhot || !delay) return fail("SIZE, XHOT, YHOT and DELAY are whole numbers");
  if (*size == 0) return fail("the size is 0");
  return ConfigLine{*size, *xhot, *yhot, std::string(words[3]), *delay};
}

// The order matters: words[0] exists only when the list is not empty. A # counts only at the start
// of the first word.
bool says_nothing(const std::vector<std::string_view>& words) {
  return words.empty() || words[0].starts_with('#');
}

}  // namespace

Result<std::vector<ConfigLine>> parse_xcursorgen_config(std::string_view text) {
  std::vector<ConfigLine> parsed;
  int number_of_line = 0;
  while (!text.empty()) {
    ++number_of_line;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line feed has end == npos, where end + 1 would wrap to 0, remove
    // nothing and keep the loop running for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto words = words_of(line);
    if (says_nothing(words)) continue;
    const auto image = line_of(words);
    if (!image) return fail("line " + std::to_string(number_of_line) + ": " + image.error());
    parsed.push_back(*image);
  }
  if (parsed.empty()) return fail("the config names no image");
  return parsed;
}

// A file name must be one word without blanks for its line to read back as the same entry.
std::string write_xcursorgen_config(const std::vector<ConfigLine>& lines) {
  std::string out;
  for (const ConfigLine& line : lines) {
    out += std::to_string(line.size) + " " + std::to_string(line.xhot) + " " + std::to_string(line.yhot) +
           " " + line.file + " " + std::to_string(line.delay_ms) + "\n";
  }
  return out;
}

bool looks_like_xcursorgen_config(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  return parse_xcursorgen_config(text).has_value();
}

}  // namespace glyphtool
