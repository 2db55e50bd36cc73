#pragma once
// The line and field reading the four file readers share. Internal to shape/.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shape/cursor_shape.h"

namespace shape::text_reader {

// The file's lines, without their line ends. A line ends at LF, and one CR right before
// the LF belongs to the line end, so files with CR LF and with LF alone read alike. Text
// after the last LF is one more line; nothing after a final LF is not a line. Only the
// first `most` lines are taken (the readers need a fixed few), so a file of millions of
// line ends costs no more memory than a short one.
std::vector<std::string_view> split_lines(std::string_view bytes, std::size_t most);

// The first line must hold the signature, in the same letter case, anywhere in it.
bool has_signature(const std::vector<std::string_view>& lines);

// The last n characters of a line, or the whole line when it is shorter.
std::string_view last_chars(std::string_view line, std::size_t n);

// The number reader applied to a text: what follows the number is ignored. Nothing when
// no number starts there.
std::optional<std::int16_t> number_of(std::string_view text);

// The number in the last n characters of a line, where the editor writes a hot spot in
// print form followed by at most one more character. Digits and a sign just before those
// characters belong to the same number and are taken with it, so a three-digit or a
// negative two-digit value is read whole instead of losing its front.
std::optional<std::int16_t> number_at_end(std::string_view line, std::size_t n);

// A shape whose hot spot is the number_at_end(line, n) of its two lines (hotrow's first),
// its words still to be filled; nothing when either number is missing.
std::optional<CursorShape> shape_with_hot_spot(std::string_view hotrow_line, std::string_view hotcol_line,
                                               std::size_t n);

// "&h" put in front of four characters that must all be hexadecimal digits (what may
// follow them is ignored). A place that holds fewer digits, as after a hand edit, gives
// nothing rather than the value of the digits that happen to be there.
std::optional<Word> four_digit_word(std::string_view four_or_more);

// Number fields one after another. Fields are separated by blanks, tabs and (when asked
// for) line ends, with at most one comma in each separation; a field must be a number
// from its first character to its last, save one semicolon after it ("&h1234;", "12 ;"),
// so "12abc", "1;2", "1;;" or two commas in a row are no field.
class NumberFields {
 public:
  enum class LineEnds { Separate, AreText };
  NumberFields(std::string_view text, LineEnds line_ends);

  // The next field's value as a word, or nothing when it is missing or not a number.
  std::optional<Word> next();
  // Whether only blanks (and line ends, when they separate) are left.
  bool at_end() const;

 private:
  bool is_blank(char c) const;
  bool is_separator(char c) const { return c == ',' || is_blank(c); }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool first_ = true;
  LineEnds line_ends_;
};

// Every line the writers produce ends with this, the last one included.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace shape::text_reader
