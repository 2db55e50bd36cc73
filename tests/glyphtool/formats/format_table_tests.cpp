// The format table's rows against each other and against their own codecs: every form
// has a complete row, found by its name and extension, listed in the help, fuzzed from a
// corpus folder that exists; what a row's writer writes its reader reads back and its
// sniff tells by content.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "shape/file_forms.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/form_recognition.h"
#include "tools/glyphtool/formats/format_table.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace glyphtool {
namespace {

const std::filesystem::path kTests = GLYPH_TESTS_DIR;

TEST(FormatTable, EveryFormHasACompleteRowInTheOrderOfForm) {
  const auto rows = format_table();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(Form::XcursorConfig) + 1);
  std::set<std::string_view> names;
  const std::string help = forms_help();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FormatRow& row = rows[i];
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(static_cast<std::size_t>(row.form), i);
    EXPECT_EQ(&format_row(row.form), &row);
    EXPECT_TRUE(names.insert(row.name).second) << "two rows of one name";
    EXPECT_FALSE(row.name.empty());
    EXPECT_FALSE(row.written_extension.empty());
    EXPECT_FALSE(row.help.empty());
    EXPECT_NE(row.read, nullptr);
    EXPECT_NE(row.write, nullptr);
    EXPECT_EQ(row.sniff.by == SniffBy::Nothing, row.sniff.test == nullptr);
    EXPECT_EQ(form_named(row.name), row.form);
    EXPECT_EQ(form_of_path("dir.x/a." + std::string(row.written_extension)), row.form);
    EXPECT_NE(help.find("  " + std::string(row.name) + " "), std::string::npos) << help;
    EXPECT_NE(std::string(form_list()).find(row.name), std::string::npos);
    // A config names its pictures and is read with them, never from its bytes alone.
    if (row.form == Form::XcursorConfig) {
      EXPECT_TRUE(row.fuzz_corpus.empty());
      continue;
    }
    EXPECT_TRUE(std::filesystem::is_directory(kTests / row.fuzz_corpus)) << row.fuzz_corpus;
    const auto editor = editor_form(row.form);
    EXPECT_EQ(row.fuzz_corpus, editor ? "shape/fuzz/corpus/" + std::string(shape::file_form_row(*editor).name)
                                      : "glyphtool/fuzz/corpus/" + std::string(row.name));
  }
}

// The fuzz targets are made from the corpus folders, so each must be a row's.
TEST(FormatTable, EveryFuzzCorpusFolderIsARowsName) {
  for (const auto& entry : std::filesystem::directory_iterator(kTests / "glyphtool/fuzz/corpus")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const auto form = form_named(name);
    ASSERT_TRUE(form);
    EXPECT_EQ(format_row(*form).fuzz_corpus, "glyphtool/fuzz/corpus/" + name);
  }
}

TEST(FormatTable, WhatEachRowWritesItReadsBackAndTellsByContent) {
  std::mt19937 random(19);
  for (const FormatRow& row : format_table()) {
    if (row.form == Form::XcursorConfig) continue;  // written and read with its pictures
    SCOPED_TRACE(std::string(row.name));
    for (int round = 0; round < 20; ++round) {
      shape::CursorShape shape = testing::random_shape(random);
      if (row.takes(kTakesInverted)) shape = testing::without_inverted(shape);
      EncodeSettings settings;
      settings.name = "arrow";
      settings.xcursor_sizes = {16, 32};
      const std::string path = "out/arrow." + std::string(row.written_extension);
      const Result<Encoded> written = encode_shape(row.form, path, shape, settings);
      ASSERT_TRUE(written) << written.error();
      EXPECT_TRUE(written->warnings.empty());
      const auto& files = written->files;
      ASSERT_EQ(files.size(), row.mask_path ? 2u : 1u);
      EXPECT_EQ(files[0].path, path);
      if (row.mask_path) {
        EXPECT_EQ(files[1].path, row.mask_path(path));
      }
      const Result<shape::CursorShape> read =
          decode_shape(row.form, FormSource::Named,
                       {files[0].bytes,
                        files.size() > 1 ? std::optional<std::string_view>(files[1].bytes) : std::nullopt});
      ASSERT_TRUE(read) << read.error();
      shape::CursorShape expected = shape;
      if (row.hot_spot == HotSpotKind::None) expected.hotcol = expected.hotrow = 0;
      EXPECT_EQ(*read, expected);
      if (row.sniff.by != SniffBy::Nothing) {
        EXPECT_EQ(form_of_content(files[0].bytes), row.form);
      }
    }
  }
}

}  // namespace
}  // namespace glyphtool
