#pragma once
// One runner for every program. Options are handled here, before the program starts,
// and the program never sees them:
//   --headless --script FILE --shot FILE.png --no-mouse-driver --iret-mouse-vector
//   --scale N --help --version
// With no options the program opens the real window.

#include <functional>
#include <string_view>

namespace platform {

class Machine;

struct ProgramInfo {
  std::string_view name;         // window title and --help
  std::string_view description;  // one line for --help
};

using Program = std::function<int(Machine&)>;

// Parses the options, builds the machine on the chosen host, runs the program and
// returns its exit status (or the host's: window closed, script ran out).
int run_program(int argc, char** argv, const ProgramInfo& info, const Program& program);

}  // namespace platform
