#pragma once
// Where desktops look for cursor themes. Every libXcursor looks in ~/.icons; newer ones
// and the Wayland toolkits look in the XDG data home's icons/ folder as well. A theme is
// installed in the latter, with ~/.icons/NAME a relative link to it, so both find it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

struct InstallPlaces {
  std::string data_icons;                 // $XDG_DATA_HOME/icons or ~/.local/share/icons
  std::optional<std::string> home_icons;  // ~/.icons, when HOME names a folder
};

// From XDG_DATA_HOME and HOME; fails when neither names a folder.
Result<InstallPlaces> install_places();

// Every folder in which desktops look for icon and cursor themes, user's first.
std::vector<std::string> icon_search_folders();

// Why NAME cannot be installed as a cursor theme, or empty: `default` (the name the
// system's chosen theme goes by), and any icon theme (hicolor, Adwaita, or a folder of
// that name under the icon folders whose index.theme has Directories=), which a cursor
// theme of the same name would hide.
std::string install_name_problem(std::string_view name);

// ~/.icons/NAME as a relative link to `installed` when that name is free, or already
// such a link. Empty on success; a warning's text when the name is taken by something
// else (left as it is); a failure to write comes back as an error.
Result<std::string> link_home_icons(const std::string& home_icons, const std::string& name,
                                    const std::string& installed);

}  // namespace glyphtool
