#pragma once
// The four file forms as pure codecs: bytes in, bytes out. Every writer ends every line
// with CR LF; every reader accepts CR LF or LF alone, checks the signature line, and
// returns nothing (invalid format) for anything it cannot read, never a partial shape.

#include <optional>
#include <string>
#include <string_view>

#include "shape/cursor_shape.h"

namespace shape {

inline constexpr std::string_view kSignature = "GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK";

enum class FileForm { Data, Basic, C, Pascal };

// Extension the editor writes for a form: "txt", "bas", "c", "PAS".
std::string_view written_extension(FileForm form);

// Writes the shape (words and hotrow/hotcol) under a cursor name in one form.
std::string write_shape_file(FileForm form, std::string_view cursor_name, const CursorShape& shape);

// Reads a shape back; nothing when the bytes are not a valid file of that form.
std::optional<CursorShape> read_shape_file(FileForm form, std::string_view bytes);

// One function pair per form, for callers that know the form.
std::string write_data_file(std::string_view cursor_name, const CursorShape& shape);
std::optional<CursorShape> read_data_file(std::string_view bytes);
std::string write_basic_form(std::string_view cursor_name, const CursorShape& shape);
std::optional<CursorShape> read_basic_form(std::string_view bytes);
std::string write_c_form(std::string_view cursor_name, const CursorShape& shape);
std::optional<CursorShape> read_c_form(std::string_view bytes);
std::string write_pascal_form(std::string_view cursor_name, const CursorShape& shape);
std::optional<CursorShape> read_pascal_form(std::string_view bytes);

}  // namespace shape
