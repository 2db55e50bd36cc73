/*
 * Holds the table of formats together with the small readers, writers and content tests its rows
 * point to. A read goes from the row's function to the codec and, for .cur, Xcursor, PNG and the
 * frames of an .ani, on to fitted_or_refused, which decides what becomes of an image too large for
 * the grid. A write returns OutputFile entries, each a path with its bytes. Rows are found by the
 * value of their Form, so table and enumeration must keep the same order. The help text is made
 * from the same rows.
 */
#include "tools/glyphtool/formats/format_table.h"

#include <algorithm>
#include <utility>

#include "files/printable_name.h"
#include "shape/file_forms.h"
#include "shape/shape_file.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/asm_format.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/pic_format.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/formats/xbm_format.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursor_format.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace glyphtool {

namespace {

using Files = std::vector<OutputFile>;

Result<Files> one_file(const std::string& path, std::string bytes) { return Files{{path, std::move(bytes)}}; }

// The editor's four forms, through the rows of shape/file_forms.h.

template <shape::FileForm F>
Result<shape::CursorShape> read_editor_form(const SourceBytes& in, const ReadSettings& how) {
  const std::string title(shape::file_form_row(F).title);
  // A named form is tried as F and nothing else: the signature is not looked up and cannot switch
  // the reader to another form.
  if (how.source == FormSource::Named) {
    if (auto shape = shape::read_shape_file(F, in.bytes)) return *shape;
    return fail("not a valid " + title);
  }
  // With only the extension to go by, the first line picks the parser: a file named like a data
  // file whose signature says C is parsed as C.
  const auto shown = editor_form_of_content(in.bytes);
  if (!shown) return fail("not a GLYPHWRANGLER file: the first line lacks the signature");
  if (auto shape = shape::read_shape_file(*shown, in.bytes)) return *shape;
  // F gets its turn when the signature's form does not parse. When both are the same form, a
  // second try would only fail again.
  if (*shown != F)
    if (auto shape = shape::read_shape_file(F, in.bytes)) return *shape;
  // The message names the form the signature claims, which may differ from the one the extension
  // stands for.
  return fail("the signature is there, but the rest is not a valid " +
              std::string(shape::file_form_row(*shown).title));
}

// The editor's files keep the name in places where a comma or a line break would cut
// the lines its readers count on, so such a name is refused rather than written.
template <shape::FileForm F>
Result<Files> write_editor_form(const std::string& path, const shape::CursorShape& shape,
                                const EncodeSettings& settings) {
  std::string problem;
  if (settings.name.find(',') != std::string::npos) problem = "holds a comma";
  // Runs second and overwrites the first finding, so a name with both a comma and a line break is
  // refused for the line break.
  if (settings.name.find_first_of("\r\n") != std::string::npos) problem = "holds a line break";
  if (!problem.empty())
    return fail("the cursor name '" + files::printable_name(settings.name) + "' " + problem +
                ", which the editor's files cannot carry; " + "choose another with --name");
  return one_file(path, shape::write_shape_file(F, settings.name, shape));
}

template <shape::FileForm F>
bool is_editor_form(std::string_view bytes) {
  // An empty optional never equals F, so bytes without the signature are no match.
  return editor_form_of_content(bytes) == F;
}

// A row holds plain function pointers, which carry no state, so F is fixed in each instance of the
// reader, the writer and the test. The name and the written extension come from the editor's own
// table, found by F's value; the static_assert below kFormats keeps that index true.
template <shape::FileForm F>
constexpr FormatRow editor_row(Form form, std::string_view help, std::string_view fuzz_corpus) {
  const shape::FileFormRow& row = shape::kFileForms[static_cast<std::size_t>(F)];
  return {form,
          row.extension,
          row.written_extension,
          help,
          {SniffBy::Lines, is_editor_form<F>},
          read_editor_form<F>,
          write_editor_form<F>,
          nullptr,
          HotSpotKind::Cell,
          kTakesName,
          fuzz_corpus};
}

// Reserved 0, then type 1 (icon) or 2 (cursor): an icon is refused by the .cur reader
// with its own message.
bool looks_like_cur(std::string_view bytes) {
  // The length is checked first to keep the indexing in bounds. Six bytes are the whole header:
  // reserved, type and image count, two little-endian bytes each. Type 2 is therefore 02 00; the
  // count is not examined here.
  return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) &&
         bytes[3] == 0;
}

bool looks_like_xcursor(std::string_view bytes) { return bytes.starts_with("Xcur"); }

