#pragma once
// One cursor of a theme as the command line names it: CURSOR=FILE, a bare FILE whose
// base name in lower case is the cursor's name (LEFT_PTR.TXT is left_ptr), or several
// frames shown for MS milliseconds each, CURSOR=F1,F2,...@MS.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct CursorArgument {
  std::string name;
  std::vector<std::string> files;         // one file, or the frames in order
  std::optional<std::uint32_t> delay_ms;  // given with @MS: every frame's delay

  bool operator==(const CursorArgument&) const = default;
};

Result<CursorArgument> parse_cursor_argument(std::string_view argument);

// A name that can be a file in cursors/ and in windows/ on any system: letters, digits,
// "_", "-" and ".", not starting with a dot. Empty when it can, else why not.
std::string cursor_name_problem(std::string_view name);

}  // namespace glyphtool
