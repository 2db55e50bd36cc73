#pragma once
// ?HELP: a page of command descriptions over the grid until any key or mouse button.

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

// Covers the grid area with the help page, waits for a key (consumed) or a button pressed
// while the page is shown (one held since before it opened counts once let go), and puts
// the grid back exactly as it was.
void help_screen(platform::Machine& machine, EditorState& state);

}  // namespace editor
