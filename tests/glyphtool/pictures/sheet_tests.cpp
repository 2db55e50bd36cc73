// The preview sheet: every panel shows the shape at its size on its background (1x, 24
// pixels as desktops scale it, 4x), the hot spot is marked, and the cursor name is
// written in the console font, a cut one marked.

#include <gtest/gtest.h>

#include "font/font.h"
#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/pictures/sheet.h"

namespace glyphtool {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kLightBackground{0xF0, 0xF0, 0xF0, 255};
constexpr Rgba kDarkBackground{0x20, 0x20, 0x20, 255};

TEST(Sheet, PanelsShowTheArrowAtOneTimesTwentyFourPixelsAndFourTimesOnLightAndDark) {
  shape::CursorShape cross;
  cross.words = shape::crossshape;  // hot spot unmarked: no marks in its row
  const std::vector<SheetEntry> entries = {{"left_ptr", testing::arrow_tipped()}, {"cross", cross}};
  const RgbaImage sheet = draw_sheet(entries);
  const SheetLayout layout = layout_for(entries);
  ASSERT_EQ(sheet.width, layout.width());
  ASSERT_EQ(sheet.height, layout.height(2));
  // Row 1 of the arrow is ".#O#": transparent, black, white, black.
  for (const int panel : {0, 1, 4, 5}) {
    const int scale = SheetLayout::side_of(panel) / 16;
    const Rgba background = panel % 2 == 0 ? kLightBackground : kDarkBackground;
    const auto at = [&](int column, int row) {
      // The far corner of the pixel's square, away from any hot-spot outline.
      return sheet.at(layout.panel_x(panel) + column * scale + scale - 2 + (scale == 1),
                      layout.panel_y(0, panel) + row * scale + scale - 2 + (scale == 1));
    };
    SCOPED_TRACE(panel);
    EXPECT_EQ(at(0, 1), background);
    EXPECT_EQ(at(1, 1), kBlack);
    EXPECT_EQ(at(2, 1), kWhite);
    EXPECT_EQ(at(3, 1), kBlack);
    EXPECT_EQ(at(15, 15), background);
    // Ticks beside the picture point at the hot pixel (column 1, row 0).
    const int middle_x = layout.panel_x(panel) + 1 * scale + scale / 2;
    const int middle_y = layout.panel_y(0, panel) + scale / 2;
    EXPECT_EQ(sheet.at(middle_x, layout.panel_y(0, panel) - 2), kRed);
    EXPECT_EQ(sheet.at(layout.panel_x(panel) - 2, middle_y), kRed);
    EXPECT_NE(sheet.at(layout.panel_x(panel) - 2, layout.panel_y(1, panel) + 8 * scale), kRed);
  }
  // At 24 pixel x shows column floor((x + 0.5) * 16 / 24): row 1 (y 1) reads . # # O # for
  // x 0..4, and the hot spot is pixel 1, the first showing column 1.
  for (const int panel : {2, 3}) {
    SCOPED_TRACE(panel);
    const auto at = [&](int x, int y) {
      return sheet.at(layout.panel_x(panel) + x, layout.panel_y(0, panel) + y);
    };
    EXPECT_EQ(at(0, 1), panel == 2 ? kLightBackground : kDarkBackground);
    EXPECT_EQ(at(1, 1), kBlack);
    EXPECT_EQ(at(2, 1), kBlack);
    EXPECT_EQ(at(3, 1), kWhite);
    EXPECT_EQ(at(4, 1), kBlack);
    EXPECT_EQ(at(23, 23), panel == 2 ? kLightBackground : kDarkBackground);
    EXPECT_EQ(sheet.at(layout.panel_x(panel) + 1, layout.panel_y(0, panel) - 2), kRed);
    EXPECT_NE(sheet.at(layout.panel_x(panel) + 2, layout.panel_y(0, panel) - 2), kRed);
    EXPECT_EQ(sheet.at(layout.panel_x(panel) - 2, layout.panel_y(0, panel)), kRed);
  }
  // At 4x the hot pixel is outlined: its square's edge is red, its inside black.
  const int x4 = layout.panel_x(4) + 4, y4 = layout.panel_y(0, 4);
  EXPECT_EQ(sheet.at(x4, y4), kRed);
  EXPECT_EQ(sheet.at(x4 + 3, y4 + 3), kRed);
  EXPECT_EQ(sheet.at(x4 + 1, y4 + 1), kBlack);
}

// Whether the label's character `i` on row `row` is drawn as glyph `code`.
bool shows_glyph(const RgbaImage& sheet, const SheetLayout& layout, std::size_t row, std::size_t i,
                 std::uint8_t code) {
  const int top = layout.row_y(row) + (SheetLayout::kRowHeight - SheetLayout::kCharHeight) / 2;
  const font::Glyph& glyph = font::glyph(code);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool ink = (glyph[static_cast<std::size_t>(y)] >> (7 - x) & 1U) != 0;
      if ((sheet.at(layout.label_x() + static_cast<int>(i) * 8 + x, top + y) == kBlack) != ink) return false;
    }
  return true;
}

