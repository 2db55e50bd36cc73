#pragma once
// Everything a theme folder holds, worked out in memory before anything is written:
// index.theme, cursors/NAME (Xcursor) for each cursor given, cursors/ALIAS as relative
// links for every other name of a given cursor's group, and with Windows files
// windows/NAME.cur (or .ani when animated) and windows/install.inf.

#include <string>
#include <vector>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct ThemeCursor {
  std::string name;
  Animation frames;
};

struct ThemeSettings {
  std::string name;
  std::vector<int> sizes;
  bool windows = false;
  InvertedAs inverted = InvertedAs::Black;
};

// A link inside the theme folder: `path` relative to it, `target` relative to the
// link's own folder.
struct ThemeLink {
  std::string path;
  std::string target;
  bool operator==(const ThemeLink&) const = default;
};

struct ThemePlan {
  std::vector<OutputFile> files;  // paths relative to the theme folder
  std::vector<ThemeLink> links;
  std::vector<std::string> warnings;  // "NAME: what", no "warning:" prefix
};

// Names are checked here: unsafe ones and two cursors of one name are refused, and then
// nothing may be written.
Result<ThemePlan> plan_theme(const std::vector<ThemeCursor>& cursors, const ThemeSettings& settings);

// The sizes each Windows file holds: 32, 48 and 64 and the theme's own, smallest first.
std::vector<int> windows_sizes(const std::vector<int>& theme_sizes);

}  // namespace glyphtool
