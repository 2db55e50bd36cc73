#pragma once
// Formats that hold only transparent, black and white pixels (Xcursor, PNG, XBM) get
// each inverted pixel replaced by a kind the user chooses, and the caller is told how
// many there were so that nothing is dropped without a word.

#include <string_view>

#include "shape/cursor_shape.h"

namespace glyphtool {

enum class InvertedAs { Black, White, Transparent };

struct Replaced {
  shape::CursorShape shape;
  int count = 0;  // inverted pixels replaced
};

Replaced replace_inverted(const shape::CursorShape& in, InvertedAs as);

int count_inverted(const shape::ShapeWords& words);

// "black", "white", "transparent".
std::string_view kind_name(InvertedAs as);

}  // namespace glyphtool
