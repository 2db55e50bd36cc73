#include "files/folder_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "files/descriptor_write.h"
#include "files/printable_name.h"
#include "files/signal_cleanup.h"
#include "files/temporary_file.h"

#ifdef __EMSCRIPTEN__
// The browser build's C library has no renameat2: there the plain renames stand in, as on
// a file system that cannot exchange two names.
constexpr unsigned RENAME_NOREPLACE = 1;
constexpr unsigned RENAME_EXCHANGE = 2;
static int renameat2(int /*from_fd*/, const char* /*from*/, int /*to_fd*/, const char* /*to*/,
                     unsigned /*flags*/) {
  errno = ENOSYS;
  return -1;
}
#endif

namespace files {

namespace {

constexpr mode_t kNewFileMode = 0666;    // less the umask, as any file the user creates
constexpr mode_t kNewFolderMode = 0777;  // less the umask

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

mode_t current_umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The new folder being filled: its open sub-folders and every path made in it, listed for
// the signal handler from just before each is made.
class NewFolder {
 public:
  NewFolder(int parent_fd, std::string parent_path, std::string name)
      : parent_fd_(parent_fd), parent_path_(std::move(parent_path)), name_(std::move(name)) {}
  ~NewFolder() {
    for (auto& [path, fd] : folders_) ::close(fd);
    if (made_ && !placed_) remove_tree(parent_fd_, name_.c_str());
    for (auto it = registered_.rbegin(); it != registered_.rend(); ++it) unregister_temporary(*it);
  }
  NewFolder(const NewFolder&) = delete;
  NewFolder& operator=(const NewFolder&) = delete;

