// The editor's own data file: signature, an empty line, the cursor name, the hot spot
// and the 32 words as "&h" hex words, eight to a line.

#include "shape/number_forms.h"
#include "shape/shape_file.h"
#include "shape/text_reader.h"

namespace shape {

namespace {

// Word lines of the data file and of the BASIC form: eight "&h" words, commas between.
void append_hex_line(std::string& out, const ShapeWords& words, int first) {
  for (int k = first; k < first + 8; ++k) {
    out += "&h";
    out += hex_text(words[static_cast<std::size_t>(k)]);
    out += k == first + 7 ? text_reader::kLineEnd : std::string_view(",");
  }
}

}  // namespace

std::string write_data_file(std::string_view cursor_name, const CursorShape& shape) {
  using text_reader::kLineEnd;
  std::string out;
  out.reserve(320 + cursor_name.size());
  out += kSignature;
  out += kLineEnd;
  out += kLineEnd;
  out += "data for cursor '";
  out += cursor_name;
  out += "'";
  out += kLineEnd;
  out += write_form(shape.hotrow);
  out += ",";
  out += write_form(shape.hotcol);
  out += kLineEnd;
  for (int first = 0; first < 32; first += 8) append_hex_line(out, shape.words, first);
  return out;
}

std::optional<CursorShape> read_data_file(std::string_view bytes) {
  namespace tr = text_reader;
  const auto lines = tr::split_lines(bytes, 4);
  if (!tr::has_signature(lines) || lines.size() < 4) return std::nullopt;

  // Lines 2 and 3 are skipped whatever they hold; the 34 numbers follow from line 4 on,
  // spread over the lines in any way.
  const std::size_t numbers_start = static_cast<std::size_t>(lines[3].data() - bytes.data());
  tr::NumberFields fields(bytes.substr(numbers_start), tr::NumberFields::LineEnds::Separate);

  CursorShape shape;  // filled completely before it is handed out
  const auto hotrow = fields.next();
  const auto hotcol = fields.next();
  if (!hotrow || !hotcol) return std::nullopt;
  shape.hotrow = static_cast<std::int16_t>(*hotrow);
  shape.hotcol = static_cast<std::int16_t>(*hotcol);
  for (Word& word : shape.words) {
    const auto value = fields.next();
    if (!value) return std::nullopt;
    word = *value;
  }
  return shape;
}

}  // namespace shape
