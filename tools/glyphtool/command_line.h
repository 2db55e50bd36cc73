#pragma once
// Turns the arguments (without the program name) into Options, or into a request for
// help or the version, or a one-line usage error.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/options.h"

namespace glyphtool {

struct ParsedLine {
  enum class Kind { Run, Help, Version, Error } kind = Kind::Error;
  Options options;
  std::string error;
  std::optional<Command> help_for;  // Help: `glyphtool COMMAND --help` asks for that command's part
};

ParsedLine parse_command_line(const std::vector<std::string>& args);

// "convert", "show"...
std::string command_name(Command command);

// A long option the command line knows ("--sizes"), and whether a value follows it.
struct OptionSpelling {
  std::string_view name;
  bool takes_value = false;
};

// The command line's own vocabulary, which the parser reads and the bash completion is
// made from: every command (command_name spells it), and every long option (which
// commands take one is option_fits).
std::vector<Command> command_list();
std::span<const OptionSpelling> option_spellings();

// Whether `option` ("--sizes") is one the command takes.
bool option_fits(std::string_view option, Command command);

// The text --help prints: the whole of it, or one command's part; and the one --version prints.
std::string help_text();
std::string help_text(Command command);
std::string version_text();

}  // namespace glyphtool
