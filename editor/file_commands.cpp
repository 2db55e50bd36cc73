// PUT, GET and QUIT: the main loop's side of the file dialog. Each covers the grid with the
// dialog, puts the grid area back afterwards and acts on dialogresult.
#include "editor/file_commands.h"

#include "editor/editing_commands.h"
#include "editor/editing_screen.h"
#include "editor/file_dialog.h"
#include "editor/mouse_procedures.h"
#include "editor/text_windows.h"
#include "platform/machine/bios_timer.h"
#include "platform/machine/machine.h"

namespace editor {
namespace {

void pause(platform::Machine& machine) { machine.timer().wait_ticks(platform::seconds_to_ticks(1.0)); }

}  // namespace

void put_command(platform::Machine& machine, EditorState& state) {
  shape::model_to_buffer(state.shape);
  hidepointer(machine);
  save_grid_area(machine, state);
  filedialog(machine, state, FileMode::Put, state.dialogresult);
  restore_grid_area(machine, state);
  // Saving ends any TRY: the arrow is the live pointer again.
  arrow_again(machine, state);
}

void get_command(platform::Machine& machine, EditorState& state) {
  hidepointer(machine);
  save_grid_area(machine, state);
  filedialog(machine, state, FileMode::Get, state.dialogresult);
  if (state.dialogresult == DialogResult::Invalid) {
    showmessage(machine, "INVALID FILE FORMAT...");
    pause(machine);
  }
  restore_grid_area(machine, state);
  if (state.dialogresult == DialogResult::Done) {
    drawscreen(machine, state);
    redraw_loaded_shape(machine, state);
    // The loaded shape becomes the live pointer and stays so across the grid border.
    setpointer(machine, state, state.shape.hotcol, state.shape.hotrow);
    state.shape.hotset = kYes;
    state.tryactive = kYes;
  }
  showpointer(machine);
}

QuitOutcome quit_command(platform::Machine& machine, EditorState& state) {
  if (state.shape.hotset == kNo) {
    state.quitting = kYes;
    return QuitOutcome::End;
  }
  // The dialog may save the grid, which goes through shapewords; if editing goes on,
  // shapewords holds again what it held before.
  const shape::ShapeWords before = state.shape.shapewords;
  shape::model_to_buffer(state.shape);
  hidepointer(machine);
  save_grid_area(machine, state);
  filedialog(machine, state, FileMode::Quit, state.dialogresult);
  if (state.dialogresult == DialogResult::Done) {
    state.quitting = kYes;
    return QuitOutcome::End;
  }
  state.quitting = kNo;
  state.shape.shapewords = before;
  restore_grid_area(machine, state);
  showpointer(machine);
  return QuitOutcome::GoOn;
}

}  // namespace editor
