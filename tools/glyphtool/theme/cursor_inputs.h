#pragma once
// The cursors `theme` and `sheet` are given: the command line's CURSOR arguments (a
// folder giving every shape file in it) and a theme file's lines, named and read.

#include <optional>
#include <string>
#include <vector>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/result.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/theme_file.h"

namespace glyphtool {

// One cursor asked for, from the command line or a theme file.
struct WantedCursor {
  CursorArgument cursor;
  std::vector<std::uint32_t> delays;  // a theme file's delay=: one for all frames or one each
  std::vector<std::string> added_aliases;
  std::vector<std::string> dropped_aliases;
};

// The cursors the arguments name, added to `wanted`; a folder gives each of its shape
// files as a bare FILE. Empty on success, else the one-line reason, with `usage` set
// when the argument itself is malformed.
std::string add_cursor_arguments(const std::vector<std::string>& arguments, std::vector<WantedCursor>& wanted,
                                 bool& usage);

// The cursors a theme file lists, added to `wanted`, their files taken from its folder.
Result<ThemeFile> read_theme_file(const std::string& path, std::vector<WantedCursor>& wanted);

// The frames of one cursor: one file as it reads, or the listed frames with their times.
// The cursor's own hot spot goes before `hot` (--hot). Warnings of reading are added to
// `read_warnings` as "FILE: warning: why".
Result<Animation> load_wanted(const WantedCursor& wanted, std::optional<Form> from,
                              std::optional<PixelOffset> hot, Fitting fitting,
                              std::vector<std::string>& read_warnings);

}  // namespace glyphtool
