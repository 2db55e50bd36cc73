// The two name rules of the safe write: how names are shown in messages, and which
// directory entries count as a killed writer's temporary.

#include <gtest/gtest.h>

#include <string>

#include "files/printable_name.h"
#include "files/temporary_file.h"

namespace files {
namespace {

TEST(PrintableName, EscapesWhatATerminalWouldActOnAndKeepsText) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"arrow.cur", "arrow.cur"},
      {"two\nlines", "two\\nlines"},
      {"cr\rtab\t", "cr\\rtab\\t"},
      {"\x1b[2J", "\\x1b[2J"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x96\xb1",
       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x96\xb1"},  // é € and a mouse
      {"\xc2\xa0", "\xc2\xa0"},                       // U+00A0, the first printable after the C1 block
      {"\xc2\x9b"
       "1m",
       "\\xc2\\x9b1m"},                                     // C1 CSI
      {"\xc2\x85", "\\xc2\\x85"},                           // C1 next line
      {"a\xe2\x80\xaegnp.exe", "a\\xe2\\x80\\xaegnp.exe"},  // U+202E, right-to-left override
      {"\xe2\x80\x8f\xe2\x81\xa6\xe2\x81\xa9\xd8\x9c",
       "\\xe2\\x80\\x8f\\xe2\\x81\\xa6\\xe2\\x81\\xa9\\xd8\\x9c"},  // U+200F, U+2066, U+2069, U+061C
      {"\xe2\x80\xaf\xe2\x80\xb0", "\xe2\x80\xaf\xe2\x80\xb0"},     // U+202F and U+2030 beside them are kept
      {"\xff\xfe", "\\xff\\xfe"},                                   // no UTF-8 at all
      {"\xc0\xaf", "\\xc0\\xaf"},                                   // overlong "/"
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                          // overlong "/" in three bytes
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                          // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                 // past U+10FFFF
      {"cut\xe2\x82", "cut\\xe2\\x82"},                             // a sequence cut short at the end
      {"\xe2\x82"
       "a",
       "\\xe2\\x82a"},  // or by a plain character
  };
  for (const Case& c : cases) EXPECT_EQ(printable_name(c.name), c.shown) << c.shown;
}

TEST(TemporaryOwner, RecognisesExactlyTheTemporariesForm) {
  struct Case {
    const char* name;
    pid_t owner;  // 0: not a temporary
  };
  const Case cases[] = {
      {".glyph-tmp-1234-0123456789abcdef", 1234},
      {".glyph-tmp-1-ffffffffffffffff", 1},
      {".glyph-tmp-1234-0123456789abcde", 0},    // 15 digits
      {".glyph-tmp-1234-0123456789abcdef0", 0},  // 17 digits
      {".glyph-tmp-1234-0123456789ABCDEF", 0},   // upper case is never written
      {".glyph-tmp-1234-0123456789abcdeg", 0},
      {".glyph-tmp-01234-0123456789abcdef", 0},  // a leading zero is never written
      {".glyph-tmp--0123456789abcdef", 0},
      {".glyph-tmp-12a4-0123456789abcdef", 0},
      {".glyph-tmp-99999999999999999999-0123456789abcdef", 0},  // no process id
      {".glyph-tmp-1234-0123456789abcdef.c", 0},
      {"x.glyph-tmp-1234-0123456789abcdef", 0},
      {".arrow.cur.glyphtool-1234-1", 0},
      {"ARROW.BAS", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(temporary_owner(c.name).value_or(0), c.owner) << c.name;
}

}  // namespace
}  // namespace files
