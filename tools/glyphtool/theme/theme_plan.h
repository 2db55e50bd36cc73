#pragma once
// Everything a theme folder holds, worked out in memory before anything is written:
// index.theme, cursors/NAME (Xcursor) for each cursor given, cursors/ALIAS as relative
// links for every other name of a given cursor's group, and with Windows files
// windows/NAME.cur (or .ani when animated) and windows/install.inf.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct ThemeCursor {
  ThemeCursor(std::string name_, Animation frames_, std::vector<std::string> added = {},
              std::vector<std::string> dropped = {})
      : name(std::move(name_)),
        frames(std::move(frames_)),
        added_aliases(std::move(added)),
        dropped_aliases(std::move(dropped)) {}
  std::string name;
  Animation frames;
  std::vector<std::string> added_aliases;    // links to this cursor beyond its group's names
  std::vector<std::string> dropped_aliases;  // names of its group left without a link
};

// The fallback theme a desktop ships, for the names a theme lacks.
inline constexpr std::string_view kDefaultInherits = "Adwaita";

struct ThemeSettings {
  std::string name{};  // the folder's name
  std::vector<int> sizes{};
  bool windows = false;
  InvertedAs inverted = InvertedAs::Black;
  std::string title{};                     // the name desktops show; empty: `name`
  std::string inherits{kDefaultInherits};  // themes asked for names this one lacks, comma-separated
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

// Names are checked here: unsafe ones, two cursors of one name, an added alias that is
// a given cursor's name or added twice, and a title that is no one line are refused, and
// then nothing may be written. An added alias takes the place of a group's link of that
// name.
Result<ThemePlan> plan_theme(const std::vector<ThemeCursor>& cursors, const ThemeSettings& settings);

// The sizes each Windows file holds: 32, 48 and 64 and the theme's own, smallest first.
std::vector<int> windows_sizes(const std::vector<int>& theme_sizes);

}  // namespace glyphtool
