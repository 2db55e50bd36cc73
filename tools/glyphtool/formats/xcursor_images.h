#pragma once
// The Xcursor file layout itself: a table of contents and ARGB image chunks, with no
// idea of shapes. Images are written in the order given, the way xcursorgen writes the
// lines of its config, so a file rebuilt from an extracted config is the same file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// One image chunk. Pixels are premultiplied ARGB, row by row, as X servers take them.
struct XcursorImage {
  std::uint32_t nominal_size = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t xhot = 0;
  std::uint32_t yhot = 0;
  std::uint32_t delay_ms = 0;  // 0 for a still cursor
  std::vector<std::uint32_t> pixels;
  bool operator==(const XcursorImage&) const = default;
};

std::string encode_xcursor_images(const std::vector<XcursorImage>& images);

struct DecodedXcursor {
  std::vector<XcursorImage> images;  // in table-of-contents order
  int other_chunks = 0;              // comments and unknown chunk types, skipped
};

// Images larger than 1024 pixels a side, chunks outside the file and hot spots outside
// their image are refused.
Result<DecodedXcursor> decode_xcursor_images(std::string_view bytes);

}  // namespace glyphtool
