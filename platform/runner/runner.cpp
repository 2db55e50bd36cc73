/*
 * Runs one program from a command line: options are parsed, a FILE argument is turned into typed
 * keys and a folder, the working folder is settled, and then a headless session or an SDL window
 * runs the program. The order matters, because open_file_argument rewrites the options that
 * working_folder reads. Steps that can fail return a base::Result, and run_program turns its error
 * into one stderr line and an exit status. Names that come from the user pass through
 * files::printable_name in the messages built here. Both routes end in write_end_shot when --shot
 * was given.
 */
#include "platform/runner/runner.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/printable_name.h"
#include "files/signal_cleanup.h"
#include "platform/hosts/final_screen.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/hosts/png_writer.h"
#include "platform/machine/machine.h"
#include "platform/hosts/sdl/sdl_host.h"
#include "platform/hosts/user_dirs.h"

#ifndef GLYPH_VERSION
#define GLYPH_VERSION "0"
#endif

namespace platform {

namespace {

constexpr int kUsageStatus = 2;
// Shares the value 1 with kShotFailedStatus, so a caller can tell the two apart only by the
// message on stderr.
constexpr int kCannotStartStatus = 1;
constexpr int kShotFailedStatus = 1;
constexpr int kMaxScale = 16;

// No script needs more; a larger one (or an endless device) is refused once this much
// has been read, so memory stays bounded whatever the file is.
constexpr std::size_t kMostScriptBytes = std::size_t{1} << 20;

// The script's text, or one line saying why it cannot be had.
base::Result<std::string> read_script(const std::string& path) {
  // The error_code overload returns false for a missing path instead of throwing; the open below
  // then reports it.
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return base::fail("the script " + files::printable_name(path) + " is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  // One byte more than the limit is asked for: getting all 1048577 bytes proves the file is too
  // large, while a file of exactly 1048576 still passes.
  std::string text(kMostScriptBytes + 1, '\0');
  if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets both the fail and the end-of-file bit, which is the normal
  // case here. Failure without end of file means that the open or the read went wrong.
  if (!in && !in.eof()) return base::fail("cannot read the script " + files::printable_name(path));
  // Cuts off the zero bytes the buffer was filled with; gcount() is what the read really
  // delivered.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMostScriptBytes)
    return base::fail("the script " + files::printable_name(path) + " is larger than 1 MiB");
  return text;
}

// The --shot picture. One that cannot be written is a failure of the run, whatever the
// program's own status.
int write_end_shot(const std::string& path, const std::vector<std::uint8_t>& frame, std::string_view name,
                   int status) {
  const auto written = write_png(path, frame, Frame::kWidth, Frame::kHeight);
  if (written) return status;
  std::cerr << name << ": screenshot " << written.error() << "\n";
  return kShotFailedStatus;
}

// The folder the program's file commands use: DIR of --dir, the user's folder of
// --user-dir (made when missing), or the current one. A message when it cannot be used.
base::Result<std::filesystem::path> working_folder(const RunOptions& options) {
  std::error_code error;
  // Never competes with a directory: the parser refuses the two together, and open_file_argument
  // clears this flag when it sets a folder.
  if (options.user_dir) {
    const auto found = user_files_dir();
    if (!found) return base::fail("--user-dir: " + found.error());
    const std::filesystem::path folder = *found;
    // The return value is false for a folder that already exists, so it is no sign of failure. The
    // error code and a second look at the path decide instead.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
      return base::fail("cannot make the folder " + files::printable_name(folder.string()) +
                        (error ? ": " + error.message() : ""));
    }
    return folder;
  }
  if (options.directory.empty()) return std::filesystem::path(".");
  const std::filesystem::path folder = options.directory;
  if (!std::filesystem::is_directory(folder, error))
    return base::fail("--dir: no folder named " + files::printable_name(options.directory));
  return folder;
}

// The keys that open the FILE argument, with its folder made the one the program works
// in (in place of --user-dir, which the menu entry passes along with it); nothing
// without a FILE; a one-line message when it cannot be opened so.
base::Result<std::vector<Key>> open_file_argument(const ProgramInfo& info, RunOptions& options) {
  // The parser accepts a FILE for any program; whether this one can open it is decided here.
  // Options are changed only after every check has passed.
  if (options.file.empty()) return std::vector<Key>{};
  const std::string shown = files::printable_name(options.file);
  if (!info.open_file) return base::fail("unexpected argument '" + shown + "' (see --help)");
  if (!options.directory.empty()) {
    return base::fail("a FILE and --dir exclude each other: the program works in the FILE's folder");
  }
  const std::filesystem::path path = options.file;
  // A bare "a.txt" has no parent path and gives "."; "art/a.txt" gives "art".
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return base::fail(shown + ": no folder named " + files::printable_name(folder.string()));
  }
  // The program is asked about the bare file name, without its folder, because that folder becomes
  // the one it works in.
  const FileOpening opening = info.open_file(path.filename().string());
  if (!opening.problem.empty()) return base::fail(shown + ": " + opening.problem);
  // working_folder reads both fields, so it must run after this. Clearing user_dir is needed
  // because it is looked at first and would hide the FILE's folder.
  options.directory = folder.string();
  options.user_dir = false;
  std::vector<Key> keys;
  // The cast turns a byte above 127, negative where char is signed, into 128 to 255.
  for (const char c : opening.keys) keys.push_back(Key{static_cast<std::uint8_t>(c), 0});
  return keys;
}

// The window's title: the program and its folder, the home folder written as ~.
std::string window_title(std::string_view name, const std::filesystem::path& folder) {
  std::error_code error;
  // For the default "." in /home/me/art, absolute() gives "/home/me/art/." and normalizing leaves
  // "/home/me/art/". The lines below drop that last slash; the size test keeps a plain "/" whole.
  std::filesystem::path shown = std::filesystem::absolute(folder, error).lexically_normal();
  if (error) shown = folder;
  std::string text = shown.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  // With HOME unset or empty the full path is shown.
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    std::string prefix = std::filesystem::path(home).lexically_normal().string();
    // Trimmed like the folder, so that HOME written as "/home/me/" still equals "/home/me".
    if (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    if (text == prefix) {
      // The slash in the prefix test below keeps "/home/me2" from counting as part of "/home/me";
      // "/home/me/art" becomes "~/art".
      text = "~";
    } else if (prefix != "/" && text.starts_with(prefix + "/")) {
      text = "~" + text.substr(prefix.size());
    }
  }
  return std::string(name) + " - " + text;
}

}  // namespace

