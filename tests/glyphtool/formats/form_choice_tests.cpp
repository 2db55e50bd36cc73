// Choosing a form: by extension in any letter case, by name, and by the first line.

#include <gtest/gtest.h>

#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {
namespace {

// Pins down how a form is picked from a path, a given name or the text itself, and which of them
// wins when they disagree. An extension is only a hint that recognised content overrides, while a
// form given by name is binding. The content tests use text from the shape writers, so they follow
// the signatures those writers produce.
TEST(FormChoice, ExtensionsInAnyLetterCase) {
  const std::vector<std::pair<std::string, std::optional<Form>>> cases = {
      {"a.txt", Form::Data},
      {"A.TXT", Form::Data},
      {"x.bas", Form::Basic},
      {"x.C", Form::C},
      {"x.c", Form::C},
      {"ARROW.PAS", Form::Pascal},
      {"x.Pas", Form::Pascal},
      {"x.cur", Form::Cur},
      {"x.XCursor", Form::Xcursor},
      {"x.xbm", Form::Xbm},
      {"x.PNG", Form::Png},
      {"x.pic", Form::Pic},
      {"x.asm", Form::Asm},
      {"dir.txt/arrow", std::nullopt},
      {"arrow", std::nullopt},
      {".txt", std::nullopt},
      {"x.ico", std::nullopt},
      {"x.tar.txt", Form::Data},
  };
  for (const auto& [path, form] : cases) EXPECT_EQ(form_of_path(path), form) << path;
  // Names ignore letter case as extensions do, and an unknown one gives no form rather than a
  // default.
  EXPECT_EQ(form_named("XCURSOR"), Form::Xcursor);
  EXPECT_FALSE(form_named("bmp"));
  EXPECT_EQ(output_extension(Form::Pascal), "PAS");
  EXPECT_EQ(output_extension(Form::Xcursor), "xcursor");
}

TEST(FormChoice, FirstLineTellsTheEditorForms) {
  const auto arrow = testing::arrow_tipped();
  for (shape::FileForm form :
       {shape::FileForm::Data, shape::FileForm::Basic, shape::FileForm::C, shape::FileForm::Pascal})
    EXPECT_EQ(editor_form_of_content(shape::write_shape_file(form, "arrow", arrow)), form);
  // The signature must match in letter case and start at the very first byte; a blank line before
  // it is enough to hide it.
  EXPECT_FALSE(editor_form_of_content("glyphwrangler data file -- 1993 quorblewick\r\n"));
  EXPECT_FALSE(editor_form_of_content("\r\nGLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\r\n"));
}

TEST(FormChoice, ContentOutranksTheExtensionButANamedFormIsStrict) {
  const auto arrow = testing::arrow_tipped();
  const std::string c_text = shape::write_shape_file(shape::FileForm::C, "arrow", arrow);
  const Result<shape::CursorShape> as_txt =
      decode_shape(Form::Data, FormSource::Extension, {c_text, std::nullopt});
  ASSERT_TRUE(as_txt.has_value()) << as_txt.error();
  EXPECT_EQ(*as_txt, arrow);
  // The same C text that was read under a data extension is refused once the caller names the data
  // form.
  EXPECT_FALSE(decode_shape(Form::Data, FormSource::Named, {c_text, std::nullopt}).has_value());

  // Without a signature there is nothing to override the extension, and the error has to say what
  // is lacking.
  const Result<shape::CursorShape> unsigned_text =
      decode_shape(Form::Basic, FormSource::Extension, {"REM hello\r\n", std::nullopt});
  EXPECT_NE(unsigned_text.error().find("signature"), std::string::npos);
  // The first 120 bytes still tell the C form, so the error must name that form and not the data
  // form the extension suggested.
  const Result<shape::CursorShape> cut =
      decode_shape(Form::Data, FormSource::Extension, {c_text.substr(0, 120), std::nullopt});
  EXPECT_NE(cut.error().find("not a valid C form"), std::string::npos) << cut.error();
}

}  // namespace
}  // namespace glyphtool
