// The editing screen: grid, labels, menu, hexadecimal table, read-out line, edit box and
// hot-spot cross. Grid images are XOR-drawn so that a second drawing removes them.
#include "editor/editing_screen.h"

#include <algorithm>
#include <string>

#include "editor/grid_geometry.h"
#include "editor/mouse_procedures.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"
#include "shape/number_forms.h"

namespace editor {

namespace colour = platform::colour;

namespace {

constexpr int kScreenColumn = 60;
constexpr int kCursorColumn = 70;
// " 16 , 16  ": the longest hot-spot pair of cell numbers, columns 49 to 59.
constexpr std::size_t kHotPairCells = 11;

// The colour set here stays in force after the call, and text printed next without a locate
// continues right behind this text; the menu loop in drawscreen depends on that.
void print_at(platform::Display& display, int row, int column, int colour, const std::string& text) {
  display.set_colour(colour);
  display.locate(row, column);
  display.print(text);
}

// A menu line in two colours: the command's key, then the rest of the word. The row is tied to the
// click zones in menu_letter, where T on text row 13 answers to heights 275 to 287, so moving an
// entry means moving its zone too.
struct MenuEntry {
  int row;
  const char* first;
  const char* rest;
};
// The trailing blanks of "RY " and "ESTORE " are part of the entries.
constexpr MenuEntry kMenu[] = {
    {10, "S", "CREEN"}, {11, "C", "URSOR"}, {12, "H", "OT SPOT"}, {13, "T", "RY "}, {14, "R", "ESTORE "},
    {15, "P", "UT"},    {16, "G", "ET"},    {17, "?", "HELP"},    {18, "N", "EW"},  {19, "Q", "UIT"},
};

}  // namespace

// Needs the images of make_cell_images, since it ends by putting the edit box. It does not hide
// the pointer itself, so a caller with an installed pointer hides it first, as new_command does.
// Because shapewords is left alone, redraw_loaded_shape can rebuild a loaded shape from it
// afterwards.
void drawscreen(platform::Machine& machine, EditorState& state) {
  platform::Display& display = machine.display();

  // The background covers every earlier cell image, edit box and cross.
  display.fill_world(grid::kAreaLow, grid::kAreaLow, grid::kAreaHigh, grid::kAreaHigh, grid::kPaperColour);
  display.rectangle_world(grid::kLow, grid::kLow, grid::kHigh, grid::kHigh, grid::kLineColour);
  // Only the inner lines are drawn here, the frame being done already. The grid is square, so one
  // value serves as the height of a horizontal line and the x of a vertical one.
  for (int at = grid::kLow + grid::kCell; at < grid::kHigh; at += grid::kCell) {
    display.line_world(grid::kLow, at, grid::kHigh, at, grid::kLineColour);
    display.line_world(at, grid::kLow, at, grid::kHigh, grid::kLineColour);
  }

  print_at(display, 2, 59, colour::kLightMagenta, "SCREEN");
  print_at(display, 3, 60, colour::kLightMagenta, "MASK");
  print_at(display, 2, 69, colour::kLightMagenta, "CURSOR");
  print_at(display, 3, 70, colour::kLightMagenta, "MASK");

  // Title and credit end by column 52.
  print_at(display, 2, 14, colour::kCyan, "GLYPHWRANGLER -- 1993 POINTER WORKSHOP");
  print_at(display, 3, 22, colour::kCyan, "USE ARROW KEYS TO NAVIGATE");
  print_at(display, 29, 3, colour::kLightGreen,
           "MOUSE BUTTONS: 1-SCREEN BIT ON/OFF  2-CURSOR BIT ON/OFF  3,4-HOT SPOT ON/OFF");

  for (const MenuEntry& entry : kMenu) {
    print_at(display, entry.row, 3, colour::kLightGreen, entry.first);
    display.set_colour(colour::kMagenta);
    display.print(entry.rest);
  }

  // The model is cleared before the table is printed, so the values match the empty grid. They
  // appear in white; show_row_value later rewrites a row in light cyan.
  shape::clear_model(state.shape);
  for (int r = 1; r <= shape::kRows; ++r) {
    const int row = state.shape.row(shape::Mask::Screen, r).readoutrow;
    print_at(display, row, kScreenColumn, colour::kWhite,
             shape::hex_text(state.shape.row(shape::Mask::Screen, r).word));
    print_at(display, row, kCursorColumn, colour::kWhite,
             shape::hex_text(state.shape.row(shape::Mask::Cursor, r).word));
  }

  // Editing starts in the bottom left cell: bit 15 is the leftmost column and row 16 the lowest.
  // Bit, row and box corner describe one position and must change together. This put is the first
  // half of an XOR pair, which the next move completes by erasing the box.
  state.editbit = 15;
  state.editrow = 16;
  state.editbox_x = grid::box_x(0);
  state.editbox_y = grid::box_y(grid::kCells);
  display.put_image_world(state.editbox_x, state.editbox_y, state.editbox, platform::PutMode::Xor);
}

// Reads the word from the model, so it must run after the change, as in toggle_cell, where the bit
// flips first.
void show_row_value(platform::Machine& machine, const EditorState& state, shape::Mask mask, int r) {
  const shape::GridRow& row = state.shape.row(mask, r);
  print_at(machine.display(), row.readoutrow, mask == shape::Mask::Screen ? kScreenColumn : kCursorColumn,
           colour::kLightCyan, shape::hex_text(row.word));
}

// Bits count from the right and columns from the left, hence 15 - b: bit 15 lands at x 101 and bit
// 0 at x 401. Both fills may lie in the same cell, and XOR lets either be removed without
// disturbing the other.
void draw_in_cell(platform::Machine& machine, const platform::Image& image, int r, int b) {
  machine.display().put_image_world(grid::cell_x(15 - b), grid::cell_y(r), image, platform::PutMode::Xor);
}

// Erases the box at its old corner, steps, then draws it at the new one. The first put must use
// the coordinates of the last drawing, or a stray box would remain on the grid.
void move_edit_position(platform::Machine& machine, EditorState& state, Direction direction) {
  platform::Display& display = machine.display();
  hidepointer(machine);
  display.put_image_world(state.editbox_x, state.editbox_y, state.editbox, platform::PutMode::Xor);
  showpointer(machine);

  // A step past an edge is taken back: the position never wraps.
  switch (direction) {
    case Direction::Left:
      state.editbox_x -= grid::kCell;
      ++state.editbit;
      // From bit 15 a step left makes editbit 16 for a moment; the box is then left of column 0,
      // so both values go back and the box is redrawn where it was.
      if (state.editbox_x < grid::box_x(0)) {
        state.editbox_x = grid::box_x(0);
        --state.editbit;
      }
      break;
    case Direction::Right:
      state.editbox_x += grid::kCell;
      --state.editbit;
      if (state.editbox_x > grid::box_x(grid::kCells - 1)) {
        state.editbox_x = grid::box_x(grid::kCells - 1);
        ++state.editbit;
      }
      break;
    // World heights grow upward while row numbers grow downward, so going up adds to y and lowers
    // the row. At row 1 the row becomes 0 and is set back to 1.
    case Direction::Up:
      state.editbox_y += grid::kCell;
      --state.editrow;
      if (state.editbox_y > grid::box_y(1)) {
        state.editbox_y = grid::box_y(1);
        ++state.editrow;
      }
      break;
    case Direction::Down:
      state.editbox_y -= grid::kCell;
      ++state.editrow;
      if (state.editbox_y < grid::box_y(grid::kCells)) {
        state.editbox_y = grid::box_y(grid::kCells);
        --state.editrow;
      }
      break;
  }

  hidepointer(machine);
  display.put_image_world(state.editbox_x, state.editbox_y, state.editbox, platform::PutMode::Xor);
  showpointer(machine);
}

// Runs on every pass of the main loop and overwrites the line in place without clearing it first.
// The number pair starts at column 49 when bit and row have two digits: 12 + 5 + 4 + 3 + 5 + 4 + 3
// + 13.
void readout_line(platform::Machine& machine, const EditorState& state) {
  platform::Display& display = machine.display();
  display.locate(26, 12);
  display.set_colour(colour::kYellow);
  display.print("BIT: ");
  display.set_colour(colour::kLightRed);
  display.print(shape::print_form(state.editbit));
  display.print("   ");
  display.set_colour(colour::kYellow);
  display.print("ROW: ");
  display.set_colour(colour::kLightRed);
  display.print(shape::print_form(state.editrow));
  display.print("   ");
  display.set_colour(colour::kYellow);
  display.print("HOTSPOT X,Y: ");
  display.set_colour(colour::kLightRed);
  // The flag decides, not the numbers: hotcol and hotrow keep their values while no hot spot is
  // marked, and TRY still uses them.
  if (state.shape.hotset == kYes) {
    std::string pair =
        shape::print_form(state.shape.hotcol) + "," + shape::print_form(state.shape.hotrow) + "  ";
    // Cell numbers end by column 59. A loaded hot spot may hold longer numbers; they are
    // cut there, with a blank in column 59, so the table beside the line keeps its values
    // and the ten blanks of an unmarked hot spot still clear the whole pair.
    if (pair.size() > kHotPairCells) pair = pair.substr(0, kHotPairCells - 1) + " ";
    display.print(pair);
  } else {
    display.print("          ");  // covers the longest pair of numbers
  }
}

// The image includes the edit box and any cross, so their stored positions still fit after a
// restore. There is one save slot, and a second save replaces the first.
void save_grid_area(platform::Machine& machine, EditorState& state) {
  state.gridsave =
      machine.display().get_image_world(grid::kAreaLow, grid::kAreaHigh, grid::kAreaHigh, grid::kAreaLow);
}

// Copy mode replaces whatever was drawn over the area; XOR would mix the saved pixels with it.
void restore_grid_area(platform::Machine& machine, EditorState& state) {
  machine.display().put_image_world(grid::kAreaLow, grid::kAreaHigh, state.gridsave, platform::PutMode::Copy);
}

// The cells must be empty on entry, because an XOR put over an already filled cell would blank it
// instead.
void redraw_loaded_shape(platform::Machine& machine, EditorState& state) {
  shape::buffer_to_model(state.shape);
  platform::Display& display = machine.display();
  for (int r = 1; r <= shape::kRows; ++r) {
    show_row_value(machine, state, shape::Mask::Screen, r);
    show_row_value(machine, state, shape::Mask::Cursor, r);
    const shape::Word screen = state.shape.row(shape::Mask::Screen, r).word;
    const shape::Word cursor = state.shape.row(shape::Mask::Cursor, r).word;
    for (int j = 0; j <= 15; ++j) {
      const int x = grid::cell_x(15 - j);
      // An empty cell stands for screen bit 1 and cursor bit 0, so the two tests look for opposite
      // values. A screen word of 0x7FFF, for example, fills just the leftmost cell of its row.
      if (((screen >> j) & 1) == 0)
        display.put_image_world(x, grid::cell_y(r), state.screenfill, platform::PutMode::Xor);
      if (((cursor >> j) & 1) == 1)
        display.put_image_world(x, grid::cell_y(r), state.cursorfill, platform::PutMode::Xor);
    }
  }
  // A file may hold a hot spot outside 1..16. The value stays as loaded; its cross would
  // lie off the grid and is cut to it.
  state.hotmark_x = grid::cell_x(state.shape.hotcol - 1);
  // Columns are stored from 1, so column 16 uses cell_x(15), which is 401; rows go in unchanged.
  // The position is kept so that hot_spot_command can erase the cross at the same point.
  state.hotmark_y = grid::cell_y(state.shape.hotrow);
  xor_hotmark(machine, state, state.hotmark_x, state.hotmark_y);
}

// The cut depends only on the position and the image size, so a second call with the same x and y
// removes exactly the pixels the first one drew.
void xor_hotmark(platform::Machine& machine, const EditorState& state, int x, int y) {
  const platform::Image& image = state.hotmark;
  const platform::PixelPoint at = platform::world_to_pixel(x, y);
  const platform::PixelPoint grid_first = platform::world_to_pixel(grid::kAreaLow, grid::kAreaHigh);
  const platform::PixelPoint grid_last = platform::world_to_pixel(grid::kAreaHigh, grid::kAreaLow);
  // The overlap of cross and grid area, in pixels with both ends included. For a loaded column of
  // 17 the cross starts at x 421 and the area ends at 422, which leaves two of its 19 pixel
  // columns.
  const int first_x = std::max(at.x, grid_first.x);
  const int first_y = std::max(at.y, grid_first.y);
  const int last_x = std::min(at.x + image.width_px - 1, grid_last.x);
  const int last_y = std::min(at.y + image.height_px - 1, grid_last.y);
  // With no overlap, as for column 18 at x 441, nothing is drawn; going on would give a width or
  // height below 1.
  if (first_x > last_x || first_y > last_y) return;
  if (first_x == at.x && first_y == at.y && last_x - first_x + 1 == image.width_px &&
      last_y - first_y + 1 == image.height_px) {
    machine.display().put_image_px(at.x, at.y, image, platform::PutMode::Xor);
    return;
  }
  platform::Image part;
  part.width_px = last_x - first_x + 1;
  part.height_px = last_y - first_y + 1;
  part.pixels.reserve(static_cast<std::size_t>(part.width_px * part.height_px));
  // Copies the visible part row by row, the order in which the pixels are stored. Subtracting the
  // cross's own corner turns a screen position into an index in the full image.
  for (int py = first_y; py <= last_y; ++py) {
    for (int px = first_x; px <= last_x; ++px) {
      part.pixels.push_back(
          image.pixels[static_cast<std::size_t>((py - at.y) * image.width_px + (px - at.x))]);
    }
  }
  machine.display().put_image_px(first_x, first_y, part, platform::PutMode::Xor);
}

}  // namespace editor
