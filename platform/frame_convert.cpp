/*
 * Turns a frame of palette indices into opaque 0xFFRRGGBB pixels, enlarged by a whole factor. A
 * table built at compile time gives each colour, and the fast converter expands a source row once
 * and then copies it downwards. The reference version works out each output pixel on its own and
 * gives the same picture for any positive scale.
 */
#include "platform/frame_convert.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/palette.h"

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 16> kXrgb = [] {
  std::array<std::uint32_t, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = 0xFF000000u | kPalette[i];
  return table;
}();

}  // namespace

// The mask keeps the lookup inside the 16 entries, so index 18 gives the colour of index 2.
std::uint32_t xrgb_of_index(std::uint8_t index) { return kXrgb[index & 15u]; }

void convert_frame(std::span<const std::uint8_t> indices, int width, int height, int scale,
                   std::uint32_t* out, std::size_t out_pitch_px) {
  const auto w = static_cast<std::size_t>(width);
  const auto s = static_cast<std::size_t>(scale);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = indices.data() + static_cast<std::size_t>(y) * w;
    // The pitch counts pixels, not bytes, and may exceed the width of the picture.
    std::uint32_t* first_row = out + static_cast<std::size_t>(y) * s * out_pitch_px;
    if (s == 1) {
      for (std::size_t x = 0; x < w; ++x) first_row[x] = kXrgb[source[x] & 15u];
      continue;
    }
    std::uint32_t* target = first_row;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t value = kXrgb[source[x] & 15u];
      for (std::size_t k = 0; k < s; ++k) *target++ = value;
    }
    // The other rows of the block are copies of the first.
    for (std::size_t k = 1; k < s; ++k) {
      // Only the w * s pixels of the picture are copied, so any padding up to the pitch stays
      // untouched.
      std::memcpy(first_row + k * out_pitch_px, first_row, w * s * sizeof(std::uint32_t));
    }
  }
}

void convert_frame_reference(std::span<const std::uint8_t> indices, int width, int height,
                             int scale, std::uint32_t* out, std::size_t out_pitch_px) {
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      // Dividing by the scale finds the source cell: at scale 3, output column 7 reads source
      // column 2.
      const std::uint8_t index = indices[static_cast<std::size_t>((y / scale) * width + x / scale)];
      out[static_cast<std::size_t>(y) * out_pitch_px + static_cast<std::size_t>(x)] =
          0xFF000000u | kPalette[index % 16];
    }
  }
}

}  // namespace platform