TEST(Sheet, TheNameIsWrittenInTheConsoleFontAndACutOneMarked) {
  const std::string long_name = "a-cursor-name-of-forty-characters-here";  // 38
  const std::vector<SheetEntry> entries = {{"hand2", testing::arrow_tipped()},
                                           {long_name, testing::arrow_tipped()}};
  const RgbaImage sheet = draw_sheet(entries);
  const SheetLayout layout = layout_for(entries);
  const std::string name = "hand2";
  for (std::size_t i = 0; i < name.size(); ++i)
    EXPECT_TRUE(shows_glyph(sheet, layout, 0, i, static_cast<std::uint8_t>(name[i]))) << name[i];
  // 31 characters and then "»" (code page 437's 0xAF) where the rest is cut.
  EXPECT_EQ(layout.label_chars, 32);
  for (std::size_t i = 0; i < 31; ++i)
    EXPECT_TRUE(shows_glyph(sheet, layout, 1, i, static_cast<std::uint8_t>(long_name[i]))) << i;
  EXPECT_TRUE(shows_glyph(sheet, layout, 1, 31, 0xAF));
}

TEST(Sheet, CommandWritesOneRowPerFrameAndNothingWhenAnInputFails) {
  testing::ScratchDir dir;
  testing::write_bytes(dir / "arrow.txt", shape::write_data_file("arrow", testing::arrow_tipped()));
  ASSERT_EQ(
      testing::run_tool({"animate", "--delay", "50", dir / "spin.ani", dir / "arrow.txt", dir / "arrow.txt"})
          .status,
      0);
  const auto r =
      testing::run_tool({"sheet", "--out", dir / "sheet.png", dir / "arrow.txt", dir / "spin.ani"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Result<RgbaImage> png = decode_png(testing::read_bytes(dir / "sheet.png"), 4096);
  ASSERT_TRUE(png.has_value()) << png.error();
  // Labels "arrow", "spin 1/2 50ms", "spin 2/2 50ms": three rows, the longest label 13.
  const std::vector<SheetEntry> rows = {{"arrow", {}}, {"spin 1/2 50ms", {}}, {"spin 2/2 50ms", {}}};
  EXPECT_EQ(png->width, layout_for(rows).width());
  EXPECT_EQ(png->height, layout_for(rows).height(3));
  EXPECT_TRUE(png->pixels == draw_sheet({{"arrow", testing::arrow_tipped()},
                                         {"spin 1/2 50ms", testing::arrow_tipped()},
                                         {"spin 2/2 50ms", testing::arrow_tipped()}})
                                 .pixels);

  // Each cursor is labelled with the name the theme would give it.
  testing::write_bytes(dir / "X_CURSOR.TXT", shape::write_data_file("x", testing::arrow_tipped()));
  testing::write_bytes(dir / "SBHDBL.TXT",
                       shape::write_data_file("sb_h_double_arrow", testing::arrow_tipped()));
  const auto named = testing::run_tool({"sheet", "--out", dir / "named.png", dir / "X_CURSOR.TXT",
                                        dir / "SBHDBL.TXT", "hand2:0,0=" + dir / "arrow.txt"});
  ASSERT_EQ(named.status, 0) << named.err;
  shape::CursorShape corner = testing::arrow_tipped();
  corner.hotcol = corner.hotrow = 1;
  EXPECT_TRUE(decode_png(testing::read_bytes(dir / "named.png"), 4096)->pixels ==
              draw_sheet({{"X_cursor", testing::arrow_tipped()},
                          {"sb_h_double_arrow", testing::arrow_tipped()},
                          {"hand2", corner}})
                  .pixels);

  const auto bad =
      testing::run_tool({"sheet", "--out", dir / "bad.png", dir / "arrow.txt", dir / "missing.txt"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("missing.txt: cannot open"), std::string::npos) << bad.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));
}

}  // namespace
}  // namespace glyphtool
