#include "tools/glyphtool/theme/symbolic_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

bool links_to(const std::string& path, const std::string& target) {
  std::vector<char> buffer(target.size() + 2);
  const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
  return n >= 0 && static_cast<std::size_t>(n) == target.size() &&
         target.compare(0, target.size(), buffer.data(), target.size()) == 0;
}

}  // namespace

std::string make_link(const std::string& path, const std::string& target) {
  static int serial = 0;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return files::printable_name(path) + ": is a directory";
    if (S_ISLNK(info.st_mode) && links_to(path, target)) return {};
  }
  const std::string temporary = temporary_beside(path, ++serial);
  // Listed before it exists, so that a signal at any moment finds it: an interrupted run
  // removes the temporary link as it removes temporary files.
  files::register_temporary(temporary);
  if (::symlink(target.c_str(), temporary.c_str()) != 0) {
    const std::string why = files::printable_name(path) + ": cannot make the link: " + std::strerror(errno);
    files::unregister_temporary(temporary);
    return why;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = files::printable_name(path) + ": cannot make the link: " + std::strerror(errno);
    ::unlink(temporary.c_str());
    files::unregister_temporary(temporary);
    return why;
  }
  files::unregister_temporary(temporary);
  return {};
}

}  // namespace glyphtool
