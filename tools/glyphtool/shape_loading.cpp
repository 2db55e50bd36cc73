/*
 * Reads a shape by settling its form first, then gathering the bytes and handing both to
 * decode_shape. A form named by the caller wins over the extension, and the content is looked at
 * only when neither gives one. An .xbm may bring a second file, its mask, which is read before
 * decoding.
 */
#include "tools/glyphtool/shape_loading.h"

#include "files/printable_name.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/shape_codecs.h"
#include "tools/glyphtool/xbm_format.h"

namespace glyphtool {

std::string base_name(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  // "arrow.tar.gz" becomes "arrow.tar", and a name such as ".arrow", whose only dot comes first,
  // stays whole. Dots in folder names are gone by now.
  if (dot != std::string::npos && dot != 0) file.resize(dot);
  return file;
}

ReadResult load_shape(const std::string& path, std::optional<Form> from, std::optional<PixelOffset> hot) {
  const FileRead file = read_file(path);
  if (!file.bytes) return ReadResult::fail(file.error);

  std::optional<Form> form = from ? from : form_of_path(path);
  FormSource source = from ? FormSource::Named : FormSource::Extension;
  if (!form) {
    // An unknown extension still reads when the first line shows one of the editor's forms.
    if (!editor_form_of_content(*file.bytes))
      return ReadResult::fail("unknown form; name it with --from (" + std::string(form_list()) + ")");
    form = Form::Data;
    source = FormSource::Extension;
  }

  SourceBytes in{*file.bytes, std::nullopt};
  // Declared outside the block so that the mask's bytes still exist when decode_shape runs. A mask
  // that is absent is no error, but one that exists and cannot be read ends the load.
  FileRead mask;
  if (*form == Form::Xbm) {
    const std::string mask_path = xbm_mask_path(path);
    if (mask_path != path && file_exists(mask_path)) {
      mask = read_file(mask_path);
      if (!mask.bytes)
        return ReadResult::fail("the mask " + files::printable_name(mask_path) + ": " + mask.error);
      in.companion = *mask.bytes;
    }
  }
  ReadResult result = decode_shape(*form, source, in);
  if (result.shape && hot) set_hot_spot_from_offset(*result.shape, *hot);
  return result;
}

}  // namespace glyphtool
