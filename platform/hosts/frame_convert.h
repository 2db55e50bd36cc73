#pragma once
// Palette-index frames turned into the 32-bit pixels a window shows.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/hosts/window_layout.h"

namespace platform {

// 0xFFRRGGBB of a palette index; only the low four bits of the index count. The top
// byte is set so that the value reads the same as XRGB8888 and as ARGB8888.
std::uint32_t xrgb_of_index(std::uint8_t index);

// Converts a `width` x `height` frame of palette indices into XRGB8888 pixels, each
// source pixel becoming a `scale` x `scale` block. `out` points at the top-left pixel of
// the destination, whose rows are `out_pitch_px` pixels apart (at least width * scale).
void convert_frame(std::span<const std::uint8_t> indices, int width, int height, int scale,
                   std::uint32_t* out, std::size_t out_pitch_px);

// The same, written plainly pixel by pixel: the reference the fast one is tested against.
void convert_frame_reference(std::span<const std::uint8_t> indices, int width, int height, int scale,
                             std::uint32_t* out, std::size_t out_pitch_px);

// Converts a frame `width` pixels wide into window rows first_out_row..last_out_row of a
// picture scaled by the sharp scaling's taps (`columns` across, `rows` down). `out`
// points at the picture's top-left window pixel, whose rows are `out_pitch_px` apart.
void convert_frame_sharp(std::span<const std::uint8_t> indices, int width, std::span<const ScaleTap> columns,
                         std::span<const ScaleTap> rows, int first_out_row, int last_out_row,
                         std::uint32_t* out, std::size_t out_pitch_px);

// The window rows (first, last) that show any of the frame rows first..last; empty
// (first > last) when none does.
std::pair<int, int> window_rows_showing(std::span<const ScaleTap> rows, int first, int last);

}  // namespace platform
