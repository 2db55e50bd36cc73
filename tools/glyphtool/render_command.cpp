// render: the shape as a picture for people, in PNG.

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/png_codec.h"
#include "tools/glyphtool/render.h"
#include "tools/glyphtool/shape_loading.h"

namespace glyphtool {

int render_command(const Options& o, std::ostream& err) {
  const std::string& in = o.files[0];
  const std::string& out = o.files[1];
  const ReadResult read = load_shape(in, o.from, o.hot);
  if (!read.shape) {
    err << "glyphtool: " << printable_name(in) << ": " << read.error << "\n";
    return kExitFailure;
  }
  if (o.mark_hot && !hot_spot_is_cell(*read.shape))
    err << "glyphtool: " << printable_name(in) << ": warning: no hot spot on a cell to mark\n";
  const RgbaImage picture =
      render(*read.shape, o.scale, o.background, o.mark_hot ? HotMark::Outline : HotMark::None);
  const auto bytes = encode_png(picture, PngAlpha::Drop);
  if (!bytes) {
    err << "glyphtool: " << printable_name(out) << ": the PNG could not be made\n";
    return kExitFailure;
  }
  if (const std::string why = write_files({{out, *bytes}}, o.force ? ReadOnly::Replace : ReadOnly::Refuse);
      !why.empty()) {
    err << "glyphtool: " << why << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
