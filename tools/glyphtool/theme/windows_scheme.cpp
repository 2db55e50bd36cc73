/*
 * Builds the installer text as a list of lines and joins them at the end. The role table is walked
 * once for each part that depends on it: the scheme's list, the registry values, the copy list and
 * the strings. Registry paths name a file only through a %ROLE% token, which [Strings] turns into
 * the file name, so those parts must cover the same roles.
 */
#include "tools/glyphtool/theme/windows_scheme.h"

#include <set>
#include <vector>

#include "tools/glyphtool/theme/cursor_names.h"

namespace glyphtool {

namespace {

// FLG_ADDREG_TYPE_EXPAND_SZ: the paths hold %SystemRoot%-style parts.
constexpr std::string_view kExpandString = "0x00020000";

}  // namespace

std::string install_inf(std::string_view scheme_name, const RoleFiles& files) {
  std::vector<std::string> lines;
  const std::string name(scheme_name);
  // For Arrow this gives %10%\%CUR_DIR%\%Arrow%: 10 is the INF number of the Windows folder, and
  // the other two are looked up in [Strings].
  const auto path_of = [](std::string_view role) { return "%10%\\%CUR_DIR%\\%" + std::string(role) + "%"; };

  lines.push_back("; " + name + " pointers. Right-click this file and choose Install, then pick the");
  lines.push_back("; scheme \"" + name + "\" under Mouse, Pointers.");
  lines.push_back("[Version]");
  lines.push_back("signature=\"$CHICAGO$\"");
  lines.push_back("");
  lines.push_back("[DefaultInstall]");
  lines.push_back("CopyFiles = Scheme.Cur");
  lines.push_back("AddReg = Scheme.Reg");
  lines.push_back("");
  lines.push_back("[DestinationDirs]");
  lines.push_back("Scheme.Cur = 10,\"%CUR_DIR%\"");
  lines.push_back("");
  lines.push_back("[Scheme.Reg]");
  std::string scheme;
  for (const WindowsRole& role : windows_roles()) {
    // The comma goes in even when the role has no file, because the list is read by place: with
    // files for the first and third roles, it begins "A,,C".
    if (&role != &windows_roles().front()) scheme += ",";
    if (files.contains(role.role)) scheme += path_of(role.role);
  }
  lines.push_back("HKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\"," + std::string(kExpandString) +
                  ",\"" + scheme + "\"");
  // The empty third field addresses the key's default value, which names the current scheme.
  lines.push_back("HKCU,\"Control Panel\\Cursors\",,0x00000000,\"%SCHEME_NAME%\"");
  for (const WindowsRole& role : windows_roles())
    if (files.contains(role.role))
      lines.push_back("HKCU,\"Control Panel\\Cursors\"," + std::string(role.role) + "," +
                      std::string(kExpandString) + ",\"" + path_of(role.role) + "\"");
  lines.push_back("");
  lines.push_back("[Scheme.Cur]");
  std::set<std::string> copied;
  for (const WindowsRole& role : windows_roles()) {
    const auto file = files.find(role.role);
    // Several roles may share one file; the set lets it be listed for copying once.
    if (file != files.end() && copied.insert(file->second).second) lines.push_back(file->second);
  }
  lines.push_back("");
  lines.push_back("[Strings]");
  lines.push_back("CUR_DIR = \"Cursors\\" + name + "\"");
  lines.push_back("SCHEME_NAME = \"" + name + "\"");
  for (const WindowsRole& role : windows_roles()) {
    const auto file = files.find(role.role);
    if (file != files.end()) lines.push_back(std::string(role.role) + " = \"" + file->second + "\"");
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace glyphtool
