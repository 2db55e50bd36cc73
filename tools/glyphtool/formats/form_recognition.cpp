#include "tools/glyphtool/formats/form_recognition.h"

#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace glyphtool {

namespace {

// Reserved 0, then type 1 (icon) or 2 (cursor): an icon is refused by the .cur reader
// with its own message.
bool looks_like_cur(std::string_view bytes) {
  return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) &&
         bytes[3] == 0;
}

Form form_of_editor_file(shape::FileForm form) {
  switch (form) {
    case shape::FileForm::Data: return Form::Data;
    case shape::FileForm::Basic: return Form::Basic;
    case shape::FileForm::C: return Form::C;
    case shape::FileForm::Pascal: return Form::Pascal;
  }
  return Form::Data;
}

}  // namespace

std::optional<Form> form_of_content(std::string_view bytes) {
  if (bytes.starts_with("Xcur")) return Form::Xcursor;
  if (looks_like_ani(bytes)) return Form::Ani;
  if (looks_like_png(bytes)) return Form::Png;
  if (looks_like_cur(bytes)) return Form::Cur;
  if (const auto editor = editor_form_of_content(bytes)) return form_of_editor_file(*editor);
  if (looks_like_xcursorgen_config(bytes)) return Form::XcursorConfig;
  return std::nullopt;
}

}  // namespace glyphtool
