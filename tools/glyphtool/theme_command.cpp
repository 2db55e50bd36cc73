// theme: a whole cursor theme from the editor's shapes, written into --out and/or the
// user's icon folders.

#include <set>

#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/cursor_names.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/icon_folders.h"
#include "tools/glyphtool/formats/shape_folder.h"
#include "tools/glyphtool/formats/shape_loading.h"
#include "tools/glyphtool/theme/theme_file.h"
#include "tools/glyphtool/theme/theme_plan.h"

namespace glyphtool {

namespace {

// One cursor asked for, from the command line or a theme file.
struct Wanted {
  CursorArgument cursor;
  std::vector<std::uint32_t> delays;  // a theme file's delay=: one for all frames or one each
  std::vector<std::string> added_aliases;
  std::vector<std::string> dropped_aliases;
};

// The frames of one cursor: one file as it reads, or the listed frames with their times.
// Warnings of reading are added to `read_warnings` as "FILE: warning: why".
Result<Animation> load_cursor(const Wanted& wanted, const Options& o,
                              std::vector<std::string>& read_warnings) {
  const CursorArgument& cursor = wanted.cursor;
  const std::optional<PixelOffset> hot = cursor.hot ? cursor.hot : o.hot;
  if (wanted.delays.empty()) {
    if (cursor.files.size() == 1 && !cursor.delay_ms) {
      std::vector<std::string> own;
      Result<Animation> read = load_animation(cursor.files[0], o.from, hot, fitting_of(o), &own);
      for (const std::string& warning : own)
        read_warnings.push_back(printable_name(cursor.files[0]) + ": warning: " + warning);
      return read;
    }
    if (!cursor.delay_ms) return fail("several frames need a frame time");
    return load_frames(cursor.files, *cursor.delay_ms, o.from, hot, fitting_of(o), &read_warnings);
  }
  Result<Animation> frames = load_frames(cursor.files, 0, o.from, hot, fitting_of(o), &read_warnings);
  if (!frames) return frames;
  if (wanted.delays.size() != 1 && wanted.delays.size() != frames->size())
    return fail(std::to_string(wanted.delays.size()) + " frame times for " + std::to_string(frames->size()) +
                " frames");
  for (std::size_t i = 0; i < frames->size(); ++i)
    (*frames)[i].delay_ms = wanted.delays[wanted.delays.size() == 1 ? 0 : i];
  return frames;
}

// The cursors a theme file lists, their files taken from its folder.
Result<ThemeFile> read_theme_file(const std::string& path, std::vector<Wanted>& wanted) {
  const Result<std::string> text = read_file(path);
  if (!text) return text.failure();
  Result<ThemeFile> theme = parse_theme_file(*text);
  if (!theme) return theme;
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (const ListedCursor& listed : theme->cursors) {
    Wanted one{{}, listed.delays, listed.added_aliases, listed.dropped_aliases};
    one.cursor.name = listed.name;
    one.cursor.hot = listed.hot;
    for (const std::string& file : listed.files)
      one.cursor.files.push_back(file[0] == '/' ? file : folder + file);
    wanted.push_back(std::move(one));
  }
  return theme;
}

// Names an old theme folder holds: it is replaced whole, so running theme again gives
// exactly the new theme, while a folder holding anything else is no theme to sweep away.
std::vector<std::string> theme_folder_names(const ThemePlan& plan) {
  std::set<std::string> names = {"index.theme", "cursors", "windows"};
  for (const OutputFile& file : plan.files) names.insert(file.path.substr(0, file.path.find('/')));
  for (const ThemeLink& link : plan.links) names.insert(link.path.substr(0, link.path.find('/')));
  return {names.begin(), names.end()};
}

// The theme folder `parent`/NAME written whole, in place of the old one in one step.
std::string write_theme(const std::string& parent, const std::string& name, const ThemePlan& plan) {
  std::vector<OutputLink> links;
  links.reserve(plan.links.size());
  for (const ThemeLink& link : plan.links) links.push_back({link.path, link.target});
  return write_folder(parent, name, plan.files, links, theme_folder_names(plan),
                      "which is no part of a cursor theme");
}

}  // namespace

int theme_command(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string theme_name = printable_name(*o.name);
  std::optional<InstallPlaces> places;
  if (o.install) {
    if (const std::string problem = install_name_problem(*o.name); !problem.empty()) {
      err << "glyphtool: --install: the theme name '" << theme_name << "' " << problem
          << "; nothing written\n";
      return kExitFailure;
    }
    const Result<InstallPlaces> found = install_places();
    if (!found) {
      err << "glyphtool: " << found.error() << "\n";
      return kExitFailure;
    }
    places = *found;
  }

  std::vector<Wanted> wanted;
  std::optional<ThemeFile> theme_file;
  if (o.theme_file) {
    const Result<ThemeFile> read = read_theme_file(*o.theme_file, wanted);
    if (!read) {
      err << "glyphtool: " << printable_name(*o.theme_file) << ": " << printable_name(read.error()) << "\n";
      return kExitFailure;
    }
    theme_file = *read;
  }
  for (const std::string& argument : o.files) {
    std::vector<std::string> arguments = {argument};
    if (argument.find('=') == std::string::npos && is_directory(argument)) {
      const Result<std::vector<std::string>> files = shape_files_in(argument);
      if (!files) {
        err << "glyphtool: " << printable_name(argument) << ": " << files.error() << "\n";
        return kExitFailure;
      }
      arguments = *files;
    }
    for (const std::string& one : arguments) {
      const Result<CursorArgument> parsed = parse_cursor_argument(one);
      if (!parsed) {
        err << "glyphtool: " << printable_name(parsed.error()) << "\n";
        return kExitUsage;
      }
      wanted.push_back({*parsed, {}, {}, {}});
    }
  }
  std::set<std::string> names;
  for (Wanted& one : wanted) {
    name_by_content(one.cursor);
    if (!names.insert(one.cursor.name).second) {
      const std::string& first = one.cursor.files.front();
      err << "glyphtool: two cursors are named '" << printable_name(one.cursor.name) << "' ("
          << printable_name(one.cursor.named_by_file ? first : one.cursor.name + "=" + first) << ")\n";
      return kExitUsage;
    }
  }

  // Every input is read before anything is written: a theme with a cursor missing is
  // worse than none.
  std::vector<ThemeCursor> cursors;
  std::vector<std::string> unread;
  for (const Wanted& one : wanted) {
    const CursorArgument& cursor = one.cursor;
    const std::string shown = printable_name(cursor.files.size() == 1 ? cursor.files[0] : cursor.name);
    std::vector<std::string> read_warnings;
    const Result<Animation> read = load_cursor(one, o, read_warnings);
    for (const std::string& line : read_warnings) warnings(o, err) << "glyphtool: " << line << "\n";
    if (!read) {
      unread.push_back(shown + ": " + read.error());
      continue;
    }
    cursors.push_back({cursor.name, *read, one.added_aliases, one.dropped_aliases});
  }
  // One failure is one line; several are a line each and one more to end them.
  if (unread.size() == 1) {
    err << "glyphtool: theme " << theme_name << ": " << unread.front() << "; nothing written\n";
    return kExitFailure;
  }
  if (!unread.empty()) {
    for (const std::string& why : unread) err << "glyphtool: " << why << "\n";
    err << "glyphtool: theme " << theme_name << ": nothing written\n";
    return kExitFailure;
  }

  ThemeSettings settings{
      .name = *o.name, .sizes = o.xcursor_sizes, .windows = o.windows, .inverted = o.inverted};
  if (theme_file && theme_file->title) settings.title = *theme_file->title;
  if (theme_file && theme_file->inherits) settings.inherits = *theme_file->inherits;
  if (o.title) settings.title = *o.title;
  if (o.inherits) settings.inherits = *o.inherits;
  const Result<ThemePlan> plan = plan_theme(cursors, settings);
  if (!plan) {
    err << "glyphtool: theme " << theme_name << ": " << printable_name(plan.error()) << "; nothing written\n";
    return kExitFailure;
  }
  for (const std::string& warning : plan->warnings)
    warnings(o, err) << "glyphtool: warning: " << warning << "\n";

  std::vector<std::string> folders;
  if (o.out) folders.push_back(*o.out + "/" + *o.name);
  if (places) folders.push_back(places->data_icons + "/" + *o.name);
  for (const std::string& folder : folders)
    if (const std::string why =
            write_theme(folder.substr(0, folder.size() - o.name->size() - 1), *o.name, *plan);
        !why.empty()) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
  if (!places) return kExitOk;

  std::string linked;
  if (places->home_icons) {
    const Result<std::string> link = link_home_icons(*places->home_icons, *o.name, folders.back());
    if (!link) {
      err << "glyphtool: " << link.error() << "\n";
      return kExitFailure;
    }
    if (!link->empty())
      warnings(o, err) << "glyphtool: warning: " << *link << "\n";
    else
      linked = " and " + printable_name(*places->home_icons + "/" + *o.name);
  }
  out << "Installed the cursor theme " << theme_name << " in " << printable_name(folders.back()) << linked
      << ".\n"
      << "Select it with XCURSOR_THEME=" << theme_name
      << " for X programs started from a shell, or in the desktop's"
      << " settings (GNOME: gsettings set org.gnome.desktop.interface cursor-theme " << theme_name << ").\n";
  return kExitOk;
}

}  // namespace glyphtool
