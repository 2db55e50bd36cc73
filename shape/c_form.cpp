// The C form: the hot spot as two int definitions and the 32 words as an int array,
// written with lower-case hex digits and a comma after every word.

#include <string>

#include "shape/number_forms.h"
#include "shape/shape_file.h"
#include "shape/text_reader.h"

namespace shape {

namespace {

constexpr std::string_view kIndent = "                  ";  // 18 blanks

void append_value_line(std::string& out, const ShapeWords& words, int first) {
  out += kIndent;
  for (int k = first; k < first + 8; ++k) {
    std::string digits = hex_text(words[static_cast<std::size_t>(k)]);
    for (char& c : digits) {
      if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    }
    out += "0x";
    out += digits;
    out += ",";
  }
  out += text_reader::kLineEnd;
}

// Eight comma-ended text fields, each read as "&h" + its last four characters, then the
// empty field after the line's last comma. A last word without its comma is valid C and
// is taken as well.
bool read_value_line(std::string_view line, ShapeWords& words, int first) {
  std::size_t pos = 0;
  for (int k = first; k < first + 8; ++k) {
    if (pos > line.size()) return false;
    const std::size_t comma = line.find(',', pos);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    const auto word = text_reader::four_digit_word(text_reader::last_chars(line.substr(pos, end - pos), 4));
    if (!word) return false;
    words[static_cast<std::size_t>(k)] = *word;
    pos = end + 1;
  }
  for (; pos < line.size(); ++pos) {
    if (line[pos] != ' ' && line[pos] != '\t') return false;
  }
  return true;
}

}  // namespace

std::string write_c_form(std::string_view cursor_name, const CursorShape& shape) {
  using text_reader::kLineEnd;
  std::string out;
  out.reserve(420 + cursor_name.size());
  out += "/* ";
  out += kSignature;
  out += " */";
  out += kLineEnd;
  out += kLineEnd;
  out += "int hotrow = ";
  out += print_form(shape.hotrow);
  out += ";";
  out += kLineEnd;
  out += "int hotcol = ";
  out += print_form(shape.hotcol);
  out += ";";
  out += kLineEnd;
  out += kLineEnd;
  out += "int ";
  out += cursor_name;
  out += "[32] = {";
  out += kLineEnd;
  out += kLineEnd;
  for (int first = 0; first < 32; first += 8) append_value_line(out, shape.words, first);
  out += kLineEnd;
  out += kIndent;
  out += "};";
  out += kLineEnd;
  return out;
}

std::optional<CursorShape> read_c_form(std::string_view bytes) {
  namespace tr = text_reader;
  const auto lines = tr::split_lines(bytes, 11);
  if (!tr::has_signature(lines) || lines.size() < 11) return std::nullopt;

  // The last four characters of "int hotrow =  1 ;" are the value, its blank and ";".
  std::optional<CursorShape> shape = tr::shape_with_hot_spot(lines[2], lines[3], 4);
  if (!shape) return std::nullopt;
  for (int i = 0; i < 4; ++i) {  // lines 8 to 11
    if (!read_value_line(lines[static_cast<std::size_t>(7 + i)], shape->words, 8 * i)) return std::nullopt;
  }
  return shape;
}

}  // namespace shape
