#pragma once
// One shape as the fragment of a link (the text after "#", which a browser keeps to
// itself and never sends to a server):
//   shape=1.WORDS.HOTCOL.HOTROW.NAME
// WORDS is the 32 words in driver order as 128 hexadecimal digits, HOTCOL and HOTROW the
// hot spot as the editor keeps it (0..16, decimal, no leading zeros), NAME the cursor
// name percent-encoded (letters, digits and "-._~" stand as they are, every other byte
// as %XX). The "1" is the version of this layout. Reading is strict: anything else is
// no shape.

#include <optional>
#include <string>
#include <string_view>

#include "shape/cursor_shape.h"

namespace shape {

// The longest cursor name the editor takes, the room the Pascal form keeps for it.
inline constexpr std::size_t kMostCursorName = 16;
// Each hot spot number lies in 0..16: 0 before one is marked, else the cell number.
inline constexpr int kMostHotSpot = 16;

struct LinkedShape {
  CursorShape shape;
  std::string cursor_name;

  bool operator==(const LinkedShape&) const = default;
};

// Whether a cursor name is one the editor's entry could give: at most 16 characters,
// none of them a control character.
bool linkable_cursor_name(std::string_view name);

// The fragment (without "#") for a shape; nothing when it cannot travel in a link: a hot
// spot outside 0..16 or a cursor name the editor would not take.
std::optional<std::string> shape_link_fragment(const LinkedShape& linked);

// The shape a fragment (without "#") holds; nothing when it holds none.
std::optional<LinkedShape> read_shape_link(std::string_view fragment);

}  // namespace shape
