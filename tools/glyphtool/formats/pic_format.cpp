/*
 * Turns a cursor shape into a text picture and back. Writing goes through a PixelGrid, one
 * character per pixel, and ends with the hot-spot line. Reading pulls lines one by one from Lines,
 * fills the grid, builds the words from it, then takes an optional hot-spot line and refuses later
 * text that is not blank. Both sides rely on the same pixel characters and hot-spot prefix, so a
 * change to one must be made in the other.
 */
#include "tools/glyphtool/formats/pic_format.h"

#include <charconv>
#include <optional>

#include "tools/glyphtool/formats/pixel_grid.h"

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

// The lines of a text one at a time, without their line ends (LF, or CR LF), so even
// a file of millions of lines is read without a list of them.
class Lines {
 public:
  // Holds only a view, so the text must outlive this object and the lines it hands out.
  explicit Lines(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next() {
    // A line end at the very end of the text starts no further line: "a" and LF give one line, not
    // two.
    if (rest_.empty()) return std::nullopt;
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return line;
  }
  int number() const { return number_; }  // of the line next() gave last, from 1

 private:
  std::string_view rest_;
  int number_ = 0;
};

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
  // Parsing into int first lets 40000 be read and then refused by the range test instead of
  // wrapping; a leading minus is taken, a plus is not.
  int number = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
  if (ec != std::errc() || number < -32768 || number > 32767) return false;
  value = static_cast<std::int16_t>(number);
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return true;
}

// Needs a line that starts with kHotPrefix, which the caller checks. On failure hotcol may already
// be set, so the shape must then be dropped.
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
  // Sixteen rows of 17 bytes plus the longest hot-spot line, 39 bytes with two values like -32768,
  // fit in these 312 bytes.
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
  Lines lines(text);
  PixelGrid grid;
  for (int row = 0; row < kSide; ++row) {
    const std::string line_number = "line " + std::to_string(row + 1);
    std::optional<std::string_view> line = lines.next();
    // Meeting the hot-spot line early means rows are missing, so the message counts the rows read
    // so far instead of faulting a row's width.
    if (!line || line->starts_with(kHotPrefix))
      return fail("the picture has " + std::to_string(row) + " lines; it needs 16");
    while (!line->empty() && (line->back() == ' ' || line->back() == '\t')) line->remove_suffix(1);
    if (line->size() != kSide)
      return fail(line_number + " has " + std::to_string(line->size()) + " pixels; a row needs 16");
    for (int column = 0; column < kSide; ++column) {
      PixelKind kind;
      switch ((*line)[static_cast<std::size_t>(column)]) {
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
  std::optional<std::string_view> line = lines.next();
  // A blank line here ends the picture without a hot spot; a hot-spot line after it is then
  // refused by the loop below.
  if (line && !trim(*line).empty()) {
    const std::string_view hot_line = trim(*line);
    if (!hot_line.starts_with(kHotPrefix) || !read_hot_line(hot_line, shape))
      return fail("line 17: expected \"hot spot: hotcol N, hotrow N\" or \"hot spot: none\"");
    line = lines.next();
  }
  for (; line; line = lines.next())
    if (!trim(*line).empty())
      return fail("line " + std::to_string(lines.number()) + ": nothing may follow the hot-spot line");
  return shape;
}

}  // namespace glyphtool
