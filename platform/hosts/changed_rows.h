#pragma once
// Which rows of a frame a host must draw again: the band from the first to the last row in
// which the frame differs from the one it showed before. A pointer move is a few dozen
// rows, not the whole picture. Shared by the window and the browser host.

#include <cstdint>
#include <span>

#include "platform/machine/host.h"

namespace platform {

struct RowBand {
  int first = 0;
  int last = Frame::kHeight - 1;
  bool empty() const { return first > last; }
};

// `shown` is the frame shown before (kWidth * kHeight indices), or empty when none was:
// then every row is in the band. Empty when nothing differs.
RowBand changed_rows(const Frame& frame, std::span<const std::uint8_t> shown);

}  // namespace platform
