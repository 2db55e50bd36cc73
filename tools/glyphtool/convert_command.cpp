// convert and transform: read, change, write, for one file or a whole set.

#include <set>
#include <utility>
#include <vector>

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/formats/shape_loading.h"

namespace glyphtool {

namespace {

constexpr std::size_t kMostPendingBytes = 64U << 20;

struct Job {
  std::string in;
  std::string out;
  Form form = Form::Data;
};

// `written` holds every file this call has written so far: two inputs with one base
// name (arrow.txt, arrow.bas), or an .xbm mask and another input's bitmap, would
// otherwise overwrite each other without a word.
// The input's files are added to `pending`, to be written with the others.
bool convert_one(const Job& job, const Options& o, std::set<std::string>& written,
                 std::vector<std::vector<OutputFile>>& pending, std::ostream& err) {
  std::vector<std::string> read_warnings;
  Result<shape::CursorShape> read = load_shape(job.in, o.from, o.hot, fitting_of(o), &read_warnings);
  tell_warnings(o, err, printable_name(job.in), read_warnings);
  if (!read) {
    err << "glyphtool: " << printable_name(job.in) << ": " << read.error() << "\n";
    return false;
  }
  shape::CursorShape shape = *read;
  if (!o.steps.empty()) {
    if (!hot_spot_is_cell(shape) && !hot_spot_is_unmarked(shape))
      warnings(o, err) << "glyphtool: " << printable_name(job.in) << ": warning: hot spot hotcol "
                       << shape.hotcol << ", hotrow " << shape.hotrow << " names no cell; left as it is\n";
    shape = apply_steps(shape, o.steps);
  }
  const EncodeSettings settings{o.name.value_or(base_name(job.in)), o.cur_size, o.xcursor_sizes,
                                o.sizes_given, o.inverted};
  Result<Encoded> encoded = encode_shape(job.form, job.out, shape, settings);
  if (!encoded) {
    err << "glyphtool: " << printable_name(job.out) << ": " << encoded.error() << "\n";
    return false;
  }
  for (const OutputFile& file : encoded->files)
    if (written.contains(file.path)) {
      err << "glyphtool: " << printable_name(job.in) << ": " << printable_name(file.path)
          << " is written from an earlier input already\n";
      return false;
    }
  for (const std::string& warning : encoded->warnings)
    warnings(o, err) << "glyphtool: " << printable_name(job.out) << ": warning: " << warning << "\n";
  for (const OutputFile& file : encoded->files) written.insert(file.path);
  pending.push_back(std::move(encoded->files));
  return true;
}

// The pending inputs' files, each input's whole or not at all, with one flush of the disk
// for them all; `pending` is emptied. A single output named "-" goes to standard output
// (a batch has none: the parser refuses it).
bool write_pending(std::vector<std::vector<OutputFile>>& pending, const Options& o, std::ostream& out,
                   std::ostream& err) {
  if (pending.size() == 1 && pending.front().size() == 1 &&
      is_standard_stream(pending.front().front().path)) {
    out << pending.front().front().bytes;
    pending.clear();
    return true;
  }
  bool all_written = true;
  const ReadOnly read_only = o.force ? ReadOnly::Replace : ReadOnly::Refuse;
  // With --out-dir the names are made up here: whatever is planted under them is never
  // written into.
  for (const Result<void>& written :
       o.out_dir ? write_made_up_file_sets(pending, read_only) : write_file_sets(pending, read_only)) {
    if (written) continue;
    err << "glyphtool: " << written.error() << "\n";
    all_written = false;
  }
  pending.clear();
  return all_written;
}

}  // namespace

int convert_command(const Options& o, std::ostream& out_stream, std::ostream& err) {
  std::vector<Job> jobs;
  if (!o.out_dir) {
    const std::string& out = o.files[1];
    // The parser has made sure there is one.
    const auto form = o.to ? o.to : form_of_path(out);
    if (is_directory(out)) {
      err << "glyphtool: " << printable_name(out) << ": is a directory (use --out-dir)\n";
      return kExitFailure;
    }
    jobs.push_back({o.files[0], out, *form});
  } else {
    if (const auto written = make_directory(*o.out_dir); !written) {
      err << "glyphtool: " << written.error() << "\n";
      return kExitFailure;
    }
    std::string dir = *o.out_dir;
    if (dir.back() != '/') dir += '/';
    for (const std::string& in : o.files)
      jobs.push_back({in, dir + base_name(in) + "." + std::string(output_extension(*o.to)), *o.to});
  }

  bool all_done = true;
  std::set<std::string> written;
  std::vector<std::vector<OutputFile>> pending;
  std::size_t pending_bytes = 0;
  for (const Job& job : jobs) {
    const std::size_t before = pending.size();
    all_done = convert_one(job, o, written, pending, err) && all_done;
    if (pending.size() == before) continue;
    for (const OutputFile& file : pending.back()) pending_bytes += file.bytes.size();
    // Large Xcursor files are held no more than this at once.
    if (pending_bytes >= kMostPendingBytes) {
      all_done = write_pending(pending, o, out_stream, err) && all_done;
      pending_bytes = 0;
    }
  }
  all_done = write_pending(pending, o, out_stream, err) && all_done;
  return all_done ? kExitOk : kExitFailure;
}

}  // namespace glyphtool
