#pragma once
// Line entry as DOS programs had it: typed characters echoed at the text position in the
// current colour, Backspace rubbing out, ENTER ending the line with a line end.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

class Machine;

inline constexpr std::size_t kNoLengthLimit = std::numeric_limits<std::size_t>::max();

// Reads one line; returns it without the ENTER. Works on the graphics and the text screen.
// The line holds at most `most` characters: once it is full, a further character is not
// taken and beeps, as DOS's buffered keyboard input does at the end of its buffer, so the
// echo never runs past the place the caller made room for. Backspace and ENTER still work.
std::string line_entry(Machine& machine, std::size_t most = kNoLengthLimit);

// The value an INPUT statement takes from a typed line: leading and trailing blanks
// dropped; a value that starts with a double quote runs to the next one, blanks kept;
// otherwise it ends at the first comma.
std::string input_value(std::string_view line);

}  // namespace platform
