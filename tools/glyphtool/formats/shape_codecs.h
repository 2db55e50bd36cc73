#pragma once
// Every format's reader and writer behind one pair of calls, bytes in and bytes out, by
// the rows of format_table.h. What a target cannot hold is replaced and reported as a
// warning, never dropped quietly.

#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/format_table.h"
#include "tools/glyphtool/formats/result.h"

namespace glyphtool {

// A named form (--from) is read strictly. A form taken from the extension is, for the
// editor's four forms, checked against the first line: the form the signature line shows
// is tried first, then the extension's. An image that is too large is refused naming
// --fit, or with Fitting::Fit scaled down. What was read by a threshold or fitted is
// added to `warnings` (one line each, no "warning:" prefix), when given.
Result<shape::CursorShape> decode_shape(Form form, FormSource source, const SourceBytes& in,
                                        Fitting fitting = Fitting::Refuse,
                                        std::vector<std::string>* warnings = nullptr);

// --fit for an animated Xcursor whose frames are too large for the grid: every frame of
// the nominal size nearest 16 fitted, with its delay, and one warning. Fails when the
// frames need no fitting (the caller's own reading then has the last word).
Result<Animation> fit_xcursor_frames(std::string_view bytes, std::vector<std::string>* warnings);

struct Encoded {
  std::vector<OutputFile> files;
  std::vector<std::string> warnings;  // one line each, no "warning:" prefix
};

// A failure means nothing may be written.
Result<Encoded> encode_shape(Form form, const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings& settings);

}  // namespace glyphtool
