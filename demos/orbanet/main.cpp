// orbanet: the arrow pointer assigned word by word, with a live read-out of the mouse.

#include "demos/orbanet/orbanet.h"
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  return platform::run_program(
      argc, argv, {"orbanet", "Shows the arrow pointer assigned word by word and the mouse state"},
      orbanet::run);
}
