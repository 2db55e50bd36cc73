/*
 * Reads and writes shapes through the row that format_row gives for a form. decode_shape hands its
 * arguments to the row's reader. encode_shape first checks the hot spot and replaces inverted
 * pixels, gathering warnings, and then gives the resulting shape to the row's writer.
 * fit_xcursor_frames does not use the table: it works on Xcursor bytes directly, because it
 * returns several frames where a row's reader returns one shape.
 */
#include "tools/glyphtool/formats/shape_codecs.h"

#include "tools/glyphtool/formats/fitting.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace glyphtool {

namespace {

// A hot spot on a cell, or one that counts as unmarked, passes without a warning; the rest are
// reported with the offset hot_spot_offset gives.
void warn_hot_spot(const shape::CursorShape& shape, Form form, std::vector<std::string>& warnings) {
  if (hot_spot_is_cell(shape) || hot_spot_is_unmarked(shape)) return;
  const PixelOffset at = hot_spot_offset(shape);
  warnings.push_back("hot spot hotcol " + std::to_string(shape.hotcol) + ", hotrow " +
                     std::to_string(shape.hotrow) + " names no cell of the grid; written to " +
                     std::string(form_name(form)) + " as x " + std::to_string(at.x) + ", y " +
                     std::to_string(at.y));
}

shape::CursorShape without_inverted(const shape::CursorShape& shape, Form form, InvertedAs as,
                                    std::vector<std::string>& warnings) {
  const Replaced replaced = replace_inverted(shape, as);
  if (replaced.count > 0)
    warnings.push_back(std::to_string(replaced.count) + " inverted pixel" + (replaced.count == 1 ? "" : "s") +
                       " written as " + std::string(kind_name(as)) + " (" + std::string(form_name(form)) +
                       " cannot hold inverted pixels)");
  return replaced.shape;
}

}  // namespace

Result<Animation> fit_xcursor_frames(std::string_view bytes, std::vector<std::string>* warnings) {
  const Result<std::vector<TimedPicture>> frames = read_xcursor_pictures(bytes);
  if (!frames) return frames.failure();
  // The first frame decides for the whole file. front() is valid because read_xcursor_pictures
  // fails rather than return an empty list.
  if (!needs_fitting(frames->front().picture)) return fail("no frame is larger than the grid");
  Animation fitted;
  for (const TimedPicture& frame : *frames) fitted.push_back({fit_picture(frame.picture), frame.delay_ms});
  // A lone frame is a still cursor, so its delay is set to 0.
  if (fitted.size() == 1) fitted.front().delay_ms = 0;
  if (warnings != nullptr)
    warnings->push_back(
        fitted_warning(frames->front().picture) +
        (frames->size() > 1 ? " in each of " + std::to_string(frames->size()) + " frames" : ""));
  return fitted;
}

Result<shape::CursorShape> decode_shape(Form form, FormSource source, const SourceBytes& in, Fitting fitting,
                                        std::vector<std::string>* warnings) {
  return format_row(form).read(in, {source, fitting, warnings});
}

Result<Encoded> encode_shape(Form form, const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings& settings) {
  const FormatRow& row = format_row(form);
  Encoded out;
  if (row.hot_spot == HotSpotKind::PixelOffset) warn_hot_spot(shape, form, out.warnings);
  const shape::CursorShape written =
      row.takes(kTakesInverted) ? without_inverted(shape, form, settings.inverted, out.warnings) : shape;
  // The warnings gathered so far are returned only if the writer succeeds; a failure carries none
  // of them.
  Result<std::vector<OutputFile>> files = row.write(path, written, settings);
  if (!files) return files.failure();
  out.files = std::move(*files);
  return out;
}

}  // namespace glyphtool
