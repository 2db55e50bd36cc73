#pragma once
// PNG bytes to and from an RgbaImage, in memory (libpng's simplified interface).

#include <optional>
#include <string>
#include <string_view>

#include "tools/glyphtool/result.h"
#include "tools/glyphtool/rgba_image.h"

namespace glyphtool {

// Keep writes RGBA; Drop writes RGB and is meant for pictures that are opaque everywhere.
enum class PngAlpha { Keep, Drop };
std::optional<std::string> encode_png(const RgbaImage& image, PngAlpha alpha);

// Any PNG libpng reads, as 8-bit RGBA. Images past 1024 pixels a side are refused: no
// pointer is that large, and it keeps a hostile file from taking the memory.
Result<RgbaImage> decode_png(std::string_view bytes);

inline bool looks_like_png(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

}  // namespace glyphtool
