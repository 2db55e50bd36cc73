#pragma once
// One runner for every program. Options are handled here, before the program starts,
// and the program never sees them:
//   --headless --script FILE --shot FILE.png --no-mouse-driver --iret-mouse-vector
//   --dir DIR --user-dir --scale N --whole-scale --trace-frames --help (-h) --version (-V)
// With no options the program opens the real window in the current folder.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/hosts/window_layout.h"
#include "platform/machine/low_memory.h"
namespace platform {

class Machine;

// How a program that opens a FILE given on its command line does it: by keys typed for
// the user once the program first reads the keyboard (the program's own command for
// opening a file, answered), or a one-line reason why that FILE cannot be opened so.
struct FileOpening {
  std::string keys;     // character codes, 13 for ENTER
  std::string problem;  // empty when the keys open it
};
// Given the FILE's name without its folder.
using OpenFile = std::function<FileOpening(std::string_view file_name)>;

struct ProgramInfo {
  std::string_view name;            // window title and --help
  std::string_view description;     // one line for --help
  OpenFile open_file = nullptr;     // set: the program takes a FILE argument
  std::string_view file_help = {};  // for --help: what FILE does
};

using Program = std::function<int(Machine&)>;

// The options as parsed, before anything starts.
struct RunOptions {
  bool headless = false;                           // --headless (also implied by --script)
  std::string script_file;                         // --script FILE; empty: none
  std::string shot_file;                           // --shot FILE.png; empty: none
  MouseVector mouse_vector = MouseVector::Driver;  // --no-mouse-driver, --iret-mouse-vector
  int scale = 0;                                   // --scale N; 0: the largest that fits the desktop
  PictureScaling scaling = PictureScaling::Sharp;  // --whole-scale: Whole
  bool trace_frames = false;                       // --trace-frames: the window host times frames and input
  std::string directory;                           // --dir DIR: the program's folder; empty: the current one
  std::string file;                                // FILE: the one argument that is no option; empty: none
  bool user_dir = false;                           // --user-dir: the user's folder (user_files_dir())
  bool help = false;                               // --help, -h
  bool version = false;                            // --version, -V
};

// Parses the arguments after the program name. A failure is a one-line message for the
// first bad one.
base::Result<RunOptions> parse_run_options(std::span<const std::string_view> args);

// What --help prints: the options and the script format.
std::string usage_text(const ProgramInfo& info);

// Parses the options, builds the machine on the chosen host, runs the program and
// returns its exit status (or the host's: window closed, script ran out).
int run_program(int argc, char** argv, const ProgramInfo& info, const Program& program);

}  // namespace platform
