#pragma once
// The editor's whole contact with the mouse driver, and the text-mode title panel.

#include <cstdint>

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

// Reset, install the 32 words with a hot spot, show.
void installpointer(platform::Machine& machine, const shape::ShapeWords& shape, std::int16_t hotx,
                    std::int16_t hoty);
// Function 9 with shapewords and a new hot spot; nothing else.
void setpointer(platform::Machine& machine, EditorState& state, std::int16_t hotx, std::int16_t hoty);
void showpointer(platform::Machine& machine);
void hidepointer(platform::Machine& machine);
// Buttons and position (y counted upward: 480 - driver row); rewrites the status line
// at row 27, column 18 and leaves colour 11 in force.
void readmouse(platform::Machine& machine, std::int16_t& buttons, std::int16_t& x, std::int16_t& y);
// Reads the int 33h vector. With no driver it clears the screen, shows "Mouse Driver Not
// Found" at row 12, column 30 and returns false: the caller ends the program.
bool checkdriver(platform::Machine& machine);
// The title panel in the 80x25 text mode: at start-up it waits for ENTER; when quitting
// it stays 91 ticks or until a key, then leaves a cleared white-on-black screen.
void titlescreen(platform::Machine& machine, const EditorState& state);

}  // namespace editor
