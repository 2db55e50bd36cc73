// SCREEN, CURSOR, HOT SPOT, TRY, RESTORE and NEW. Every grid drawing happens with the
// pointer hidden, so the driver never shows a pointer over pixels that change under it.
#include "editor/editing_commands.h"

#include "editor/editing_screen.h"
#include "editor/grid_geometry.h"
#include "editor/mouse_procedures.h"
#include "platform/machine/machine.h"

namespace editor {
namespace {

// The pause after a mouse edit: while the button stays down the next pass repeats the
// edit, so this is what sets the pace of a held button.
void mouse_edit_pause(platform::Machine& machine, EditBy by) {
  if (by == EditBy::Mouse) machine.timer().wait_ticks(platform::seconds_to_ticks(0.2));
}

}  // namespace

void toggle_cell(platform::Machine& machine, EditorState& state, shape::Mask mask, int r, int b, EditBy by) {
  hidepointer(machine);
  draw_in_cell(machine, mask == shape::Mask::Screen ? state.screenfill : state.cursorfill, r, b);
  showpointer(machine);
  mouse_edit_pause(machine, by);
  shape::toggle_bit(state.shape, mask, r, b);
  show_row_value(machine, state, mask, r);
}

void hot_spot_command(platform::Machine& machine, EditorState& state, int r, int b, EditBy by) {
  if (state.shape.hotset == kYes) {
    hidepointer(machine);
    xor_hotmark(machine, state, state.hotmark_x, state.hotmark_y);
    showpointer(machine);
    state.shape.hotset = kNo;
  }
  const int x = grid::cell_x(15 - b);
  const int y = grid::cell_y(r);
  hidepointer(machine);
  xor_hotmark(machine, state, x, y);
  showpointer(machine);
  mouse_edit_pause(machine, by);
  shape::mark_hot_spot(state.shape, r, b);
  state.hotmark_x = x;
  state.hotmark_y = y;
}

void try_command(platform::Machine& machine, EditorState& state) {
  shape::model_to_buffer(state.shape);
  hidepointer(machine);
  // The stored values are used whether or not a hot spot was marked.
  setpointer(machine, state, state.shape.hotcol, state.shape.hotrow);
  showpointer(machine);
  state.tryactive = kYes;
}

void arrow_again(platform::Machine& machine, EditorState& state) {
  shape::load_builtin(state.shape, shape::arrowshape);
  setpointer(machine, state, 5, 0);
  showpointer(machine);
  state.pointerstate = PointerState::Arrow;
  state.tryactive = kNo;
}

void restore_command(platform::Machine& machine, EditorState& state) {
  hidepointer(machine);
  arrow_again(machine, state);
}

void new_command(platform::Machine& machine, EditorState& state) {
  hidepointer(machine);
  drawscreen(machine, state);
  state.shape.hotset = kNo;
  arrow_again(machine, state);
}

}  // namespace editor
