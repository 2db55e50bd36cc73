/*
 * Converts shapes to and from pairs of X bitmap texts. For writing, write_xbm splits the grid into
 * a source and a mask plane, each 16 row words with bit 15 as the left column, and bitmap_text
 * prints them. For reading, parse_bitmap takes the #defines and the byte list, and read_xbm
 * combines one or two parsed bitmaps into a grid. The parser checks size and byte count before it
 * returns, and Bitmap::bit relies on that for its indexing.
 */
#include "tools/glyphtool/formats/xbm_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

namespace {

// Each row is two bytes, least significant bit leftmost.
std::string bitmap_text(const std::string& id, const std::array<unsigned, kSide>& rows,
                        const PixelOffset* hot) {
  std::string out;
  out += "#define " + id + "_width 16\n";
  out += "#define " + id + "_height 16\n";
  if (hot != nullptr) {
    out += "#define " + id + "_x_hot " + std::to_string(hot->x) + "\n";
    out += "#define " + id + "_y_hot " + std::to_string(hot->y) + "\n";
  }
  out += "static unsigned char " + id + "_bits[] = {";
  static constexpr char kDigits[] = "0123456789abcdef";
  // Bytes 2r and 2r + 1 hold row r. Bit 15 of the word is column 0 and goes to bit 0 of the first
  // byte; bit 7 is column 8 and goes to bit 0 of the second. So a row of 0x8080 prints as 0x01,
  // 0x01.
  for (int i = 0; i < 2 * kSide; ++i) {
    const unsigned row = rows[static_cast<std::size_t>(i / 2)];
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit)
      if ((row >> (15 - (8 * (i % 2) + bit))) & 1U) byte |= 1U << bit;
    out += i % 12 == 0 ? "\n   " : " ";
    out += "0x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
    out += i == 2 * kSide - 1 ? "};\n" : ",";
  }
  return out;
}

struct Bitmap {
  int width = 0;
  int height = 0;
  std::optional<int> x_hot, y_hot;
  std::vector<unsigned> bytes;
  bool bit(int x, int y) const {
    // Rows are padded to whole bytes: width 9 gives a stride of 2, and pixel (8, 1) is bit 0 of
    // byte 3. Nothing is range checked, so x and y must lie inside the bitmap.
    const int stride = (width + 7) / 8;
    return ((bytes[static_cast<std::size_t>(y * stride + x / 8)] >> (x % 8)) & 1U) != 0;
  }
};

// A decimal or 0x hexadecimal number at the front of `s` (blanks before it skipped),
// taken off `s`. A number no int holds is reported as too large, never cut down to fit.
struct Number {
  enum class Kind { None, Value, TooLarge } kind = Kind::None;
  int value = 0;
};

Number number_at(std::string_view& s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  int base = 10;
  // from_chars takes no 0x prefix in base 16, so it is removed here. A bare "0x" at the end stays
  // in base 10 and reads as 0. A leading zero does not mean octal: "010" is 10.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  Number number;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number.value, base);
  if (ec == std::errc::invalid_argument) return {};
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  number.kind = ec == std::errc() ? Number::Kind::Value : Number::Kind::TooLarge;
  return number;
}

// "#define <any>_width N" and friends, then the numbers between "{" and "}". A
// directive's text runs to the end of its line or to the next "#define", whichever
// comes first, so even a file of directives with no line end is read in one pass.
Result<Bitmap> parse_bitmap(std::string_view text) {
  constexpr std::string_view kDefine = "#define";
  Bitmap bitmap;
  std::size_t next = text.find(kDefine);
  std::size_t line_end = 0;  // the first LF at or after the directive's start, npos when none is left
  while (next != std::string_view::npos) {
    const std::size_t start = next + kDefine.size();
    next = text.find(kDefine, start);
    // Searched again only once the scan has passed the last LF found, and not at all after npos,
    // so line ends cost one pass over the text however many directives there are.
    if (line_end != std::string_view::npos && line_end < start) line_end = text.find('\n', start);
    std::string_view line = text.substr(start, std::min(next, line_end) - start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    const auto name_end = line.find_first_of(" \t");
    if (name_end == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, name_end);
    std::string_view value_text = line.substr(name_end);
    const Number value = number_at(value_text);
    static constexpr std::string_view kKnown[] = {"_width", "_height", "_x_hot", "_y_hot"};
    const auto known = std::find_if(std::begin(kKnown), std::end(kKnown),
                                    [&](std::string_view suffix) { return name.ends_with(suffix); });
    // The name is tested before TooLarge, so an unrelated define with a huge value is skipped and
    // does not fail the file. When a suffix occurs twice, the later value stays.
    if (known == std::end(kKnown) || value.kind == Number::Kind::None) continue;
    if (value.kind == Number::Kind::TooLarge) {
      // The suffix, not the name: the name is the file's own text.
      return fail("the " + std::string(*known) + " number is too large");
    }
    if (name.ends_with("_width"))
      bitmap.width = value.value;
    else if (name.ends_with("_height"))
      bitmap.height = value.value;
    else if (name.ends_with("_x_hot"))
      bitmap.x_hot = value.value;
    else
      bitmap.y_hot = value.value;
  }
  if (bitmap.width <= 0 || bitmap.height <= 0) {
    return fail("no _width and _height definitions");
  }
  // Must come before the byte count below: with both sides at most 16, no more than 32 bytes are
  // wanted and the int arithmetic cannot overflow.
  if (bitmap.width > kSide || bitmap.height > kSide) {
    return fail("the bitmap is " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                "; at most 16x16 is read");
  }
  const auto open = text.find('{');
  const auto close = text.find('}', open == std::string_view::npos ? 0 : open);
  if (open == std::string_view::npos || close == std::string_view::npos) {
    return fail("no bits between { and }");
  }
  std::string_view values = text.substr(open + 1, close - open - 1);
  const std::size_t wanted = static_cast<std::size_t>((bitmap.width + 7) / 8 * bitmap.height);
  // Running out of numbers gives Kind::None and fails inside the loop. Values after the wanted
  // count are not looked at.
  while (bitmap.bytes.size() < wanted) {
    const Number value = number_at(values);
    if (value.kind != Number::Kind::Value || value.value < 0 || value.value > 255) {
      return fail("the bits hold " + std::to_string(bitmap.bytes.size()) + " readable bytes; " +
                  std::to_string(wanted) + " are needed");
    }
    bitmap.bytes.push_back(static_cast<unsigned>(value.value));
    while (!values.empty() &&
           (std::isspace(static_cast<unsigned char>(values.front())) || values.front() == ','))
      values.remove_prefix(1);
  }
  return bitmap;
}

}  // namespace

