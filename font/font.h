#pragma once
// The code page 437 8x16 glyphs, converted at build time from the system console font.

#include <array>
#include <cstdint>

namespace font {

// Row 0 at the top; bit 7 of a row byte is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 16>;

const Glyph& glyph(std::uint8_t character);

}  // namespace font
