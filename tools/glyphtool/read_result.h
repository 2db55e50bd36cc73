#pragma once
// What a reader of any format hands back: the shape, or a one-line reason why not.

#include <optional>
#include <string>

#include "shape/cursor_shape.h"

namespace glyphtool {

struct ReadResult {
  std::optional<shape::CursorShape> shape;
  std::string error;  // set exactly when shape is empty; one line, no file name

  static ReadResult ok(const shape::CursorShape& s) { return {s, {}}; }
  static ReadResult fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace glyphtool
