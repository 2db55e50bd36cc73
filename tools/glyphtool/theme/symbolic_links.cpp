#include "tools/glyphtool/theme/symbolic_links.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "files/printable_name.h"
#include "files/signal_cleanup.h"

namespace glyphtool {

namespace {

std::string temporary_beside(const std::string& path, int serial) {
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  return dir + "." + file + ".glyphtool-link-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

constexpr std::time_t kLeftoverAge_s = 60;

// Whether `rest` is "PID-SERIAL" of a process other than this one that no longer runs.
bool of_dead_process(std::string_view rest) {
  const std::size_t dash = rest.find('-');
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + std::min(dash, rest.size()), pid);
  if (ec != std::errc() || dash == std::string_view::npos || end != rest.data() + dash || pid <= 0)
    return false;
  int serial = 0;
  const std::string_view digits = rest.substr(dash + 1);
  const auto [stop, serial_ec] = std::from_chars(digits.data(), digits.data() + digits.size(), serial);
  if (serial_ec != std::errc() || stop != digits.data() + digits.size() || digits.empty()) return false;
  return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// The temporary links a killed run left beside `path` (links of this user, named for
// this path, of a process that no longer runs, over a minute old), as the safe write
// removes its temporary files.
void remove_leftover_links(const std::string& dir, const std::string& file) {
  DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
  if (folder == nullptr) return;
  const std::string prefix = "." + file + ".glyphtool-link-";
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !of_dead_process(name.substr(prefix.size()))) continue;
    struct stat status {};
    if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISLNK(status.st_mode) && status.st_uid == ::geteuid() && now - status.st_mtime >= kLeftoverAge_s)
      ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

bool links_to(const std::string& path, const std::string& target) {
  std::vector<char> buffer(target.size() + 2);
  const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
  return n >= 0 && static_cast<std::size_t>(n) == target.size() &&
         target.compare(0, target.size(), buffer.data(), target.size()) == 0;
}

}  // namespace

Result<void> make_link(const std::string& path, const std::string& target) {
  static int serial = 0;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return fail(files::printable_name(path) + ": is a directory");
    if (S_ISLNK(info.st_mode) && links_to(path, target)) return {};
  }
  const auto slash = path.find_last_of('/');
  remove_leftover_links(slash == std::string::npos ? std::string() : path.substr(0, slash + 1),
                        slash == std::string::npos ? path : path.substr(slash + 1));
  const std::string temporary = temporary_beside(path, ++serial);
  // Listed before it exists, so that a signal at any moment finds it: an interrupted run
  // removes the temporary link as it removes temporary files.
  files::register_temporary(temporary);
  if (::symlink(target.c_str(), temporary.c_str()) != 0) {
    const std::string why = files::printable_name(path) + ": cannot make the link: " + std::strerror(errno);
    files::unregister_temporary(temporary);
    return fail(why);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = files::printable_name(path) + ": cannot make the link: " + std::strerror(errno);
    ::unlink(temporary.c_str());
    files::unregister_temporary(temporary);
    return fail(why);
  }
  files::unregister_temporary(temporary);
  return {};
}

}  // namespace glyphtool