// A read that failed: when the reason is an image too large for the grid, it is fitted
// under --fit and otherwise refused naming the option; any other failure stays as it is.
template <typename ReadPicture>
Result<shape::CursorShape> fitted_or_refused(Result<shape::CursorShape> read, const ReadPicture& read_picture,
                                             Fitting fitting, std::vector<std::string>* warnings) {
  // read_picture is a callable so that the second decoding happens only after a failed read.
  if (read) return read;
  const Result<CursorPicture> picture = read_picture();
  // The first error stands when the picture cannot be decoded either, or when it is at most 16x16,
  // since its size was then not the reason. A 24x24 picture goes on, to be refused with the hint
  // or fitted with a warning.
  if (!picture || !needs_fitting(*picture)) return read;
  if (fitting == Fitting::Refuse) return fail(read.error() + "; --fit scales it to 16x16");
  if (warnings != nullptr) warnings->push_back(fitted_warning(*picture));
  return fit_picture(*picture);
}

// SingleImage::Corner suits what --size writes, one image with the shape in its corner. The frames
// of an .ani do not come through here: read_ani_frames reads them with SingleImage::Scaled.
Result<shape::CursorShape> read_cur_file(const SourceBytes& in, const ReadSettings& how) {
  return fitted_or_refused(
      read_scaled_cur(in.bytes, SingleImage::Corner), [&] { return read_cur_picture(in.bytes); }, how.fitting,
      how.warnings);
}

// A still cursor whose sizes are no whole multiple of 16 (24, 40...) reads back by the
// size rule.
Result<shape::CursorShape> read_xcursor_file(const SourceBytes& in, const ReadSettings& how) {
  Result<shape::CursorShape> read = read_xcursor(in.bytes);
  if (read) return read;
  const Result<Animation> frames = read_xcursor_animation(in.bytes);
  // Exactly one frame means a still cursor. With several, the decision is left to
  // fitted_or_refused, which still holds the error of read_xcursor.
  if (frames && frames->size() == 1) return frames->front().shape;
  return fitted_or_refused(
      std::move(read), [&] { return read_xcursor_picture(in.bytes); }, how.fitting, how.warnings);
}

Result<shape::CursorShape> read_png_file(const SourceBytes& in, const ReadSettings& how) {
  int blended = 0;
  Result<shape::CursorShape> read = read_png(in.bytes, &blended);
  // The count matters only when a shape was really read. This is also the last look at `read`
  // before it is moved on; a successful one comes back from fitted_or_refused unchanged.
  if (read && blended > 0 && how.warnings != nullptr)
    how.warnings->push_back(std::to_string(blended) + (blended == 1 ? " pixel is" : " pixels are") +
                            " grey, coloured or half transparent: read as black, white or transparent by"
                            " threshold");
  return fitted_or_refused(
      std::move(read), [&] { return read_png_picture(in.bytes); }, how.fitting, how.warnings);
}

Result<shape::CursorShape> read_ani_file(const SourceBytes& in, const ReadSettings& how) {
  Result<Animation> ani = read_ani_frames(in.bytes, how.fitting, how.warnings);
  if (!ani) return ani.failure();
  // A single step is a still cursor saved as .ani and passes. front() below needs at least one
  // step, so read_ani_frames has to report an animation without steps as a failure.
  if (ani->size() > 1)
    return fail("the .ani holds " + std::to_string(ani->size()) +
                " steps (an animated cursor); only a still cursor is read");
  return ani->front().shape;
}

Result<Files> write_xbm_pair(const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings& settings) {
  XbmPair pair = write_xbm(settings.name, shape);
  // The mask's path comes from the same function the row gives as mask_path, so a reader looks for
  // the mask where this put it.
  return Files{{path, std::move(pair.source)}, {xbm_mask_path(path), std::move(pair.mask)}};
}

Result<Files> write_png_file(const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings&) {
  std::string bytes = write_png(shape);
  // write_png signals failure by an empty string; passing that on would write an empty file.
  if (bytes.empty()) return fail("the PNG could not be made");
  return one_file(path, std::move(bytes));
}

