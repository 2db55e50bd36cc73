#include "tools/glyphtool/formats/shape_codecs.h"

#include "files/printable_name.h"
#include "shape/file_forms.h"
#include "shape/shape_file.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/asm_format.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pic_format.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/formats/xbm_format.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace glyphtool {

namespace {

std::string_view editor_form_title(shape::FileForm form) { return shape::file_form_row(form).title; }

Result<shape::CursorShape> decode_editor_form(shape::FileForm extension_form, FormSource source,
                                              std::string_view bytes) {
  if (source == FormSource::Named) {
    if (auto shape = shape::read_shape_file(extension_form, bytes)) return *shape;
    return fail("not a valid " + std::string(editor_form_title(extension_form)));
  }
  const auto shown = editor_form_of_content(bytes);
  if (!shown) return fail("not a GLYPHWRANGLER file: the first line lacks the signature");
  if (auto shape = shape::read_shape_file(*shown, bytes)) return *shape;
  if (*shown != extension_form)
    if (auto shape = shape::read_shape_file(extension_form, bytes)) return *shape;
  return fail("the signature is there, but the rest is not a valid " +
              std::string(editor_form_title(*shown)));
}

// The editor's files keep the name in places where a comma or a line break would cut
// the lines its readers count on, so such a name is refused rather than written.
std::string name_problem(std::string_view name) {
  if (name.find(',') != std::string_view::npos) return "holds a comma";
  if (name.find_first_of("\r\n") != std::string_view::npos) return "holds a line break";
  return {};
}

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

// A read that failed: when the reason is an image too large for the grid, it is fitted
// under --fit and otherwise refused naming the option; any other failure stays as it is.
template <typename ReadPicture>
Result<shape::CursorShape> fitted_or_refused(Result<shape::CursorShape> read, const ReadPicture& read_picture,
                                             Fitting fitting, std::vector<std::string>* warnings) {
  if (read) return read;
  const Result<CursorPicture> picture = read_picture();
  if (!picture || !needs_fitting(*picture)) return read;
  if (fitting == Fitting::Refuse) return fail(read.error() + "; --fit scales it to 16x16");
  if (warnings != nullptr) warnings->push_back(fitted_warning(*picture));
  return fit_picture(*picture);
}

Result<shape::CursorShape> png_shape(std::string_view bytes, Fitting fitting,
                                     std::vector<std::string>* warnings) {
  int blended = 0;
  Result<shape::CursorShape> read = read_png(bytes, &blended);
  if (read && blended > 0 && warnings != nullptr)
    warnings->push_back(std::to_string(blended) + (blended == 1 ? " pixel is" : " pixels are") +
                        " grey, coloured or half transparent: read as black, white or transparent by"
                        " threshold");
  return fitted_or_refused(
      std::move(read), [&] { return read_png_picture(bytes); }, fitting, warnings);
}

}  // namespace

Result<Animation> read_ani_frames(std::string_view bytes, Fitting fitting,
                                  std::vector<std::string>* warnings) {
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

Result<shape::CursorShape> decode_shape(Form form, FormSource source, const SourceBytes& in, Fitting fitting,
                                        std::vector<std::string>* warnings) {
  if (const auto editor = editor_form(form)) return decode_editor_form(*editor, source, in.bytes);
  switch (form) {
    case Form::Cur:
      return fitted_or_refused(
          read_scaled_cur(in.bytes, SingleImage::Corner), [&] { return read_cur_picture(in.bytes); }, fitting,
          warnings);
    case Form::Xcursor: {
      // A still cursor whose sizes are no whole multiple of 16 (24, 40...) reads back by
      // the size rule.
      Result<shape::CursorShape> read = read_xcursor(in.bytes);
      if (read) return read;
      const Result<Animation> frames = read_xcursor_animation(in.bytes);
      if (frames && frames->size() == 1) return frames->front().shape;
      return fitted_or_refused(
          std::move(read), [&] { return read_xcursor_picture(in.bytes); }, fitting, warnings);
    }
    case Form::Xbm: return read_xbm(in.bytes, in.companion);
    case Form::Png: return png_shape(in.bytes, fitting, warnings);
    case Form::Pic: return read_pic(in.bytes);
    case Form::Asm: return read_asm(in.bytes);
    case Form::Ani: {
      Result<Animation> ani = read_ani_frames(in.bytes, fitting, warnings);
      if (!ani) return ani.failure();
      if (ani->size() > 1)
        return fail("the .ani holds " + std::to_string(ani->size()) +
                    " steps (an animated cursor); only a still cursor is read");
      return ani->front().shape;
    }
    case Form::XcursorConfig: return fail("an xcursorgen config is read with the pictures it names");
    default: return fail("unknown form");
  }
}

Result<Encoded> encode_shape(Form form, const std::string& path, const shape::CursorShape& shape,
                             const EncodeSettings& settings) {
  Encoded out;
  if (const auto editor = editor_form(form)) {
    if (const std::string problem = name_problem(settings.name); !problem.empty()) {
      return fail("the cursor name '" + files::printable_name(settings.name) + "' " + problem +
                  ", which the editor's files cannot carry; " + "choose another with --name");
    }
    out.files.push_back({path, shape::write_shape_file(*editor, settings.name, shape)});
    return out;
  }
  switch (form) {
    case Form::Cur:
      warn_hot_spot(shape, form, out.warnings);
      out.files.push_back({path, settings.sizes_given ? write_scaled_cur(shape, settings.xcursor_sizes)
                                                      : write_cur(shape, settings.cur_size)});
      break;
    case Form::Xcursor: {
      warn_hot_spot(shape, form, out.warnings);
      const auto plain = without_inverted(shape, form, settings.inverted, out.warnings);
      out.files.push_back({path, write_xcursor(plain, settings.xcursor_sizes)});
      break;
    }
    case Form::Xbm: {
      warn_hot_spot(shape, form, out.warnings);
      const auto plain = without_inverted(shape, form, settings.inverted, out.warnings);
      XbmPair pair = write_xbm(settings.name, plain);
      out.files.push_back({path, std::move(pair.source)});
      out.files.push_back({xbm_mask_path(path), std::move(pair.mask)});
      break;
    }
    case Form::Png: {
      const auto plain = without_inverted(shape, form, settings.inverted, out.warnings);
      std::string bytes = write_png(plain);
      if (bytes.empty()) return fail("the PNG could not be made");
      out.files.push_back({path, std::move(bytes)});
      break;
    }
    case Form::Pic: out.files.push_back({path, write_pic(shape)}); break;
    case Form::Asm: out.files.push_back({path, write_asm(settings.name, shape)}); break;
    case Form::Ani:
      warn_hot_spot(shape, form, out.warnings);
      out.files.push_back({path, write_ani(still(shape), settings.sizes_given ? settings.xcursor_sizes
                                                                              : kWindowsCursorSizes)});
      break;
    case Form::XcursorConfig:
      return fail("an xcursorgen config comes with its pictures: write one with glyphtool extract");
    default: return fail("unknown form");
  }
  return out;
}

}  // namespace glyphtool
