#pragma once
// The main loop's side of PUT, GET and QUIT.

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

void put_command(platform::Machine& machine, EditorState& state);
void get_command(platform::Machine& machine, EditorState& state);

enum class QuitOutcome {
  End,   // the main loop ends through the closing panel, as after ESC
  GoOn,  // editing goes on (dialog cancelled, or the save was aborted)
};
QuitOutcome quit_command(platform::Machine& machine, EditorState& state);

}  // namespace editor
