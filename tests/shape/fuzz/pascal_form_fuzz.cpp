// Fuzz target: the reader of one file form on arbitrary bytes.

#include "reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return shape::fuzz::check_reader(shape::FileForm::Pascal, data, size);
}
