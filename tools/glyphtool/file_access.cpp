#include "tools/glyphtool/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace glyphtool {

namespace {

constexpr std::size_t kLargestInput = 16U << 20;

std::string reason() { return std::strerror(errno); }

// A name beside the target that no other run picks: leading dot, process id, counter.
std::string temporary_beside(const std::string& target, int serial) {
  const auto slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
  return dir + "." + file + ".glyphtool-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Result<std::string> read_file(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO that no process writes to from waiting for ever;
  // with it cleared again, reading such a FIFO gives end of file at once, so it reads
  // as empty, while a pipe with a writer (as bash's <(...) gives) is read as usual.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail("cannot open: " + reason());
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return fail("is a directory");
  }
  if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    const std::string why = "cannot read: " + reason();
    ::close(fd);
    return fail(why);
  }
  std::string bytes;
  if (S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), kLargestInput + 1));
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = "cannot read: " + reason();
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kLargestInput) {
      ::close(fd);
      return fail("larger than any pointer file (over 16 MiB)");
    }
  }
  ::close(fd);
  return bytes;
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string write_files(const std::vector<OutputFile>& files) {
  static int serial = 0;
  std::vector<std::string> temporaries;
  const auto discard = [&temporaries] {
    for (const std::string& t : temporaries) ::unlink(t.c_str());
  };
  for (const OutputFile& file : files) {
    if (is_directory(file.path)) {
      discard();
      return file.path + ": is a directory";
    }
    const std::string temporary = temporary_beside(file.path, ++serial);
    // 0666 less the umask, as any ordinary file the user creates.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      const std::string why = file.path + ": cannot write: " + reason();
      discard();
      return why;
    }
    temporaries.push_back(temporary);
    const bool written = write_all(fd, file.bytes);
    const int write_errno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
      if (!written) errno = write_errno;
      const std::string why = file.path + ": cannot write: " + reason();
      discard();
      return why;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      const std::string why = files[i].path + ": cannot write: " + reason();
      for (std::size_t j = i; j < temporaries.size(); ++j) ::unlink(temporaries[j].c_str());
      return why;
    }
  }
  return {};
}

std::string make_directory(const std::string& path) {
  std::error_code error;
  if (is_directory(path)) return {};
  std::filesystem::create_directories(path, error);
  if (error) return path + ": cannot create the directory: " + error.message();
  return {};
}

}  // namespace glyphtool
