#pragma once
// Which form a file is in by what it holds, for files whose name says nothing (every
// file in a theme's cursors/ folder has no extension), by the sniffs of the format table:
// binary signatures first (Xcursor, .cur, .ani, PNG), then text lines (the editor's forms
// by their first line, an xcursorgen config by its lines).

#include <optional>
#include <string_view>

#include "tools/glyphtool/formats/form_choice.h"

namespace glyphtool {

std::optional<Form> form_of_content(std::string_view bytes);

}  // namespace glyphtool
