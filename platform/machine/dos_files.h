#pragma once
// DOS-style file services in one directory (the program's current directory): 8.3 names,
// case-insensitive lookup, wildcard listings and safe replacement.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace platform {

// DOS wildcard match of an 8.3 name: "*" fills the rest of the name or the extension
// with "?", "?" matches any one character; case-insensitive. "*.TXT" matches "ARROW.TXT",
// "*.*" matches every name.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

class DosFiles {
 public:
  explicit DosFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // Name of the existing ordinary file with this name in any letter case, as it stands
  // on disk; nothing when there is none.
  std::optional<std::string> find(std::string_view name) const;

  // Ordinary files (no directories, no hidden files) whose 8.3 names match a DOS
  // wildcard, in directory order, names in upper case, at most `limit` of them.
  std::vector<std::string> list(std::string_view pattern, std::size_t limit) const;

  // Creates or replaces a file with exactly these bytes. An existing file of the same
  // name in another letter case is replaced under its own name, keeping its mode. The
  // bytes go to a temporary file beside it (created anew under a name nobody can plant)
  // that is flushed and renamed over the old one, so a failed write keeps the old file.
  // An entry of that name that is no regular file (a FIFO, a device, a link that leads
  // nowhere, a directory) is left alone. A failure says why the file was not written.
  base::Result<void> replace_file(std::string_view name, std::string_view bytes);

  // No shape file comes near this size; GET reads no more of a file than this.
  static constexpr std::size_t kLargestShapeFile = 64 * 1024;

  // The content of an existing regular file, found regardless of letter case; nothing
  // when there is none or it cannot be read. A file larger than kLargestShapeFile is not
  // read: its content comes back empty, which no form accepts.
  std::optional<std::string> read_file(std::string_view name) const;

  const std::filesystem::path& directory() const { return directory_; }

  // Called after each file replace_file wrote; when it returns false the write counts as
  // failed. The browser host keeps the folder in the browser's storage through it.
  void set_after_write(std::function<bool()> hook) { after_write_ = std::move(hook); }

 private:
  enum class Entries { regular_files, any };
  // The entry with this name in any letter case (the exact spelling first): only a
  // regular file (or a link to one), or any kind.
  std::optional<std::string> find_entry(std::string_view name, Entries kinds) const;

  std::filesystem::path directory_;
  std::function<bool()> after_write_;
};

}  // namespace platform
