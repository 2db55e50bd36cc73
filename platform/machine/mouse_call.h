#pragma once
// One int 33h call at register level, as a DOS program makes it: the function in AX, the
// other registers as given. The editor and the demos make every mouse call through it,
// each behind its own procedure names (setpointer, mouse_exists, mousehide...).

#include <cstdint>

#include "platform/machine/mouse_driver.h"

namespace platform {

class Machine;

// Returns the registers as the driver left them (function 0 and 3 answer in them).
Registers mouse_call(Machine& machine, std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0,
                     std::uint16_t dx = 0, const std::uint16_t* es_dx = nullptr);

}  // namespace platform
