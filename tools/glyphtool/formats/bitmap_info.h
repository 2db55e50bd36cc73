#pragma once
// The BITMAPINFOHEADER at the start of a .cur image entry: written for 1-bit images, and
// the fields the readers look at.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/glyphtool/formats/byte_order.h"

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

// The header and the two-colour table (black, white) of a 1-bit, size x size cursor image
// whose XOR bitmap and AND mask together take bitmap_bytes.
inline void append_one_bit_info(std::string& out, int size, std::uint32_t bitmap_bytes) {
  put_u32(out, kBitmapInfoBytes);
  put_u32(out, static_cast<std::uint32_t>(size));
  put_u32(out, static_cast<std::uint32_t>(2 * size));  // XOR bitmap and AND mask
  put_u16(out, 1);                                     // planes
  put_u16(out, 1);                                     // bits per pixel
  put_u32(out, 0);                                     // no compression
  put_u32(out, bitmap_bytes);
  put_u32(out, 0);
  put_u32(out, 0);
  put_u32(out, 2);           // colours used
  put_u32(out, 0);           // colours important: all
  put_u32(out, 0x00000000);  // index 0: black
  put_u32(out, 0x00FFFFFF);  // index 1: white
}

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
