#pragma once
// One cursor of a theme as the command line names it: CURSOR=FILE, a bare FILE named
// after its base name (LEFT_PTR.TXT is left_ptr: the standard name it spells in any
// letter case, else the base name in lower case; the theme command may still name it
// after the standard name its data file holds), or several frames shown for MS
// milliseconds each, CURSOR=F1,F2,...@MS. CURSOR:X,Y=... gives the hot spot, pixel X,Y
// of the 16x16 grid, for every frame: a colon cannot be part of a cursor name, so this
// never reads as part of a file name or of the frame time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct CursorArgument {
  std::string name{};
  std::vector<std::string> files{};         // one file, or the frames in order
  std::optional<std::uint32_t> delay_ms{};  // given with @MS: every frame's delay
  std::optional<PixelOffset> hot{};         // given with :X,Y
  bool named_by_file = false;               // a bare FILE: the name came from its base name

  bool operator==(const CursorArgument&) const = default;
};

Result<CursorArgument> parse_cursor_argument(std::string_view argument);

// A bare editor data file whose file name is no standard name (DOS names are short:
// SBHDBL.TXT) is the standard cursor its name line names, if it names one. A file that
// cannot be read keeps its name; reading it for its shape reports why.
void name_by_content(CursorArgument& cursor);

// A name that can be a file in cursors/ and in windows/ on any system: letters, digits,
// "_", "-" and ".", not starting with a dot. Empty when it can, else why not.
std::string cursor_name_problem(std::string_view name);

// A safe cursor name that Windows still cannot hold as a file: a device name (con, prn,
// aux, nul, com1..com9, lpt1..lpt9) in any letter case, alone or before a dot, which
// Windows takes as that device whatever the extension. Empty when it can, else why not.
std::string windows_name_problem(std::string_view name);

// The name a bare file's base name gives: the standard spelling, else lower case.
std::string cursor_name_of_base(std::string_view base);

// "X,Y" with each 0..15, or nothing.
std::optional<PixelOffset> grid_pixel(std::string_view text);

}  // namespace glyphtool
