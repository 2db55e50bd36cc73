#pragma once
// GLYPHWRANGLER: start-up, the main loop and the exit.

namespace platform {
class Machine;
}

namespace editor {

// Runs the editor on a machine to its end; returns the exit status.
int run(platform::Machine& machine);

}  // namespace editor
