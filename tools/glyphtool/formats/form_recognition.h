#pragma once
// Which form a file is in by what it holds, for files whose name says nothing (every
// file in a theme's cursors/ folder has no extension): Xcursor, .cur and .ani files by
// their magic numbers, PNG by its signature, the editor's forms by their first line,
// an xcursorgen config by its lines.

#include <optional>
#include <string_view>

#include "tools/glyphtool/formats/form_choice.h"

namespace glyphtool {

std::optional<Form> form_of_content(std::string_view bytes);

}  // namespace glyphtool
