#pragma once
// Palette-index frames written as RGB PNG files: snapshots of headless runs and the
// window's numbered screenshots.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace platform {

// Writes a 640x480 palette-index frame as an RGB PNG through the safe write. A failure is
// one line naming the file and why it was not written.
base::Result<void> write_png(const std::string& path, const std::vector<std::uint8_t>& frame, int width,
                             int height);

}  // namespace platform