  // The folder itself, private to this user until it is complete.
  int create() {
    listed(name_);
    if (::mkdirat(parent_fd_, name_.c_str(), 0700) != 0) return errno;
    made_ = true;
    const int fd = ::openat(parent_fd_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    folders_[""] = fd;
    return 0;
  }

  int root() const { return folders_.at(""); }

  // The open sub-folder `path` ("" for the folder itself), made when first named.
  std::optional<int> folder(const std::string& path, int& error) {
    if (const auto known = folders_.find(path); known != folders_.end()) return known->second;
    const std::size_t slash = path.find_last_of('/');
    const std::string above = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::optional<int> above_fd = folder(above, error);
    if (!above_fd) return std::nullopt;
    listed(name_ + "/" + path);
    if (::mkdirat(*above_fd, leaf.c_str(), kNewFolderMode) != 0) {
      error = errno;
      return std::nullopt;
    }
    const int fd = ::openat(*above_fd, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return std::nullopt;
    }
    folders_[path] = fd;
    return fd;
  }

  // One entry made new: a file with its bytes, or a link. 0, or the errno.
  int add(const FolderEntry& entry) {
    const std::size_t slash = entry.path.find_last_of('/');
    const std::string above = slash == std::string::npos ? std::string() : entry.path.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? entry.path : entry.path.substr(slash + 1);
    int error = 0;
    const std::optional<int> above_fd = folder(above, error);
    if (!above_fd) return error;
    listed(name_ + "/" + entry.path);
    if (!entry.link_target.empty())
      return ::symlinkat(entry.link_target.c_str(), *above_fd, leaf.c_str()) == 0 ? 0 : errno;
    const int fd =
        ::openat(*above_fd, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return errno;
    errno = 0;
    const bool written = write_all(fd, entry.bytes);
    error = errno;
    if (::close(fd) != 0 && written) return errno;
    return written ? 0 : (error != 0 ? error : EIO);
  }

  // Once it is in place, the folder is no longer this object's to remove.
  void placed() { placed_ = true; }

 private:
  void listed(const std::string& relative) {
    registered_.push_back(parent_path_ + relative);
    register_temporary(registered_.back());
  }

  int parent_fd_;
  std::string parent_path_;  // ending in "/"
  std::string name_;
  std::map<std::string, int> folders_;
  std::vector<std::string> registered_;
  bool made_ = false;
  bool placed_ = false;
};

bool valid_entry_path(std::string_view path) {
  while (true) {
    const std::size_t slash = path.find('/');
    if (!is_plain_name(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// The first entry of the old folder that the rules do not let go, or nothing.
std::optional<std::string> foreign_entry(int parent_fd, const std::string& name, const FolderRules& rules,
                                         int& error) {
  const int fd = ::openat(parent_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    error = errno;
    ::close(fd);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entry_name = entry->d_name;
    if (entry_name == "." || entry_name == ".." || temporary_owner(entry_name)) continue;
    if (std::find(rules.replaceable.begin(), rules.replaceable.end(), entry_name) != rules.replaceable.end())
      continue;
    found = std::string(entry_name);
    break;
  }
  ::closedir(dir);
  return found;
}

// The new folder at `name`: in one step when the file system can exchange two names,
// else the old one moved aside first. `old_at` gets where the old entry now is, if any.
int put_in_place(int parent_fd, const std::string& temporary, const std::string& name, bool replaces,
                 std::string& old_at) {
  if (!replaces) {
    if (::renameat2(parent_fd, temporary.c_str(), parent_fd, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    return ::renameat(parent_fd, temporary.c_str(), parent_fd, name.c_str()) == 0 ? 0 : errno;
  }
  if (::renameat2(parent_fd, temporary.c_str(), parent_fd, name.c_str(), RENAME_EXCHANGE) == 0) {
    old_at = temporary;
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  const std::optional<std::string> aside = temporary_name();
  if (!aside) return errno;
  register_temporary(*aside);
  int error = 0;
  if (::renameat(parent_fd, name.c_str(), parent_fd, aside->c_str()) != 0) {
    error = errno;
  } else if (::renameat(parent_fd, temporary.c_str(), parent_fd, name.c_str()) != 0) {
    error = errno;
    ::renameat(parent_fd, aside->c_str(), parent_fd, name.c_str());
  } else {
    old_at = *aside;
  }
  unregister_temporary(*aside);
  return error;
}

std::string write_in(int parent_fd, const std::string& parent, const std::string& name,
                     std::span<const FolderEntry> entries, const FolderRules& rules) {
  const std::string target = parent + name;
  const auto failure = [&](std::string_view why) { return printable_name(target) + ": " + std::string(why); };
  const auto failure_errno = [&](int error) {
    return failure(std::string("cannot write: ") + std::strerror(error));
  };

  struct stat old {};
  bool replaces = false;
  std::optional<mode_t> folder_mode;
  if (::fstatat(parent_fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    replaces = true;
    if (S_ISDIR(old.st_mode)) {
      int error = 0;
      if (const std::optional<std::string> foreign = foreign_entry(parent_fd, name, rules, error))
        return failure("holds '" + printable_name(*foreign) + "', " + std::string(rules.foreign_entry_why) +
                       "; left as it is");
      if (error != 0) return failure_errno(error);
      folder_mode = old.st_mode & 07777;
    } else if (!S_ISLNK(old.st_mode)) {
      return failure("is not a folder; left as it is");
    }
  } else if (errno != ENOENT) {
    return failure_errno(errno);
  }
  for (const FolderEntry& entry : entries)
    if (!valid_entry_path(entry.path))
      return failure("cannot hold an entry named '" + printable_name(entry.path) + "'");

  remove_leftovers(parent);
  const std::optional<std::string> temporary = temporary_name();
  if (!temporary) return failure_errno(errno);
  NewFolder folder(parent_fd, parent, *temporary);
  if (const int error = folder.create(); error != 0) return failure_errno(error);
  for (const FolderEntry& entry : entries)
    if (const int error = folder.add(entry); error != 0)
      return printable_name(target + "/" + entry.path) + ": cannot write: " + std::strerror(error);
  if (::syncfs(folder.root()) != 0) return failure_errno(errno);
  if (::fchmod(folder.root(), folder_mode.value_or(kNewFolderMode & ~current_umask())) != 0)
    return failure_errno(errno);

  std::string old_at;
  if (const int error = put_in_place(parent_fd, *temporary, name, replaces, old_at); error != 0)
    return failure_errno(error);
  folder.placed();
  ::fsync(parent_fd);
  // The old folder (or link) goes only now that the new one stands in its place.
  if (!old_at.empty() && !remove_tree(parent_fd, old_at.c_str()))
    return failure("written; the old one is left as " + printable_name(parent + old_at));
  return {};
}

}  // namespace

base::Result<void> write_folder(const std::string& parent, const std::string& name,
                                std::span<const FolderEntry> entries, const FolderRules& rules) {
  std::string parent_path = parent.empty() ? std::string() : parent;
  if (!parent_path.empty() && parent_path.back() != '/') parent_path += '/';
  if (!is_plain_name(name))
    return base::fail(printable_name(parent_path + name) + ": not a name of one folder");
  const int parent_fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent_fd < 0)
    return base::fail(printable_name(parent_path + name) + ": cannot write: " + std::strerror(errno));
  std::string why = write_in(parent_fd, parent_path, name, entries, rules);
  ::close(parent_fd);
  if (!why.empty()) return base::fail(std::move(why));
  return {};
}

}  // namespace files
