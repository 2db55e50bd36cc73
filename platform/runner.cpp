/*
 * Turns a command line into RunOptions and runs one program with them, in a headless session or in
 * an SDL window. run_program leads: a parse error, --help or --version ends it before any host
 * exists. Both routes build the machine from the same MachineOptions, and both end in
 * write_end_shot when --shot was given. The headless route takes that picture from the session's
 * last snapshot, the window route composes it from the machine. Errors go to stderr as one line
 * after the program's name.
 */
#include "platform/runner.h"

#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/final_screen.h"
#include "platform/headless_host.h"
#include "platform/machine.h"
#include "platform/sdl_host.h"

#ifndef GLYPH_VERSION
#define GLYPH_VERSION "0"
#endif

namespace platform {

namespace {

// Also returned when the script cannot be read or the headless session refuses it, not just for
// bad options.
constexpr int kUsageStatus = 2;
constexpr int kCannotStartStatus = 1;
constexpr int kMaxScale = 16;

// Gives nullopt when the file cannot be opened. An empty file gives an empty string: copying
// nothing sets the fail bit on text, not on in.
std::optional<std::string> read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// A failed write is only reported on stderr; the caller's status comes back either way.
int write_end_shot(const std::string& path, const std::vector<std::uint8_t>& frame, std::string_view name,
                   int status) {
  if (write_png(path, frame, Frame::kWidth, Frame::kHeight)) return status;
  std::cerr << name << ": cannot write the screenshot " << path << "\n";
  return status;
}

}  // namespace

// Stops at the first error and returns its message instead of the options. A repeated --scale,
// --script or --shot overwrites the earlier value. --help does not end the loop, so a bad option
// after it still wins.
std::variant<RunOptions, std::string> parse_run_options(std::span<const std::string_view> args) {
  RunOptions options;
  bool mouse_option_seen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inline_value;
    // Splits at the first '=' only: "--shot=a=b.png" becomes "--shot" with the value "a=b.png".
    // "--shot=" leaves an empty value, which is different from none and is refused further down.
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      inline_value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // Taking the value from the next argument advances i, so call this once per option at most.
    // The next argument is taken whatever it looks like, even when it starts with dashes.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (inline_value) return inline_value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // Makes "--headless=1" miss its branch and fall through to the unknown option message.
    const auto takes_no_value = [&]() { return !inline_value; };

    if (arg == "--headless" && takes_no_value()) {
      options.headless = true;
    } else if (arg == "--help" && takes_no_value()) {
      options.help = true;
    } else if (arg == "--version" && takes_no_value()) {
      options.version = true;
    } else if (arg == "--trace-frames" && takes_no_value()) {
      options.trace_frames = true;
    } else if ((arg == "--no-mouse-driver" || arg == "--iret-mouse-vector") && takes_no_value()) {
      // The flag records that either option was seen, so giving the same one twice is refused as
      // well.
      if (mouse_option_seen) {
        return std::string("--no-mouse-driver and --iret-mouse-vector exclude each other");
      }
      mouse_option_seen = true;
      options.mouse_vector = arg == "--no-mouse-driver" ? MouseVector::None : MouseVector::Iret;
    } else if (arg == "--script" || arg == "--shot") {
      const auto file = value();
      if (!file || file->empty()) return std::string(arg) + " needs a file name";
      (arg == "--script" ? options.script_file : options.shot_file) = std::string(*file);
      if (arg == "--script") options.headless = true;
    } else if (arg == "--scale") {
      const auto number = value();
      int scale = 0;
      // The whole value must be digits: for "3x" the parse stops at the x, short of the end, and
      // is refused. A number too large for int leaves scale at 0, which the range check then
      // rejects.
      const bool parsed = number && !number->empty() &&
                          std::from_chars(number->data(), number->data() + number->size(), scale).ptr ==
                              number->data() + number->size();
      if (!parsed || scale < 1 || scale > kMaxScale) {
        return "--scale needs a whole number from 1 to " + std::to_string(kMaxScale);
      }
      options.scale = scale;
    } else if (arg.starts_with("-")) {
      // Shows args[i] and not arg, so a "=value" part that was split off appears in the message.
      return "unknown option '" + std::string(args[i]) + "' (see --help)";
    } else {
      return "unexpected argument '" + std::string(arg) + "' (see --help)";
    }
  }
  return options;
}

