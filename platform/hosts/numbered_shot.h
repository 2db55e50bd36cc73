#pragma once
// Screenshots saved under numbered names in a folder of the user's: PROGRAM-001.png,
// PROGRAM-002.png, ..., each one past the highest number already there, so that no
// earlier picture is ever replaced.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace platform {

// Writes the 640x480 palette-index frame to the next free name in `folder` (created
// when missing). Returns the file's path, or a one-line message saying what failed.
base::Result<std::filesystem::path> save_numbered_shot(const std::filesystem::path& folder,
                                                       std::string_view program,
                                                       const std::vector<std::uint8_t>& frame);

}  // namespace platform
