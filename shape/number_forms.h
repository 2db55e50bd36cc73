#pragma once
// Number notations shared by the screen and all four file forms.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shape/cursor_shape.h"

namespace shape {

// Four upper-case hexadecimal digits with leading zeros: 0x00C0 -> "00C0".
std::string hex_text(Word word);

// Print form: a blank (or "-" when negative), the digits, one trailing blank: 1 -> " 1 ".
std::string print_form(int number);

// Write form: an optional "-" and the digits, no blanks: -3 -> "-3".
std::string write_form(int number);

// What the number reader took from a text: the value as a 16-bit pattern and how many
// characters it consumed, counting the blanks and tabs skipped before the number.
struct NumberRead {
  std::int16_t value = 0;
  std::size_t length = 0;
};

// Leading blanks and tabs are skipped; then either "&h"/"&H" and hexadecimal digits
// (taken as a 16-bit pattern, so "&h9FFF" is -24577), or a decimal number with an
// optional sign. It stops at the first character that cannot continue the number.
// Returns nothing when no number starts there, and also for "&h" without digits and for
// a value no 16-bit word holds (hex above FFFF, leading zeros aside; decimal outside
// -32768..65535): such a number is refused, never cut down to its low 16 bits.
std::optional<NumberRead> read_number(std::string_view text);

}  // namespace shape
