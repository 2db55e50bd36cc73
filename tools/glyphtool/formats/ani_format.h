#pragma once
// Windows animated cursors (.ani): a RIFF file of form ACON with an anih header, one
// .cur file per frame in a LIST of form fram, and a rate chunk when the frames' times
// differ. Times are counted in jiffies of 1/60 s.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/animation.h"

namespace glyphtool {

inline constexpr std::uint32_t kJiffiesPerSecond = 60;

// A delay in milliseconds as whole jiffies (nearest, at least 1), and back; counted wide,
// so that no time wraps.
std::uint32_t jiffies_of(std::uint32_t delay_ms);
std::uint64_t milliseconds_of(std::uint32_t jiffies);

// For a frame time that is no whole number of jiffies, what an .ani file keeps of it
// ("the frame time 120 ms is 7/60 s (117 ms) in the .ani file, ..."); else empty.
std::string inexact_delay_note(std::uint32_t delay_ms);

// The size of the file write_ani makes, worked out without making it.
std::uint64_t ani_bytes(const Animation& frames, const std::vector<int>& sizes);

// Every frame a cursor of the given sizes (scaled_cur.h).
std::string write_ani(const Animation& frames, const std::vector<int>& sizes);

// How a frame's .cur bytes become a shape.
using CursorReader = std::function<Result<shape::CursorShape>(std::string_view cur)>;

// The steps in playing order (a seq chunk repeats frames), each with its delay in
// milliseconds (0 when there is only one step: a still pointer); a frame's cursor read
// by `read_frame`, or by read_scaled_cur when none is given. More than kMostFrames steps
// are refused, and so are times of 0 or longer than kLongestDelayMs, which no Xcursor
// delay holds.
Result<Animation> read_ani(std::string_view bytes, const CursorReader& read_frame = {});

inline bool looks_like_ani(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "ACON";
}

}  // namespace glyphtool