// format_row indexes this array with the enumerator, so a new row goes exactly where its Form
// stands: Form::Png is 7 and has the eighth row. A row out of place would hand callers another
// format's reader and writer. Among rows of the same sniff kind, the order also decides which is
// asked first.
const FormatRow kFormats[] = {
    editor_row<shape::FileForm::Data>(Form::Data, "the editor's data file", "shape/fuzz/corpus/data_file"),
    editor_row<shape::FileForm::Basic>(Form::Basic, "BASIC DATA lines", "shape/fuzz/corpus/basic_form"),
    editor_row<shape::FileForm::C>(Form::C, "C array", "shape/fuzz/corpus/c_form"),
    editor_row<shape::FileForm::Pascal>(Form::Pascal, "Pascal assignments", "shape/fuzz/corpus/pascal_form"),
    {Form::Cur,
     "cur",
     "cur",
     "Windows cursor, all four pixel kinds",
     {SniffBy::Signature, looks_like_cur},
     read_cur_file,
     [](const std::string& path, const shape::CursorShape& shape, const EncodeSettings& settings) {
       // With --sizes the file gets the shape scaled to each size; without it, one image of
       // cur_size, 32 unless --size changed it.
       return one_file(path, settings.sizes_given ? write_scaled_cur(shape, settings.xcursor_sizes)
                                                  : write_cur(shape, settings.cur_size));
     },
     nullptr,
     HotSpotKind::PixelOffset,
     kTakesSize | kTakesSizes,
     "glyphtool/fuzz/corpus/cur"},
    {Form::Xcursor,
     "xcursor",
     "xcursor",
     "X11 Xcursor, several sizes",
     {SniffBy::Signature, looks_like_xcursor},
     read_xcursor_file,
     [](const std::string& path, const shape::CursorShape& shape, const EncodeSettings& settings) {
       // sizes_given is not consulted: xcursor_sizes goes through as it is, while the .cur and
       // .ani writers use it only when the user gave sizes.
       return one_file(path, write_xcursor(shape, settings.xcursor_sizes));
     },
     nullptr,
     HotSpotKind::PixelOffset,
     kTakesSizes | kTakesInverted,
     "glyphtool/fuzz/corpus/xcursor"},
    {Form::Xbm,
     "xbm",
     "xbm",
     "X bitmap, mask in NAME_mask.xbm",
     {SniffBy::Nothing, nullptr},
     [](const SourceBytes& in, const ReadSettings&) { return read_xbm(in.bytes, in.companion); },
     write_xbm_pair,
     xbm_mask_path,
     HotSpotKind::PixelOffset,
     kTakesName | kTakesInverted,
     "glyphtool/fuzz/corpus/xbm"},
    {Form::Png,
     "png",
     "png",
     "16x16 RGBA picture",
     {SniffBy::Signature, looks_like_png},
     read_png_file,
     write_png_file,
     nullptr,
     HotSpotKind::None,
     kTakesInverted,
     "glyphtool/fuzz/corpus/png"},
    {Form::Pic,
     "pic",
     "pic",
     "the picture show prints",
     {SniffBy::Nothing, nullptr},
     [](const SourceBytes& in, const ReadSettings&) { return read_pic(in.bytes); },
     [](const std::string& path, const shape::CursorShape& shape, const EncodeSettings&) {
       return one_file(path, write_pic(shape));
     },
     nullptr,
     HotSpotKind::Cell,
     0,
     "glyphtool/fuzz/corpus/pic"},
    {Form::Asm,
     "asm",
     "asm",
     "nasm source with dw lines",
     {SniffBy::Nothing, nullptr},
     [](const SourceBytes& in, const ReadSettings&) { return read_asm(in.bytes); },
     [](const std::string& path, const shape::CursorShape& shape, const EncodeSettings& settings) {
       return one_file(path, write_asm(settings.name, shape));
     },
     nullptr,
     HotSpotKind::Cell,
     kTakesName,
     "glyphtool/fuzz/corpus/asm"},
    {Form::Ani,
     "ani",
     "ani",
     "Windows animated cursor",
     {SniffBy::Signature, looks_like_ani},
     read_ani_file,
     [](const std::string& path, const shape::CursorShape& shape, const EncodeSettings& settings) {
       // write_ani takes an animation, so the shape is wrapped as a still one. Without --sizes the
       // Windows sizes apply, not whatever xcursor_sizes holds.
       return one_file(path, write_ani(still(shape),
                                       settings.sizes_given ? settings.xcursor_sizes : kWindowsCursorSizes));
     },
     nullptr,
     HotSpotKind::PixelOffset,
     kTakesSizes,
     "glyphtool/fuzz/corpus/ani"},
    // A config names its pictures: it is read with them (config_loading.h) and written
    // with them by extract, never as one shape's bytes.
    {Form::XcursorConfig,
     "cfg",
     "cfg",
     "xcursorgen config (SIZE XHOT YHOT FILE.png [DELAY] lines)",
     {SniffBy::Lines, looks_like_xcursorgen_config},
     [](const SourceBytes&, const ReadSettings&) -> Result<shape::CursorShape> {
       // The row has a reader and a writer that only fail, so code that calls through the table
       // needs no null check for this format.
       return fail("an xcursorgen config is read with the pictures it names");
     },
     [](const std::string&, const shape::CursorShape&, const EncodeSettings&) -> Result<Files> {
       return fail("an xcursorgen config comes with its pictures: write one with glyphtool extract");
     },
     nullptr,
     HotSpotKind::None,
     0,
     ""},
};

