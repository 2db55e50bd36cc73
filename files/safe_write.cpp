#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "files/descriptor_write.h"
#include "files/printable_name.h"
#include "files/signal_cleanup.h"
#include "files/temporary_file.h"

namespace files {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any file the user creates

// How one target is written, decided before anything is.
struct Plan {
  const FileToWrite* file = nullptr;
  std::string directory;                // "" or ending in "/"
  bool write_into = false;              // no regular file: written into as it is
  int descriptor = -1;                  // with write_into: the open descriptor the name stands for
  std::optional<struct stat> replaced;  // the regular file that is replaced (not a link to one)
  std::string temporary;                // once written and closed
  dev_t device = 0;                     // the file system of the temporary
};

// One file system that temporaries are on, flushed once for all of them. The descriptor
// is the first of those temporaries, kept open: the flush then reports any write-back
// failure since that temporary was created, so of every later one as well.
struct FileSystem {
  dev_t device = 0;
  int fd = -1;
  int error = 0;  // errno of a failed flush
};

std::string failure(const std::string& path, std::string_view why) {
  return printable_name(path) + ": " + std::string(why);
}

std::string failure_errno(const std::string& path, int error) {
  return failure(path, std::string("cannot write: ") + std::strerror(error));
}

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The descriptor a name of this process's own descriptors stands for: /dev/stdout and its
// kin, /dev/fd/N, /proc/self/fd/N, /proc/PID/fd/N.
std::optional<int> descriptor_in_name(std::string_view path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (const std::string_view prefix :
       {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"), std::string_view(own)}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view digits = path.substr(prefix.size());
    int fd = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return fd;
  }
  return std::nullopt;
}

// The descriptor a path names, directly or through symbolic links. Such a name is written
// to that descriptor, as a shell's redirection to /dev/stdout is: replacing it would put a
// file where the system's link is, and reopening it would lose an appending redirection.
std::optional<int> descriptor_named(std::string path) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    if (const std::optional<int> fd = descriptor_in_name(path)) return fd;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
    std::string next(target, static_cast<std::size_t>(length));
    path = next.front() == '/' ? std::move(next) : directory_of(path) + next;
  }
  return std::nullopt;
}