// Goes byte by byte: "2-left" becomes "2_left" and then "_2_left".
std::string identifier_of(std::string_view name) {
  std::string id;
  for (char c : name) id += (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') ? c : '_';
  if (id.empty()) return "cursor";
  if (std::isdigit(static_cast<unsigned char>(id.front())) != 0) id.insert(id.begin(), '_');
  return id;
}

// Black sets both planes, white only the mask, transparent neither; an inverted pixel comes out
// the same as black. Only the source text gets the hot spot.
XbmPair write_xbm(std::string_view name, const shape::CursorShape& shape) {
  const PixelGrid grid = grid_of(shape.words);
  std::array<unsigned, kSide> source{};
  std::array<unsigned, kSide> mask{};
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      const PixelKind kind = grid.at(row, column);
      const unsigned bit = 1U << (15 - column);
      if (kind != PixelKind::Transparent) mask[static_cast<std::size_t>(row)] |= bit;
      if (kind == PixelKind::Black || kind == PixelKind::Inverted)
        source[static_cast<std::size_t>(row)] |= bit;
    }
  const std::string id = identifier_of(name);
  const PixelOffset hot = hot_spot_offset(shape);
  return {bitmap_text(id, source, &hot), bitmap_text(id + "_mask", mask, nullptr)};
}

std::string xbm_mask_path(std::string_view source_path) {
  std::string path(source_path);
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "a.b/arrow" gives "a.b/arrow_mask".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "_mask";
  return path.substr(0, dot) + "_mask" + path.substr(dot);
}

Result<shape::CursorShape> read_xbm(std::string_view source, std::optional<std::string_view> mask) {
  const Result<Bitmap> bits = parse_bitmap(source);
  if (!bits) return bits.failure();
  std::optional<Bitmap> shown;
  if (mask) {
    const Result<Bitmap> mask_bits = parse_bitmap(*mask);
    if (!mask_bits) return fail("the mask: " + mask_bits.error());
    shown = *mask_bits;
    // The loop below reads both bitmaps with the same x and y, so a smaller mask would be indexed
    // past its end.
    if (shown->width != bits->width || shown->height != bits->height)
      return fail("the mask is not the size of the bitmap");
  }
  PixelGrid grid;
  // An 8x8 bitmap fills only the top-left cells; the others must already be transparent.
  for (PixelKind& kind : grid.kinds) kind = PixelKind::Transparent;
  for (int y = 0; y < bits->height; ++y)
    for (int x = 0; x < bits->width; ++x) {
      const bool set = bits->bit(x, y);
      const bool visible = shown ? shown->bit(x, y) : set;
      grid.set(y, x, !visible ? PixelKind::Transparent : set ? PixelKind::Black : PixelKind::White);
    }
  shape::CursorShape shape;
  shape.words = words_of(grid);
  // X writes -1 for "no hot spot"; that and a missing definition both read as unmarked.
  if (bits->x_hot.value_or(-1) >= 0 || bits->y_hot.value_or(-1) >= 0) {
    // One definition is enough to mark a hot spot, and a missing or negative one counts as 0:
    // _x_hot 3 alone gives (3, 0). The limit is the bitmap, not the grid, so x 8 is refused in an
    // 8x8 bitmap.
    const int x = std::max(bits->x_hot.value_or(0), 0);
    const int y = std::max(bits->y_hot.value_or(0), 0);
    if (x < 0 || y < 0 || x >= bits->width || y >= bits->height)
      return fail("the hot spot (x " + std::to_string(x) + ", y " + std::to_string(y) +
                  ") lies outside the bitmap");
    set_hot_spot_from_offset(shape, {x, y});
  }
  return shape;
}

}  // namespace glyphtool
