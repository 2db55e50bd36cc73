// show: the shape as text on standard output.

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/pic_format.h"
#include "tools/glyphtool/formats/shape_loading.h"

namespace glyphtool {

int show_command(const Options& o, std::ostream& out, std::ostream& err) {
  std::vector<std::string> read_warnings;
  const Result<shape::CursorShape> read =
      load_shape(o.files[0], o.from, o.hot, fitting_of(o), &read_warnings);
  tell_warnings(o, err, printable_name(o.files[0]), read_warnings);
  if (!read) {
    err << "glyphtool: " << printable_name(o.files[0]) << ": " << read.error() << "\n";
    return kExitFailure;
  }
  // A failed write is told once, by run(), when it flushes standard output.
  out << write_pic(*read);
  return kExitOk;
}

}  // namespace glyphtool
