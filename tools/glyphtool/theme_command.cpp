// theme: a whole cursor theme from the editor's shapes, written into --out and/or the
// user's icon folder.

#include <cstdlib>
#include <set>

#include "tools/glyphtool/animation_loading.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/theme_plan.h"
#include "tools/glyphtool/cursor_argument.h"

namespace glyphtool {

namespace {

// XDG data home's icons/ folder: $XDG_DATA_HOME/icons, or ~/.local/share/icons.
std::optional<std::string> user_icon_folder(std::string& why) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/icons";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    why = "--install: neither XDG_DATA_HOME nor HOME names a folder";
    return std::nullopt;
  }
  return std::string(home) + "/.local/share/icons";
}

// The frames of one cursor: one file as it reads, or the listed frames with @MS each.
Result<Animation> load_cursor(const CursorArgument& cursor, const Options& o) {
  if (cursor.files.size() == 1 && !cursor.delay_ms) return load_animation(cursor.files[0], o.from, o.hot);
  return load_frames(cursor.files, cursor.delay_ms.value_or(0), o.from, o.hot);
}

// Names an old theme folder holds: it is replaced whole, so running theme again gives
// exactly the new theme, while a folder holding anything else is no theme to sweep away.
std::vector<std::string> theme_folder_names(const ThemePlan& plan) {
  std::set<std::string> names = {"index.theme", "cursors", "windows"};
  for (const OutputFile& file : plan.files) names.insert(file.path.substr(0, file.path.find('/')));
  for (const ThemeLink& link : plan.links) names.insert(link.path.substr(0, link.path.find('/')));
  return {names.begin(), names.end()};
}

std::string write_theme(const std::string& parent, const std::string& name, const ThemePlan& plan) {
  std::vector<OutputLink> links;
  links.reserve(plan.links.size());
  for (const ThemeLink& link : plan.links) links.push_back({link.path, link.target});
  return write_folder(parent, name, plan.files, links, theme_folder_names(plan),
                      "which is no part of a cursor theme");
}

}  // namespace

int theme_command(const Options& o, std::ostream& out, std::ostream& err) {
  std::vector<CursorArgument> wanted;
  std::set<std::string> names;
  for (const std::string& argument : o.files) {
    const Result<CursorArgument> parsed = parse_cursor_argument(argument);
    if (!parsed) {
      err << "glyphtool: " << printable_name(parsed.error()) << "\n";
      return kExitUsage;
    }
    if (!names.insert(parsed->name).second) {
      err << "glyphtool: two cursors are named '" << printable_name(parsed->name) << "' ("
          << printable_name(argument) << ")\n";
      return kExitUsage;
    }
    wanted.push_back(*parsed);
  }

  // Every input is read before anything is written: a theme with a cursor missing is
  // worse than none.
  std::vector<ThemeCursor> cursors;
  std::vector<std::string> unread;
  for (const CursorArgument& cursor : wanted) {
    const std::string shown = printable_name(cursor.files.size() == 1 ? cursor.files[0] : cursor.name);
    const Result<Animation> read = load_cursor(cursor, o);
    if (!read) {
      unread.push_back(shown + ": " + read.error());
      continue;
    }
    cursors.push_back({cursor.name, *read});
  }
  // One failure is one line; several are a line each and one more to end them.
  if (unread.size() == 1) {
    err << "glyphtool: theme " << printable_name(*o.name) << ": " << unread.front() << "; nothing written\n";
    return kExitFailure;
  }
  if (!unread.empty()) {
    for (const std::string& why : unread) err << "glyphtool: " << why << "\n";
    err << "glyphtool: theme " << printable_name(*o.name) << ": nothing written\n";
    return kExitFailure;
  }

  const Result<ThemePlan> plan = plan_theme(cursors, {*o.name, o.xcursor_sizes, o.windows, o.inverted});
  if (!plan) {
    err << "glyphtool: theme " << printable_name(*o.name) << ": " << printable_name(plan.error())
        << "; nothing written\n";
    return kExitFailure;
  }
  for (const std::string& warning : plan->warnings) err << "glyphtool: warning: " << warning << "\n";

  std::vector<std::string> folders;  // each holding the theme's folder
  if (o.out) folders.push_back(*o.out);
  if (o.install) {
    std::string why;
    const auto icons = user_icon_folder(why);
    if (!icons) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
    folders.push_back(*icons);
  }
  for (const std::string& folder : folders)
    if (const std::string why = write_theme(folder, *o.name, *plan); !why.empty()) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
  if (o.install)
    out << "Installed the cursor theme " << *o.name << " in "
        << printable_name(folders.back() + "/" + *o.name) << ".\n"
        << "Select it with XCURSOR_THEME=" << *o.name
        << " for X programs started from a shell, or in the desktop's"
        << " settings (GNOME: gsettings set org.gnome.desktop.interface cursor-theme " << *o.name << ").\n";
  return kExitOk;
}

}  // namespace glyphtool
