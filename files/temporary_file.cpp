/*
 * Creates the uniquely named files that are filled and then renamed, and clears away those that
 * ended processes left behind. Both halves depend on one name form: temporary_name builds it and
 * temporary_owner takes it apart, so a change to one needs the same change in the other, or
 * leftovers are no longer recognised. create_temporary puts each path on the signal handler's list
 * before opening it, and after a success the caller must take it off again. remove_leftovers
 * passes folders to remove_tree, which works relative to open descriptors rather than full paths.
 */
#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <set>

#include "files/signal_cleanup.h"

namespace files {

namespace {

// The 64 random bits at four bits a digit; temporary_owner refuses a name with any other length.
constexpr std::size_t kRandomDigits = 16;
constexpr int kAttempts = 8;
constexpr std::time_t kLeftoverAge_s = 60;

std::optional<std::string> random_digits() {
  std::uint64_t value = 0;
  std::size_t have = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  // getrandom may be interrupted or return fewer bytes than asked, so the loop goes on from where
  // the last call stopped.
  while (have < sizeof value) {
    const ssize_t n = ::getrandom(bytes + have, sizeof value - have, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    have += static_cast<std::size_t>(n);
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(kRandomDigits, '0');
  // Lowest four bits first: a value of 0x1f gives "f1" and then fourteen zeros.
  for (std::size_t i = 0; i < kRandomDigits; ++i) out[i] = kDigits[(value >> (4 * i)) & 15U];
  return out;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::optional<std::string> temporary_name() {
  const std::optional<std::string> digits = random_digits();
  if (!digits) return std::nullopt;
  return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + *digits;
}

Temporary create_temporary(const std::string& directory, mode_t mode) {
  Temporary result;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::optional<std::string> name = temporary_name();
    if (!name) {
      result.error = errno;
      return result;
    }
    result.path = directory + *name;
    // Listed before it exists, so that a signal can never find a file of ours unlisted;
    // an interrupted creation then unlinks a name nobody else could have chosen.
    register_temporary(result.path);
    result.fd = ::open(result.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (result.fd >= 0) return result;
    // Saved before unregister_temporary, whose own system calls could overwrite errno.
    result.error = errno;
    unregister_temporary(result.path);
    // Only a name already taken is worth another try. When every attempt collides, the caller gets
    // fd -1 with EEXIST.
    if (result.error != EEXIST) return result;
  }
  return result;
}

std::optional<pid_t> temporary_owner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  const std::size_t dash = name.find('-');
  // to_string never writes a leading zero, so "012-..." is not a name made here.
  if (dash == std::string_view::npos || dash == 0 || name[0] == '0') return std::nullopt;
  const std::string_view digits = name.substr(dash + 1);
  if (digits.size() != kRandomDigits) return std::nullopt;
  for (char c : digits) {
    if (!is_hex_digit(c)) return std::nullopt;
  }
  pid_t pid = 0;
  const char* end = name.data() + dash;
  const auto [stop, ec] = std::from_chars(name.data(), end, pid);
  // The number must reach right up to the dash: "12x-..." stops at the x and is refused, as is a
  // number too large for pid_t.
  if (ec != std::errc() || stop != end || pid <= 0) return std::nullopt;
  return pid;
}

void remove_leftovers(const std::string& directory) {
  static std::set<std::string> looked_at;
  // Directories are compared as spelled, so "a/" and "./a/" count as two.
  if (!looked_at.insert(directory).second) return;
  const std::string opened = directory.empty() ? "." : directory;
  DIR* dir = ::opendir(opened.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> owner = temporary_owner(entry->d_name);
    if (!owner || *owner == ::getpid()) continue;
    // A process that runs, or that is another user's, keeps its file.
    if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A modification time ahead of this clock gives a negative age, which keeps the entry too.
    if (status.st_uid != ::geteuid() || now - status.st_mtime < kLeftoverAge_s) continue;
    if (S_ISDIR(status.st_mode)) {
      remove_tree(::dirfd(dir), entry->d_name);
    } else if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

bool remove_tree(int folder_fd, const char* name) {
  if (::unlinkat(folder_fd, name, 0) == 0) return true;
  // These two errors are how unlinkat answers for a folder, so only they lead on to the descent.
  // An entry already gone counts as removed.
  if (errno != EISDIR && errno != EPERM) return errno == ENOENT;
  const int fd = ::openat(folder_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  // Only a successful fdopendir takes over fd, which closedir then closes; on failure it is still
  // ours to close.
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  bool all = true;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entry_name = entry->d_name;
    if (entry_name == "." || entry_name == "..") continue;
    // The recursive call stands first, so that one failure does not keep the remaining entries
    // from being tried.
    all = remove_tree(::dirfd(dir), entry->d_name) && all;
  }
  ::closedir(dir);
  return ::unlinkat(folder_fd, name, AT_REMOVEDIR) == 0 && all;
}

}  // namespace files
