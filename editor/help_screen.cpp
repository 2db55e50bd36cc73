// ?HELP: the help page drawn over the saved grid area.
#include "editor/help_screen.h"

#include "editor/editing_screen.h"
#include "editor/grid_geometry.h"
#include "editor/mouse_procedures.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"

namespace editor {

namespace colour = platform::colour;

namespace {

struct HelpLine {
  int row;
  const char* text;
};
constexpr HelpLine kHelp[] = {
    {9, "SCREEN:   sets/unsets screen bits"},
    {10, "CURSOR:   sets/unsets cursor bits"},
    {11, "HOT SPOT: set/unsets hot spot"},
    {12, "          location"},
    {13, "TRY:      try new cursor design"},
    {14, "RESTORE:  restore arrow cursor"},
    {15, "PUT:      write cursor data to file"},
    {16, "GET:      read cursor data from file"},
    {17, "?HELP:    this help screen"},
    {18, "NEW:      new cursor screen"},
    {19, "QUIT:     exit program"},
};

}  // namespace

void help_screen(platform::Machine& machine, EditorState& state) {
  platform::Display& display = machine.display();
  hidepointer(machine);
  save_grid_area(machine, state);

  display.fill_world(grid::kAreaLow, grid::kAreaLow, grid::kAreaHigh, grid::kAreaHigh, colour::kBlack);
  display.rectangle_world(grid::kLow, grid::kLow, grid::kHigh, grid::kHigh, colour::kLightMagenta);
  display.set_colour(colour::kCyan);
  for (const HelpLine& line : kHelp) {
    display.locate(line.row, 16);
    display.print(line.text);
  }
  display.set_colour(colour::kMagenta);
  display.locate(21, 16);
  display.print("HIT ANY KEY TO RETURN TO PROGRAM");

  // The status line keeps running while the page waits. A button ends the page only once
  // it is pressed anew: the one still held from the menu click that opened the page must
  // be let go first, so the page stays however long that click lasts.
  bool released = false;
  for (;;) {
    std::int16_t buttons = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    readmouse(machine, buttons, x, y);
    if (machine.keyboard().read_nowait()) break;  // the key starts no command
    if (buttons == 0) released = true;
    if (buttons >= 1 && released) break;
  }

  restore_grid_area(machine, state);
  showpointer(machine);
}

}  // namespace editor
