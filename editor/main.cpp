// GLYPHWRANGLER, the 16x16 mouse pointer editor.
#include "editor/editor.h"
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  return platform::run_program(argc, argv, {"glyphwrangler", "design 16x16 graphics mouse pointers"},
                               editor::run);
}