// Checks the form of the command line only and touches no file or folder. The first error ends it,
// and for options that take a value the last one given counts.
base::Result<RunOptions> parse_run_options(std::span<const std::string_view> args) {
  RunOptions options;
  bool mouse_option_seen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inline_value;
    // Only arguments that start with two dashes are split, so a FILE named "a=b.txt" stays whole,
    // and so does "-h=1", which then ends as an unknown option.
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      inline_value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // Moves i past a value found in the next argument, so the loop does not read it again as an
    // option or FILE. A second call would swallow one more argument.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (inline_value) return inline_value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    const auto takes_no_value = [&]() { return !inline_value; };

    if (arg == "--headless" && takes_no_value()) {
      options.headless = true;
    } else if ((arg == "--help" || arg == "-h") && takes_no_value()) {
      options.help = true;
    } else if ((arg == "--version" || arg == "-V") && takes_no_value()) {
      options.version = true;
    } else if (arg == "--trace-frames" && takes_no_value()) {
      options.trace_frames = true;
    } else if ((arg == "--no-mouse-driver" || arg == "--iret-mouse-vector") && takes_no_value()) {
      // Catches a repeat of the same option too, with the same message.
      if (mouse_option_seen) {
        return base::fail(std::string("--no-mouse-driver and --iret-mouse-vector exclude each other"));
      }
      mouse_option_seen = true;
      options.mouse_vector = arg == "--no-mouse-driver" ? MouseVector::None : MouseVector::Iret;
    } else if (arg == "--whole-scale" && takes_no_value()) {
      options.scaling = PictureScaling::Whole;
    } else if (arg == "--user-dir" && takes_no_value()) {
      options.user_dir = true;
    } else if (arg == "--dir") {
      const auto folder = value();
      // Refusing an empty name here lets an empty options.directory mean "no --dir" in the checks
      // elsewhere.
      if (!folder || folder->empty()) return base::fail(std::string("--dir needs a folder name"));
      options.directory = std::string(*folder);
    } else if (arg == "--script" || arg == "--shot") {
      const auto file = value();
      if (!file || file->empty()) return base::fail(std::string(arg) + " needs a file name");
      (arg == "--script" ? options.script_file : options.shot_file) = std::string(*file);
      // Only --script implies a headless run; --shot works with the window as well.
      if (arg == "--script") options.headless = true;
    } else if (arg == "--scale") {
      const auto number = value();
      int scale = 0;
      // Comparing the end pointer rejects trailing characters, as in "2.5", where parsing stops at
      // the dot. On overflow from_chars leaves scale at 0, and the check for less than 1 refuses
      // it.
      const bool parsed = number && !number->empty() &&
                          std::from_chars(number->data(), number->data() + number->size(), scale).ptr ==
                              number->data() + number->size();
      if (!parsed || scale < 1 || scale > kMaxScale) {
        return base::fail("--scale needs a whole number from 1 to " + std::to_string(kMaxScale));
      }
      options.scale = scale;
    } else if (arg.starts_with("-")) {
      return base::fail("unknown option '" + files::printable_name(args[i]) + "' (see --help)");
    } else if (options.file.empty() && !arg.empty()) {
      // Takes one FILE; a second one, or an empty argument, reaches the error below. A name that
      // starts with a dash was caught above as an option and has to be written like "./-a.txt".
      options.file = std::string(arg);
    } else {
      return base::fail("unexpected argument '" + files::printable_name(arg) + "' (see --help)");
    }
  }
  // Tested after the loop, so the order of the two options makes no difference.
  if (options.user_dir && !options.directory.empty()) {
    return base::fail(std::string("--dir and --user-dir exclude each other"));
  }
  return options;
}