// The editor's forms come first, in the order of their own table, so that a Form below
// Form::Cur is also the row of shape::kFileForms of that index.
static_assert(static_cast<std::size_t>(Form::Cur) == shape::kFileForms.size());
// Checked while compiling: each editor row must sit at the index equal to its enumerator, because
// editor_row and editor_form use one as the other. Reordering shape::kFileForms alone stops the
// build here.
static_assert([] {
  for (std::size_t i = 0; i < shape::kFileForms.size(); ++i)
    if (static_cast<std::size_t>(shape::kFileForms[i].form) != i) return false;
  return true;
}());

// "a, b and c".
std::string spoken_list(const std::vector<std::string_view>& names) {
  std::string text;
  // The test for the first name comes before the test for the last, so a single name gets no " and
  // ". Three names give "a, b and c", two give "a and b".
  for (std::size_t i = 0; i < names.size(); ++i)
    text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
  return text;
}

// For kTakesSizes this gives "cur, xcursor and ani".
std::string names_taking(unsigned option) {
  std::vector<std::string_view> names;
  for (const FormatRow& row : kFormats)
    if (row.takes(option)) names.push_back(row.name);
  return spoken_list(names);
}

// The words of `text` in lines of at most `width` characters, each indented by two.
std::string wrapped(std::string_view text, std::size_t width) {
  std::string out;
  // The line starts with one space and each word brings another before it, which makes the indent
  // of two.
  std::string line = " ";
  std::size_t at = 0;
  while (at < text.size()) {
    // For the last word find returns npos, which min turns into the text's length; `at` then lands
    // past the end and stops the loop.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    // The 1 is the space before the word. With width 10, "  Options" has 9 characters, and "the"
    // would make 13, so it opens a new line. A word is never split, even one longer than the
    // width.
    if (line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = " ";
    }
    line += " " + std::string(word);
    at = end + 1;
  }
  return out + line + "\n";
}

}  // namespace

std::span<const FormatRow> format_table() { return kFormats; }

Result<Animation> read_ani_frames(std::string_view bytes, Fitting fitting,
                                  std::vector<std::string>* warnings) {
  // Warnings of single frames are gathered here rather than in the caller's list, so that they can
  // be merged into one, or dropped when the animation as a whole fails to read.
  std::vector<std::string> fitted;
  const auto read_frame = [&](std::string_view cur) {
    return fitted_or_refused(
        read_scaled_cur(cur, SingleImage::Scaled), [&] { return read_cur_picture(cur); }, fitting, &fitted);
  };
  Result<Animation> read = read_ani(bytes, read_frame);
  // One warning for the whole animation, however many frames were fitted.
  if (read && !fitted.empty() && warnings != nullptr)
    warnings->push_back(fitted.front() + (fitted.size() > 1
                                              ? " in each of " + std::to_string(fitted.size()) + " frames"
                                              : ""));
  return read;
}

// The index is not checked; it holds as long as the Form is a real enumerator and the rows keep
// its order.
const FormatRow& format_row(Form form) { return kFormats[static_cast<std::size_t>(form)]; }

std::string forms_help() {
  // Two formats share a line where the first one's words leave room.
  constexpr std::size_t kNameColumn = 9, kHelpColumn = 28;
  std::string text = "Forms (by extension in any letter case; --from and --to override):\n";
  const std::span<const FormatRow> rows = format_table();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line = "  " + std::string(rows[i].name);
    // resize pads a short line but would also cut a long one, so a name has to stay under 9
    // characters to keep a blank before its help.
    line.resize(2 + kNameColumn, ' ');
    line += rows[i].help;
    // Two blanks must remain before the second name. The 26 characters of "X11 Xcursor, several
    // sizes" just fit the 28, so xbm joins that line; the longer help of cur leaves it alone on
    // its own. The second help ends the line and is not measured.
    if (rows[i].help.size() + 2 <= kHelpColumn && i + 1 < rows.size()) {
      // The partner row is used up here, so the loop does not print it again.
      ++i;
      line.resize(2 + kNameColumn + kHelpColumn, ' ');
      line += std::string(rows[i].name);
      line.resize(2 + 2 * kNameColumn + kHelpColumn, ' ');
      line += rows[i].help;
    }
    text += line + "\n";
  }
  text += wrapped(
      // The paragraph begins with a word, not an option, so that a man page made from the
      // help reads it as text.
      "Options the output's form would not use are refused: --name goes with " + names_taking(kTakesName) +
          ", --size with " + names_taking(kTakesSize) + ", --sizes with " + names_taking(kTakesSizes) +
          ", --inverted with " + names_taking(kTakesInverted) + ".",
      76);
  text +=
      "  The editor's four forms are also recognised by their first line, and a file\n"
      "  without an extension by what it holds (Xcursor, .cur, .ani, PNG, config).\n";
  return text;
}

}  // namespace glyphtool
