/*
 * Reads a cursor theme folder back into theme file statements and picture bytes, writing nothing
 * to disk itself. A folder with cursors/ is read as an X theme, any other through its install.inf,
 * and both readers produce the same list of names, files and linked names. Each cursor in that
 * list is then loaded, turned into one picture per frame and given a line for the theme file. Its
 * links are compared with those the standard name groups would produce, so that only the
 * differences are recorded. The first failure ends the work and returns no theme.
 */
#include "tools/glyphtool/theme/theme_extraction.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "files/printable_name.h"
#include "shape/shape_file.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/theme/cursor_names.h"

namespace glyphtool {

namespace {

namespace fs = std::filesystem;

// A cursor found in the folder: its name, file and the names linked to it there.
struct Found {
  // For an X theme this is the file's own name; for a Windows set it is the first standard name of
  // the role the file fills, whatever the file is called.
  std::string name;
  fs::path file;
  // Bare names, not paths. They are compared later with the standard links to tell added aliases
  // from dropped ones.
  std::set<std::string> links;
};

// The pictures of one cursor and its line in the theme file.
Result<ListedCursor> take_apart(const Found& found, Fitting fitting, std::vector<OutputFile>& pictures,
                                std::vector<std::string>& read_warnings) {
  // Warnings are gathered apart first, because each needs the file's name put in front before it
  // joins the caller's list.
  std::vector<std::string> own;
  const Result<Animation> frames =
      load_animation(found.file.string(), std::nullopt, std::nullopt, fitting, &own);
  // Passed on before the failure check below, so the caller gets the warnings even when the file
  // then fails to load.
  for (const std::string& warning : own)
    read_warnings.push_back(files::printable_name(found.file.string()) + ": warning: " + warning);
  if (!frames) return fail(files::printable_name(found.file.string()) + ": " + frames.error());
  ListedCursor listed;
  listed.name = found.name;
  bool same_hot = true;
  bool inverted = false;
  for (const Frame& frame : *frames) {
    const shape::CursorShape& first = frames->front().shape;
    same_hot = same_hot && frame.shape.hotcol == first.hotcol && frame.shape.hotrow == first.hotrow;
    // Only the count is used here; the replaced shape is thrown away and the frame keeps its
    // inverted pixels for the data file.
    inverted = inverted || replace_inverted(frame.shape, InvertedAs::Black).count > 0;
  }
  // Decided once for the whole cursor, since the theme file has a single hot= for all its frames:
  // one frame with a differing hot spot or an inverted pixel turns every frame into a .txt file.
  const bool png = same_hot && !inverted;
  if (png) listed.hot = hot_spot_offset(frames->front().shape);
  for (std::size_t i = 0; i < frames->size(); ++i) {
    const shape::CursorShape& shape = (*frames)[i].shape;
    // Frames are numbered from 1 and only when there are several: a cursor `wait` of three frames
    // gives wait-1.png, wait-2.png and wait-3.png, while a still one gives wait.png.
    std::string file = found.name;
    if (frames->size() > 1) file += "-" + std::to_string(i + 1);
    file += png ? ".png" : ".txt";
    pictures.push_back({file, png ? write_png(shape) : shape::write_data_file(found.name, shape)});
    listed.files.push_back(file);
  }
  // A still cursor gets no delay. Equal times shrink to one, which stands for every frame: 100,
  // 100, 100 becomes 100, but 100, 100, 50 stays as three.
  if (frames->size() > 1) {
    for (const Frame& frame : *frames) listed.delays.push_back(frame.delay_ms);
    if (std::all_of(listed.delays.begin(), listed.delays.end(),
                    [&](std::uint32_t d) { return d == listed.delays.front(); }))
      listed.delays.resize(1);
  }
  return listed;
}

// The links `theme` makes for each given cursor: the rest of each group, to its first given name.
std::map<std::string, std::set<std::string>> standard_links(const std::set<std::string>& given) {
  // In a group A, B, C where only B and C are given, A is linked to B, the first given name in
  // group order. This must choose as plan_theme does, or the aliases worked out from it would be
  // wrong when the theme is made again.
  std::map<std::string, std::set<std::string>> links;
  for (const NameGroup& group : cursor_name_groups()) {
    const auto first = std::find_if(group.begin(), group.end(),
                                    [&](std::string_view n) { return given.contains(std::string(n)); });
    if (first == group.end()) continue;
    for (const std::string_view name : group)
      if (!given.contains(std::string(name))) links[std::string(*first)].insert(std::string(name));
  }
  return links;
}

// index.theme's value of KEY, or nothing.
std::optional<std::string> index_value(const fs::path& index, std::string_view key) {
  const Result<std::string> text = read_file(index.string());
  if (!text) return std::nullopt;
  // A view into the text held by the Result above, which therefore has to live as long as the
  // loop.
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The equals sign must follow the key directly, so asking for Name passes over a translated
    // Name[de]= line. The first match wins, whichever section it is in.
    if (line.starts_with(key) && line.substr(key.size()).starts_with('='))
      return std::string(line.substr(key.size() + 1));
  }
  return std::nullopt;
}

// The cursors of an X theme: regular files in cursors/, and links (followed within the
// folder) as the names linked to them.
Result<std::vector<Found>> x_theme_cursors(const fs::path& cursors) {
  // Maps rather than lists, so that cursors come out sorted by name and not in the order the
  // folder happens to return them.
  std::map<std::string, Found> files;
  std::map<std::string, std::string> links;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(cursors, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.')) continue;
    // Tested before the regular file check, which follows links and would take a link to a cursor
    // file for a cursor of its own.
    if (entry.is_symlink(error)) {
      links[name] = fs::read_symlink(entry.path(), error).string();
    } else if (entry.is_regular_file(error)) {
      // A real file with an unusable name fails the whole theme, as leaving it out would lose a
      // cursor. A link with such a name is merely skipped further down.
      if (const std::string problem = cursor_name_problem(name); !problem.empty())
        return fail(files::printable_name(entry.path().string()) + ": the name " + problem);
      files[name] = {name, entry.path(), {}};
    }
  }
  if (error)
    return fail(files::printable_name(cursors.string()) + ": cannot read the folder: " + error.message());
  for (const auto& [link, first_target] : links) {
    std::string target = first_target;
    // A link to a link is followed; one leaving the folder, or going round, is no alias.
    for (int hop = 0; hop < 8 && links.contains(target); ++hop) target = links[target];
    // After a loop of links the target is still a link's name, which no entry of `files` has, so
    // nothing is found. A target holding a slash or naming a missing file drops out the same way.
    if (const auto file = files.find(target); file != files.end() && cursor_name_problem(link).empty())
      file->second.links.insert(link);
  }
  if (files.empty()) return fail(files::printable_name(cursors.string()) + ": holds no cursor");
  std::vector<Found> found;
  // Moving out of the map is fine here because it is not read again.
  for (auto& [name, one] : files) found.push_back(std::move(one));
  return found;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// install.inf's [Strings] (KEY = "value", keys in lower case) and the scheme line's
// entries, one per role in the order Windows lists them.
struct SchemeInf {
  // Keys are in lower case because the scheme line may spell %Arrow% differently from the
  // [Strings] entry it refers to.
  std::map<std::string, std::string> strings;
  // The position is the role, so an empty entry has to stay in the list.
  std::vector<std::string> entries;
};

// Trims blanks outside the quotes, then removes one surrounding pair; blanks inside the quotes are
// kept. A lone quote mark is shorter than a pair and stays.
std::string unquoted(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// Goes through the text once, keeping the current section. Strings are resolved later, in
// entry_file, so it does not matter whether [Strings] comes before or after the scheme line.
SchemeInf read_inf(std::string_view text) {
  SchemeInf inf;
  std::string section;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('[')) {
      // For [Strings] the bracket is at index 8, so seven characters are taken from index 1,
      // giving `strings` in lower case.
      section = lower(std::string(line.substr(1, line.find(']') - 1)));
    } else if (section == "strings" && line.find('=') != std::string_view::npos) {
      const auto equals = line.find('=');
      inf.strings[lower(unquoted(line.substr(0, equals)))] = unquoted(line.substr(equals + 1));
    } else if (lower(std::string(line)).find("\\schemes\"") != std::string::npos) {
      // HKCU,"Control Panel\Cursors\Schemes","%SCHEME_NAME%",0x00020000,"PATH,PATH,..."
      // The last quoted value, which may end in a comma of its own.
      const auto close = line.rfind('"');
      // A closing quote at index 0 has none before it, and close - 1 would wrap round to a search
      // of the whole line that finds the same quote again.
      const auto open =
          close == std::string_view::npos || close == 0 ? std::string_view::npos : line.rfind('"', close - 1);
      if (open == std::string_view::npos) continue;
      std::string_view list = line.substr(open + 1, close - open - 1);
      while (true) {
        const auto comma = list.find(',');
        // Empty pieces are kept: `a.cur,,b.ani` gives three entries, so b.ani still falls to the
        // third role.
        inf.entries.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
    }
  }
  return inf;
}

// "%10%\%CUR_DIR%\%Arrow%" or "%10%\Cursors\Set\arrow.cur": the file's name.
std::string entry_file(const std::string& entry, const SchemeInf& inf) {
  // Only the part after the last backslash counts; the folders before it are ignored because the
  // files are looked for beside install.inf.
  std::string last =
      entry.substr(entry.find_last_of('\\') == std::string::npos ? 0 : entry.find_last_of('\\') + 1);
  if (last.size() > 2 && last.front() == '%' && last.back() == '%') {
    const auto value = inf.strings.find(lower(last.substr(1, last.size() - 2)));
    // A string that is not defined gives an empty name, which windows_cursors treats as a role
    // without a file.
    return value == inf.strings.end() ? std::string() : value->second;
  }
  return last;
}

// The file of that name in the folder, in any letter case (Windows names are not case-sensitive).
std::optional<fs::path> file_in(const fs::path& folder, const std::string& name) {
  // The exact spelling is tried first, so it wins where the folder holds two names that differ
  // only in case.
  if (fs::is_regular_file(folder / name)) return folder / name;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (lower(entry.path().filename().string()) == lower(name) && entry.is_regular_file(error))
      return entry.path();
  return std::nullopt;
}

// The cursors of a Windows set: each role's file, named by the role's standard name; a
// file filling several roles is one cursor with the later roles' names linked to it.
Result<std::vector<Found>> windows_cursors(const fs::path& folder, const fs::path& inf_path,
                                           std::optional<std::string>& title) {
  const Result<std::string> text = read_file(inf_path.string());
  if (!text) return fail(files::printable_name(inf_path.string()) + ": " + text.error());
  const SchemeInf inf = read_inf(*text);
  if (const auto name = inf.strings.find("scheme_name"); name != inf.strings.end()) title = name->second;
  std::vector<Found> found;
  // Lower-case file name to its index in `found`. An index stays valid while the vector grows,
  // where a pointer to an element would not.
  std::map<std::string, std::size_t> by_file;
  const auto roles = windows_roles();
  // Stops at the shorter of the two lists: entries beyond the known roles are ignored, and roles
  // beyond the entries get no cursor.
  for (std::size_t i = 0; i < roles.size() && i < inf.entries.size(); ++i) {
    const std::string file = entry_file(inf.entries[i], inf);
    // A role left empty in the scheme is no error, unlike one that names a file the folder does
    // not hold.
    if (file.empty()) continue;
    const auto path = file_in(folder, file);
    if (!path)
      return fail(files::printable_name(inf_path.string()) + " names " + files::printable_name(file) +
                  ", which is not there");
    const std::string name(roles[i].names.front());
    if (const auto seen = by_file.find(lower(file)); seen != by_file.end()) {
      found[seen->second].links.insert(name);
      continue;
    }
    by_file[lower(file)] = found.size();
    found.push_back({name, *path, {}});
  }
  if (found.empty())
    return fail(files::printable_name(inf_path.string()) + ": no pointer roles in its scheme");
  return found;
}

}  // namespace

// The error_code forms make a missing or unreadable path answer false instead of throwing.
bool is_theme_folder(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(fs::path(folder) / "cursors", error) ||
         fs::is_regular_file(fs::path(folder) / "install.inf", error);
}

Result<ExtractedTheme> extract_theme_folder(const std::string& folder, Fitting fitting,
                                            std::vector<std::string>& read_warnings) {
  const fs::path root(folder);
  ExtractedTheme out;
  // Only a starting value, as a Result has to hold something; both branches below replace it.
  Result<std::vector<Found>> found = fail("");
  std::error_code error;
  const bool x_theme = fs::is_directory(root / "cursors", error);
  if (x_theme) {
    found = x_theme_cursors(root / "cursors");
    out.theme.title = index_value(root / "index.theme", "Name");
    out.theme.inherits = index_value(root / "index.theme", "Inherits");
    if (!out.theme.inherits) out.theme.inherits = std::string();  // none, not the default
  } else {
    found = windows_cursors(root, root / "install.inf", out.theme.title);
  }
  if (!found) return found.failure();

  // All names must be known before any link is worked out, since a name given as a cursor is never
  // a link.
  std::set<std::string> given;
  for (const Found& one : *found) given.insert(one.name);
  const auto standard = standard_links(given);
  for (const Found& one : *found) {
    Result<ListedCursor> listed = take_apart(one, fitting, out.pictures, read_warnings);
    if (!listed) return listed.failure();
    const auto expected = standard.find(one.name);
    const std::set<std::string> none;
    const std::set<std::string>& made = expected == standard.end() ? none : expected->second;
    // Links the folder has beyond the standard ones become +ALIAS; standard ones an X theme lacks
    // become -ALIAS. With A and B standard and B and C present, the line gets +C and -A.
    for (const std::string& link : one.links)
      if (!made.contains(link)) listed->added_aliases.push_back(link);
    // A Windows set has no links: the theme made of it gets the standard ones.
    for (const std::string& link : made)
      if (x_theme && !one.links.contains(link)) listed->dropped_aliases.push_back(link);
    out.theme.cursors.push_back(std::move(*listed));
  }
  return out;
}

}  // namespace glyphtool
