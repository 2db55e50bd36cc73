/*
 * Reads whole inputs through POSIX descriptors and passes output on to the writers of files/,
 * which do the actual replacing. The write functions turn OutputFile and OutputLink lists into the
 * types of that library and choose its rules: whether read-only files are replaced, and whether
 * the names were given or made up. Writing a folder first makes its missing parents, and uses the
 * list of those just made to take them away again on failure.
 */
#include "tools/glyphtool/formats/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/folder_write.h"
#include "files/printable_name.h"
#include "files/safe_write.h"

namespace glyphtool {

namespace {

constexpr std::size_t kLargestInput = 16U << 20;

// Reads errno, so it has to be called before close or another call that may change it; read_file
// therefore builds its message before closing.
std::string reason() { return std::strerror(errno); }

}  // namespace

Result<std::string> read_file(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO that no process writes to from waiting for ever;
  // with it cleared again, reading such a FIFO gives end of file at once, so it reads
  // as empty, while a pipe with a writer (as bash's <(...) gives) is read as usual.
  const bool standard_input = is_standard_stream(path);
  // Standard input is duplicated so that the close on each path below ends only the copy and
  // leaves descriptor 0 open.
  const int fd =
      standard_input ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail("cannot open: " + reason());
  // Zeroed so that a failed fstat leaves a mode that is neither a directory nor a regular file;
  // reading then goes on without a size hint.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return fail("is a directory");
  }
  // Standard input is left out because a duplicate shares its status flags with the original, and
  // a change here would show in other holders of the same stream.
  if (const int flags = ::fcntl(fd, F_GETFL);
      !standard_input && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)) {
    const std::string why = "cannot read: " + reason();
    ::close(fd);
    return fail(why);
  }
  std::string bytes;
  // The file size is only a hint for the reservation, capped at one byte over the limit so that a
  // huge file does not claim memory before it is refused. The loop reads to the real end, whatever
  // the size said.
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
    // Checked after each block, so an endless pipe is stopped soon after the limit. An input of
    // exactly 16 MiB is still accepted.
    if (bytes.size() > kLargestInput) {
      ::close(fd);
      return fail("larger than any pointer file (over 16 MiB)");
    }
  }
  ::close(fd);
  return bytes;
}

// Links are followed, so a dangling one counts as missing, while a FIFO or device counts as
// existing.
bool file_exists(const std::string& path) {
  if (is_standard_stream(path)) return false;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool is_directory(const std::string& path) {
  if (is_standard_stream(path)) return false;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

files::WriteRules write_rules(ReadOnly read_only, files::OutputName name = files::OutputName::given) {
  return {read_only == ReadOnly::Replace ? files::ReadOnly::replace : files::ReadOnly::refuse,
          files::NotRegular::write_into, "--force replaces it", name};
}

std::vector<files::FileToWrite> to_write(const std::vector<OutputFile>& files) {
  std::vector<files::FileToWrite> targets;
  targets.reserve(files.size());
  for (const OutputFile& file : files) targets.push_back({file.path, file.bytes});
  return targets;
}

}  // namespace

Result<void> write_files(const std::vector<OutputFile>& files, ReadOnly read_only) {
  return files::write_files(to_write(files), write_rules(read_only));
}

// Standard output gets its bytes while the list is being split, before the disk files are written,
// so a later disk failure does not take them back.
Result<void> write_output_files(const std::vector<OutputFile>& files, ReadOnly read_only,
                                std::ostream& standard_output) {
  std::vector<OutputFile> on_disk;
  for (const OutputFile& file : files) {
    if (is_standard_stream(file.path))
      standard_output << file.bytes;
    else
      on_disk.push_back(file);
  }
  if (on_disk.empty()) return {};
  return write_files(on_disk, read_only);
}

std::vector<Result<void>> write_file_sets(const std::vector<std::vector<OutputFile>>& sets,
                                          ReadOnly read_only) {
  std::vector<std::vector<files::FileToWrite>> targets;
  targets.reserve(sets.size());
  for (const std::vector<OutputFile>& set : sets) targets.push_back(to_write(set));
  return files::write_file_sets(targets, write_rules(read_only));
}

std::vector<Result<void>> write_made_up_file_sets(const std::vector<std::vector<OutputFile>>& sets,
                                                  ReadOnly read_only) {
  std::vector<std::vector<files::FileToWrite>> targets;
  targets.reserve(sets.size());
  for (const std::vector<OutputFile>& set : sets) targets.push_back(to_write(set));
  return files::write_file_sets(targets, write_rules(read_only, files::OutputName::made_up));
}

Result<void> write_folder(const std::string& parent, const std::string& name,
                          const std::vector<OutputFile>& files, const std::vector<OutputLink>& links,
                          const std::vector<std::string>& replaceable, std::string_view foreign_why) {
  std::vector<files::FolderEntry> entries;
  entries.reserve(files.size() + links.size());
  // A file entry leaves the link target empty, and a link entry leaves the bytes empty.
  for (const OutputFile& file : files) entries.push_back({file.path, file.bytes, {}});
  for (const OutputLink& link : links) entries.push_back({link.path, {}, link.target});
  const std::vector<std::string_view> names(replaceable.begin(), replaceable.end());
  std::vector<std::string> made;
  if (Result<void> made_parent = make_directory(parent, &made); !made_parent) return made_parent;
  Result<void> written = files::write_folder(parent, name, entries, {names, foreign_why});
  // Only folders made by this call are removed, innermost first, because rmdir takes only empty
  // folders. One that has gained other content stays, and the write's own failure is what the
  // caller gets.
  if (!written)
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) ::rmdir(folder->c_str());
  return written;
}

Result<void> make_directory(const std::string& path, std::vector<std::string>* made) {
  if (is_directory(path)) return {};
  // The folders missing, innermost first, so that the caller may remove them again.
  std::vector<std::string> missing;
  // With only "a" present, "a/b/c" collects "a/b/c" and then "a/b"; the reversed copy below hands
  // the caller "a/b" first. A relative path ends the walk at its empty parent.
  for (std::filesystem::path folder = path; !folder.empty() && !is_directory(folder.string());
       folder = folder.parent_path()) {
    missing.push_back(folder.string());
    // The root is its own parent, so without this the walk would never end if the root could not
    // be examined.
    if (folder == folder.parent_path()) break;
  }
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return fail(files::printable_name(path) + ": cannot create the directory: " + error.message());
  if (made != nullptr) made->assign(missing.rbegin(), missing.rend());
  return {};
}

}  // namespace glyphtool