// The FILE argument appears in the usage line only for a program with an open_file function, the
// same test that open_file_argument uses to accept one.
std::string usage_text(const ProgramInfo& info) {
  std::string text;
  text += "Usage: " + std::string(info.name) + " [options]" + (info.open_file ? " [FILE]" : "") + "\n";
  if (!info.description.empty()) text += std::string(info.description) + "\n";
  if (!info.file_help.empty()) text += "\n" + std::string(info.file_help);
  text +=
      "\n"
      "With no options the program opens its window and works in the current folder.\n"
      "\n"
      "Options:\n"
      "  --headless           run without a window, on a virtual clock\n"
      "  --script FILE        drive a headless run with the steps in FILE\n"
      "                       (implies --headless)\n"
      "  --shot FILE.png      save a screenshot when the program ends\n"
      "  --no-mouse-driver    start with no mouse driver (vector 0000:0000)\n"
      "  --iret-mouse-vector  start with no mouse driver (vector to an IRET)\n"
      "  --dir DIR            work in the folder DIR: the file commands read and\n"
      "                       write there\n"
      "  --user-dir           work in the user's folder ~/Documents/GLYPHWRANGLER\n"
      "                       (made when missing); the menu entry uses it\n"
      "  --scale N            window scale factor 1..16 (default: the largest size\n"
      "                       that fits the screen)\n"
      "  --whole-scale        show the picture at whole scales only (2x, 3x...),\n"
      "                       with wider black bars; by default it fills the window\n"
      "                       or screen at 4:3, sharp\n"
      "  --trace-frames       write a timed line to stderr for every input event and\n"
      "                       frame the window takes or shows (for measurements)\n"
      "  -h, --help           show this text\n"
      "  -V, --version        show the name and version\n"
      "\n"
      "Keys of the window (the program never sees them):\n"
      "  Alt+Enter, F11       fullscreen on and off\n"
      "  Ctrl+F5              save a screenshot in the pictures folder\n"
      "\n"
      "Files:\n"
      "  The editor's file commands read and write in the current folder, in DIR\n"
      "  with --dir, or in ~/Documents/GLYPHWRANGLER with --user-dir (the documents\n"
      "  folder is XDG_DOCUMENTS_DIR of ~/.config/user-dirs.dirs when set). Ctrl+F5\n"
      "  saves the 640x480 screen as NAME-001.png, NAME-002.png, ... in the pictures\n"
      "  folder (XDG_PICTURES_DIR, or ~/Pictures), never in the working folder.\n"
      "  --shot and a script's shot steps write where they are told; their names and\n"
      "  the script's are taken from the folder the program was started in.\n"
      "\n" +
      script_grammar() +
      "\n"
      "Exit status: the program's own; 124 when a headless script ran out first;\n"
      "0 when the window is closed; 1 when the program cannot start; 2 for bad\n"
      "options.\n";
  return text;
}

