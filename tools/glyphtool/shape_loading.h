#pragma once
// Reading a shape from a named file: the file, an .xbm's mask beside it, and the form
// from --from, the extension or (for the editor's forms) the first line.

#include <optional>
#include <string>

#include "tools/glyphtool/form_choice.h"
#include "tools/glyphtool/hot_spot.h"
#include "tools/glyphtool/result.h"

namespace glyphtool {

// The error names no file; the caller puts the path in front. A given hot spot (--hot)
// replaces whatever the file held.
Result<shape::CursorShape> load_shape(const std::string& path, std::optional<Form> from,
                                      std::optional<PixelOffset> hot);

// "dir/arrow.txt" -> "arrow": the default cursor name and the base of batch outputs.
std::string base_name(const std::string& path);

// The cursor name an editor data file holds on its third line ("data for cursor
// 'NAME'"), or nothing for any other file.
std::optional<std::string> data_file_cursor_name(std::string_view bytes);

}  // namespace glyphtool
