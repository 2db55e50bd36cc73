// Fuzz target: the shape link reader on arbitrary text. A fragment it takes must be one
// the writer gives back for the shape it read, read again to the same shape.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shape/shape_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto linked = shape::read_shape_link(text);
  if (!linked) return 0;
  const auto fragment = shape::shape_link_fragment(*linked);
  if (!fragment) std::abort();
  if (shape::read_shape_link(*fragment) != linked) std::abort();
  return 0;
}
