#pragma once
// What every reader fuzz target checks besides "no crash, no hang, no bad memory access":
// a shape that loads is a whole one, so writing it in the same form and reading it back
// gives it again, whatever name it is written under.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "shape/shape_file.h"

namespace shape::fuzz {

inline int check_reader(FileForm form, const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<CursorShape> read = read_shape_file(form, bytes);
  if (!read) return 0;
  for (const std::string_view name : {"", "arrow", "a name longer than sixteen"}) {
    if (read_shape_file(form, write_shape_file(form, name, *read)) != read) std::abort();
  }
  return 0;
}

}  // namespace shape::fuzz
