/*
 * Turns a cursor shape into sixteen rows of characters plus a hot-spot line, and back. Writing
 * goes from the mask words through a PixelGrid to text; reading checks and fills the grid row by
 * row, packs it into words and only then looks at the hot spot. Both directions use the same
 * prefix and the same four pixel characters, so read_pic accepts what write_pic makes. The reader
 * also allows extra blanks and CR line ends, and its messages count lines and columns from 1.
 */
#include "tools/glyphtool/pic_format.h"

#include <charconv>
#include <vector>

#include "tools/glyphtool/pixel_grid.h"

namespace glyphtool {

namespace {

constexpr std::string_view kHotPrefix = "hot spot:";

char pixel_char(PixelKind kind) {
  switch (kind) {
    case PixelKind::Transparent: return '.';
    case PixelKind::Black: return '#';
    case PixelKind::White: return 'O';
    case PixelKind::Inverted: return 'X';
  }
  return '.';
}

// The lines are views into `text` and must not outlive it. A final newline adds no empty line
// ("a\n" gives one line), while blank lines in between are kept, so indexes still match line
// numbers.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "hotcol N" with blanks between; N a signed 16-bit decimal number.
bool take_number_after(std::string_view& s, std::string_view word, std::int16_t& value) {
  s = trim(s);
  if (s.substr(0, word.size()) != word) return false;
  s = trim(s.substr(word.size()));
  int number = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
  // A number too large for int shows in ec; one such as 40000 parses and is stopped by the range
  // test, before the cast could change it.
  if (ec != std::errc() || number < -32768 || number > 32767) return false;
  value = static_cast<std::int16_t>(number);
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return true;
}

// `line` must begin with kHotPrefix, which is cut off by length alone. On failure hotcol may
// already be set, so the caller has to drop the shape, as read_pic does.
bool read_hot_line(std::string_view line, shape::CursorShape& shape) {
  std::string_view rest = trim(line.substr(kHotPrefix.size()));
  if (rest == "none") {
    shape.hotcol = shape.hotrow = 0;
    return true;
  }
  if (!take_number_after(rest, "hotcol", shape.hotcol)) return false;
  rest = trim(rest);
  if (rest.empty() || rest.front() != ',') return false;
  rest.remove_prefix(1);
  return take_number_after(rest, "hotrow", shape.hotrow) && trim(rest).empty();
}

}  // namespace

std::string write_pic(const shape::CursorShape& shape) {
  const PixelGrid grid = grid_of(shape.words);
  std::string out;
  // Sixteen rows of 17 bytes, then at most 39 bytes for the last line, when both numbers are
  // -32768.
  out.reserve(17 * kSide + 40);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) out += pixel_char(grid.at(row, column));
    out += '\n';
  }
  out += kHotPrefix;
  if (shape.hotcol == 0 && shape.hotrow == 0) {
    out += " none\n";
  } else {
    out += " hotcol " + std::to_string(shape.hotcol) + ", hotrow " + std::to_string(shape.hotrow) + "\n";
  }
  return out;
}

Result<shape::CursorShape> read_pic(std::string_view text) {
  const auto lines = lines_of(text);
  PixelGrid grid;
  for (int row = 0; row < kSide; ++row) {
    const std::string line_number = "line " + std::to_string(row + 1);
    // A hot-spot line that comes too early ends the count: found at index 12, it gives "has 12
    // lines" instead of a complaint about that row's width.
    if (static_cast<std::size_t>(row) >= lines.size() ||
        lines[static_cast<std::size_t>(row)].starts_with(kHotPrefix))
      return fail("the picture has " + std::to_string(row) + " lines; it needs 16");
    std::string_view line = lines[static_cast<std::size_t>(row)];
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.size() != kSide)
      return fail(line_number + " has " + std::to_string(line.size()) + " pixels; a row needs 16");
    for (int column = 0; column < kSide; ++column) {
      PixelKind kind;
      switch (line[static_cast<std::size_t>(column)]) {
        case '.': kind = PixelKind::Transparent; break;
        case '#': kind = PixelKind::Black; break;
        case 'O': kind = PixelKind::White; break;
        case 'X': kind = PixelKind::Inverted; break;
        default:
          return fail(line_number + ", column " + std::to_string(column + 1) + ": a pixel is one of . # O X");
      }
      grid.set(row, column, kind);
    }
  }
  shape::CursorShape shape;
  shape.words = words_of(grid);
  std::size_t next = kSide;
  if (next < lines.size() && !trim(lines[next]).empty()) {
    const std::string_view line = trim(lines[next]);
    if (!line.starts_with(kHotPrefix) || !read_hot_line(line, shape))
      return fail("line 17: expected \"hot spot: hotcol N, hotrow N\" or \"hot spot: none\"");
    ++next;
  }
  for (; next < lines.size(); ++next)
    if (!trim(lines[next]).empty())
      return fail("line " + std::to_string(next + 1) + ": nothing may follow the hot-spot line");
  return shape;
}

}  // namespace glyphtool
