#pragma once
// GLYPHWRANGLER's program-wide state: one aggregate, passed by reference to every
// procedure.

#include <cstdint>

#include "editor/grid_geometry.h"
#include "platform/display.h"
#include "shape/grid_model.h"

namespace editor {

using shape::kNo;
using shape::kYes;

// pointerstate values: which built-in pointer is installed while no tried shape is live.
inline constexpr std::int16_t kArrow = -2;
inline constexpr std::int16_t kCrosshair = 1;

struct EditorState {
  // The shape: screenrows, cursorrows, shapewords, hotcol, hotrow, hotset.
  shape::ShapeModel shape;

  // Main loop.
  std::int16_t pointerstate = kArrow;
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

  // Outcome of filedialog: 0 nothing done, 1 done, -2 invalid or cancelled.
  std::int16_t dialogresult = 0;
};

}  // namespace editor
