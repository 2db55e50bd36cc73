#pragma once
// Xcursor pixels are ARGB with the colours premultiplied by alpha; PNG pictures hold
// them straight. The conversion rounds as xcursorgen does, and the way back picks a
// straight colour that converts to the same bytes, so that a picture taken out of an
// Xcursor file goes back in unchanged.

#include <cstdint>
#include <optional>

#include "tools/glyphtool/formats/rgba_image.h"

namespace glyphtool {

std::uint32_t premultiplied(const Rgba& straight);

// Nothing when no straight colour gives these bytes (a colour above its alpha).
std::optional<Rgba> straight_of(std::uint32_t argb);

}  // namespace glyphtool
