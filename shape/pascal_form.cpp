// The Pascal form: declarations, the hot spot as two assignments and one assignment per
// word with a "$" hex constant.

#include <string>

#include "shape/number_forms.h"
#include "shape/shape_file.h"
#include "shape/text_reader.h"

namespace shape {

namespace {

constexpr std::size_t kNameWidth = 16;

}  // namespace

std::string write_pascal_form(std::string_view cursor_name, const CursorShape& shape) {
  using text_reader::kLineEnd;
  std::string out;
  out.reserve(1100 + 33 * cursor_name.size());
  out += "{ ";
  out += kSignature;
  out += " }";
  out += kLineEnd;
  out += kLineEnd;
  out += "var     hotrow          : Integer;";
  out += kLineEnd;
  out += "        hotcol          : Integer;";
  out += kLineEnd;
  // The colon lines up with those above for names of up to 16 characters; a longer
  // name still gets one blank before it.
  out += "        ";
  out += cursor_name;
  out.append(cursor_name.size() <= kNameWidth ? kNameWidth - cursor_name.size() : 1, ' ');
  out += ": array[0..31] of Word;";
  out += kLineEnd;
  out += kLineEnd;
  out += "hotrow := ";
  out += print_form(shape.hotrow);
  out += ";";
  out += kLineEnd;
  out += "hotcol := ";
  out += print_form(shape.hotcol);
  out += ";";
  out += kLineEnd;
  out += kLineEnd;
  for (int k = 0; k < 32; ++k) {
    out += cursor_name;
    out += "[";
    out += print_form(k);
    out += "] := $";
    out += hex_text(shape.words[static_cast<std::size_t>(k)]);
    out += ";";
    out += kLineEnd;
  }
  out += kLineEnd;
  return out;
}

std::optional<CursorShape> read_pascal_form(std::string_view bytes) {
  namespace tr = text_reader;
  const auto lines = tr::split_lines(bytes, 41);
  if (!tr::has_signature(lines) || lines.size() < 41) return std::nullopt;

  // The last four characters of "hotrow :=  1 ;" are the value, its blank and ";".
  std::optional<CursorShape> shape = tr::shape_with_hot_spot(lines[6], lines[7], 4);
  if (!shape) return std::nullopt;
  // Lines 10 to 41: the last five characters are the four digits and ";". The whole
  // line is taken, so a comma in the cursor name does not cut it short.
  for (std::size_t k = 0; k < 32; ++k) {
    const auto word = tr::four_digit_word(tr::last_chars(lines[9 + k], 5));
    if (!word) return std::nullopt;
    shape->words[k] = *word;
  }
  return shape;
}

}  // namespace shape
