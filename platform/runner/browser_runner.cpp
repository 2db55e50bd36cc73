// The runner of the browser build: no options (the page picks the program), the browser
// host, and the program's folder of the same name, which the page has filled from the
// browser's storage before the program starts.

#include <iostream>
#include <string>

#include "platform/hosts/browser/browser_host.h"
#include "platform/hosts/final_screen.h"
#include "platform/machine/machine.h"
#include "platform/runner/runner.h"

namespace platform {

int run_program(int /*argc*/, char** /*argv*/, const ProgramInfo& info, const Program& program) {
  const std::unique_ptr<Host> host = make_browser_host();
  MachineOptions options;
  options.directory = "/" + std::string(info.name);
  Machine machine(*host, options);
  machine.files().set_after_write(store_browser_files);
  int status = 0;
  try {
    status = program(machine);
    // A program that cannot start keeps its last picture up until the user has seen it.
    if (const std::string& failure = machine.startup_failure(); !failure.empty()) {
      std::cerr << info.name << ": " << failure << "\n";
      hold_final_screen(machine);
    }
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  // The last picture a program draws before it ends (a cleared text screen, often) is
  // shown: no read after it would present it.
  machine.present_if_changed();
  browser_program_ended(status);
  return status;
}

}  // namespace platform
