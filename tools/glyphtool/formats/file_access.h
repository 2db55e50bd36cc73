#pragma once
// The one place that touches the file system. Output never appears half-written: every
// file goes to a temporary name beside its target first and is renamed into place only
// when all of a call's files are complete (the safe write of files/).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// "-" names standard input as an input and standard output as an output, as it does
// for most tools; a file of that name is "./-".
inline bool is_standard_stream(std::string_view path) { return path == "-"; }

// Files larger than any pointer format needs (16 MiB) are refused rather than read.
// "-" reads standard input to its end.
Result<std::string> read_file(const std::string& path);

bool file_exists(const std::string& path);

struct OutputFile {
  std::string path;
  std::string bytes;
};

enum class ReadOnly { Refuse, Replace };  // Replace: --force

// Writes all files or none (a failed rename of a later file leaves the earlier ones),
// each through a flushed temporary renamed over it; a replaced file keeps its mode and
// group. A FIFO, device or terminal (or a link to one) is written into as it is. A
// read-only file is refused unless `read_only` says Replace. A failure is a one-line
// reason naming the file, escaped.
Result<void> write_files(const std::vector<OutputFile>& files, ReadOnly read_only = ReadOnly::Refuse);

// Writes each set of files as write_files does, the disk flushed once for all of them: a
// set that cannot be written keeps its old files and the other sets are written. Returns
// each set's outcome in order.
std::vector<Result<void>> write_file_sets(const std::vector<std::vector<OutputFile>>& sets,
                                          ReadOnly read_only = ReadOnly::Refuse);

// As write_files, except that a file named "-" goes to `standard_output` (whose failure
// the caller finds in the stream's state).
Result<void> write_output_files(const std::vector<OutputFile>& files, ReadOnly read_only,
                                std::ostream& standard_output);

// Writes each file as write_files does, but the names are ones glyphtool made up inside a
// folder the user named (extract, convert --out-dir): an entry there is never followed,
// a link is replaced whatever it leads to, and a FIFO, device or socket is refused.
std::vector<Result<void>> write_made_up_file_sets(const std::vector<std::vector<OutputFile>>& sets,
                                                  ReadOnly read_only = ReadOnly::Refuse);

// A symbolic link inside a folder written whole: `path` relative to the folder, `target`
// relative to the link's own folder.
struct OutputLink {
  std::string path;
  std::string target;
};

// The folder `parent`/`name` written whole with its files and links, in place of an old
// one in one step (files::write_folder): the old one goes only when the new one is
// complete, and only when it holds nothing but names in `replaceable`; `foreign_why` says
// why another name stops it. `parent` is made when missing, and removed again when the
// folder could not be written. A failure is one line.
Result<void> write_folder(const std::string& parent, const std::string& name,
                          const std::vector<OutputFile>& files, const std::vector<OutputLink>& links,
                          const std::vector<std::string>& replaceable, std::string_view foreign_why);

// Creates the directory (and its parents) when missing. `made`, when given, gets the
// folders created, outermost first.
Result<void> make_directory(const std::string& path, std::vector<std::string>* made = nullptr);

bool is_directory(const std::string& path);

}  // namespace glyphtool
