// render: the shape as a picture for people, in PNG.

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/pictures/render.h"
#include "tools/glyphtool/formats/shape_loading.h"

namespace glyphtool {

// Needs two entries in o.files, the input and then the output. The picture is complete in memory
// before anything is written, so a failed read or encoding leaves the output as it was.
int render_command(const Options& o, std::ostream& standard_output, std::ostream& err) {
  const std::string& in = o.files[0];
  const std::string& out = o.files[1];
  std::vector<std::string> read_warnings;
  const Result<shape::CursorShape> read = load_shape(in, o.from, o.hot, fitting_of(o), &read_warnings);
  // Told before the result is tested, so warnings appear even when the read failed.
  tell_warnings(o, err, printable_name(in), read_warnings);
  if (!read) {
    err << "glyphtool: " << printable_name(in) << ": " << read.error() << "\n";
    return kExitFailure;
  }
  // Only a warning: render() skips the outline for such a shape, and the command still succeeds.
  if (o.mark_hot && !hot_spot_is_cell(*read))
    warnings(o, err) << "glyphtool: " << printable_name(in) << ": warning: no hot spot on a cell to mark\n";
  const RgbaImage picture =
      render(*read, o.scale, o.background, o.mark_hot ? HotMark::Outline : HotMark::None);
  // Dropping alpha loses nothing, as render() gives every pixel alpha 255.
  const Result<std::string> bytes = encode_png(picture, PngAlpha::Drop);
  if (!bytes) {
    err << "glyphtool: " << printable_name(out) << ": " << bytes.error() << "\n";
    return kExitFailure;
  }
  if (const auto written = write_output_files({{out, *bytes}}, o.force ? ReadOnly::Replace : ReadOnly::Refuse,
                                              standard_output);
      !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
