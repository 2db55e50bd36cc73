#pragma once
// The BITMAPINFOHEADER at the start of a .cur image entry: the fields the readers look at.

#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/glyphtool/byte_order.h"

namespace glyphtool {

// The size of the header as written; a reader accepts a larger one.
inline constexpr std::uint32_t kBitmapInfoBytes = 40;

struct BitmapInfo {
  std::uint32_t header_bytes = 0;  // where the colour table starts
  std::uint32_t width = 0;
  std::uint32_t height = 0;  // the XOR bitmap and the AND mask together
  std::uint32_t bits = 0;    // per pixel
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;  // 0: as many as the depth allows
};

// Nothing when the entry is too short to hold these fields.
inline std::optional<BitmapInfo> read_bitmap_info(std::string_view entry) {
  const auto header_bytes = get_u32(entry, 0);
  const auto width = get_u32(entry, 4);
  const auto height = get_u32(entry, 8);
  const auto bits = get_u16(entry, 14);
  const auto compression = get_u32(entry, 16);
  const auto colours_used = get_u32(entry, 32);
  if (!header_bytes || !width || !height || !bits || !compression || !colours_used) return std::nullopt;
  return BitmapInfo{*header_bytes, *width, *height, *bits, *compression, *colours_used};
}

}  // namespace glyphtool
