#pragma once
// Relative symbolic links, made the way files are written: under a temporary name
// beside the target first, then renamed over whatever was there, so a link is never
// missing halfway and an old file or link of that name is replaced whole.

#include <string>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// `path` -> `target` (relative to path's folder). A failure is a one-line reason naming
// the path. A directory at `path` is refused.
Result<void> make_link(const std::string& path, const std::string& target);

}  // namespace glyphtool
