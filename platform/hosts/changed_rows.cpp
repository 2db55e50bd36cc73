/*
 * Narrows a band from both ends with one memcmp per row of one-byte indices; equal frames push
 * first to kHeight while last stays at kHeight - 1, which reads as empty.
 */
#include "platform/hosts/changed_rows.h"

#include <cstring>

namespace platform {

RowBand changed_rows(const Frame& frame, std::span<const std::uint8_t> shown) {
  RowBand band;
  if (shown.empty()) return band;
  const auto row_changed = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * Frame::kWidth;
    return std::memcmp(frame.pixels.data() + at, shown.data() + at, Frame::kWidth) != 0;
  };
  while (band.first <= band.last && !row_changed(band.first)) ++band.first;
  while (band.last >= band.first && !row_changed(band.last)) --band.last;
  return band;
}

}  // namespace platform
