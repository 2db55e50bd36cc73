#pragma once
// Line entry as DOS programs had it: typed characters echoed at the text position in the
// current colour, Backspace rubbing out, ENTER ending the line with a line end.

#include <string>
#include <string_view>

namespace platform {

class Machine;

// Reads one line; returns it without the ENTER. Works on the graphics and the text screen.
std::string line_entry(Machine& machine);

// The value an INPUT statement takes from a typed line: leading blanks dropped; a value
// that starts with a double quote runs to the next one; otherwise it ends at the first
// comma.
std::string input_value(std::string_view line);

}  // namespace platform
