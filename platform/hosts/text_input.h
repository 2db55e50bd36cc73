#pragma once
// Host text (UTF-8) as the code page 437 character codes a DOS keyboard driver would
// deliver, so that a shifted key or a national layout gives the character it shows.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The code page 437 code of a Unicode character, or nothing when the code page lacks it.
// Codes below 128 are ASCII; the box-drawing block is left out, no keyboard types it.
std::optional<std::uint8_t> cp437_from_codepoint(char32_t codepoint);

// One entry per character of UTF-8 text: its code page 437 code, or nothing for a
// character the code page lacks or a malformed byte sequence.
std::vector<std::optional<std::uint8_t>> cp437_from_utf8(std::string_view text);

}  // namespace platform
