// The four small images of the grid, drawn once on the black screen and captured, so that
// every later cell drawing is an XOR put of one of them.
#include "editor/editing_screen.h"
#include "editor/grid_geometry.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"

namespace editor {

namespace colour = platform::colour;

void make_cell_images(platform::Machine& machine, EditorState& state) {
  platform::Display& display = machine.display();

  // 19 x 19 pixels: the inside of one cell.
  display.fill_world(101, 101, 119, 119, colour::kGreen);
  state.screenfill = display.get_image_world(101, 119, 119, 101);
  display.fill_world(101, 101, 119, 119, colour::kWhite);
  state.cursorfill = display.get_image_world(101, 119, 119, 101);

  // 23 x 23 pixels: two red outlines on black, lying on a cell's border and one unit out.
  display.fill_world(199, 199, 221, 221, colour::kBlack);
  display.rectangle_world(199, 199, 221, 221, grid::kEditBoxColour);
  display.rectangle_world(200, 200, 220, 220, grid::kEditBoxColour);
  state.editbox = display.get_image_world(199, 221, 221, 199);

  // The diagonals are drawn over the outlines; the capture one unit inside their ends
  // holds no red pixel.
  display.line_world(200, 200, 220, 220, colour::kYellow);
  display.line_world(220, 200, 200, 220, colour::kYellow);
  state.hotmark = display.get_image_world(201, 219, 219, 201);
}

}  // namespace editor
