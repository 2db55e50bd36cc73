/*
 * Fills a fresh register set, passes it through the machine's mouse interrupt and returns it, so
 * registers the driver leaves alone keep the caller's values.
 */
#include "platform/machine/mouse_call.h"

#include "platform/machine/machine.h"

namespace platform {

Registers mouse_call(Machine& machine, std::uint16_t function, std::uint16_t bx, std::uint16_t cx,
                     std::uint16_t dx, const std::uint16_t* es_dx) {
  Registers r;
  r.ax = function;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  r.es_dx = es_dx;
  machine.int33(r);
  return r;
}

}  // namespace platform
