#pragma once
// The commands. Each returns the exit status and reports every failure as one line
// on `err` ("glyphtool: FILE: why"), warnings as "glyphtool: FILE: warning: ..." on
// warnings(options, err).

#include <ostream>
#include <string>
#include <vector>

#include "files/printable_name.h"

#include "tools/glyphtool/options.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {

// File names in messages are escaped: a failure stays one line whatever the name holds.
using files::printable_name;

// Where warnings go: `err`, or nowhere under --quiet. Failures always go to `err`.
inline std::ostream& warnings(const Options& options, std::ostream& err) {
  // A stream without a buffer drops everything written to it.
  static std::ostream nowhere(nullptr);
  return options.quiet ? nowhere : err;
}

// Each as "glyphtool: NAME: warning: W" (NAME already escaped), unless --quiet.
inline void tell_warnings(const Options& options, std::ostream& err, const std::string& shown_name,
                          const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    warnings(options, err) << "glyphtool: " << shown_name << ": warning: " << line << "\n";
}

inline Fitting fitting_of(const Options& options) { return options.fit ? Fitting::Fit : Fitting::Refuse; }

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// convert and transform: one IN OUT pair, or many inputs into --out-dir. A failing file
// does not stop the others; the status is a failure if any failed.
// An output named "-" goes to `out` (standard output).
int convert_command(const Options& options, std::ostream& out, std::ostream& err);

int show_command(const Options& options, std::ostream& out, std::ostream& err);

int render_command(const Options& options, std::ostream& out, std::ostream& err);

// theme: the theme folder from every cursor named; nothing is written unless all inputs read.
int theme_command(const Options& options, std::ostream& out, std::ostream& err);

// animate: OUT (.ani, else Xcursor) from the frames in order.
int animate_command(const Options& options, std::ostream& out, std::ostream& err);

// extract: an Xcursor file's images as PNG pictures and the xcursorgen config.
int extract_command(const Options& options, std::ostream& err);

// sheet: a preview picture of every shape.
int sheet_command(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace glyphtool
