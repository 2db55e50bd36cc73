#include "platform/hosts/final_screen.h"

#include "platform/machine/machine.h"

namespace platform {

void hold_final_screen(Machine& machine) {
  Keyboard& keyboard = machine.keyboard();
  try {
    while (keyboard.read_nowait()) {
    }
    int held = machine.mouse().buttons();
    // Each read polls the machine: the picture is shown, input is taken, and the host
    // sleeps while nothing happens.
    for (;;) {
      if (keyboard.read_nowait()) return;
      const int buttons = machine.mouse().buttons();
      if ((buttons & ~held) != 0) return;
      held = buttons;
    }
  } catch (const ProgramExit&) {
    // The window was closed.
  }
}

}  // namespace platform
