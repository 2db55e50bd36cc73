/*
 * Works out every file, link and warning of a cursor theme in memory and leaves the writing to the
 * caller. All names are checked first, so the later steps can look cursors up without checking
 * again. Then come index.theme and one Xcursor file per cursor, the links for other names of the
 * same pictures, and on request the Windows files with their install.inf. Problems that spoil the
 * theme return an error and no plan; those that only change the result a little are added to the
 * plan's warnings.
 */
#include "tools/glyphtool/theme/theme_plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/theme/cursor_names.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/windows_scheme.h"
#include "tools/glyphtool/formats/xcursor_animation.h"

namespace glyphtool {

namespace {

std::string index_theme(const ThemeSettings& settings) {
  // Without a title the theme's own name is shown. Both values have passed plan_theme's checks
  // before they get here, so neither can break the line.
  const std::string& title = settings.title.empty() ? settings.name : settings.title;
  std::string text =
      "[Icon Theme]\nName=" + title + "\nComment=" + title + " pointers, made with glyphtool\n";
  if (!settings.inherits.empty()) text += "Inherits=" + settings.inherits + "\n";
  return text;
}

// A title goes into index.theme as one line of printable text.
std::string title_problem(std::string_view title) {
  // The cast matters where char is signed: bytes of a UTF-8 letter would be negative there, count
  // as below 0x20 and be refused.
  for (const char c : title)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "holds a control character";
  return {};
}

// .ani files count time in 1/60 s: a frame time that is no whole number of those is
// kept as the nearest one, told once a time.
void warn_of_inexact_delays(const ThemeCursor& cursor, std::vector<std::string>& warnings) {
  // Remembers times already reported for this cursor. Frames of 40, 40 and 100 ms give one
  // warning, as 40 ms is 2.4 units and 100 ms is exactly 6.
  std::set<std::uint32_t> told;
  for (const Frame& frame : cursor.frames)
    if (const std::string note = inexact_delay_note(frame.delay_ms);
        !note.empty() && told.insert(frame.delay_ms).second)
      warnings.push_back(cursor.name + ": " + note);
}

// Xcursor holds no inverted pixels: each frame's are replaced, with one warning.
Animation without_inverted(const ThemeCursor& cursor, InvertedAs as, bool windows,
                           std::vector<std::string>& warnings) {
  // A copy, because the Windows files are written later from the cursor's own frames and keep the
  // inverted pixels.
  Animation frames = cursor.frames;
  int count = 0;
  for (Frame& frame : frames) {
    const Replaced replaced = replace_inverted(frame.shape, as);
    // Summed over all frames, so two frames with three such pixels each are reported as 6.
    count += replaced.count;
    frame.shape = replaced.shape;
  }
  if (count > 0)
    warnings.push_back(cursor.name + ": " + std::to_string(count) + " inverted pixel" +
                       (count == 1 ? "" : "s") + " written as " + std::string(kind_name(as)) +
                       " in the Xcursor file (Xcursor cannot hold them" +
                       (windows ? "; the Windows file keeps them)" : ")"));
  return frames;
}

// Used both for the file itself and for its mention in install.inf, so the two cannot disagree.
std::string windows_file_name(const ThemeCursor& cursor) {
  return cursor.name + (cursor.frames.size() > 1 ? ".ani" : ".cur");
}

}  // namespace

std::vector<int> windows_sizes(const std::vector<int>& theme_sizes) {
  // The set sorts the sizes and merges doubles: a theme size already among the Windows ones
  // appears once, and another is put in its place in ascending order.
  std::set<int> sizes(kWindowsCursorSizes.begin(), kWindowsCursorSizes.end());
  sizes.insert(theme_sizes.begin(), theme_sizes.end());
  return {sizes.begin(), sizes.end()};
}

Result<ThemePlan> plan_theme(const std::vector<ThemeCursor>& cursors, const ThemeSettings& settings) {
  ThemePlan plan;
  if (const std::string problem = cursor_name_problem(settings.name); !problem.empty()) {
    return fail("the theme name '" + settings.name + "' " + problem);
  }
  if (const std::string problem = title_problem(settings.title); !problem.empty())
    return fail("the title " + problem);
  // Checks each name of the comma-separated list: `Adwaita,hicolor` takes two rounds. An empty
  // setting takes none and is accepted.
  for (std::string_view rest = settings.inherits; !rest.empty();) {
    const auto comma = rest.find(',');
    const std::string_view inherited = rest.substr(0, comma);
    if (const std::string problem = cursor_name_problem(inherited); !problem.empty())
      return fail("the inherited theme '" + std::string(inherited) + "' " + problem);
    // A theme that falls back on itself names no fallback at all.
    if (inherited == settings.name) return fail("the theme '" + settings.name + "' cannot inherit itself");
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  // Points into the caller's vector, which stays unchanged during this call. std::less<> allows
  // lookups by string_view without making a string.
  std::map<std::string, const ThemeCursor*, std::less<>> given;
  for (const ThemeCursor& cursor : cursors) {
    if (const std::string problem = cursor_name_problem(cursor.name); !problem.empty()) {
      return fail("the cursor name '" + cursor.name + "' " + problem);
    }
    if (!given.emplace(cursor.name, &cursor).second) {
      return fail("two cursors are named '" + cursor.name + "'");
    }
    // The Windows part takes frames.front() without asking, so an empty cursor has to be stopped
    // here.
    if (cursor.frames.empty()) {
      return fail(cursor.name + ": no frames");
    }
  }

  // Added aliases: safe names, none a given cursor's, none added twice.
  std::map<std::string, std::string, std::less<>> added;  // alias -> cursor
  // Runs after the loop above has filled `given`, as an alias may clash with a cursor that comes
  // later in the list.
  for (const ThemeCursor& cursor : cursors)
    for (const std::string& alias : cursor.added_aliases) {
      if (const std::string problem = cursor_name_problem(alias); !problem.empty())
        return fail("the alias '" + alias + "' " + problem);
      if (given.contains(alias))
        return fail(cursor.name + ": the alias '" + alias + "' is a cursor of its own");
      // The same cursor adding an alias twice is accepted and gives one link; only two different
      // cursors claiming it is an error.
      if (const auto [at, fresh] = added.emplace(alias, cursor.name); !fresh && at->second != cursor.name)
        return fail("the alias '" + alias + "' is added to both " + at->second + " and " + cursor.name);
    }

  // Windows takes device names as devices and one name in two letter cases as one file.
  if (settings.windows) {
    // Lower-case name to the name as given, so the message can show both spellings: Wait and wait
    // share the key `wait`. Aliases are not checked, as they become links under cursors/ and never
    // Windows files.
    std::map<std::string, std::string> folded;
    for (const ThemeCursor& cursor : cursors) {
      if (const std::string problem = windows_name_problem(cursor.name); !problem.empty())
        return fail("the cursor name '" + cursor.name + "' " + problem + " (--windows)");
      std::string key = cursor.name;
      std::transform(key.begin(), key.end(), key.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const auto [known, fresh] = folded.emplace(std::move(key), cursor.name);
      if (!fresh)
        return fail("the cursor names '" + known->second + "' and '" + cursor.name +
                    "' differ only in letter case, which Windows does not tell apart (--windows)");
    }
  }

  plan.files.push_back({"index.theme", index_theme(settings)});
  for (const ThemeCursor& cursor : cursors) {
    if (!is_standard_name(cursor.name))
      plan.warnings.push_back(
          cursor.name +
          ": no desktop asks for this name (neither a standard cursor name nor an alias of "
          "one); written all the same");
    for (const Frame& frame : cursor.frames)
      if (!hot_spot_is_cell(frame.shape) && !hot_spot_is_unmarked(frame.shape)) {
        plan.warnings.push_back(cursor.name + ": hot spot hotcol " + std::to_string(frame.shape.hotcol) +
                                ", hotrow " + std::to_string(frame.shape.hotrow) +
                                " names no cell of the grid; 0 is written on that axis");
        // One warning a cursor is enough, even when several frames have such a hot spot.
        break;
      }
    if (const std::string why = too_many_frames(cursor.frames.size()); !why.empty())
      return fail(cursor.name + ": " + why);
    // The size is worked out from the frames beforehand, so an oversized file is refused before
    // its bytes are built.
    if (const std::string why = too_large_output(xcursor_animation_bytes(cursor.frames, settings.sizes));
        !why.empty())
      return fail(cursor.name + ": the Xcursor file " + why);
    if (settings.windows && cursor.frames.size() > 1)
      if (const std::string why = too_large_output(ani_bytes(cursor.frames, windows_sizes(settings.sizes)));
          !why.empty())
        return fail(cursor.name + ": the Windows file " + why);
    const Animation plain = without_inverted(cursor, settings.inverted, settings.windows, plan.warnings);
    plan.files.push_back({"cursors/" + cursor.name, write_xcursor_animation(plain, settings.sizes)});
  }

  // Every other name of a given cursor's picture links to the first given one of its
  // group, unless that cursor drops it or another adds it.
  const auto dropped = [&](std::string_view target, std::string_view name) {
    // The target must be a given cursor, as the result of find is used unchecked. The loop below
    // passes only names it has just found in `given`.
    const auto& list = given.find(target)->second->dropped_aliases;
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (const NameGroup& group : cursor_name_groups()) {
    const auto first =
        std::find_if(group.begin(), group.end(), [&](std::string_view n) { return given.contains(n); });
    if (first == group.end()) continue;
    // Given names have files of their own, and added ones are linked after this loop, perhaps to
    // another cursor. In a group A, B, C with B given and A added elsewhere, only C is linked to B
    // here.
    for (const std::string_view name : group)
      if (!given.contains(name) && !added.contains(name) && !dropped(*first, name))
        plan.links.push_back({"cursors/" + std::string(name), std::string(*first)});
  }
  // The target is a bare name because the link lies in the same cursors/ folder as the file.
  for (const auto& [alias, cursor] : added) plan.links.push_back({"cursors/" + alias, cursor});

  if (settings.windows) {
    const std::vector<int> sizes = windows_sizes(settings.sizes);
    for (const ThemeCursor& cursor : cursors) {
      // Only .ani files hold frame times, so a still cursor has nothing to round.
      if (cursor.frames.size() > 1) warn_of_inexact_delays(cursor, plan.warnings);
      std::string bytes = cursor.frames.size() > 1 ? write_ani(cursor.frames, sizes)
                                                   : write_scaled_cur(cursor.frames.front().shape, sizes);
      plan.files.push_back({"windows/" + windows_file_name(cursor), std::move(bytes)});
    }
    RoleFiles roles;
    // For each role the candidate names are tried in their order, and for each candidate every
    // name of its group, so a cursor given under an alias still fills the role. One cursor may
    // fill several roles.
    for (const WindowsRole& role : windows_roles())
      for (const std::string_view candidate : role.names) {
        // The inner break leaves only the group's loop; this one stops a later candidate from
        // replacing the file already chosen.
        if (roles.contains(role.role)) break;
        for (const std::string_view name : group_of(candidate))
          if (const auto cursor = given.find(name); cursor != given.end()) {
            roles[std::string(role.role)] = windows_file_name(*cursor->second);
            break;
          }
      }
    // Written last, when the roles are known. A role no given cursor matches is absent from
    // `roles`.
    plan.files.push_back({"windows/install.inf", install_inf(settings.name, roles)});
  }
  return plan;
}

}  // namespace glyphtool
