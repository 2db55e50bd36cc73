// tessaly: the arrow pointer from DATA text, with a live read-out of the mouse.

#include "demos/tessaly/tessaly.h"
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  return platform::run_program(argc, argv,
                               {"tessaly", "Shows the arrow pointer read from DATA text and the mouse state"},
                               tessaly::run);
}
