/*
 * Picks a folder's shape files by extension, or by content when the name has no dot, and sorts the
 * paths because directory iteration has no set order.
 */
#include "tools/glyphtool/formats/shape_folder.h"

#include <algorithm>
#include <filesystem>

#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/form_recognition.h"

namespace glyphtool {

Result<std::vector<std::string>> shape_files_in(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::string> files;
  fs::directory_iterator entries(folder, error);
  if (error) return fail("cannot read the folder: " + error.message());
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    // The link test is needed because is_regular_file follows links and would accept a link to a
    // file.
    if (name.starts_with('.') || entry.is_symlink(error) || !entry.is_regular_file(error)) continue;
    const std::string path = entry.path().string();
    if (name.find('.') != std::string::npos) {
      const auto form = form_of_path(name);
      if (!form) continue;
      // "arrow_mask.xbm" has the stem "arrow_mask" and is skipped.
      if (*form == Form::Xbm && name.substr(0, name.find_last_of('.')).ends_with("_mask")) continue;
    } else {
      const Result<std::string> bytes = read_file(path);
      // An unreadable file is passed over here, not reported as the folder's failure.
      if (!bytes || !form_of_content(*bytes)) continue;
    }
    files.push_back(path);
  }
  if (files.empty()) return fail("holds no shape file");
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace glyphtool
