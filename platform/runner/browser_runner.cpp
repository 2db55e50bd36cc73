// The runner of the browser build: no options (the page picks the program), the browser
// host, and the program's folder of the same name, which the page has filled from the
// browser's storage before the program starts. The page passes a link's fragment as the
// one argument: a program that opens links writes what it holds into the folder and
// opens that file as a FILE argument is opened natively; when it holds nothing to open,
// the page shows why in one line and the program starts as usual.

#include <iostream>
#include <string>

#include "platform/hosts/browser/browser_host.h"
#include "platform/hosts/final_screen.h"
#include "platform/machine/machine.h"
#include "platform/runner/runner.h"

namespace platform {

int run_program(int argc, char** argv, const ProgramInfo& info, const Program& program) {
  const std::unique_ptr<Host> host = make_browser_host();
  MachineOptions options;
  options.directory = "/" + std::string(info.name);
  Machine machine(*host, options);
  machine.files().set_after_write(store_browser_files);
  if (argc > 1 && info.open_link) {
    const FileOpening opening = info.open_link(machine.files(), argv[1]);
    if (!opening.problem.empty()) show_page_line(opening.problem);
    machine.keyboard().type_after_first_enter(opening_keys(opening));
  }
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
