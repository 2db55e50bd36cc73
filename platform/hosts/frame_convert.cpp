#include "platform/hosts/frame_convert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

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

// a and b mixed, b by weight 256ths, each channel rounded.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0) return a;
  const auto w = static_cast<std::uint32_t>(weight);
  const std::uint32_t red_blue =
      (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
  const std::uint32_t green =
      (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w + 0x008000u) >> 8) & 0x00FF00u;
  return 0xFF000000u | red_blue | green;
}

// One frame row scaled across by the column taps.
void scale_row(const std::uint8_t* source, std::span<const ScaleTap> columns, std::uint32_t* line) {
  for (const ScaleTap& tap : columns) {
    const std::uint32_t left = kXrgb[source[tap.first] & 15u];
    *line++ = tap.weight == 0 ? left : mix(left, kXrgb[source[tap.first + 1] & 15u], tap.weight);
  }
}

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

void convert_frame_sharp(std::span<const std::uint8_t> indices, int width, std::span<const ScaleTap> columns,
                         std::span<const ScaleTap> rows, int first_out_row, int last_out_row,
                         std::uint32_t* out, std::size_t out_pitch_px) {
  const auto w = static_cast<std::size_t>(width);
  // The two frame rows scaled across last, kept while consecutive window rows read them.
  std::vector<std::uint32_t> upper(columns.size()), lower(columns.size());
  int upper_row = -1, lower_row = -1;
  const auto scaled = [&](int frame_row, std::vector<std::uint32_t>& line, int& held) {
    if (held != frame_row) {
      scale_row(indices.data() + static_cast<std::size_t>(frame_row) * w, columns, line.data());
      held = frame_row;
    }
    return line.data();
  };
  last_out_row = std::min(last_out_row, static_cast<int>(rows.size()) - 1);
  for (int r = std::max(0, first_out_row); r <= last_out_row; ++r) {
    const ScaleTap tap = rows[static_cast<std::size_t>(r)];
    std::uint32_t* target = out + static_cast<std::size_t>(r) * out_pitch_px;
    // The lower line of one window row is often the upper line of the next.
    if (lower_row == tap.first) {
      std::swap(upper, lower);
      std::swap(upper_row, lower_row);
    }
    const std::uint32_t* top = scaled(tap.first, upper, upper_row);
    if (tap.weight == 0) {
      std::memcpy(target, top, columns.size() * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* bottom = scaled(tap.first + 1, lower, lower_row);
    for (std::size_t x = 0; x < columns.size(); ++x) target[x] = mix(top[x], bottom[x], tap.weight);
  }
}

std::pair<int, int> window_rows_showing(std::span<const ScaleTap> rows, int first, int last) {
  int from = static_cast<int>(rows.size()), to = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int top = rows[r].first;
    const int bottom = rows[r].weight == 0 ? top : top + 1;
    if (bottom >= first && top <= last) {
      from = std::min(from, static_cast<int>(r));
      to = static_cast<int>(r);
    }
  }
  return {from, to};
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
