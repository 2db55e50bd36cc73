#pragma once
// Keeping a program's last picture on the screen after it ended, until the user has seen
// it: for a program that ends at once because it cannot start.

namespace platform {

class Machine;

// Shows the final picture until a key is pressed, a mouse button is pressed, or the
// window is closed. Keys typed and buttons held before the call do not end it.
void hold_final_screen(Machine& machine);

}  // namespace platform
