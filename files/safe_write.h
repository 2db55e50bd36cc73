#pragma once
// The one way this project writes a file: whole or not at all.
//
// A regular file (or a name that does not exist yet) is written to a new hidden temporary
// beside it, flushed to the disk, and renamed over the old one, so a reader sees the old
// file or the complete new one and a failure of any kind leaves the old one as it was. A
// replaced regular file keeps its permission bits, less the set-user and set-group bits,
// and its group where the writer may set it. A symbolic link to a regular file is
// replaced by a new file, which takes nothing from the link's target. What is no regular file (a
// FIFO, a terminal, a device, or a link to one) is written into as it is, as `cat > FILE`
// does, or refused, as the rules say; so is a name of one of the program's own open
// descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N), which is written to that
// descriptor whatever it leads to.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace files {

enum class ReadOnly { refuse, replace };
enum class NotRegular { write_into, refuse };
// Given: a name the user gave. Made up: a name the program made up inside a folder the
// user named (a batch's outputs); such an entry is never followed: a link there is
// replaced by the new file, whatever it leads to, and anything else that is no regular
// file is refused, whatever `not_regular` says.
enum class OutputName { given, made_up };

struct WriteRules {
  // A regular file without write permission for this user (for root: for anybody).
  ReadOnly read_only = ReadOnly::refuse;
  // A FIFO, device or socket, a link to one, or a link that leads nowhere.
  NotRegular not_regular = NotRegular::write_into;
  // Appended to the message that refuses a read-only file, e.g. "--force replaces it".
  std::string_view read_only_advice;
  OutputName name = OutputName::given;
};

struct FileToWrite {
  std::string path;
  std::string_view bytes;  // owned by the caller until the call returns
};

// Writes every file, or leaves every target as it was when one cannot be written (only a
// failing rename part-way through a set leaves the files before it replaced). Files that
// are not regular are written into after every temporary is complete. A failure is one
// line: the file's name (escaped as printable_name does), a colon, and why.
base::Result<void> write_files(std::span<const FileToWrite> files, const WriteRules& rules);

// Writes each set as write_files does, with one flush of the disk for all of them: a set
// that cannot be written is left as it was and the others are written still. Returns, for
// each set in order, what write_files would.
std::vector<base::Result<void>> write_file_sets(std::span<const std::vector<FileToWrite>> sets,
                                                const WriteRules& rules);

base::Result<void> write_file(const std::string& path, std::string_view bytes, const WriteRules& rules);

}  // namespace files
