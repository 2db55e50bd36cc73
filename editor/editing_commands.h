#pragma once
// The editing commands the main loop dispatches: the SCREEN and CURSOR toggles, HOT SPOT,
// TRY, RESTORE and NEW. Each runs to its end within one pass of the loop.

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

// A mouse edit pauses 0.2 s after drawing, which paces a held button; a key edit does not.
enum class EditBy { Key, Mouse };

// Toggles the bit of row r (1..16), bit b (0..15, 15 = leftmost) in one mask: the cell
// image is XOR-drawn with the pointer hidden, then the word flips and its table value is
// rewritten in colour 11.
void toggle_cell(platform::Machine& machine, EditorState& state, shape::Mask mask, int r, int b, EditBy by);
// Moves the hot spot (and its cross) to row r, bit b. The live pointer is not changed.
void hot_spot_command(platform::Machine& machine, EditorState& state, int r, int b, EditBy by);
// The grid becomes the live pointer with the stored hot spot, marked or not.
void try_command(platform::Machine& machine, EditorState& state);
// Back to the arrow (hot spot 5, 0).
void restore_command(platform::Machine& machine, EditorState& state);
// With the pointer hidden: the arrow (hot spot 5, 0) into shapewords and shown as the live
// pointer, any TRY over. RESTORE, NEW and PUT end with it.
void arrow_again(platform::Machine& machine, EditorState& state);
// A fresh grid, no cross, the arrow; hotcol and hotrow keep their values.
void new_command(platform::Machine& machine, EditorState& state);

}  // namespace editor
