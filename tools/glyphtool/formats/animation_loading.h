#pragma once
// Reading every frame of a pointer from a named file: .ani and Xcursor files with all
// their frames, an xcursorgen config with its pictures, and any other form glyphtool
// reads as one still frame.

#include <optional>
#include <string>
#include <vector>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {

// The error names no file; the caller puts the path in front. A given hot spot (--hot)
// replaces every frame's.
// Warnings of reading go to `warnings` as load_shape's do.
Result<Animation> load_animation(const std::string& path, std::optional<Form> from,
                                 std::optional<PixelOffset> hot, Fitting fitting = Fitting::Refuse,
                                 std::vector<std::string>* warnings = nullptr);

// Several files as one animation: every frame of each in order, each shown for
// `delay_ms`. Errors and warnings name the file ("FILE: why", "FILE: warning: why").
Result<Animation> load_frames(const std::vector<std::string>& paths, std::uint32_t delay_ms,
                              std::optional<Form> from, std::optional<PixelOffset> hot,
                              Fitting fitting = Fitting::Refuse,
                              std::vector<std::string>* warnings = nullptr);

}  // namespace glyphtool
