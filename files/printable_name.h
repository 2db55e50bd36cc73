#pragma once
// File names as messages show them: always on one line, never driving the terminal.

#include <string>
#include <string_view>

namespace files {

// The name with every byte a terminal could act on escaped: line breaks and tabs as \n, \r,
// \t, other control characters, DEL, C1 controls, the bidirectional controls (U+202E and
// its kind, which would show the rest of the line reversed) and bytes that are not UTF-8
// as \xHH, and
// the backslash itself as \\ so that the escapes stay unambiguous. Printable text, UTF-8
// included, is kept as it is.
std::string printable_name(std::string_view name);

}  // namespace files
