#pragma once
// glyphtool's formats, one row a format: its name, the spelling of files written into a
// folder, its line in --help, how its content is told, its reader and writer, what its hot
// spot is, the writing options it takes, and its fuzz corpus. Everything that lists or
// picks formats (the command line, --help, form recognition, the two dispatchers of
// shape_codecs.h, the fuzz targets) reads this table, so a new format is one codec file,
// an enumerator of Form and one row.

#include <optional>
#include <span>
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

struct ReadSettings {
  FormSource source = FormSource::Named;
  Fitting fitting = Fitting::Refuse;
  // What was read by a threshold or fitted, one line each (no "warning:" prefix); may be null.
  std::vector<std::string>* warnings = nullptr;
};

struct EncodeSettings {
  std::string name;  // cursor name (editor forms, .asm, .xbm identifiers)
  int cur_size = 32;
  std::vector<int> xcursor_sizes;
  bool sizes_given = false;  // a .cur then holds the shape scaled to each size, and an .ani's frames do
  InvertedAs inverted = InvertedAs::Black;
};

// How a format's content is told when the name says nothing. Binary signatures are tried
// before text lines, so that a binary file whose first bytes happen to read as text is
// still taken for what its signature says.
enum class SniffBy { Nothing, Signature, Lines };

struct Sniff {
  SniffBy by;
  bool (*test)(std::string_view bytes);  // null exactly when `by` is Nothing
};

// Where a format keeps its hot spot: as the editor's cell numbers (0, 0 unmarked), as a
// 0-based pixel offset (an unmarked one is written as 0, 0 and reads back as the first
// cell; one that names no cell draws a warning), or not at all.
enum class HotSpotKind { Cell, PixelOffset, None };

// The writing options a format takes (bits); any other option goes with every format.
// kInverted also means the format cannot hold inverted pixels: its writer is handed the
// shape with them replaced as --inverted says, with a warning giving the count.
inline constexpr unsigned kTakesName = 1;
inline constexpr unsigned kTakesSize = 2;
inline constexpr unsigned kTakesSizes = 4;
inline constexpr unsigned kTakesInverted = 8;

struct FormatRow {
  Form form;
  // What --from and --to take and what file names end in, lower case; any letter case is
  // accepted.
  std::string_view name;
  // The extension of files written into a folder (the editor's own spelling, "PAS").
  std::string_view written_extension;
  // What the format is, for --help: a few words.
  std::string_view help;
  Sniff sniff;
  // A named format (--from) is read strictly; one taken from the extension may be
  // corrected by the content (the editor's forms by their first line).
  Result<shape::CursorShape> (*read)(const SourceBytes& in, const ReadSettings& how);
  // The files written for `path`; a failure means nothing may be written.
  Result<std::vector<OutputFile>> (*write)(const std::string& path, const shape::CursorShape& shape,
                                           const EncodeSettings& settings);
  // Where the mask read beside a file of this format is (an .xbm's NAME_mask.xbm); null
  // for a format that holds its mask itself.
  std::string (*mask_path)(std::string_view path);
  HotSpotKind hot_spot;
  unsigned options;
  // The fuzz corpus folder that drives this format's reader, under tests/: a fuzz target
  // is made from every folder of tests/glyphtool/fuzz/corpus/, named after its row (the
  // editor's forms are fuzzed by their own rows, tests/shape/fuzz/). Empty for a format
  // that is never read from its bytes alone.
  std::string_view fuzz_corpus;

  bool takes(unsigned option) const { return (options & option) != 0; }
};

// Every format, in the order of Form.
std::span<const FormatRow> format_table();

const FormatRow& format_row(Form form);

// The "Forms" part of --help, made from the rows.
std::string forms_help();

// Every step of an .ani, each frame's cursor read as a .cur inside an animation is read.
Result<Animation> read_ani_frames(std::string_view bytes, Fitting fitting,
                                  std::vector<std::string>* warnings);

}  // namespace glyphtool
