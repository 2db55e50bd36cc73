#pragma once
// An xcursorgen config as an input: its lines and the PNG pictures they name, built
// into the Xcursor file xcursorgen would make from them, which the Xcursor readers then
// read. PNG names are taken from the config's own folder unless they are absolute.

#include <optional>
#include <string>
#include <string_view>

namespace glyphtool {

struct BuiltXcursor {
  std::optional<std::string> bytes;
  std::string error;  // one line, no file name of the config itself
};

BuiltXcursor xcursor_of_config(const std::string& config_path, std::string_view config_text);

}  // namespace glyphtool
