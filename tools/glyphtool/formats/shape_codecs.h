#pragma once
// Every format's reader and writer behind one pair of calls, bytes in and bytes out.
// What a target cannot hold is replaced and reported as a warning, never dropped quietly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

enum class FormSource { Named, Extension };

struct SourceBytes {
  std::string_view bytes;
  std::optional<std::string_view> companion;  // the mask of an .xbm, when found
};

// --fit: an image too large for the grid (Xcursor, .cur, an .ani's frames, PNG) is
// scaled down to it (fitting.h) rather than refused.
enum class Fitting { Refuse, Fit };

// A named form (--from) is read strictly. A form taken from the extension is, for the
// editor's four forms, checked against the first line: the form the signature line shows
// is tried first, then the extension's. An image that is too large is refused naming
// --fit, or with Fitting::Fit scaled down. What was read by a threshold or fitted is
// added to `warnings` (one line each, no "warning:" prefix), when given.
Result<shape::CursorShape> decode_shape(Form form, FormSource source, const SourceBytes& in,
                                        Fitting fitting = Fitting::Refuse,
                                        std::vector<std::string>* warnings = nullptr);

// Every step of an .ani, each frame's cursor read as decode_shape reads a .cur inside an
// animation.
Result<Animation> read_ani_frames(std::string_view bytes, Fitting fitting,
                                  std::vector<std::string>* warnings);

struct EncodeSettings {
  std::string name;  // cursor name (editor forms, .asm, .xbm identifiers)
  int cur_size = 32;
  std::vector<int> xcursor_sizes;
  bool sizes_given = false;  // a .cur then holds the shape scaled to each size, and an .ani's frames do
  InvertedAs inverted = InvertedAs::Black;
};

struct Encoded {
  std::vector<OutputFile> files;
  std::vector<std::string> warnings;  // one line each, no "warning:" prefix
};

// A failure means nothing may be written.
Result<Encoded> encode_shape(Form form, const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings& settings);

}  // namespace glyphtool
