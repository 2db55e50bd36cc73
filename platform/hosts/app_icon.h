#pragma once
// The programs' icon: the editor's arrow pointer, centred in its 16x16 square and scaled
// up by a whole factor with sharp pixels. The window shows it, and the build writes it
// out in the desktop's icon sizes, so both are the same picture.

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kIconShapePx = 16;

// size * size pixels as 0xAARRGGBB, row 0 at the top; size is a multiple of 16.
// Transparent pixels are 0.
std::vector<std::uint32_t> app_icon_argb(int size);

}  // namespace platform
