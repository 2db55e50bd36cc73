/*
 * Loads pointers as frame lists, whatever form the file has. load_frames joins several files
 * through load_animation, which settles the form, reads files that can hold several frames through
 * frames_of, and leaves the rest to the single-shape loaders as one still frame. Both routes meet
 * again before the frame limit and the given hot spot are applied, so these hold for every form.
 */
#include "tools/glyphtool/formats/animation_loading.h"

#include "files/printable_name.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/config_loading.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/form_recognition.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/formats/shape_loading.h"
#include "tools/glyphtool/formats/xcursor_animation.h"

namespace glyphtool {

namespace {

bool holds_frames(Form form) {
  return form == Form::Ani || form == Form::Xcursor || form == Form::XcursorConfig;
}

// Tries readers from the strictest to the most lenient. A config is first built into Xcursor bytes
// and then goes through this function once more as Form::Xcursor, so the recursion is one level
// deep.
Result<Animation> frames_of(const std::string& path, Form form, std::string_view bytes, Fitting fitting,
                            std::vector<std::string>* warnings) {
  if (form == Form::Ani) return read_ani_frames(bytes, fitting, warnings);
  if (form == Form::XcursorConfig) {
    const Result<std::string> built = xcursor_of_config(path, bytes);
    if (!built) return built.failure();
    return frames_of(path, Form::Xcursor, *built, fitting, warnings);
  }
  Result<Animation> read = read_xcursor_animation(bytes);
  if (read) return read;
  // Images that are no scaling of a 16x16 shape may still read as one shape (smaller
  // images, content within one 16x16 square): the single-shape reader has the last word.
  const Result<shape::CursorShape> one =
      decode_shape(Form::Xcursor, FormSource::Named, {bytes, std::nullopt}, fitting, warnings);
  if (one) return still(*one);
  // An animated cursor of today, its frames larger than the grid, comes in whole under --fit.
  if (fitting == Fitting::Fit)
    if (Result<Animation> fitted = fit_xcursor_frames(bytes, warnings)) return fitted;
  // If fitting fails as well, the error reported is still that of the single-shape reader.
  return one.failure();
}

}  // namespace

Result<Animation> load_animation(const std::string& path, std::optional<Form> from,
                                 std::optional<PixelOffset> hot, Fitting fitting,
                                 std::vector<std::string>* warnings) {
  // The caller's form wins over the extension, and the content is looked at only when neither
  // gives one.
  std::optional<Form> form = from ? from : form_of_path(path);
  std::optional<Animation> frames;
  std::optional<std::string> file_bytes;
  // A form known to hold a single shape skips this block, and load_shape below reads the file
  // itself.
  if (!form || holds_frames(*form)) {
    const Result<std::string> file = read_file(path);
    if (!file) return file.failure();
    file_bytes = *file;
    if (!form) form = form_of_content(*file);
    // Content of another form leaves `frames` empty; the bytes stay in file_bytes for the
    // single-shape route.
    if (form && holds_frames(*form)) {
      Result<Animation> read = frames_of(path, *form, *file, fitting, warnings);
      if (!read) return read.failure();
      frames = std::move(*read);
    }
  }
  if (!frames) {
    // A file already read (standard input can be read only once) is not read again.
    const Result<shape::CursorShape> one =
        file_bytes ? shape_of_file(path, *file_bytes, from, std::nullopt, fitting, warnings)
                   : load_shape(path, from, std::nullopt, fitting, warnings);
    if (!one) return one.failure();
    frames = still(*one);
  }
  if (const std::string why = too_many_frames(frames->size()); !why.empty()) return fail(why);
  // The loaders above were given no hot spot; it is set here once for all frames, replacing what
  // the file held.
  if (hot)
    for (Frame& frame : *frames) set_hot_spot_from_offset(frame.shape, *hot);
  return *frames;
}

Result<Animation> load_frames(const std::vector<std::string>& paths, std::uint32_t delay_ms,
                              std::optional<Form> from, std::optional<PixelOffset> hot, Fitting fitting,
                              std::vector<std::string>* warnings) {
  Animation all;
  for (const std::string& path : paths) {
    // Collected per file so that each warning can get its file's name in front. They are passed on
    // before the error check, so a file that fails still delivers its warnings.
    std::vector<std::string> own;
    Result<Animation> one = load_animation(path, from, hot, fitting, &own);
    if (warnings != nullptr)
      for (const std::string& warning : own)
        warnings->push_back(files::printable_name(path) + ": warning: " + warning);
    if (!one) return fail(files::printable_name(path) + ": " + one.error());
    // Replaces the times an animated file brought along as well as the 0 of a still one.
    for (Frame& frame : *one) frame.delay_ms = delay_ms;
    all.insert(all.end(), one->begin(), one->end());
    // Each file kept to the limit alone, but the sum may not: two files of 600 frames make 1200
    // and are refused. Checking after each file stops before more are read.
    if (const std::string why = too_many_frames(all.size()); !why.empty())
      return fail("the frames make " + why);
  }
  return all;
}

}  // namespace glyphtool
