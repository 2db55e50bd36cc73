// animate: an animated cursor from frames, as .ani or as Xcursor.

#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/theme/theme_plan.h"
#include "tools/glyphtool/formats/xcursor_animation.h"

namespace glyphtool {

// The parser has already demanded --delay and at least two names, so files[0], the range after it
// and *o.delay_ms are used here without a test.
int animate_command(const Options& o, std::ostream& standard_output, std::ostream& err) {
  const std::string& out = o.files[0];
  const std::vector<std::string> inputs(o.files.begin() + 1, o.files.end());
  if (is_directory(out)) {
    err << "glyphtool: " << printable_name(out) << ": is a directory\n";
    return kExitFailure;
  }
  std::vector<std::string> read_warnings;
  const Result<Animation> read =
      load_frames(inputs, *o.delay_ms, o.from, o.hot, fitting_of(o), &read_warnings);
  // These go out before the result is tested, so warnings gathered along the way still reach the
  // user when loading fails.
  for (const std::string& line : read_warnings) warnings(o, err) << "glyphtool: " << line << "\n";
  if (!read) {
    err << "glyphtool: " << read.error() << "\n";
    return kExitFailure;
  }

  // Any name that is not recognised as .ani, one without an extension included, is written as
  // Xcursor.
  const bool ani = form_of_path(out) == Form::Ani;
  // The size is worked out ahead of the encoding, so an output over the limit is refused before
  // its bytes are built and before any file is touched.
  const std::uint64_t size = ani ? ani_bytes(*read, windows_sizes(o.xcursor_sizes))
                                 : xcursor_animation_bytes(*read, o.xcursor_sizes);
  if (const std::string why = too_large_output(size); !why.empty()) {
    err << "glyphtool: " << printable_name(out) << ": " << why << "; nothing written\n";
    return kExitFailure;
  }
  std::string bytes;
  if (ani) {
    // Every frame has the one --delay.
    if (const std::string note = inexact_delay_note(*o.delay_ms); !note.empty())
      warnings(o, err) << "glyphtool: " << printable_name(out) << ": warning: " << note << "\n";
    bytes = write_ani(*read, windows_sizes(o.xcursor_sizes));
  } else {
    // The inverted pixels are replaced in a copy, as the loaded animation is const. The count runs
    // over all frames, so two frames with 3 such pixels each give one warning about 6.
    Animation plain = *read;
    int count = 0;
    for (Frame& frame : plain) {
      const Replaced replaced = replace_inverted(frame.shape, o.inverted);
      count += replaced.count;
      frame.shape = replaced.shape;
    }
    if (count > 0)
      warnings(o, err) << "glyphtool: " << printable_name(out) << ": warning: " << count << " inverted pixel"
                       << (count == 1 ? "" : "s") << " written as " << kind_name(o.inverted)
                       << " (xcursor cannot hold inverted pixels)\n";
    bytes = write_xcursor_animation(plain, o.xcursor_sizes);
  }
  // Without --force a read-only output is refused rather than replaced.
  if (const auto written = write_output_files(
          {{out, std::move(bytes)}}, o.force ? ReadOnly::Replace : ReadOnly::Refuse, standard_output);
      !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
