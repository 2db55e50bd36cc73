#pragma once
// Reads text back from pixels by matching 8x16 glyphs, for tests and checks.
//
// The background rule: a cell holds character c on background colour b when the pixels of
// colour b are exactly the pixels that are not in c's glyph. Every other pixel is a glyph
// pixel and may have any colour other than b (so text XOR-ed onto a coloured cell reads
// too). A cell of one colour throughout reads as ' ': a full block (219) cannot be told
// from a blank cell by its pixels alone. When a cell could be read two ways (a glyph and
// its inverse, such as 220 and 223), the reading with the larger background wins, then
// printable ASCII before the other codes. A composed frame holds the mouse pointer: the
// cells it covers read as '?', so read such frames with the pointer hidden or parked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Display;

// The character drawn in the cell at (row, column), both from 1, of a 640-pixel-wide
// palette-index picture whose text area starts at pixel row `top_px` (0 for graphics, 40
// for a text-mode frame), by the background rule above. Returns '?' when nothing matches
// or the cell lies outside the picture.
char read_cell(const std::vector<std::uint8_t>& frame, int row, int column, int top_px = 0);

// `length` cells from (row, column) read as text.
std::string read_text(const std::vector<std::uint8_t>& frame, int row, int column, int length,
                      int top_px = 0);

// The colour of a cell's glyph pixels, if the cell holds a glyph whose pixels are all of
// one colour (none for a blank cell or one that matches nothing).
std::optional<std::uint8_t> cell_foreground(const std::vector<std::uint8_t>& frame, int row, int column,
                                            int top_px = 0);

// The colour of a cell's background under the rule above (the colour of a uniform cell),
// or none when the cell matches nothing.
std::optional<std::uint8_t> cell_background(const std::vector<std::uint8_t>& frame, int row, int column,
                                            int top_px = 0);

// What the display shows now, as a 640x480 frame (the mouse pointer is not in it), and the
// pixel row where its text area starts (0 on the graphics screen, 40 on the text screen).
std::vector<std::uint8_t> rendered_frame(const Display& display);
int text_top_px(const Display& display);

// The same readers on what a display shows now.
char read_cell(const Display& display, int row, int column);
std::string read_text(const Display& display, int row, int column, int length);
std::optional<std::uint8_t> cell_foreground(const Display& display, int row, int column);
std::optional<std::uint8_t> cell_background(const Display& display, int row, int column);

}  // namespace platform
