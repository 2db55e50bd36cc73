/*
 * Cuts text into lines and pulls numbers out of them, either from a fixed place at a line's end or
 * as a run of separated fields. The digits themselves are parsed by read_number; the code here
 * chooses where it starts and, where that matters, checks how far it got. Bad input comes back as
 * an empty optional. The lines and NumberFields only view the caller's bytes, which must outlive
 * them.
 */
#include "shape/text_reader.h"

#include "shape/shape_file.h"
#include "shape/number_forms.h"

namespace shape::text_reader {

std::vector<std::string_view> split_lines(std::string_view bytes, std::size_t most) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < most) {
    const std::size_t lf = bytes.find('\n', start);
    const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::string_view line = bytes.substr(start, end - start);
    // Only a CR with an LF behind it is dropped; one at the very end of the bytes stays in the
    // line.
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

bool has_signature(const std::vector<std::string_view>& lines) {
  return !lines.empty() && lines[0].find(kSignature) != std::string_view::npos;
}

std::string_view last_chars(std::string_view line, std::size_t n) {
  return line.size() <= n ? line : line.substr(line.size() - n);
}

std::optional<std::int16_t> number_of(std::string_view text) {
  const auto read = read_number(text);
  if (!read) return std::nullopt;
  return read->value;
}

std::optional<std::int16_t> number_at_end(std::string_view line, std::size_t n) {
  // With n = 4, "hotrow := -12 ;" starts out at "12 ;"; the step back over the sign makes it "-12
  // ;", which reads as -12.
  std::size_t start = line.size() <= n ? 0 : line.size() - n;
  while (start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9') --start;
  if (start > 0 && (line[start - 1] == '-' || line[start - 1] == '+')) --start;
  return number_of(line.substr(start));
}

std::optional<CursorShape> shape_with_hot_spot(std::string_view hotrow_line, std::string_view hotcol_line,
                                               std::size_t n) {
  const auto hotrow = number_at_end(hotrow_line, n);
  const auto hotcol = number_at_end(hotcol_line, n);
  if (!hotrow || !hotcol) return std::nullopt;
  CursorShape shape;
  shape.hotrow = *hotrow;
  shape.hotcol = *hotcol;
  return shape;
}

std::optional<Word> four_digit_word(std::string_view four_or_more) {
  if (four_or_more.size() < 4) return std::nullopt;
  std::string text = "&h";
  text += four_or_more;
  const auto read = read_number(text);
  // Length 6 is "&h" plus exactly four digits: "00C0;" passes, while "0C0;" stops at 5 and "00C01"
  // runs on to 7, so both give nothing.
  if (!read || read->length != 6) return std::nullopt;
  return static_cast<Word>(read->value);
}

NumberFields::NumberFields(std::string_view text, LineEnds line_ends) : text_(text), line_ends_(line_ends) {}

bool NumberFields::is_blank(char c) const {
  if (c == ' ' || c == '\t') return true;
  return line_ends_ == LineEnds::Separate && (c == '\r' || c == '\n');
}

// A call that gives nothing may already have moved past the separators, so a caller must stop
// there: after ",5" is refused, another call would read the 5.
std::optional<Word> NumberFields::next() {
  int commas = 0;
  while (pos_ < text_.size() && is_separator(text_[pos_])) {
    if (text_[pos_] == ',') ++commas;
    ++pos_;
  }
  // A comma before the first field, or two in one separation, leaves an empty field.
  if (commas > (first_ ? 0 : 1) || pos_ >= text_.size()) return std::nullopt;
  const auto read = read_number(text_.substr(pos_));
  if (!read) return std::nullopt;
  std::size_t end = pos_ + read->length;
  // The number ends where its digits do, so a semicolon after it (blanks between or
  // not) is ignored with it, as BASIC ignores what cannot continue a number.
  std::size_t after = end;
  while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t')) ++after;
  if (after < text_.size() && text_[after] == ';') end = after + 1;
  if (end < text_.size() && !is_separator(text_[end])) return std::nullopt;
  pos_ = end;
  first_ = false;
  return static_cast<Word>(read->value);
}

bool NumberFields::at_end() const {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    // A comma is not blank, so a list that ends in one, such as "1,", does not count as finished.
    if (!is_blank(text_[i])) return false;
  }
  return true;
}

}  // namespace shape::text_reader
