#pragma once
// A whole theme as one text file that people can read and review, given to `theme` with
// --theme-file and written by `extract` of a theme folder. One statement a line:
//
//   # a comment
//   title Glyph Pointers               the name desktops show (the rest of the line)
//   inherits Adwaita                   the fallback themes, comma-separated (none: empty)
//   cursor NAME [hot=X,Y] [delay=MS[,MS...]] FILE... [+ALIAS...] [-ALIAS...]
//
// A cursor's FILEs are read in order as its frames, relative to the theme file's folder;
// hot=X,Y is every frame's hot spot (pixel X,Y of the grid, for PNG pictures that hold
// none); delay= is every frame's time, or one time per frame; +ALIAS links one more
// name to the cursor and -ALIAS leaves out a link its standard names would get. Words
// are separated by blanks; a word in double quotes ("my file.png", \" and \\ inside)
// may hold blanks and is always a file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct ListedCursor {
  std::string name;
  std::vector<std::string> files;
  std::optional<PixelOffset> hot;
  std::vector<std::uint32_t> delays;  // none, one for every frame, or one per frame
  std::vector<std::string> added_aliases;
  std::vector<std::string> dropped_aliases;
  bool operator==(const ListedCursor&) const = default;
};

struct ThemeFile {
  std::optional<std::string> title;
  std::optional<std::string> inherits;
  std::vector<ListedCursor> cursors;
  bool operator==(const ThemeFile&) const = default;
};

// The file's statements, or why not, naming the line.
Result<ThemeFile> parse_theme_file(std::string_view text);

// The same statements as text, LF line ends; parse_theme_file gives them back.
std::string write_theme_file(const ThemeFile& theme);

}  // namespace glyphtool
