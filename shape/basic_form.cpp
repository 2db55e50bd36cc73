// The BASIC form: the hot spot as two assignments and the 32 words as four DATA lines.

#include "shape/number_forms.h"
#include "shape/shape_file.h"
#include "shape/text_reader.h"

namespace shape {

namespace {

void append_data_line(std::string& out, const ShapeWords& words, int first) {
  out += "DATA ";
  for (int k = first; k < first + 8; ++k) {
    out += "&h";
    out += hex_text(words[static_cast<std::size_t>(k)]);
    out += k == first + 7 ? text_reader::kLineEnd : std::string_view(",");
  }
}

// A remark naming the mask, an empty line and the mask's 16 words as two DATA lines.
void append_mask(std::string& out, std::string_view cursor_name, std::string_view title,
                 const ShapeWords& words, int first) {
  out += "'";
  out += cursor_name;
  out += title;
  out += text_reader::kLineEnd;
  out += text_reader::kLineEnd;
  append_data_line(out, words, first);
  append_data_line(out, words, first + 8);
}

// Eight number fields after the five characters that hold "DATA ".
bool read_data_line(std::string_view line, ShapeWords& words, int first) {
  namespace tr = text_reader;
  if (line.size() < 5) return false;
  tr::NumberFields fields(line.substr(5), tr::NumberFields::LineEnds::AreText);
  for (int k = first; k < first + 8; ++k) {
    const auto value = fields.next();
    if (!value) return false;
    words[static_cast<std::size_t>(k)] = *value;
  }
  return fields.at_end();
}

}  // namespace

std::string write_basic_form(std::string_view cursor_name, const CursorShape& shape) {
  using text_reader::kLineEnd;
  std::string out;
  out.reserve(400 + 3 * cursor_name.size());
  out += "REM ";
  out += kSignature;
  out += kLineEnd;
  out += kLineEnd;
  out += "hotrow=";
  out += print_form(shape.hotrow);
  out += kLineEnd;
  out += "hotcol=";
  out += print_form(shape.hotcol);
  out += kLineEnd;
  out += kLineEnd;
  out += cursor_name;
  out += ":";
  out += kLineEnd;
  out += kLineEnd;
  append_mask(out, cursor_name, " screen mask", shape.words, 0);
  out += kLineEnd;
  append_mask(out, cursor_name, " cursor mask", shape.words, 16);
  return out;
}

std::optional<CursorShape> read_basic_form(std::string_view bytes) {
  namespace tr = text_reader;
  const auto lines = tr::split_lines(bytes, 16);
  if (!tr::has_signature(lines) || lines.size() < 16) return std::nullopt;

  // The last three characters of "hotrow= 1 " are the value with its trailing blank, so
  // one- and two-digit numbers both read.
  std::optional<CursorShape> shape = tr::shape_with_hot_spot(lines[2], lines[3], 3);
  if (!shape) return std::nullopt;
  static constexpr std::size_t kDataLines[] = {9, 10, 14, 15};  // lines 10, 11, 15, 16
  for (int i = 0; i < 4; ++i) {
    if (!read_data_line(lines[kDataLines[i]], shape->words, 8 * i)) return std::nullopt;
  }
  return shape;
}

}  // namespace shape
