#pragma once
// PNG bytes to and from an RgbaImage, in memory (libpng's simplified interface).

#include <string>
#include <string_view>

#include "tools/glyphtool/formats/result.h"
#include "tools/glyphtool/formats/rgba_image.h"

namespace glyphtool {

// Keep writes RGBA; Drop writes RGB and is meant for pictures that are opaque everywhere.
enum class PngAlpha { Keep, Drop };
Result<std::string> encode_png(const RgbaImage& image, PngAlpha alpha);

// Any PNG libpng reads, as 8-bit RGBA (no gamma correction: pointers are read by
// thresholds). An image wider or taller than largest_side is refused before any of its
// data is inflated, and so is one whose compressed data runs on past its last row, once
// that row is reached: the work stays within what the image itself needs.
Result<RgbaImage> decode_png(std::string_view bytes, int largest_side);

inline bool looks_like_png(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

}  // namespace glyphtool
