// Hex text, print and write forms, and the number reader.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shape/number_forms.h"

namespace shape {
namespace {

TEST(NumberForms, HexTextIsFourUpperCaseDigits) {
  EXPECT_EQ(hex_text(0xFFFF), "FFFF");
  EXPECT_EQ(hex_text(0x0000), "0000");
  EXPECT_EQ(hex_text(0x7FFF), "7FFF");
  EXPECT_EQ(hex_text(0x00C0), "00C0");
  EXPECT_EQ(hex_text(static_cast<Word>(-24577)), "9FFF");
}

TEST(NumberForms, PrintAndWriteForms) {
  EXPECT_EQ(print_form(1), " 1 ");
  EXPECT_EQ(print_form(12), " 12 ");
  EXPECT_EQ(print_form(0), " 0 ");
  EXPECT_EQ(print_form(-3), "-3 ");
  EXPECT_EQ(print_form(-32768), "-32768 ");
  EXPECT_EQ(write_form(16), "16");
  EXPECT_EQ(write_form(0), "0");
  EXPECT_EQ(write_form(-3), "-3");
}

struct ReadCase {
  std::string text;
  std::optional<int> value;  // nothing: no number there
  std::size_t length;
};

TEST(NumberReader, Table) {
  const ReadCase cases[] = {
      {"&hFFFF", -1, 6},
      {"&h9FFF", -24577, 6},
      {"&Hbc7f", static_cast<std::int16_t>(0xBC7F), 6},
      {"&h9FFF;", -24577, 6},  // stops at the semicolon
      {"&h00C0,", 0x00C0, 6},
      {"&h0", 0, 3},
      {"&h0000FFFF", -1, 10},  // leading zeros are no excess digits
      {" \t 12 ;", 12, 5},     // blanks and tabs before are counted
      {"-5", -5, 2},
      {"+7x", 7, 2},
      {"12;", 12, 2},
      {"-32768", -32768, 6},
      {"65535", -1, 5},  // a word written unsigned
      {"40000", -25536, 5},
      {"1.5", 1, 1},
      // No number starts here.
      {"", std::nullopt, 0},
      {"   ", std::nullopt, 0},
      {"&h", std::nullopt, 0},
      {"&hG1", std::nullopt, 0},
      {"&", std::nullopt, 0},
      {"-", std::nullopt, 0},
      {"- 1", std::nullopt, 0},
      {"x1", std::nullopt, 0},
      {"\n1", std::nullopt, 0},  // line ends are not blanks
      // More than a 16-bit word holds: refused, not cut down to its low bits.
      {"&h10000", std::nullopt, 0},
      {"&h12345", std::nullopt, 0},
      {"&hFFFFFFFFFFFFFFFFFFFFFFFF", std::nullopt, 0},
      {"65536", std::nullopt, 0},
      {"-32769", std::nullopt, 0},
      {"99999999999999999999999999", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const auto read = read_number(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (!read) continue;
    EXPECT_EQ(read->value, *c.value) << '"' << c.text << '"';
    EXPECT_EQ(read->length, c.length) << '"' << c.text << '"';
  }
}

TEST(NumberReader, ReadsBackEveryHexTextAndWriteForm) {
  for (int v = 0; v <= 0xFFFF; ++v) {
    const auto word = static_cast<Word>(v);
    const auto hex = read_number("&h" + hex_text(word));
    ASSERT_TRUE(hex.has_value());
    ASSERT_EQ(static_cast<Word>(hex->value), word);
    const auto as_signed = static_cast<std::int16_t>(word);
    const auto written = read_number(write_form(as_signed));
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->value, as_signed);
    const auto printed = read_number(print_form(as_signed));
    ASSERT_TRUE(printed.has_value());
    ASSERT_EQ(printed->value, as_signed);
  }
}

}  // namespace
}  // namespace shape
