/*
 * Writes a cursor shape as 34 assembler words with labels, and reads such words back. The writer
 * pads label and directive into columns; the reader ignores the layout and the label names and
 * goes by the order of the values alone. That order, hotrow, hotcol and then the 32 mask words, is
 * therefore what both sides must agree on.
 */
#include "tools/glyphtool/formats/asm_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "shape/number_forms.h"
#include "shape/shape_file.h"

namespace glyphtool {

namespace {

constexpr std::string_view kEnd = "\r\n";

bool is_label_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Two dw lines of eight words, the first after the label, the second lined up with it.
void append_words(std::string& out, const std::string& head, const shape::ShapeWords& words, int first) {
  // Short heads are padded to column 18, longer ones get a single space: a head of 17 characters
  // gives 18, one of 20 gives 21. The second line is indented by the same width.
  const std::size_t width = std::max<std::size_t>(head.size() + 1, 18);
  for (int line = 0; line < 2; ++line) {
    const std::string lead = line == 0 ? head : std::string();
    out += lead + std::string(width - lead.size(), ' ') + "dw ";
    for (int k = 0; k < 8; ++k) {
      out += "0x" + shape::hex_text(words[static_cast<std::size_t>(first + line * 8 + k)]);
      out += k == 7 ? kEnd : std::string_view(",");
    }
  }
}

std::string lower(std::string_view w) {
  std::string s(w);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Label characters and dots make up a token, so "dw5" is one word and not a dw directive. The
// result is empty when the text starts with anything else.
std::string_view first_token(std::string_view s) {
  std::size_t end = 0;
  while (end < s.size() && (is_label_char(s[end]) || s[end] == '.')) ++end;
  return s.substr(0, end);
}

// One assembler number: decimal with an optional "-", "0x" hex, or hex digits with an
// "h" suffix (starting with a digit). Any 16-bit pattern or signed value is accepted.
std::optional<shape::Word> number_of(std::string_view s) {
  s = trim(s);
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  int base = 10;
  // More than two characters are needed, so a bare "0x" is not taken as hex; it is then refused as
  // a decimal number.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (s.size() > 1 && (s.back() == 'h' || s.back() == 'H') &&
             std::isdigit(static_cast<unsigned char>(s[0]))) {
    base = 16;
    // "0FFh" becomes "0FF", which is 255. "FFh" does not start with a digit, stays decimal and is
    // refused.
    s.remove_suffix(1);
  }
  if (s.empty()) return std::nullopt;
  long value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // The whole text has to be used up, so "12z" is refused instead of being read as 12.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (negative) value = -value;
  // The range covers signed and unsigned spellings of one word: -1 and 65535 both end as 0xFFFF,
  // and -32768 as 0x8000.
  if (value < -32768 || value > 65535) return std::nullopt;
  return static_cast<shape::Word>(value & 0xFFFF);
}

}  // namespace

// "text-beam 2" becomes "text_beam_2" and "2x" becomes "_2x". Different names can share a label:
// "a-b" and "a b" both give "a_b".
std::string label_of(std::string_view cursor_name) {
  std::string label;
  for (char c : cursor_name) label += is_label_char(c) ? c : '_';
  if (label.empty()) return "cursor";
  if (std::isdigit(static_cast<unsigned char>(label.front())) != 0) label.insert(label.begin(), '_');
  return label;
}

std::string write_asm(std::string_view cursor_name, const shape::CursorShape& shape) {
  const std::string label = label_of(cursor_name);
  std::string out;
  out += "; ";
  // The signature has to stay in the first line, the only place where read_asm looks for it.
  out += shape::kSignature;
  out += kEnd;
  out += "; cursor '";
  // A line break in the name would end the comment and leave the rest as code.
  for (char c : cursor_name) out += (c == '\r' || c == '\n') ? ' ' : c;
  out += "': hotrow, hotcol, 16 screen-mask words, 16 cursor-mask words (bit 15 = left)";
  out += kEnd;
  out += kEnd;
  // Uses the same column rule as append_words, so all the dw directives line up while the heads
  // are shorter than 18 characters.
  const auto line = [&](const std::string& name, std::string_view value) {
    const std::string head = name + ":";
    out += head + std::string(head.size() < 18 ? 18 - head.size() : 1, ' ') + "dw " + std::string(value);
    out += kEnd;
  };
  line(label + "_hotrow", std::to_string(shape.hotrow));
  line(label + "_hotcol", std::to_string(shape.hotcol));
  append_words(out, label + "_screenmask:", shape.words, shape::kScreenMaskFirst);
  append_words(out, label + "_cursormask:", shape.words, shape::kCursorMaskFirst);
  return out;
}

Result<shape::CursorShape> read_asm(std::string_view text) {
  const auto first_end = text.find('\n');
  if (text.substr(0, first_end).find(shape::kSignature) == std::string_view::npos)
    return fail("the first line lacks the signature comment");
  std::vector<shape::Word> values;
  // The first line has been checked above and none of its values are read, so the loop's first
  // line counts as 2 in messages.
  int line_number = 1;
  std::size_t pos = first_end == std::string_view::npos ? text.size() : first_end + 1;
  while (pos < text.size()) {
    ++line_number;
    const auto end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    // The comment is cut off before the search for a colon, so a colon inside a comment cannot
    // pass for a label's.
    std::string_view rest = trim(line.substr(0, line.find(';')));
    // A label, with or without its colon, may stand before the directive.
    if (const auto colon = rest.find(':'); colon != std::string_view::npos)
      rest = trim(rest.substr(colon + 1));
    std::string_view word = first_token(rest);
    // The first word may be a label without a colon, as in "name dw 5": it is dropped and the next
    // word tried. A label alone on its line leaves nothing and is skipped below.
    if (lower(word) != "dw") {
      rest = trim(rest.substr(word.size()));
      word = first_token(rest);
    }
    if (rest.empty()) continue;
    if (lower(word) != "dw")
      return fail("line " + std::to_string(line_number) + ": only dw lines, labels and comments are read");
    rest.remove_prefix(word.size());
    while (true) {
      const auto comma = rest.find(',');
      // Each comma must have a number on both sides; "dw 1," fails because the empty text after
      // the comma is no number.
      const auto value = number_of(rest.substr(0, comma));
      if (!value) return fail("line " + std::to_string(line_number) + ": a value is not a 16-bit number");
      values.push_back(*value);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    // One value too many already settles the result, so the remaining lines are not read. With
    // exactly 34 the loop goes on, to find extra values or lines it cannot read.
    if (values.size() > 34) break;
  }
  if (values.size() != 34)
    return fail("found " + std::string(values.size() > 34 ? "more than 34" : std::to_string(values.size())) +
                " values; 34 are needed (hotrow, hotcol, 32 words)");
  shape::CursorShape shape;
  // Brings back the sign: a hotrow of -1 is written as "-1", held here as 0xFFFF, and becomes -1
  // again.
  shape.hotrow = static_cast<std::int16_t>(values[0]);
  shape.hotcol = static_cast<std::int16_t>(values[1]);
  for (std::size_t k = 0; k < 32; ++k) shape.words[k] = values[k + 2];
  return shape;
}

}  // namespace glyphtool
