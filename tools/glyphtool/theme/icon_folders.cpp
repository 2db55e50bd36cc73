/*
 * Works out where cursor themes are installed and searched for, whether a theme name would collide
 * with an icon theme, and how a theme is linked into the home's .icons folder. The places come
 * from the environment at each call and are not cached. install_name_problem() looks through the
 * folders that icon_search_folders() gives, which in turn start with those of install_places().
 * link_home_icons() returns an empty string when there is nothing to tell, a sentence when the
 * name is taken, and a failure when the folder or link cannot be made.
 */
#include "tools/glyphtool/theme/icon_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/printable_name.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/symbolic_links.h"

namespace glyphtool {

namespace {

namespace fs = std::filesystem;

// An environment variable that holds an absolute path, or nothing.
std::optional<std::string> absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  // A relative value counts as unset, since it would mean another folder in each working
  // directory.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// Whether the index.theme in `folder` describes icons: it lists their Directories=.
bool holds_icon_theme(const fs::path& folder) {
  // A missing or unreadable index.theme gives no lines and so counts as no icon theme.
  std::ifstream index(folder / "index.theme");
  for (std::string line; std::getline(index, line);)
    if (line.starts_with("Directories=")) return true;
  return false;
}

}  // namespace

Result<InstallPlaces> install_places() {
  const auto home = absolute_variable("HOME");
  const auto data_home = absolute_variable("XDG_DATA_HOME");
  if (!home && !data_home) return fail("--install: neither XDG_DATA_HOME nor HOME names a folder");
  InstallPlaces places;
  places.data_icons = data_home ? *data_home + "/icons" : *home + "/.local/share/icons";
  // With XDG_DATA_HOME alone set, home_icons stays empty, and callers must check it before use.
  if (home) places.home_icons = *home + "/.icons";
  return places;
}

std::vector<std::string> icon_search_folders() {
  std::vector<std::string> folders;
  if (const auto places = install_places()) {
    if (places->home_icons) folders.push_back(*places->home_icons);
    folders.push_back(places->data_icons);
  }
  const char* data_dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view rest =
      data_dirs != nullptr && data_dirs[0] != '\0' ? data_dirs : "/usr/local/share:/usr/share";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // Relative and empty entries are skipped: "/a::b:/c" gives "/a/icons" and "/c/icons".
    if (!dir.empty() && dir.front() == '/') folders.push_back(std::string(dir) + "/icons");
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  folders.emplace_back("/usr/share/pixmaps");
  return folders;
}

std::string install_name_problem(std::string_view name) {
  if (name == "default")
    return "is the name the system's chosen cursor theme goes by; installing it would hide that choice";
  if (name == "hicolor" || name == "Adwaita")
    return "is an icon theme; a cursor theme of that name would hide its icons";
  for (const std::string& folder : icon_search_folders()) {
    const fs::path theme = fs::path(folder) / std::string(name);
    if (holds_icon_theme(theme))
      return "is the icon theme in " + files::printable_name(theme.string()) +
             "; a cursor theme of that name would hide its icons";
  }
  return {};
}

Result<std::string> link_home_icons(const std::string& home_icons, const std::string& name,
                                    const std::string& installed) {
  const fs::path link = fs::path(home_icons) / name;
  std::error_code error;
  // symlink_status() looks at the link itself; plain status() would follow it and report a
  // dangling link as missing.
  const fs::file_status status = fs::symlink_status(link, error);
  // A link whose theme is gone is free again.
  const bool dangling = fs::is_symlink(status) && !fs::exists(link, error);
  if (fs::exists(status) && !dangling) {
    // A link that already leads to the installed theme is left alone, so installing again is
    // quiet.
    if (fs::is_symlink(status) && fs::equivalent(link, installed, error)) return std::string();
    return files::printable_name(link.string()) +
           " is taken by another theme and is left as it is; older libXcursor (before 1.2.2) reads that "
           "one";
  }
  if (const auto made = make_directory(home_icons); !made) return made.failure();
  // Relative, so a home moved or mounted elsewhere keeps its theme.
  const fs::path from = fs::weakly_canonical(fs::path(home_icons), error);
  const fs::path to = fs::weakly_canonical(fs::path(installed), error);
  fs::path target = to.lexically_relative(from);
  // No relative path could be formed, so the link gets the full one.
  if (target.empty()) target = to;
  if (const auto linked = make_link(link.string(), target.string()); !linked) return linked.failure();
  return std::string();
}

}  // namespace glyphtool
