// GLYPHWRANGLER: start-up, the one polling loop, and the exit through the closing panel.
#include "editor/editor.h"

#include <optional>

#include "editor/command_table.h"
#include "editor/editing_commands.h"
#include "editor/editing_screen.h"
#include "editor/file_commands.h"
#include "editor/grid_geometry.h"
#include "editor/help_screen.h"
#include "editor/mouse_procedures.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"

namespace editor {

namespace colour = platform::colour;

namespace {

// The pass's mouse reading, after the snap to a cell when it lies inside the grid.
struct MouseReading {
  std::int16_t buttons = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

void swap_to(platform::Machine& machine, EditorState& state, PointerState pointerstate) {
  hidepointer(machine);
  if (pointerstate == PointerState::Crosshair) {
    shape::load_builtin(state.shape, shape::crossshape);
    setpointer(machine, state, 8, 8);
  } else {
    shape::load_builtin(state.shape, shape::arrowshape);
    // Hot spot 5, 0, as RESTORE and the file commands give it: the arrow of the running
    // editor. Only the start-up arrow has 0, 5 (see run), deliberately.
    setpointer(machine, state, 5, 0);
  }
  showpointer(machine);
  state.pointerstate = pointerstate;
}

// Steps 2 and 3 of a pass: the grid and the menu. Returns the menu's command letter, or 0.
char handle_mouse(platform::Machine& machine, EditorState& state, MouseReading& m) {
  // Strict: a pointer exactly on the outer frame is neither inside nor outside.
  if (grid::inside(m.x, m.y)) {
    // Snap to the cell's top-left corner: a point on an inner line belongs to the cell
    // right of or above it.
    m.x = static_cast<std::int16_t>(grid::snap_x(m.x));
    m.y = static_cast<std::int16_t>(grid::snap_y(m.y));
    const int row = grid::row_at(m.y);
    const int bit = grid::bit_at(m.x);
    if (state.pointerstate == PointerState::Arrow && state.tryactive == kNo) {
      swap_to(machine, state, PointerState::Crosshair);
    }
    switch (m.buttons) {
      case 1: toggle_cell(machine, state, shape::Mask::Screen, row, bit, EditBy::Mouse); break;
      case 2: toggle_cell(machine, state, shape::Mask::Cursor, row, bit, EditBy::Mouse); break;
      case 3:
      case 4: hot_spot_command(machine, state, row, bit, EditBy::Mouse); break;
      default: break;
    }
  }
  char letter = 0;
  if (grid::outside(m.x, m.y)) {
    if (state.pointerstate == PointerState::Crosshair && state.tryactive == kNo) {
      swap_to(machine, state, PointerState::Arrow);
    }
    if (m.x > 10 && m.x < 90 && m.buttons == 1) letter = menu_letter(m.y);
  }
  return letter;
}

enum class PassEnd { GoOn, Close };

PassEnd dispatch(platform::Machine& machine, EditorState& state, Command command) {
  switch (command) {
    case Command::None: break;
    case Command::MoveLeft: move_edit_position(machine, state, Direction::Left); break;
    case Command::MoveRight: move_edit_position(machine, state, Direction::Right); break;
    case Command::MoveUp: move_edit_position(machine, state, Direction::Up); break;
    case Command::MoveDown: move_edit_position(machine, state, Direction::Down); break;
    case Command::HotSpot: hot_spot_command(machine, state, state.editrow, state.editbit, EditBy::Key); break;
    case Command::Cursor:
      toggle_cell(machine, state, shape::Mask::Cursor, state.editrow, state.editbit, EditBy::Key);
      break;
    case Command::Screen:
      toggle_cell(machine, state, shape::Mask::Screen, state.editrow, state.editbit, EditBy::Key);
      break;
    case Command::Try: try_command(machine, state); break;
    case Command::Restore: restore_command(machine, state); break;
    case Command::New: new_command(machine, state); break;
    case Command::Help: help_screen(machine, state); break;
    case Command::Put: put_command(machine, state); break;
    case Command::Get: get_command(machine, state); break;
    case Command::Quit:
      if (quit_command(machine, state) == QuitOutcome::End) return PassEnd::Close;
      break;
    case Command::End: return PassEnd::Close;
  }
  return PassEnd::GoOn;
}

}  // namespace

int run(platform::Machine& machine) {
  EditorState state;
  state.shape.hotcol = 0;
  state.shape.hotrow = 0;
  state.quitting = kNo;
  state.shape.hotset = kNo;
  state.tryactive = kNo;

  titlescreen(machine, state);

  platform::Display& display = machine.display();
  display.set_mode(platform::ScreenMode::Graphics640x480);
  make_cell_images(machine, state);
  display.rectangle_world(0, 0, 640, 480, colour::kLightGrey);
  drawscreen(machine, state);
  shape::load_builtin(state.shape, shape::arrowshape);
  // The first arrow's hot spot is horizontal 0, vertical 5, where every later arrow gets
  // 5, 0 (swap_to, RESTORE, the end of a file command). Both are deliberate: the start-up
  // arrow has always pointed five pixels below its top-left corner until the pointer first
  // enters the grid, and menu clicks made before then land where they always did. Keep the
  // two apart.
  installpointer(machine, state.shape.shapewords, 0, 5);
  // Without a driver the editor cannot run; the message is on the screen and the status
  // says the start failed.
  if (!checkdriver(machine)) return 1;
  state.pointerstate = PointerState::Arrow;

  for (;;) {
    MouseReading m;
    readmouse(machine, m.buttons, m.x, m.y);
    const char letter = handle_mouse(machine, state, m);
    readout_line(machine, state);
    MouseReading discarded;
    readmouse(machine, discarded.buttons, discarded.x, discarded.y);

    // A key waits in the buffer through any pass whose menu click set the letter.
    platform::Key key{static_cast<std::uint8_t>(letter), 0};
    if (letter == 0) {
      const std::optional<platform::Key> pending = machine.keyboard().read_nowait();
      if (!pending) continue;
      key = *pending;
    }
    if (dispatch(machine, state, command_for(key)) == PassEnd::Close) break;
  }

  // ESC, and QUIT once it has nothing more to ask, end the same way.
  state.quitting = kYes;
  titlescreen(machine, state);
  return 0;
}

}  // namespace editor
