#pragma once
// An xcursorgen config as an input: its lines and the PNG pictures they name, built
// into the Xcursor file xcursorgen would make from them, which the Xcursor readers then
// read. PNG names are taken from the config's own folder unless they are absolute.

#include <string>
#include <string_view>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// The Xcursor bytes, or why not (naming a picture, not the config itself).
Result<std::string> xcursor_of_config(const std::string& config_path, std::string_view config_text);

}  // namespace glyphtool
