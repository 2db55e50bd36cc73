#pragma once
// A folder given where a cursor's file goes: the shape files in it, each a cursor.

#include <string>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// Paths of the regular files in `folder` whose extension names a form glyphtool reads,
// or that have none and whose content shows one, sorted by name. Hidden files, XBM
// masks (read with their bitmap) and symbolic links (a theme's aliases) are left out.
// Fails when the folder cannot be read or holds no such file.
Result<std::vector<std::string>> shape_files_in(const std::string& folder);

}  // namespace glyphtool
