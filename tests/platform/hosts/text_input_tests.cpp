#include "platform/hosts/text_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

using Codes = std::vector<std::optional<std::uint8_t>>;

TEST(TextInput, Utf8BecomesCodePage437) {
  // ASCII as it is; accented letters, sharp s, pound and degree at their code page places.
  EXPECT_EQ(cp437_from_utf8("aZ ~"), (Codes{'a', 'Z', ' ', '~'}));
  EXPECT_EQ(cp437_from_utf8("\xC3\xA9\xC3\x84\xC3\x9F\xC2\xA3\xC2\xB0"),
            (Codes{0x82, 0x8E, 0xE1, 0x9C, 0xF8}));
  EXPECT_EQ(cp437_from_codepoint(U'\u00F1'), 0xA4);  // n with tilde
  EXPECT_EQ(cp437_from_codepoint(U'\u00BD'), 0xAB);  // one half
}

TEST(TextInput, UnknownAndMalformedCharactersAreMarked) {
  // The euro sign is not in the code page; a lone continuation byte and a cut-off
  // sequence are malformed; each counts as one character and the text goes on.
  EXPECT_EQ(cp437_from_utf8("\xE2\x82\xAC"
                            "a"),
            (Codes{std::nullopt, 'a'}));
  EXPECT_EQ(cp437_from_utf8("\x80"
                            "b"),
            (Codes{std::nullopt, 'b'}));
  EXPECT_EQ(cp437_from_utf8("c\xC3"), (Codes{'c', std::nullopt}));
  EXPECT_EQ(cp437_from_utf8("\xF0\x9F\x98\x80"), (Codes{std::nullopt}));  // an emoji
}

}  // namespace
}  // namespace platform
