/*
 * Turns a path, or bytes already read, into a shape, and derives cursor names from paths and data
 * files. load_shape reads the file and passes it to shape_of_file, which settles the form, builds
 * Xcursor bytes from a config, looks for a mask and then calls decode_shape. A hot spot given by
 * the caller is applied last, over the decoded one.
 */
#include "tools/glyphtool/formats/shape_loading.h"

#include "files/printable_name.h"
#include "tools/glyphtool/formats/config_loading.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/form_recognition.h"
#include "tools/glyphtool/formats/format_table.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {

std::string base_name(const std::string& path) {
  if (is_standard_stream(path)) return "stdin";
  const auto slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  // Only the last extension goes, so "a.tar.gz" gives "a.tar"; a name whose only dot is in front,
  // such as ".arrow", stays whole.
  if (dot != std::string::npos && dot != 0) file.resize(dot);
  return file;
}

std::optional<std::string> data_file_cursor_name(std::string_view bytes) {
  if (editor_form_of_content(bytes) != shape::FileForm::Data) return std::nullopt;
  for (int skipped = 0; skipped < 2; ++skipped) {
    const auto end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    bytes.remove_prefix(end + 1);
  }
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  constexpr std::string_view kStart = "data for cursor '";
  // kStart is 17 characters, the last being the opening quote. A line of just those 17 also ends
  // with a quote, and one of 18 holds an empty name; the size test refuses both and keeps the
  // length below from wrapping.
  if (!line.starts_with(kStart) || !line.ends_with('\'') || line.size() <= kStart.size() + 1)
    return std::nullopt;
  return std::string(line.substr(kStart.size(), line.size() - kStart.size() - 1));
}

Result<shape::CursorShape> load_shape(const std::string& path, std::optional<Form> from,
                                      std::optional<PixelOffset> hot, Fitting fitting,
                                      std::vector<std::string>* warnings) {
  const Result<std::string> file = read_file(path);
  if (!file) return file.failure();
  return shape_of_file(path, *file, from, hot, fitting, warnings);
}

Result<shape::CursorShape> shape_of_file(const std::string& path, std::string_view file,
                                         std::optional<Form> from, std::optional<PixelOffset> hot,
                                         Fitting fitting, std::vector<std::string>* warnings) {
  // No form holds a shape in no bytes; an empty FIFO or pipe reads this way too.
  if (file.empty()) return fail("is empty: no shape in it");

  std::optional<Form> form = from ? from : form_of_path(path);
  FormSource source = from ? FormSource::Named : FormSource::Extension;
  if (!form) {
    // A name without a known extension still reads when the content shows the form.
    form = form_of_content(file);
    if (!form) return fail("unknown form; name it with --from (" + std::string(form_list()) + ")");
    source = FormSource::Extension;
  }

  SourceBytes in{file, std::nullopt};
  // Declared outside the branch so the built bytes live until decode_shape has returned; `mask`
  // below is placed for the same reason.
  std::optional<Result<std::string>> built;
  if (*form == Form::XcursorConfig) {
    built = xcursor_of_config(path, file);
    if (!*built) return built->failure();
    in.bytes = **built;
    form = Form::Xcursor;
  }
  std::optional<Result<std::string>> mask;
  // The config branch has already changed the form, so for a config the row asked here is
  // Xcursor's.
  if (const auto mask_path_of = format_row(*form).mask_path) {
    const std::string mask_path = mask_path_of(path);
    // An absent mask is no error and leaves the companion empty; one that exists but cannot be
    // read fails the load.
    if (!is_standard_stream(path) && mask_path != path && file_exists(mask_path)) {
      mask = read_file(mask_path);
      if (!*mask) return fail("the mask " + files::printable_name(mask_path) + ": " + mask->error());
      in.companion = **mask;
    }
  }
  Result<shape::CursorShape> result = decode_shape(*form, source, in, fitting, warnings);
  if (result && hot) set_hot_spot_from_offset(*result, *hot);
  return result;
}

}  // namespace glyphtool
