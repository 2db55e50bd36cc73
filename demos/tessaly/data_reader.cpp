#include "demos/tessaly/data_reader.h"

#include "shape/number_forms.h"

namespace tessaly {

namespace {

// Blanks and tabs between values carry no meaning in DATA text.
std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

}  // namespace

void DataReader::restore() {
  line_ = 0;
  column_ = 0;
}

std::optional<std::int16_t> DataReader::read() {
  std::size_t line = line_;
  std::size_t column = column_;
  // Move past lines that hold nothing more, as READ goes on to the next DATA statement.
  while (line < lines_.size() && skip_blanks(lines_[line], column) >= lines_[line].size()) {
    ++line;
    column = 0;
  }
  if (line >= lines_.size()) return std::nullopt;

  const std::string_view text = lines_[line];
  const std::optional<shape::NumberRead> number = shape::read_number(text.substr(column));
  if (!number) return std::nullopt;
  column = skip_blanks(text, column + number->length);
  // A value ends at its comma (or at the end of the line); anything else after the digits
  // is not a DATA value.
  if (column < text.size()) {
    if (text[column] != ',') return std::nullopt;
    ++column;
  }
  line_ = line;
  column_ = column;
  return number->value;
}

}  // namespace tessaly
