// theme: a whole cursor theme from the editor's shapes, written into --out and/or the
// user's icon folder.

#include <cstdlib>
#include <set>

#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/symbolic_links.h"
#include "tools/glyphtool/theme/theme_plan.h"
#include "tools/glyphtool/theme/cursor_argument.h"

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

std::string write_theme(const std::string& folder, const ThemePlan& plan, ReadOnly read_only) {
  std::vector<OutputFile> files = plan.files;
  for (OutputFile& file : files) {
    file.path = folder + "/" + file.path;
    if (const std::string why = make_directory(file.path.substr(0, file.path.find_last_of('/')));
        !why.empty())
      return why;
  }
  if (const std::string why = write_files(files, read_only); !why.empty()) return why;
  for (const ThemeLink& link : plan.links)
    if (const std::string why = make_link(folder + "/" + link.path, link.target); !why.empty()) return why;
  return {};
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
  bool all_read = true;
  for (const CursorArgument& cursor : wanted) {
    const std::string shown = printable_name(cursor.files.size() == 1 ? cursor.files[0] : cursor.name);
    const Result<Animation> read = load_cursor(cursor, o);
    if (!read) {
      err << "glyphtool: " << shown << ": " << read.error() << "\n";
      all_read = false;
      continue;
    }
    cursors.push_back({cursor.name, *read});
  }
  if (!all_read) {
    err << "glyphtool: theme " << printable_name(*o.name) << ": nothing written\n";
    return kExitFailure;
  }

  const Result<ThemePlan> plan = plan_theme(cursors, {*o.name, o.xcursor_sizes, o.windows, o.inverted});
  if (!plan) {
    err << "glyphtool: theme " << printable_name(*o.name) << ": " << printable_name(plan.error())
        << "; nothing written\n";
    return kExitFailure;
  }
  for (const std::string& warning : plan->warnings)
    warnings(o, err) << "glyphtool: warning: " << warning << "\n";

  std::vector<std::string> folders;
  if (o.out) folders.push_back(*o.out + "/" + *o.name);
  if (o.install) {
    std::string why;
    const auto icons = user_icon_folder(why);
    if (!icons) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
    folders.push_back(*icons + "/" + *o.name);
  }
  for (const std::string& folder : folders)
    if (const std::string why = write_theme(folder, *plan, o.force ? ReadOnly::Replace : ReadOnly::Refuse);
        !why.empty()) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
  if (o.install)
    out << "Installed the cursor theme " << *o.name << " in " << printable_name(folders.back()) << ".\n"
        << "Select it with XCURSOR_THEME=" << *o.name
        << " for X programs started from a shell, or in the desktop's"
        << " settings (GNOME: gsettings set org.gnome.desktop.interface cursor-theme " << *o.name << ").\n";
  return kExitOk;
}

}  // namespace glyphtool