int run_program(int argc, char** argv, const ProgramInfo& info, const Program& program) {
  // A file-size limit makes a save or a screenshot fail like any other write, reported,
  // instead of killing the program.
  files::ignore_file_size_signal();
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const auto parsed = parse_run_options(args);
  if (!parsed) {
    std::cerr << info.name << ": " << parsed.error() << "\n";
    return kUsageStatus;
  }
  // A copy, not a reference, because open_file_argument changes the folder fields.
  RunOptions options = *parsed;
  if (options.help) {
    std::cout << usage_text(info);
    return 0;
  }
  if (options.version) {
    std::cout << info.name << " " << GLYPH_VERSION << "\n";
    return 0;
  }

  const auto opening = open_file_argument(info, options);
  if (!opening) {
    std::cerr << info.name << ": " << opening.error() << "\n";
    return kUsageStatus;
  }
  // Refers into opening, which lives to the end of the function; the keys are empty when no FILE
  // was given.
  const std::vector<Key>& typed = *opening;
  const auto folder = working_folder(options);
  if (!folder) {
    std::cerr << info.name << ": " << folder.error() << "\n";
    // A bad --dir or FILE folder is a mistake on the command line and gives 2. When the user's own
    // folder cannot be found or made, the command line was right, so it gives 1.
    return options.user_dir ? kCannotStartStatus : kUsageStatus;
  }
  MachineOptions machine_options;
  machine_options.mouse_vector = options.mouse_vector;
  machine_options.directory = *folder;

  if (options.headless) {
    // Without --script the session gets this default-constructed script.
    Script script;
    if (!options.script_file.empty()) {
      const base::Result<std::string> text = read_script(options.script_file);
      if (!text) {
        std::cerr << info.name << ": " << text.error() << "\n";
        return kUsageStatus;
      }
      // Every shot of a run becomes a PNG file, so each must be named as one.
      auto steps = parse_script(*text, ShotNames::PngFiles);
      if (!steps) {
        std::cerr << info.name << ": " << files::printable_name(options.script_file) << ": " << steps.error()
                  << "\n";
        return kUsageStatus;
      }
      script = std::move(*steps);
    }
    auto session = std::make_unique<HeadlessSession>(std::move(script), machine_options);
    // The keys are handed over before run() starts the program, just as the window route does
    // before calling it.
    session->machine().keyboard().type_after_first_enter(typed);
    session->host().write_shot_files(true);
    const int status = session->run(program);
    if (options.shot_file.empty()) return status;
    // Relies on run() having left at least one snapshot. The picture is the last one recorded, not
    // a fresh one from the machine.
    return write_end_shot(options.shot_file, session->host().snapshots().back().frame, info.name, status);
  }

  // Declared before machine so that it is destroyed after it; the machine holds on to the host it
  // was built on.
  std::unique_ptr<Host> host;
  std::unique_ptr<Machine> machine;
  // Covers only building the host and machine. A runtime_error thrown by the program itself is not
  // caught here or below, so it is never reported as "cannot start".
  try {
    host = make_sdl_host(SdlHostOptions{window_title(info.name, machine_options.directory),
                                        std::string(info.name), options.scale, options.scaling,
                                        options.trace_frames});
    machine = std::make_unique<Machine>(*host, machine_options);
    machine->keyboard().type_after_first_enter(typed);
  } catch (const std::runtime_error& error) {
    std::cerr << info.name << ": cannot start: " << error.what() << "\n";
    return kCannotStartStatus;
  }
  int status = 0;
  try {
    status = program(*machine);
    if (const std::string& failure = machine->startup_failure(); !failure.empty()) {
      std::cerr << info.name << ": " << failure << "\n";
      hold_final_screen(*machine);
    }
  } catch (const ProgramExit& exit) {
    // Replaces whatever status was set before, also when the exit comes while the final screen is
    // held; the --shot picture is still written afterwards.
    status = exit.status;
  }
  if (options.shot_file.empty()) return status;
  std::vector<std::uint8_t> frame;
  // Works after the program has ended because the machine outlives the try block.
  machine->compose(frame);
  return write_end_shot(options.shot_file, frame, info.name, status);
}

}  // namespace platform
