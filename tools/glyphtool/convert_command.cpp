// convert and transform: read, change, write, for one file or a whole set.

#include <set>

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/shape_codecs.h"
#include "tools/glyphtool/shape_loading.h"

namespace glyphtool {

namespace {

struct Job {
  std::string in;
  std::string out;
  Form form = Form::Data;
};

// `written` holds every file this call has written so far: two inputs with one base
// name (arrow.txt, arrow.bas), or an .xbm mask and another input's bitmap, would
// otherwise overwrite each other without a word.
bool convert_one(const Job& job, const Options& o, std::set<std::string>& written, std::ostream& err) {
  Result<shape::CursorShape> read = load_shape(job.in, o.from, o.hot);
  if (!read) {
    err << "glyphtool: " << printable_name(job.in) << ": " << read.error() << "\n";
    return false;
  }
  shape::CursorShape shape = *read;
  if (!o.steps.empty()) {
    if (!hot_spot_is_cell(shape) && !hot_spot_is_unmarked(shape))
      err << "glyphtool: " << printable_name(job.in) << ": warning: hot spot hotcol " << shape.hotcol
          << ", hotrow " << shape.hotrow << " names no cell; left as it is\n";
    shape = apply_steps(shape, o.steps);
  }
  const EncodeSettings settings{o.name.value_or(base_name(job.in)), o.cur_size, o.xcursor_sizes, o.inverted};
  const Result<Encoded> encoded = encode_shape(job.form, job.out, shape, settings);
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
    err << "glyphtool: " << printable_name(job.out) << ": warning: " << warning << "\n";
  for (const OutputFile& file : encoded->files) written.insert(file.path);
  if (const std::string why = write_files(encoded->files, o.force ? ReadOnly::Replace : ReadOnly::Refuse);
      !why.empty()) {
    err << "glyphtool: " << why << "\n";
    return false;
  }
  return true;
}

}  // namespace

int convert_command(const Options& o, std::ostream& err) {
  std::vector<Job> jobs;
  if (!o.out_dir) {
    const std::string& out = o.files[1];
    const auto form = o.to ? o.to : form_of_path(out);
    if (!form) {
      err << "glyphtool: " << printable_name(out) << ": unknown form; name it with --to (" << form_list()
          << ")\n";
      return kExitFailure;
    }
    if (is_directory(out)) {
      err << "glyphtool: " << printable_name(out) << ": is a directory (use --out-dir)\n";
      return kExitFailure;
    }
    jobs.push_back({o.files[0], out, *form});
  } else {
    if (const std::string why = make_directory(*o.out_dir); !why.empty()) {
      err << "glyphtool: " << why << "\n";
      return kExitFailure;
    }
    std::string dir = *o.out_dir;
    if (dir.back() != '/') dir += '/';
    for (const std::string& in : o.files)
      jobs.push_back({in, dir + base_name(in) + "." + std::string(output_extension(*o.to)), *o.to});
  }

  bool all_done = true;
  std::set<std::string> written;
  for (const Job& job : jobs) all_done = convert_one(job, o, written, err) && all_done;
  return all_done ? kExitOk : kExitFailure;
}

}  // namespace glyphtool
