// GLYPHWRANGLER: start-up, the one polling loop, and the exit through the closing panel.
#include "editor/editor.h"

#include <optional>

#include "editor/command_table.h"
#include "editor/editing_commands.h"
#include "editor/editing_screen.h"
#include "editor/file_commands.h"
#include "editor/help_screen.h"
#include "editor/mouse_procedures.h"
#include "platform/machine.h"

namespace editor {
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
    setpointer(machine, state, 5, 0);
  }
  showpointer(machine);
  state.pointerstate = pointerstate;
}

// Steps 2 and 3 of a pass: the grid and the menu. Returns the menu's command letter, or 0.
char handle_mouse(platform::Machine& machine, EditorState& state, MouseReading& m) {
  // Strict: a pointer exactly on the outer frame is neither inside nor outside.
  if (m.x > 100 && m.x < 420 && m.y > 100 && m.y < 420) {
    // Snap to the cell's top-left corner: a point on an inner line belongs to the cell
    // right of or above it.
    m.x = static_cast<std::int16_t>(20 * (m.x / 20));
    m.y = static_cast<std::int16_t>(20 * (m.y / 20) + 20);
    const int row = 17 - (m.y - 100) / 20;
    const int bit = 15 - (m.x - 100) / 20;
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
  if (m.x < 100 || m.x > 420 || m.y < 100 || m.y > 420) {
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
  display.rectangle_world(0, 0, 640, 480, 7);
  drawscreen(machine, state);
  shape::load_builtin(state.shape, shape::arrowshape);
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
