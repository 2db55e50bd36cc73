#pragma once
// Shapes and animations as Xcursor files: every size drawn by the size rule of
// scaling.h, all frames of one size together, each image carrying its frame's delay.
// Only transparent, black and white exist in Xcursor: replace inverted pixels first.

#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/animation.h"

namespace glyphtool {

// Sizes 16..256, in the order given.
std::string write_xcursor_animation(const Animation& frames, const std::vector<int>& sizes);

// The size of the file write_xcursor_animation makes, worked out without making it.
std::uint64_t xcursor_animation_bytes(const Animation& frames, const std::vector<int>& sizes);

// The frames of one nominal size, brought back to 16x16: size 16 when the file has it,
// otherwise the smallest size from 16 up whose images are exact scalings of a 16x16
// shape. Files with no such size are refused with the reason.
Result<Animation> read_xcursor_animation(std::string_view bytes);

}  // namespace glyphtool
