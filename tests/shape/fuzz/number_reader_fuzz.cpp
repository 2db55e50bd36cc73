// Fuzz target: the number reader on arbitrary text. Besides not crashing, what it takes
// must lie inside the text, and reading just that part again must give the same number.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shape/number_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = shape::read_number(text);
  if (!read) return 0;
  if (read->length == 0 || read->length > text.size()) std::abort();
  const auto again = shape::read_number(text.substr(0, read->length));
  if (!again || again->value != read->value || again->length != read->length) std::abort();
  const auto hex = shape::read_number("&h" + shape::hex_text(static_cast<shape::Word>(read->value)));
  if (!hex || hex->value != read->value) std::abort();
  return 0;
}
