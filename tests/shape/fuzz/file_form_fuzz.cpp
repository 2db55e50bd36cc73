// Fuzz target: the reader of one file form on arbitrary bytes. The build makes one program
// a form, naming the form's row (the name of its corpus folder) in GLYPH_FUZZED_FORM.

#include <cstdlib>
#include <string_view>

#include "reader_check.h"
#include "shape/file_forms.h"

namespace {

const shape::FileFormRow& fuzzed_row() {
  for (const shape::FileFormRow& row : shape::kFileForms)
    if (row.name == std::string_view(GLYPH_FUZZED_FORM)) return row;
  std::abort();  // a corpus folder named after no form
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return shape::fuzz::check_reader(fuzzed_row().form, data, size);
}
