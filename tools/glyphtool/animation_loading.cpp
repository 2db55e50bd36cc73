/*
 * Turns a list of input files into one run of animation frames. Each file's form comes from the
 * caller, else from its name, else from its content; forms that can hold several frames go to
 * their own readers, and any other file is read as a single shape that becomes one still frame.
 * Failures travel back inside AnimationRead, and the path is put before the message only where
 * several files are joined.
 */
#include "tools/glyphtool/animation_loading.h"

#include "tools/glyphtool/ani_format.h"
#include "tools/glyphtool/config_loading.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/form_recognition.h"
#include "tools/glyphtool/shape_codecs.h"
#include "tools/glyphtool/shape_loading.h"
#include "tools/glyphtool/xcursor_animation.h"

namespace glyphtool {

namespace {

bool holds_frames(Form form) {
  return form == Form::Ani || form == Form::Xcursor || form == Form::XcursorConfig;
}

// A config file is first built into Xcursor bytes in memory and then sent through this function
// again as Xcursor, so the recursion goes one level deep.
AnimationRead frames_of(const std::string& path, Form form, std::string_view bytes) {
  if (form == Form::Ani) return read_ani(bytes);
  if (form == Form::XcursorConfig) {
    const BuiltXcursor built = xcursor_of_config(path, bytes);
    if (!built.bytes) return AnimationRead::fail(built.error);
    return frames_of(path, Form::Xcursor, *built.bytes);
  }
  AnimationRead read = read_xcursor_animation(bytes);
  if (read.ok()) return read;
  // Images that are no scaling of a 16x16 shape may still read as one shape (smaller
  // images, for one): the single-shape reader has the last word.
  const ReadResult one = decode_shape(Form::Xcursor, FormSource::Named, {bytes, std::nullopt});
  if (!one.shape) return AnimationRead::fail(one.error);
  return {still(*one.shape), {}, {}};
}

}  // namespace

AnimationRead load_animation(const std::string& path, std::optional<Form> from,
                             std::optional<PixelOffset> hot) {
  // A form given by the caller beats the name; the content is looked at only when both are silent.
  std::optional<Form> form = from ? from : form_of_path(path);
  AnimationRead read;
  if (!form || holds_frames(*form)) {
    const FileRead file = read_file(path);
    if (!file.bytes) return AnimationRead::fail(file.error);
    if (!form) form = form_of_content(*file.bytes);
    if (form && holds_frames(*form)) read = frames_of(path, *form, *file.bytes);
  }
  // No frames and no error means that no frame reader supplied any, so the file is tried as a
  // single shape. load_shape gets the caller's `from`, not the form found above, and settles the
  // form itself.
  if (read.frames.empty() && read.ok()) {
    const ReadResult one = load_shape(path, from, std::nullopt);
    if (!one.shape) return AnimationRead::fail(one.error);
    read.frames = still(*one.shape);
  }
  // A given hot spot replaces the one in every frame, not just the first.
  if (hot)
    for (Frame& frame : read.frames) set_hot_spot_from_offset(frame.shape, *hot);
  return read;
}

// Joins the files in the order given; the first one that fails discards the frames already
// gathered.
AnimationRead load_frames(const std::vector<std::string>& paths, std::uint32_t delay_ms,
                          std::optional<Form> from, std::optional<PixelOffset> hot) {
  AnimationRead all;
  for (const std::string& path : paths) {
    AnimationRead one = load_animation(path, from, hot);
    if (!one.ok()) return AnimationRead::fail(path + ": " + one.error);
    // The one delay overrides those stored in the files: a three-frame .ani and a still cursor
    // with 100 give four frames of 100 ms each.
    for (Frame& frame : one.frames) frame.delay_ms = delay_ms;
    all.frames.insert(all.frames.end(), one.frames.begin(), one.frames.end());
    for (const std::string& warning : one.warnings) all.warnings.push_back(path + ": " + warning);
  }
  return all;
}

}  // namespace glyphtool
