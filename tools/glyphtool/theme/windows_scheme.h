#pragma once
// The install.inf that installs a theme's Windows files as a pointer scheme (right-click,
// Install): the files copied to %WINDIR%\Cursors\NAME, the scheme registered under its
// name with one entry per pointer role in Windows' order, and each role set. Roles with
// no file are left out (an empty place in the scheme's list).

#include <map>
#include <string>
#include <string_view>

namespace glyphtool {

// Role name ("Arrow", "IBeam"...) to the file in windows/ that fills it.
using RoleFiles = std::map<std::string, std::string, std::less<>>;

// CR LF line ends, as Windows' INF reader expects.
std::string install_inf(std::string_view scheme_name, const RoleFiles& files);

}  // namespace glyphtool
