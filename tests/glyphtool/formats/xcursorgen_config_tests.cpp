// xcursorgen configs: the lines read and written, colours premultiplied as xcursorgen
// does and taken back exactly, and extract writing pictures and config for a file.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/premultiplied.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace glyphtool {
namespace {

// Comments, empty lines, leading blanks, tabs, trailing blanks and both line endings are accepted
// between or around the fields.
TEST(XcursorgenConfig, LinesCommentsAndErrors) {
  const Result<std::vector<ConfigLine>> parsed =
      parse_xcursorgen_config("# a comment\r\n\n24 1 2 left-24.png\n  32\t3 4 left-32.png 120 \n");
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  EXPECT_EQ(*parsed,
            (std::vector<ConfigLine>{{24, 1, 2, "left-24.png", 50}, {32, 3, 4, "left-32.png", 120}}));
  // A line without a delay has xcursorgen's 50 ms; writing always gives it, 0 included.
  EXPECT_EQ(write_xcursorgen_config({{24, 1, 2, "a.png", 0}, {32, 3, 4, "b.png", 120}}),
            "24 1 2 a.png 0\n32 3 4 b.png 120\n");

  // Each expected text is only the start of the message, which fixes the line blamed and the kind
  // of error. A negative hot spot counts as no whole number. A config without images has no single
  // line to blame, so its message names none.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"24 1 2\n", "line 1: expected SIZE XHOT YHOT FILE [DELAY]"},
      {"24 1 2 a.png\n24 x 2 b.png\n", "line 2: SIZE, XHOT, YHOT and DELAY are whole numbers"},
      {"24 1 2 a.png 5 6\n", "line 1: expected"},
      {"0 0 0 a.png\n", "line 1: the size is 0"},
      {"24 -1 2 a.png\n", "line 1: SIZE"},
      {"# nothing\n", "the config names no image"}};
  for (const auto& [text, why] : bad)
    EXPECT_TRUE(parse_xcursorgen_config(text).error().starts_with(why))
        << text << parse_xcursorgen_config(text).error();
  EXPECT_TRUE(looks_like_xcursorgen_config("24 1 2 a.png\n"));
  // A number somewhere in a line of words is not enough to be taken for a config.
  EXPECT_FALSE(looks_like_xcursorgen_config("GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\r\n"));
}

// All 65536 pairs of alpha and colour are tried. A premultiplied colour cannot exceed its alpha,
// so exactly the pairs with c <= alpha must have a straight colour; at alpha 0 that leaves only 0.
TEST(Premultiplied, EveryPremultipliedColourHasAStraightOneThatGivesItBack) {
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
    for (std::uint32_t c = 0; c < 256; ++c) {
      const std::uint32_t argb = alpha << 24 | c << 16 | c << 8 | c;
      const auto straight = straight_of(argb);
      ASSERT_EQ(straight.has_value(), c <= alpha) << alpha << " " << c;
      if (straight) {
        // Only this direction is exact. At alpha 128 the straight values 1 and 2 both premultiply
        // to 1, so a straight colour need not survive the way there and back.
        ASSERT_EQ(premultiplied(*straight), argb) << alpha << " " << c;
      }
    }
  // xcursorgen's rounding: 1 * 128 / 255 = 0.502 rounds to 1.
  EXPECT_EQ(premultiplied({1, 0, 255, 128}), 0x80010080U);
}

// The path runs from frames to an Xcursor file, through extract to pictures and a config, and back
// to frames. Inverted pixels are left out because neither colour format could return them.
TEST(Extract, PicturesAndAConfigThatReadBackAsTheSameFrames) {
  testing::ScratchDir dir;
  std::mt19937 random(31);
  const Animation frames = {{testing::without_inverted(testing::random_shape(random)), 90},
                            {testing::without_inverted(testing::random_shape(random)), 30}};
  testing::write_bytes(dir / "spin.xcursor", write_xcursor_animation(frames, {24, 48}));
  // The output directory does not exist yet, so the command has to create it.
  const auto r = testing::run_tool({"extract", dir / "spin.xcursor", "--out-dir", dir / "parts"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The config takes its name from the input file. Lines go size by size and frame by frame, with
  // frames numbered from 1 in the picture names. A hotcol of 4 gives 3 * 24 / 16 = 4 at size 24,
  // after dropping the half, and 3 * 3 = 9 at size 48.
  EXPECT_EQ(testing::read_bytes(dir / "parts/spin.cfg"),
            "24 " + std::to_string((frames[0].shape.hotcol - 1) * 24 / 16) + " " +
                std::to_string((frames[0].shape.hotrow - 1) * 24 / 16) + " spin-24-1.png 90\n" + "24 " +
                std::to_string((frames[1].shape.hotcol - 1) * 24 / 16) + " " +
                std::to_string((frames[1].shape.hotrow - 1) * 24 / 16) + " spin-24-2.png 30\n" + "48 " +
                std::to_string((frames[0].shape.hotcol - 1) * 3) + " " +
                std::to_string((frames[0].shape.hotrow - 1) * 3) + " spin-48-1.png 90\n" + "48 " +
                std::to_string((frames[1].shape.hotcol - 1) * 3) + " " +
                std::to_string((frames[1].shape.hotrow - 1) * 3) + " spin-48-2.png 30\n");
  // The config is an input of its own: every frame, hot spots and delays from its lines.
  const Result<Animation> back = load_animation(dir / "parts/spin.cfg", std::nullopt, std::nullopt);
  ASSERT_TRUE(back.has_value()) << back.error();
  // Four config lines give back two frames, since the two sizes show the same animation.
  EXPECT_EQ(*back, frames);
  // A single-shape command refuses it, as it refuses the animated Xcursor itself.
  const auto one = testing::run_tool({"convert", dir / "parts/spin.cfg", dir / "back.txt"});
  EXPECT_EQ(one.status, 1);
  // The count in the message is of frames, not of the four images listed.
  EXPECT_NE(one.err.find("2 frames"), std::string::npos) << one.err;

  // A PNG is no input for extract, even one that it wrote itself.
  const auto missing = testing::run_tool({"extract", dir / "parts/spin-24-1.png", "--out-dir", dir / "x"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("not an Xcursor file"), std::string::npos);
  // The refusal must come before the output directory is made, so that a failed run leaves nothing
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

}  // namespace
}  // namespace glyphtool
