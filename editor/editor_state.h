#pragma once
// GLYPHWRANGLER's program-wide state: one aggregate, passed by reference to every
// procedure.

#include <cstdint>

#include "editor/grid_geometry.h"
#include "platform/machine/display.h"
#include "shape/grid_model.h"

namespace editor {

using shape::kNo;
using shape::kYes;

// pointerstate: which built-in pointer is installed while no tried shape is live. The
// values are the program's flags (yes 1, no -2: crosshair or not).
enum class PointerState : std::int16_t { Arrow = -2, Crosshair = 1 };

// dialogresult, the outcome of filedialog: nothing done; done (a shape loaded, or QUIT
// may end the program); an invalid file or form (GET) or cancelled (PUT and QUIT).
enum class DialogResult : std::int16_t { Nothing = 0, Done = 1, Invalid = -2 };

struct EditorState {
  // The shape: screenrows, cursorrows, shapewords, hotcol, hotrow, hotset.
  shape::ShapeModel shape;

  // Main loop.
  PointerState pointerstate = PointerState::Arrow;
  std::int16_t tryactive = kNo;
  std::int16_t quitting = kNo;

  // Edit position and its box (world coordinates of the box's top-left corner).
  std::int16_t editbit = 15;
  std::int16_t editrow = 16;
  int editbox_x = grid::box_x(0);
  int editbox_y = grid::box_y(grid::kCells);

  // Where hotmark was last drawn (world coordinates), meaningful while hotset is yes.
  int hotmark_x = 0;
  int hotmark_y = 0;

  // Cell images made at start-up, and the saved grid area.
  platform::Image screenfill;
  platform::Image cursorfill;
  platform::Image editbox;
  platform::Image hotmark;
  platform::Image gridsave;

  DialogResult dialogresult = DialogResult::Nothing;
};

}  // namespace editor
