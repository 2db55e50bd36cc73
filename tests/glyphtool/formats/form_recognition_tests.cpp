// Files without an extension, as every file in a theme's cursors/ folder: the form is
// told by what the file holds.

#include <gtest/gtest.h>

#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/form_recognition.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace glyphtool {
namespace {

// Checks that a file's bytes alone are enough to find its form, first directly and then through
// loading and the command line. Each sample is made by the writer of its form, so recognition has
// to keep up with what the tool itself writes. The second test stores such bytes under names
// without an extension, which leaves content as the only clue, and expects the original shape
// back.
TEST(FormRecognition, EachFormByItsContent) {
  const auto s = testing::arrow_tipped();
  const std::vector<std::pair<std::string, std::optional<Form>>> cases = {
      {write_xcursor(s, {24}), Form::Xcursor},
      {write_cur(s, 32), Form::Cur},
      {write_scaled_cur(s, {32, 48}), Form::Cur},
      {write_ani(still(s), {32}), Form::Ani},
      {write_png(s), Form::Png},
      {shape::write_data_file("a", s), Form::Data},
      {shape::write_basic_form("a", s), Form::Basic},
      {shape::write_c_form("a", s), Form::C},
      {shape::write_pascal_form("a", s), Form::Pascal},
      {"# made by hand\n24 1 0 a-24.png\n", Form::XcursorConfig},
      {"RIFF\x10\0\0\0WAVEfmt ", std::nullopt},
      {"hello\n", std::nullopt},
      {"", std::nullopt},
  };
  // Binary samples would flood a failure message, so only their first eight bytes label it.
  for (const auto& [bytes, form] : cases) EXPECT_EQ(form_of_content(bytes), form) << bytes.substr(0, 8);
}

TEST(FormRecognition, FilesWithoutExtensionReadAsShapesAndFrames) {
  testing::ScratchDir dir;
  const auto s = testing::arrow_tipped();
  const std::vector<std::pair<std::string, std::string>> files = {
      {"xcursor_file", write_xcursor(s, {24, 48})},
      {"cur_file", write_scaled_cur(s, {32, 48})},
      {"ani_file", write_ani(still(s), {32})},
      {"data_file", shape::write_data_file("a", s)},
      {"pascal_file", shape::write_pascal_form("a", s)}};
  for (const auto& [name, bytes] : files) {
    testing::write_bytes(dir / name, bytes);
    // Neither optional argument is given, so no form is imposed on the loader.
    const Result<Animation> read = load_animation(dir / name, std::nullopt, std::nullopt);
    ASSERT_TRUE(read.has_value()) << name << ": " << read.error();
    // Files holding two sizes, such as 24 and 48, must still give a single still frame: sizes are
    // alternatives of one picture, not steps of an animation.
    EXPECT_EQ((*read), still(s)) << name;
  }
  // The single-shape commands read them too.
  for (const std::string name : {"xcursor_file", "ani_file", "data_file"}) {
    // The input's form comes from its content, the output's from the added .txt.
    const auto r = testing::run_tool({"convert", dir / name, dir / (name + ".txt")});
    ASSERT_EQ(r.status, 0) << name << ": " << r.err;
    // The name written inside is the file's, not the "a" that data_file was made with.
    EXPECT_EQ(testing::read_bytes(dir / (name + ".txt")), shape::write_data_file(name, s));
  }
  // Sizes off the multiples of 16 read back too, by the size rule.
  testing::write_bytes(dir / "odd.xcursor", write_xcursor(s, {24, 40}));
  const auto odd = testing::run_tool({"convert", dir / "odd.xcursor", dir / "odd.txt"});
  ASSERT_EQ(odd.status, 0) << odd.err;
  EXPECT_EQ(testing::read_bytes(dir / "odd.txt"), shape::write_data_file("odd", s));
  testing::write_bytes(dir / "unknown", "hello\n");
  const auto r = testing::run_tool({"show", dir / "unknown"});
  // A file of no known form must end the command with status 1 and a message on the error stream.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("unknown form"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace glyphtool