std::string usage_text(const ProgramInfo& info) {
  std::string text;
  text += "usage: " + std::string(info.name) + " [options]\n";
  if (!info.description.empty()) text += std::string(info.description) + "\n";
  text +=
      "\n"
      "With no options the program opens its window.\n"
      "\n"
      "options:\n"
      "  --headless           run without a window, on a virtual clock\n"
      "  --script FILE        drive a headless run with the steps in FILE\n"
      "                       (implies --headless)\n"
      "  --shot FILE.png      save a screenshot when the program ends\n"
      "  --no-mouse-driver    start with no mouse driver (vector 0000:0000)\n"
      "  --iret-mouse-vector  start with no mouse driver (vector to an IRET)\n"
      "  --scale N            window scale factor (default: the largest that fits)\n"
      "  --trace-frames       write a timed line to stderr for every input event and\n"
      "                       frame the window takes or shows (for measurements)\n"
      "  --help               show this text\n"
      "  --version            show the name and version\n"
      "\n"
      "script steps, one a line ('#' starts a comment line):\n"
      "  key NAME             ENTER ESC UP DOWN LEFT RIGHT HOME END PGUP PGDN INS DEL\n"
      "                       BACKSPACE TAB SPACE F1..F12 CTRL+HOME CTRL+END CTRL+PGUP\n"
      "                       CTRL+PGDN, or one character\n"
      "  type TEXT            the rest of the line, blanks included, as key presses\n"
      "  move X Y             the mouse to a driver position\n"
      "  press B[+B]          hold buttons: left, right, middle\n"
      "  release [B[+B]]      let go of the buttons (all when none is named)\n"
      "  wait MS              later steps happen MS milliseconds later\n"
      "  shot FILE.png        save a screenshot\n"
      "Steps with no wait between them happen at the same moment; a click needs a wait\n"
      "between press and release.\n"
      "\n"
      "exit status: the program's own; 124 when a headless script ran out first;\n"
      "0 when the window is closed; 1 when the program cannot start; 2 for bad\n"
      "options.\n";
  return text;
}

int run_program(int argc, char** argv, const ProgramInfo& info, const Program& program) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const auto parsed = parse_run_options(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    std::cerr << info.name << ": " << *message << "\n";
    return kUsageStatus;
  }
  // Cannot throw, as the string alternative has returned above. The reference points into parsed,
  // which lives until the function ends.
  const RunOptions& options = std::get<RunOptions>(parsed);
  if (options.help) {
    std::cout << usage_text(info);
    return 0;
  }
  if (options.version) {
    std::cout << info.name << " " << GLYPH_VERSION << "\n";
    return 0;
  }

  MachineOptions machine_options;
  machine_options.mouse_vector = options.mouse_vector;
  machine_options.directory = ".";

  if (options.headless) {
    std::string script_text;
    if (!options.script_file.empty()) {
      const auto text = read_text_file(options.script_file);
      if (!text) {
        std::cerr << info.name << ": cannot read the script " << options.script_file << "\n";
        return kUsageStatus;
      }
      script_text = *text;
    }
    // Declared outside the try so that only building the session is guarded; what the program
    // throws during run() is not reported as a script error.
    std::unique_ptr<HeadlessSession> session;
    try {
      session = std::make_unique<HeadlessSession>(script_text, machine_options);
    } catch (const std::runtime_error& error) {
      std::cerr << info.name << ": " << options.script_file << ": " << error.what() << "\n";
      return kUsageStatus;
    }
    session->host().write_shot_files(true);
    const int status = session->run(program);
    if (options.shot_file.empty()) return status;
    // Needs at least one snapshot to exist once run() has returned, since back() has no answer for
    // an empty list.
    return write_end_shot(options.shot_file, session->host().snapshots().back().frame, info.name, status);
  }

  // The machine is built on *host, so host is declared first: locals are destroyed in reverse
  // order and the machine goes before its host.
  std::unique_ptr<Host> host;
  std::unique_ptr<Machine> machine;
  try {
    host = make_sdl_host(SdlHostOptions{std::string(info.name), options.scale, options.trace_frames});
    machine = std::make_unique<Machine>(*host, machine_options);
  } catch (const std::runtime_error& error) {
    std::cerr << info.name << ": cannot start: " << error.what() << "\n";
    return kCannotStartStatus;
  }
  int status = 0;
  try {
    status = program(*machine);
    // A startup failure does not change the status by itself. Holding the screen stays inside the
    // try, so a ProgramExit thrown meanwhile still sets the status.
    if (const std::string& failure = machine->startup_failure(); !failure.empty()) {
      std::cerr << info.name << ": " << failure << "\n";
      hold_final_screen(*machine);
    }
  } catch (const ProgramExit& exit) {
    // Execution goes on below, so a program ended by ProgramExit still gets its --shot picture.
    status = exit.status;
  }
  if (options.shot_file.empty()) return status;
  std::vector<std::uint8_t> frame;
  machine->compose(frame);
  return write_end_shot(options.shot_file, frame, info.name, status);
}

}  // namespace platform
