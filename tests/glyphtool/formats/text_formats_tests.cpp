// The .pic picture and the .asm source: exact text, read back, and clear refusals.

#include <gtest/gtest.h>

#include "shape/number_forms.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/asm_format.h"
#include "tools/glyphtool/formats/pic_format.h"

namespace glyphtool {
namespace {

using testing::arrow_tipped;
using testing::random_shape;

// A third of the shapes get hot spots from the whole 16-bit range, so the hot spot line must carry
// negative numbers and numbers far beyond the grid without clamping them. The fixed seed repeats
// the same 300 shapes on every run.
TEST(PicFormat, EveryShapeAndHotSpotReadsBack) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> any(-32768, 32767);
  for (int i = 0; i < 300; ++i) {
    auto s = random_shape(random, i % 3 != 0);
    if (i % 3 == 1) {  // values no editor marks, but a hand-edited file may hold
      s.hotcol = static_cast<std::int16_t>(any(random));
      s.hotrow = static_cast<std::int16_t>(any(random));
    }
    const Result<shape::CursorShape> back = read_pic(write_pic(s));
    ASSERT_TRUE(back.has_value()) << back.error() << "\n" << write_pic(s);
    ASSERT_EQ(*back, s);
  }
}

// The expected endings begin with a line break so that they match whole lines, not the tail of a
// longer one. The column comes before the row here, the reverse of the .asm order.
TEST(PicFormat, HotSpotLineAndLooseEndings) {
  auto s = arrow_tipped();
  EXPECT_TRUE(write_pic(s).ends_with("\n.......#####....\nhot spot: hotcol 2, hotrow 1\n"));
  s.hotcol = s.hotrow = 0;
  EXPECT_TRUE(write_pic(s).ends_with("\nhot spot: none\n"));

  std::string crlf;
  // Every line gets two trailing blanks and a carriage return, and two empty lines follow the last
  // one. None of this may change the shape read.
  for (const std::string& line : testing::lines_of(write_pic(arrow_tipped()))) crlf += line + "  \r\n";
  const Result<shape::CursorShape> read = read_pic(crlf + "\r\n\r\n");
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(*read, arrow_tipped());

  // The first 16 lines are the pixel rows, so leaving out the seventeenth drops the hot spot line.
  // Such a picture is accepted and read as having no marked hot spot, with hotcol 0.
  std::string picture_only;
  for (int row = 0; row < 16; ++row)
    picture_only += testing::lines_of(write_pic(s))[static_cast<std::size_t>(row)] + "\n";
  ASSERT_TRUE(read_pic(picture_only).has_value());
  EXPECT_EQ(read_pic(picture_only)->hotcol, 0);
}

TEST(PicFormat, RefusalsNameTheLine) {
  const std::vector<std::string> good = testing::lines_of(write_pic(arrow_tipped()));
  const auto joined = [](std::vector<std::string> lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
  };
  struct Case {
    std::string text;
    std::string message;
  };
  auto bad_char = good;
  bad_char[2][4] = 'o';
  auto short_row = good;
  short_row[6].pop_back();
  // Twelve rows are followed by a valid hot spot line. The message must say 12 and not 13, because
  // the hot spot line does not count as a row.
  auto twelve = std::vector<std::string>(good.begin(), good.begin() + 12);
  twelve.push_back(good[16]);
  auto bad_hot = good;
  bad_hot[16] = "hot spot: 2,1";
  auto trailing = good;
  trailing.push_back("more");
  const std::vector<Case> cases = {
      {joined(bad_char), "line 3, column 5"}, {joined(short_row), "line 7 has 15 pixels"},
      {joined(twelve), "has 12 lines"},       {joined(bad_hot), "line 17"},
      {joined(trailing), "line 18"},          {"", "has 0 lines"},
  };
  for (const Case& c : cases) {
    const Result<shape::CursorShape> read = read_pic(c.text);
    EXPECT_FALSE(read.has_value()) << c.message;
    EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
  }
}

// The hot spot takes two words, row first, and the masks follow eight words to a line. The
// carriage return stays on each line because the split is at the line feed only.
TEST(AsmFormat, SignatureLabelsAndWords) {
  const std::string text = write_asm("arrow", arrow_tipped());
  const auto lines = testing::lines_of(text);
  ASSERT_GE(lines.size(), 9U);
  EXPECT_EQ(lines[0], "; GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\r");
  EXPECT_EQ(lines[3], "arrow_hotrow:     dw 1\r");
  EXPECT_EQ(lines[4], "arrow_hotcol:     dw 2\r");
  EXPECT_EQ(lines[5], "arrow_screenmask: dw 0x9FFF,0x8FFF,0x87FF,0x83FF,0x81FF,0x80FF,0x807F,0x803F\r");
  EXPECT_EQ(lines[8], "                  dw 0x3FC0,0x3E00,0x3600,0x2300,0x0100,0x0180,0x00C0,0x0000\r");
  // A label must be one word that does not start with a digit, so the blank becomes an underscore
  // and "1st" gets one in front. An empty name still needs a label and gets a fixed one.
  EXPECT_EQ(label_of("my pointer"), "my_pointer");
  EXPECT_EQ(label_of("1st"), "_1st");
  EXPECT_EQ(label_of(""), "cursor");
}

TEST(AsmFormat, ReadsBackAndTakesOtherAssemblerSpellings) {
  std::mt19937 random(4);
  for (int i = 0; i < 200; ++i) {
    auto s = random_shape(random, i % 2 == 0);
    // The name with a line break must not spill onto a second line, where its rest would no longer
    // be part of the label.
    const Result<shape::CursorShape> back = read_asm(write_asm(i % 3 == 0 ? "a b\nc" : "p", s));
    ASSERT_TRUE(back.has_value()) << back.error();
    ASSERT_EQ(*back, s);
  }
  // Values count by position, not by label: the first is hotrow, the second hotcol, and the next
  // 32 are the mask words. The label "words" can therefore repeat 16 times. Capital DW, a label
  // without a colon, plain line feeds, a negative number and hex with a trailing h are all
  // accepted.
  std::string hand = "; GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\nhot DW 1 ; row\n  dw -1\n";
  for (int k = 0; k < 32; ++k) hand += k % 2 == 0 ? "dw 0FFFFh\n" : "words: dw 5\n";
  const Result<shape::CursorShape> read = read_asm(hand);
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(read->hotrow, 1);
  EXPECT_EQ(read->hotcol, -1);
  EXPECT_EQ(read->words[0], 0xFFFF);
  EXPECT_EQ(read->words[31], 5);
}

TEST(AsmFormat, Refusals) {
  const std::string good = write_asm("arrow", arrow_tipped());
  EXPECT_NE(read_asm(good.substr(good.find('\n') + 1)).error().find("signature"), std::string::npos);
  EXPECT_NE(read_asm(good + "dw 1\r\n").error().find("more than 34"), std::string::npos);
  // Cutting at the last dw removes a line of eight words, and 34 - 8 leaves the 26 that the
  // message names.
  EXPECT_NE(read_asm(good.substr(0, good.rfind("dw"))).error().find("found 26"), std::string::npos);
  std::string wrong = good;
  // The replacement is 131071, above the 65535 that 16 bits hold. It must be refused, not cut down
  // to 0xFFFF.
  wrong.replace(wrong.find("0x9FFF"), 6, "0x1FFFF");
  EXPECT_NE(read_asm(wrong).error().find("not a 16-bit number"), std::string::npos);
  EXPECT_NE(read_asm(good + "mov ax, 1\r\n").error().find("only dw lines"), std::string::npos);
}

}  // namespace
}  // namespace glyphtool
