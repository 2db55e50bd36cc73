// theme: a whole cursor theme from the editor's shapes, written into --out and/or the
// user's icon folders.

#include <set>

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/cursor_inputs.h"
#include "tools/glyphtool/theme/cursor_names.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/icon_folders.h"
#include "tools/glyphtool/theme/theme_plan.h"

namespace glyphtool {

namespace {

// Names an old theme folder holds: it is replaced whole, so running theme again gives
// exactly the new theme, while a folder holding anything else is no theme to sweep away.
std::vector<std::string> theme_folder_names(const ThemePlan& plan) {
  // The three fixed names count even when this plan lacks them, so a theme once made with Windows
  // files can be replaced by one without. The loops add the first part of each path:
  // "cursors/left_ptr" gives "cursors", and a path with no slash is kept whole.
  std::set<std::string> names = {"index.theme", "cursors", "windows"};
  for (const OutputFile& file : plan.files) names.insert(file.path.substr(0, file.path.find('/')));
  for (const ThemeLink& link : plan.links) names.insert(link.path.substr(0, link.path.find('/')));
  return {names.begin(), names.end()};
}

// The theme folder `parent`/NAME written whole, in place of the old one in one step.
Result<void> write_theme(const std::string& parent, const std::string& name, const ThemePlan& plan) {
  std::vector<OutputLink> links;
  links.reserve(plan.links.size());
  for (const ThemeLink& link : plan.links) links.push_back({link.path, link.target});
  return write_folder(parent, name, plan.files, links, theme_folder_names(plan),
                      "which is no part of a cursor theme");
}

}  // namespace

// Works in stages that must keep their order: find the install places, gather the wanted cursors,
// read them all, plan the theme, then write the folders. A failure in any stage before the writing
// returns with no theme folder touched. `o.name` must hold a value, as it is used without a test.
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

  std::vector<WantedCursor> wanted;
  std::optional<ThemeFile> theme_file;
  if (o.theme_file) {
    // The theme file and the command line fill the same list, the file first, so the duplicate
    // check below also catches a name given once in each.
    const Result<ThemeFile> read = read_theme_file(*o.theme_file, wanted);
    if (!read) {
      err << "glyphtool: " << printable_name(*o.theme_file) << ": " << printable_name(read.error()) << "\n";
      return kExitFailure;
    }
    theme_file = *read;
  }
  bool usage = false;
  // `usage` separates a badly formed argument from other failures, which end with a different exit
  // code.
  if (const std::string why = add_cursor_arguments(o.files, wanted, usage); !why.empty()) {
    err << "glyphtool: " << why << "\n";
    return usage ? kExitUsage : kExitFailure;
  }
  std::set<std::string> names;
  for (WantedCursor& one : wanted) {
    // This has to run before the name goes into the set, since it may still settle what the cursor
    // is called.
    name_by_content(one.cursor);
    if (!names.insert(one.cursor.name).second) {
      const std::string& first = one.cursor.files.front();
      // The message shows the argument as it was given: the file alone when the name came from it,
      // otherwise NAME=FILE.
      err << "glyphtool: two cursors are named '" << printable_name(one.cursor.name) << "' ("
          << printable_name(one.cursor.named_by_file ? first : one.cursor.name + "=" + first) << ")\n";
      return kExitUsage;
    }
  }

  // Every input is read before anything is written: a theme with a cursor missing is
  // worse than none.
  std::vector<ThemeCursor> cursors;
  // Failures are collected instead of ending the loop, so one run reports every cursor that can't
  // be read.
  std::vector<std::string> unread;
  for (const WantedCursor& one : wanted) {
    const CursorArgument& cursor = one.cursor;
    // A cursor made of several files is reported by its name, as no single file stands for it.
    const std::string shown = printable_name(cursor.files.size() == 1 ? cursor.files[0] : cursor.name);
    std::vector<std::string> read_warnings;
    const Result<Animation> read = load_wanted(one, o.from, o.hot, fitting_of(o), read_warnings);
    // Warnings are printed before the result is tested, so they appear even for a cursor that then
    // fails.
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

  // Later assignments win: the defaults, then the theme file, then the command line. With a title
  // in both places the command line's is used; with none it stays empty, and the folder's name is
  // shown instead.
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

  // The install folder goes in last, because the code after the writing takes folders.back() to be
  // the installed one.
  std::vector<std::string> folders;
  if (o.out) folders.push_back(*o.out + "/" + *o.name);
  if (places) folders.push_back(places->data_icons + "/" + *o.name);
  // The length arithmetic takes "/NAME" off again to get the parent: "out/Foo" with the name "Foo"
  // keeps 7 - 3 - 1 = 3 characters, "out". The first failure ends the loop, and a folder written
  // before it stays in place.
  for (const std::string& folder : folders)
    if (const auto written =
            write_theme(folder.substr(0, folder.size() - o.name->size() - 1), *o.name, *plan);
        !written) {
      err << "glyphtool: " << written.error() << "\n";
      return kExitFailure;
    }
  // With --out alone the work ends here without a message; the rest concerns an installed theme.
  if (!places) return kExitOk;

  std::string linked;
  if (places->home_icons) {
    // There are three outcomes: an error ends the command, a non-empty text is a warning that
    // still leaves the theme installed, and an empty text means the link exists and is named in
    // the closing message.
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
