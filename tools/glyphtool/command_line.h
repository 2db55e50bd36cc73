#pragma once
// Turns the arguments (without the program name) into Options, or into a request for
// help or the version, or a one-line usage error.

#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/options.h"

namespace glyphtool {

struct ParsedLine {
  enum class Kind { Run, Help, Version, Error } kind = Kind::Error;
  Options options;
  std::string error;
};

ParsedLine parse_command_line(const std::vector<std::string>& args);

// The text --help prints and the one --version prints.
std::string_view help_text();
std::string version_text();

}  // namespace glyphtool
