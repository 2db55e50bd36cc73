/*
 * Gathers WantedCursor entries from the command line or a theme file, then loads each one as an
 * Animation. The gatherers append to the caller's list, and arguments accepted before a bad one
 * stay in it when add_cursor_arguments() returns its reason. Frame times arrive either as delay_ms
 * in the cursor argument or as the delays list of a theme file, and load_wanted() chooses its path
 * by whether that list is empty.
 */
#include "tools/glyphtool/theme/cursor_inputs.h"

#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/shape_folder.h"
#include "files/printable_name.h"

namespace glyphtool {

std::string add_cursor_arguments(const std::vector<std::string>& arguments, std::vector<WantedCursor>& wanted,
                                 bool& usage) {
  usage = false;
  for (const std::string& argument : arguments) {
    std::vector<std::string> files = {argument};
    // An argument with an = is not tried as a folder. A folder that cannot be listed leaves
    // `usage` false, since the argument was well formed.
    if (argument.find('=') == std::string::npos && is_directory(argument)) {
      const Result<std::vector<std::string>> in_folder = shape_files_in(argument);
      if (!in_folder) return files::printable_name(argument) + ": " + in_folder.error();
      files = *in_folder;
    }
    for (const std::string& one : files) {
      const Result<CursorArgument> parsed = parse_cursor_argument(one);
      if (!parsed) {
        usage = true;
        return files::printable_name(parsed.error());
      }
      wanted.push_back({*parsed, {}, {}, {}});
    }
  }
  return {};
}

Result<Animation> load_wanted(const WantedCursor& wanted, std::optional<Form> from,
                              std::optional<PixelOffset> given_hot, Fitting fitting,
                              std::vector<std::string>& read_warnings) {
  const CursorArgument& cursor = wanted.cursor;
  const std::optional<PixelOffset> hot = cursor.hot ? cursor.hot : given_hot;
  if (wanted.delays.empty()) {
    if (cursor.files.size() == 1 && !cursor.delay_ms) {
      // Collected apart from read_warnings so that the file's name can be put before each one.
      std::vector<std::string> own;
      Result<Animation> read = load_animation(cursor.files[0], from, hot, fitting, &own);
      for (const std::string& warning : own)
        read_warnings.push_back(files::printable_name(cursor.files[0]) + ": warning: " + warning);
      return read;
    }
    if (!cursor.delay_ms) return fail("several frames need a frame time");
    return load_frames(cursor.files, *cursor.delay_ms, from, hot, fitting, &read_warnings);
  }
  // The 0 does not last: the loop below sets the delay of each frame.
  Result<Animation> frames = load_frames(cursor.files, 0, from, hot, fitting, &read_warnings);
  if (!frames) return frames;
  // Counted against the frames loaded: three frames take one delay or three, and two are refused.
  if (wanted.delays.size() != 1 && wanted.delays.size() != frames->size())
    return fail(std::to_string(wanted.delays.size()) + " frame times for " + std::to_string(frames->size()) +
                " frames");
  for (std::size_t i = 0; i < frames->size(); ++i)
    (*frames)[i].delay_ms = wanted.delays[wanted.delays.size() == 1 ? 0 : i];
  return frames;
}

Result<ThemeFile> read_theme_file(const std::string& path, std::vector<WantedCursor>& wanted) {
  const Result<std::string> text = read_file(path);
  if (!text) return text.failure();
  Result<ThemeFile> theme = parse_theme_file(*text);
  if (!theme) return theme;
  const auto slash = path.find_last_of('/');
  // The slash is kept so that a file name can be appended: "sets/a.theme" gives "sets/", and
  // "x.png" becomes "sets/x.png". A path without a slash gives an empty folder, leaving the names
  // as listed.
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (const ListedCursor& listed : theme->cursors) {
    WantedCursor one{{}, listed.delays, listed.added_aliases, listed.dropped_aliases};
    one.cursor.name = listed.name;
    one.cursor.hot = listed.hot;
    for (const std::string& file : listed.files)
      one.cursor.files.push_back(file[0] == '/' ? file : folder + file);
    wanted.push_back(std::move(one));
  }
  return theme;
}

}  // namespace glyphtool
