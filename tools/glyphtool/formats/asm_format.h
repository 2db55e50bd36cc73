#pragma once
// Assembler source for nasm and compatible assemblers: the signature in a comment, then
// `dw` lines holding hotrow, hotcol and the 32 words in the editor's order, so that
// `nasm -f bin` gives exactly those 34 little-endian words. Labels are made from the
// cursor name. Lines end with CR LF, like the editor's own files.

#include <string>
#include <string_view>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

std::string write_asm(std::string_view cursor_name, const shape::CursorShape& shape);

// The cursor name made into an assembler label: letters, digits and "_" kept, anything
// else turned into "_", "_" in front of a leading digit, "cursor" for an empty name.
std::string label_of(std::string_view cursor_name);

// Needs the signature in the first line; takes the values of every `dw` line in order
// (labels and comments aside; numbers in decimal, 0x hex or hex with an h suffix) and
// wants exactly 34 of them.
Result<shape::CursorShape> read_asm(std::string_view text);

}  // namespace glyphtool
