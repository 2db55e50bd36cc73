// varnimo: the arrow pointer from a compiled array, with a live read-out of the mouse.

#include "demos/varnimo/varnimo.h"
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  return platform::run_program(
      argc, argv, {"varnimo", "Shows the arrow pointer from a compiled array and the mouse state"},
      [](platform::Machine& machine) { return varnimo::run(machine); });
}
