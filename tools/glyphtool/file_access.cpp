/*
 * Reads whole input files into memory and passes finished output files on to the shared writer in
 * `files`. Failures come back as text, not exceptions: read_file pairs a missing value with its
 * reason, and make_directory returns an empty string for success. Nothing is kept between calls.
 */
#include "tools/glyphtool/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/safe_write.h"
#include "files/printable_name.h"

namespace glyphtool {

namespace {

constexpr std::size_t kLargestInput = 16U << 20;

std::string reason() { return std::strerror(errno); }

}  // namespace

FileRead read_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, "cannot open: " + reason()};
  struct stat info {};
  // Opening a directory read-only succeeds, so it has to be caught here to get its own message. If
  // fstat itself fails, the read below decides.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return {std::nullopt, "is a directory"};
  }
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal arrived before any data did; the same read is simply tried again.
      if (errno == EINTR) continue;
      // The text is taken before close, which may change errno.
      const std::string why = "cannot read: " + reason();
      ::close(fd);
      return {std::nullopt, why};
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Counted while reading, since a pipe has no size to ask for beforehand. Exactly 16 MiB still
    // passes.
    if (bytes.size() > kLargestInput) {
      ::close(fd);
      return {std::nullopt, "larger than any pointer file (over 16 MiB)"};
    }
  }
  ::close(fd);
  return {std::move(bytes), {}};
}

// stat follows symbolic links, so a dangling link counts as absent, while a device or a pipe
// counts as a file.
bool file_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string write_files(const std::vector<OutputFile>& files, ReadOnly read_only) {
  std::vector<files::FileToWrite> targets;
  targets.reserve(files.size());
  for (const OutputFile& file : files) targets.push_back({file.path, file.bytes});
  const files::WriteRules rules{
      read_only == ReadOnly::Replace ? files::ReadOnly::replace : files::ReadOnly::refuse,
      files::NotRegular::write_into, "--force replaces it"};
  return files::write_files(targets, rules);
}

std::string make_directory(const std::string& path) {
  std::error_code error;
  if (is_directory(path)) return {};
  std::filesystem::create_directories(path, error);
  if (error) return files::printable_name(path) + ": cannot create the directory: " + error.message();
  return {};
}

}  // namespace glyphtool
