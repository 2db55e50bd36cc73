#pragma once
// Reading a shape from a named file: the file, an .xbm's mask beside it, and the form
// from --from, the extension or (for the editor's forms) the first line.

#include <optional>
#include <string>

#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/result.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {

// The error names no file; the caller puts the path in front. A given hot spot (--hot)
// replaces whatever the file held.
// "-" is standard input, whose form is told by its content (or --from); an .xbm read
// from it has no mask beside it, so it reads as a lone bitmap.
// Warnings of reading (a fitted image, pixels read by a threshold) are added to
// `warnings` when given, naming no file either.
Result<shape::CursorShape> load_shape(const std::string& path, std::optional<Form> from,
                                      std::optional<PixelOffset> hot, Fitting fitting = Fitting::Refuse,
                                      std::vector<std::string>* warnings = nullptr);

// The same for a file already read (`bytes` are its contents).
Result<shape::CursorShape> shape_of_file(const std::string& path, std::string_view bytes,
                                         std::optional<Form> from, std::optional<PixelOffset> hot,
                                         Fitting fitting = Fitting::Refuse,
                                         std::vector<std::string>* warnings = nullptr);

// "dir/arrow.txt" -> "arrow": the default cursor name and the base of batch outputs.
// Standard input ("-") is "stdin".
std::string base_name(const std::string& path);

// The cursor name an editor data file holds on its third line ("data for cursor
// 'NAME'"), or nothing for any other file.
std::optional<std::string> data_file_cursor_name(std::string_view bytes);

}  // namespace glyphtool
