#include "platform/hosts/frame_convert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/machine/palette.h"

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 16> kXrgb = [] {
  std::array<std::uint32_t, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = 0xFF000000u | kPalette[i];
  return table;
}();

// Both pixels of every pair of indices, the first in the lower half: the one a 64-bit
// store puts first in memory on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
const std::array<std::uint64_t, 256> kXrgbPairs = [] {
  std::array<std::uint64_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = std::uint64_t{kXrgb[i & 15u]} | std::uint64_t{kXrgb[i >> 4]} << 32;
  }
  return table;
}();

}  // namespace

std::uint32_t xrgb_of_index(std::uint8_t index) { return kXrgb[index & 15u]; }

void convert_frame(std::span<const std::uint8_t> indices, int width, int height, int scale,
                   std::uint32_t* out, std::size_t out_pitch_px) {
  const auto w = static_cast<std::size_t>(width);
  const auto s = static_cast<std::size_t>(scale);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = indices.data() + static_cast<std::size_t>(y) * w;
    std::uint32_t* first_row = out + static_cast<std::size_t>(y) * s * out_pitch_px;
    if (s == 1) {
      // Two source pixels at a time through a table of pixel pairs.
      std::size_t x = 0;
      for (; x + 1 < w; x += 2) {
        const std::uint64_t pair = kXrgbPairs[(source[x] & 15u) | (source[x + 1] & 15u) << 4];
        std::memcpy(first_row + x, &pair, sizeof pair);
      }
      if (x < w) first_row[x] = kXrgb[source[x] & 15u];
      continue;
    }
    std::uint32_t* target = first_row;
    if (s == 2) {
      // The common window scale: both pixels of a pair in one 64-bit store.
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint64_t value = kXrgb[source[x] & 15u];
        const std::uint64_t pair = value | (value << 32);
        std::memcpy(target, &pair, sizeof pair);
        target += 2;
      }
    } else {
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint32_t value = kXrgb[source[x] & 15u];
        for (std::size_t k = 0; k < s; ++k) *target++ = value;
      }
    }
    // The other rows of the block are copies of the first.
    for (std::size_t k = 1; k < s; ++k) {
      std::memcpy(first_row + k * out_pitch_px, first_row, w * s * sizeof(std::uint32_t));
    }
  }
}

void convert_frame_reference(std::span<const std::uint8_t> indices, int width, int height, int scale,
                             std::uint32_t* out, std::size_t out_pitch_px) {
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      const std::uint8_t index = indices[static_cast<std::size_t>((y / scale) * width + x / scale)];
      out[static_cast<std::size_t>(y) * out_pitch_px + static_cast<std::size_t>(x)] =
          0xFF000000u | kPalette[index % 16];
    }
  }
}

}  // namespace platform
