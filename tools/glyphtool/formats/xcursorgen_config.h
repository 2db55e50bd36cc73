#pragma once
// The config files xcursorgen builds Xcursor files from: one image a line, written as
// "SIZE XHOT YHOT FILE.png [DELAY]", in the order the images go into the file. Blank
// lines and lines starting with # say nothing. A line without a delay means 50 ms to
// xcursorgen, so the delay is always written, 0 included.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

inline constexpr std::uint32_t kConfigDefaultDelayMs = 50;

struct ConfigLine {
  std::uint32_t size = 0;
  std::uint32_t xhot = 0;
  std::uint32_t yhot = 0;
  std::string file;  // as written: relative names are taken from the config's folder
  std::uint32_t delay_ms = kConfigDefaultDelayMs;
  bool operator==(const ConfigLine&) const = default;
};

// The lines, or why not, naming the line.
Result<std::vector<ConfigLine>> parse_xcursorgen_config(std::string_view text);

// One line each with its delay, LF line ends.
std::string write_xcursorgen_config(const std::vector<ConfigLine>& lines);

// Whether a file without an extension reads as a config: at least one image line, and
// every other line blank or a comment.
bool looks_like_xcursorgen_config(std::string_view text);

}  // namespace glyphtool