// Root may write anything, so for root a file is read-only when nobody may write it.
bool is_read_only(const std::string& path, const struct stat& status) {
  if (::geteuid() == 0) return (status.st_mode & 0222) == 0;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

std::string read_only_failure(const std::string& path, const WriteRules& rules) {
  std::string why = "is read-only";
  if (!rules.read_only_advice.empty()) why += " (" + std::string(rules.read_only_advice) + ")";
  return failure(path, why);
}

// A name made up inside a folder is looked at as the entry itself, never followed.
std::string plan_made_up(const FileToWrite& file, const WriteRules& rules, Plan& out) {
  struct stat status {};
  if (::lstat(file.path.c_str(), &status) != 0) {
    if (errno != ENOENT) return failure_errno(file.path, errno);
    return {};
  }
  if (S_ISLNK(status.st_mode)) return {};  // the link itself is replaced
  if (S_ISDIR(status.st_mode)) return failure(file.path, "is a directory");
  if (!S_ISREG(status.st_mode)) return failure(file.path, "is not a regular file; left as it is");
  if (rules.read_only == ReadOnly::refuse && is_read_only(file.path, status))
    return read_only_failure(file.path, rules);
  out.replaced = status;
  return {};
}

// What the target is and how it will be written; an error text when it must not be.
std::string plan(const FileToWrite& file, const WriteRules& rules, Plan& out) {
  out.file = &file;
  out.directory = directory_of(file.path);
  if (rules.name == OutputName::made_up) return plan_made_up(file, rules, out);
  if (const std::optional<int> fd = descriptor_named(file.path)) {
    if (rules.not_regular == NotRegular::refuse) return failure(file.path, "is not a regular file");
    out.write_into = true;
    out.descriptor = *fd;
    return {};
  }
  struct stat status {};
  if (::stat(file.path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return failure(file.path, "is a directory");
    if (!S_ISREG(status.st_mode)) {
      if (rules.not_regular == NotRegular::refuse) return failure(file.path, "is not a regular file");
      out.write_into = true;
      return {};
    }
    if (rules.read_only == ReadOnly::refuse && is_read_only(file.path, status))
      return read_only_failure(file.path, rules);
    // A link to the file is replaced by a new file: the target's mode, perhaps another
    // user's set-user bit, is not the link's to lend.
    struct stat entry {};
    if (::lstat(file.path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) return {};
    out.replaced = status;
    return {};
  }
  const int stat_error = errno;
  if (stat_error != ENOENT) return failure_errno(file.path, stat_error);
  struct stat link {};
  if (::lstat(file.path.c_str(), &link) == 0 && rules.not_regular == NotRegular::refuse)
    return failure(file.path, "is a link to nothing");
  return {};
}

// The new content in a complete temporary beside the target. Alone, the temporary is
// flushed here; in a set, `file_systems` gets the file system it is on and the caller
// flushes each of them once, after the last temporary is written.
std::string write_temporary(Plan& p, std::vector<FileSystem>* file_systems) {
  remove_leftovers(p.directory);
  const mode_t mode = p.replaced ? 0600 : kNewFileMode;
  Temporary temporary = create_temporary(p.directory, mode);
  if (temporary.fd < 0) return failure_errno(p.file->path, temporary.error);
  errno = 0;  // so that the reason below is the first failing call's
  bool ok = write_all(temporary.fd, p.file->bytes);
  if (ok && p.replaced) {
    // The group first, then the mode. The set-user and set-group bits never carry over: a
    // program replaced by a shape file must not run as its owner.
    if (::fchown(temporary.fd, static_cast<uid_t>(-1), p.replaced->st_gid) != 0) errno = 0;
    ok = ::fchmod(temporary.fd, p.replaced->st_mode & 01777) == 0;
  }
  bool kept_open = false;
  if (file_systems == nullptr) {
    ok = ok && ::fsync(temporary.fd) == 0;
  } else if (ok) {
    struct stat status {};
    ok = ::fstat(temporary.fd, &status) == 0;
    p.device = status.st_dev;
    const auto same = [&](const FileSystem& f) { return f.device == status.st_dev; };
    if (ok && std::none_of(file_systems->begin(), file_systems->end(), same)) {
      file_systems->push_back({status.st_dev, temporary.fd});
      kept_open = true;
    }
  }
  const int error = ok ? 0 : errno;
  if (!kept_open) ok = ::close(temporary.fd) == 0 && ok;
  if (!ok) {
    ::unlink(temporary.path.c_str());
    unregister_temporary(temporary.path);
    return failure_errno(p.file->path, error != 0 ? error : errno);
  }
  p.temporary = std::move(temporary.path);
  return {};
}

// Every temporary onto the disk: one flush of each file system they are on, far cheaper
// than one flush per file, each of which waits for the disk on its own. Each descriptor
// is closed; a failure is kept in `error`.
void flush_file_systems(std::vector<FileSystem>& file_systems) {
  for (FileSystem& f : file_systems) {
    if (::syncfs(f.fd) != 0) f.error = errno;
    if (::close(f.fd) != 0 && f.error == 0) f.error = errno;
    f.fd = -1;
  }
}

// The set's first temporary on a file system whose flush failed, as a reason; else "".
std::string flush_failure(const std::vector<Plan>& plans, const std::vector<FileSystem>& file_systems) {
  for (const Plan& p : plans) {
    if (p.temporary.empty()) continue;
    for (const FileSystem& f : file_systems)
      if (f.device == p.device && f.error != 0) return failure_errno(p.file->path, f.error);
  }
  return {};
}

// A FIFO, terminal or device is written into, as a shell's redirection would.
std::string write_into(const Plan& p) {
  if (p.descriptor >= 0) {
    if (!write_all(p.descriptor, p.file->bytes)) return failure_errno(p.file->path, errno);
    return {};
  }
  const int fd = ::open(p.file->path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failure_errno(p.file->path, errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
    ::close(fd);
    return failure(p.file->path, "changed while it was being written");
  }
  const bool written = write_all(fd, p.file->bytes);
  const int error = errno;
  if (::close(fd) != 0 && written) return failure_errno(p.file->path, errno);
  return written ? std::string() : failure_errno(p.file->path, error);
}

void discard(std::vector<Plan>& plans, std::size_t from) {
  for (std::size_t i = from; i < plans.size(); ++i) {
    if (plans[i].temporary.empty()) continue;
    ::unlink(plans[i].temporary.c_str());
    unregister_temporary(plans[i].temporary);
    plans[i].temporary.clear();
  }
}

void sync_directory(const std::string& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The set's files renamed over their targets, or written into, in order; the folders
// renamed into are added to `directories`. A failure leaves the files before it in place
// and removes the temporaries after it.
std::string put_in_place(std::vector<Plan>& plans, std::set<std::string>& directories) {
  for (std::size_t i = 0; i < plans.size(); ++i) {
    Plan& p = plans[i];
    if (p.write_into) {
      if (std::string why = write_into(p); !why.empty()) {
        discard(plans, i);
        return why;
      }
      continue;
    }
    if (::rename(p.temporary.c_str(), p.file->path.c_str()) != 0) {
      const int error = errno;
      discard(plans, i);
      return failure_errno(p.file->path, error);
    }
    unregister_temporary(p.temporary);
    p.temporary.clear();
    directories.insert(p.directory);
  }
  return {};
}

// The reasons of this file's steps are lines, empty when the step went well.
base::Result<void> outcome(std::string why) {
  if (why.empty()) return {};
  return base::fail(std::move(why));
}

}  // namespace

std::vector<base::Result<void>> write_file_sets(std::span<const std::vector<FileToWrite>> sets,
                                                const WriteRules& rules) {
  std::vector<std::string> why(sets.size());
  std::vector<std::vector<Plan>> plans(sets.size());
  std::size_t regular = 0;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    plans[s].resize(sets[s].size());
    for (std::size_t i = 0; i < sets[s].size() && why[s].empty(); ++i)
      why[s] = plan(sets[s][i], rules, plans[s][i]);
    if (!why[s].empty()) continue;
    regular += static_cast<std::size_t>(
        std::count_if(plans[s].begin(), plans[s].end(), [](const Plan& p) { return !p.write_into; }));
  }

  // One regular file is flushed as it is written; more, once for all at the end.
  std::vector<FileSystem> file_systems;
  std::vector<FileSystem>* shared_flush = regular > 1 ? &file_systems : nullptr;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    for (Plan& p : plans[s]) {
      if (!why[s].empty()) break;
      if (p.write_into) continue;
      why[s] = write_temporary(p, shared_flush);
    }
    if (!why[s].empty()) discard(plans[s], 0);
  }
  flush_file_systems(file_systems);
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (!why[s].empty()) continue;
    why[s] = flush_failure(plans[s], file_systems);
    if (!why[s].empty()) discard(plans[s], 0);
  }

  std::set<std::string> directories;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (why[s].empty()) why[s] = put_in_place(plans[s], directories);
  }
  for (const std::string& directory : directories) sync_directory(directory);
  std::vector<base::Result<void>> outcomes;
  outcomes.reserve(why.size());
  for (std::string& reason : why) outcomes.push_back(outcome(std::move(reason)));
  return outcomes;
}

base::Result<void> write_files(std::span<const FileToWrite> files, const WriteRules& rules) {
  const std::vector<FileToWrite> set(files.begin(), files.end());
  return write_file_sets(std::span<const std::vector<FileToWrite>>(&set, 1), rules).front();
}

base::Result<void> write_file(const std::string& path, std::string_view bytes, const WriteRules& rules) {
  const FileToWrite file{path, bytes};
  return write_files(std::span<const FileToWrite>(&file, 1), rules);
}

}  // namespace files
