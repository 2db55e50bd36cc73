#pragma once
// Everything the editor shows while the user edits: the grid, labels, menu, hexadecimal
// table, read-out line, the edit box and the hot-spot cross. Cell images are XOR-drawn.

#include <cstdint>

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

enum class Direction { Left, Right, Up, Down };

// Draws and captures screenfill, cursorfill, editbox and hotmark on the black screen.
void make_cell_images(platform::Machine& machine, EditorState& state);
// The whole editing screen; resets the grid model and the edit position. Does not touch
// the pointer, hotcol, hotrow, hotset or shapewords.
void drawscreen(platform::Machine& machine, EditorState& state);
// Writes a row's current word at its table position in colour 11.
void show_row_value(platform::Machine& machine, const EditorState& state, shape::Mask mask, int r);
// XOR-draws an image into the cell of bit b (0..15) in row r (1..16), at (101 + 20k, 439 - 20r).
void draw_in_cell(platform::Machine& machine, const platform::Image& image, int r, int b);
// Moves the edit box one step (never wrapping), hiding the pointer around each drawing.
void move_edit_position(platform::Machine& machine, EditorState& state, Direction direction);
// The BIT / ROW / HOTSPOT line at row 26, column 12.
void readout_line(platform::Machine& machine, const EditorState& state);
// gridsave <- (98,98)-(422,422); and back in copy mode at (98, 422). Pointer hidden.
void save_grid_area(platform::Machine& machine, EditorState& state);
void restore_grid_area(platform::Machine& machine, EditorState& state);
// After drawscreen: model and cells rebuilt from shapewords, both table values of every
// row in colour 11, and the cross drawn at the loaded hot spot (kept inside the screen).
void redraw_loaded_shape(platform::Machine& machine, EditorState& state);
// XOR-draws hotmark with its top-left corner at a world point, keeping only what falls on
// the grid area (98,98)-(422,422). A cell's cross lies wholly inside it; the cross of a
// loaded hot spot beyond 1..16 is cut off rather than drawn over text that nothing redraws.
void xor_hotmark(platform::Machine& machine, const EditorState& state, int x, int y);

}  // namespace editor
