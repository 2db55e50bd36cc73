/*
 * Works out where a user's files belong by trying the XDG variable in the environment, then the
 * user-dirs.dirs file in the config folder, then a fallback name under the home folder. Values
 * from the first two go through the same expansion, which accepts absolute paths and paths under
 * $HOME. Folders are neither created nor checked for existence here, and a failure comes back only
 * when a home folder is needed and none is found.
 */
#include "platform/hosts/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace {

// An unset variable and an empty one look the same to callers.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The password database's home folder of the user running the program; empty when it
// has none.
std::string password_home() {
  // sysconf gives -1 when the system states no limit, hence the fixed size instead.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves found null, so
  // both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  // The text lies in the local buffer, so it has to be copied into the returned string.
  return found->pw_dir;
}

// "$HOME/Pictures" or "/abs/path" with the shell's backslash escapes undone.
std::optional<std::filesystem::path> expand(std::string_view value, const std::filesystem::path& home) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    text += value[i];
  }
  if (text == "$HOME") return home;
  // Dropping six characters takes the slash too; joining a path that begins with a slash would
  // replace home instead of extending it.
  if (text.starts_with("$HOME/")) return home / text.substr(6);
  if (text.starts_with("/")) return std::filesystem::path(text);
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> user_dir_from_file(std::string_view file_text, std::string_view key,
                                                        const std::filesystem::path& home) {
  // The equals sign is part of the name, so a longer key with the same beginning does not match.
  const std::string name = "XDG_" + std::string(key) + "_DIR=";
  std::optional<std::filesystem::path> found;
  std::istringstream lines{std::string(file_text)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == line.npos || line.compare(start, name.size(), name) != 0) continue;
    std::string_view value = std::string_view(line).substr(start + name.size());
    // Trailing blanks and the carriage return of a CRLF file go first, or the closing quote would
    // not be the last character.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
      value.remove_suffix(1);
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // A later line wins, as it does when the shell reads the file.
    if (auto path = expand(value, home)) found = std::move(path);
  }
  return found;
}

base::Result<std::filesystem::path> home_dir() {
  // A HOME that is unset, empty or relative would put the user's folders at the root or
  // under whatever folder the program was started in.
  const std::filesystem::path home = environment("HOME");
  if (home.is_absolute()) return home;
  const std::filesystem::path listed = password_home();
  if (listed.is_absolute()) return listed;
  return base::fail("no home folder: HOME is not an absolute path and the password database names none");
}

base::Result<std::filesystem::path> user_dir(std::string_view key, std::string_view fallback) {
  const std::string from_environment = environment(("XDG_" + std::string(key) + "_DIR").c_str());
  // An absolute value needs no home folder, so it works even where home_dir would fail.
  if (from_environment.starts_with("/")) return expand(from_environment, {}).value();
  const auto found_home = home_dir();
  if (!found_home) return found_home.failure();
  const std::filesystem::path home = *found_home;
  // A relative value such as "Pictures" expands to nothing and the search goes on to the file.
  if (!from_environment.empty()) {
    if (auto path = expand(from_environment, home)) return *path;
  }
  std::filesystem::path config = environment("XDG_CONFIG_HOME");
  if (config.empty() || config.is_relative()) config = home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (auto path = user_dir_from_file(text.str(), key, home)) return *path;
  }
  return home / fallback;
}

base::Result<std::filesystem::path> pictures_dir() { return user_dir("PICTURES", "Pictures"); }

base::Result<std::filesystem::path> user_files_dir() {
  auto documents = user_dir("DOCUMENTS", "Documents");
  // Appended only on success; a failure from user_dir passes through unchanged.
  if (documents) *documents /= "GLYPHWRANGLER";
  return documents;
}

}  // namespace platform
