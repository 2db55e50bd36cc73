#pragma once
// Reads text back from pixels by matching 8x16 glyphs, for tests and checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The character drawn in the cell at (row, column), both from 1, of a 640-pixel-wide
// palette-index picture whose text area starts at pixel row `top_px` (0 for graphics, 40
// for a text-mode frame): a cell matches a character when every pixel that is not the
// cell's background colour is a glyph pixel. Returns '?' when nothing matches.
char read_cell(const std::vector<std::uint8_t>& frame, int row, int column, int top_px = 0);

// `length` cells from (row, column) read as text.
std::string read_text(const std::vector<std::uint8_t>& frame, int row, int column, int length,
                      int top_px = 0);

// The colour of a cell's glyph pixels, if the cell holds a glyph.
std::optional<std::uint8_t> cell_foreground(const std::vector<std::uint8_t>& frame, int row,
                                            int column, int top_px = 0);

}  // namespace platform
