// glyphtool theme as desktops meet it: the hot spot on the hot column at every size,
// the names toolkits ask for, index.theme's fallback and title, where --install puts a
// theme and which names it refuses, and the warnings that go only where they apply.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/xcursor_images.h"

namespace glyphtool {
namespace {

namespace fs = std::filesystem;
using testing::run_tool;

// A data file of one black pixel at (x, y), the hot spot on it ("lone" is no standard
// name, so the file names the cursor).
std::string lone_pixel(int x, int y) {
  // The grid is filled with transparent cells first, so the single black one is the only visible
  // pixel whatever a new grid holds.
  PixelGrid grid;
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) grid.set(row, column, PixelKind::Transparent);
  // set takes the row first, hence y before x. The hot spot below takes the column first and
  // counts from 1, so lone_pixel(3, 12) gives hotcol 4 and hotrow 13.
  grid.set(y, x, PixelKind::Black);
  return shape::write_data_file(
      "lone", {words_of(grid), static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y + 1)});
}

// A file that cannot be opened reads as empty text, so a missing file fails a comparison with
// expected contents instead of throwing.
std::string text_of(const fs::path& path) { return testing::read_bytes(path.string()); }

TEST(ThemeDesktop, TheHotSpotIsTheFirstPixelShowingTheHotPixelAtEverySize) {
  testing::ScratchDir dir;
  // Builds "16,17,...,256", so sizes that are no multiple of 16 are covered too, where cells get
  // unequal widths and rounding matters.
  std::string sizes;
  for (int size = 16; size <= 256; ++size) sizes += (size == 16 ? "" : ",") + std::to_string(size);
  // The first and last spots differ in x and y, which exposes swapped axes; (15, 15) is the last
  // cell, where a rounding error is largest.
  const std::vector<std::pair<int, int>> spots = {{1, 0}, {7, 7}, {15, 15}, {3, 12}};
  std::vector<std::string> args = {"theme", "--name", "Dots", "--out", dir / "out", "--sizes", sizes};
  for (const auto& [x, y] : spots) {
    const std::string name = "dot" + std::to_string(x) + "_" + std::to_string(y);
    testing::write_bytes(dir / (name + ".txt"), lone_pixel(x, y));
    args.push_back(dir / (name + ".txt"));
  }
  const auto r = run_tool(args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const auto& [x, y] : spots) {
    const std::string name = "dot" + std::to_string(x) + "_" + std::to_string(y);
    const auto images = decode_xcursor_images(text_of(dir.path() / "out/Dots/cursors" / name));
    ASSERT_TRUE(images.has_value()) << images.error();
    // One image for each size asked for: 256 - 16 + 1 = 241.
    ASSERT_EQ(images->images.size(), 241U);
    for (const XcursorImage& image : images->images) {
      const auto at = [&](std::uint32_t px, std::uint32_t py) { return image.pixels[py * image.width + px]; };
      const int s = static_cast<int>(image.width);
      // On the black pixel, and the pixel before it on each axis shows something else.
      ASSERT_EQ(at(image.xhot, image.yhot), 0xFF000000U) << name << " at " << s;
      // xhot is unsigned, so at 0 there is no earlier pixel to look at and the subtraction would
      // wrap round. The check on the earlier pixel is what makes the hot spot the first one on the
      // black cell, not just one somewhere inside it.
      if (image.xhot > 0) {
        ASSERT_EQ(at(image.xhot - 1, image.yhot), 0U) << name << " at " << s;
      }
      if (image.yhot > 0) {
        ASSERT_EQ(at(image.xhot, image.yhot - 1), 0U) << name << " at " << s;
      }
      // At the five default sizes the same as rounding down, as earlier themes have it.
      if (s == 24 || s == 32 || s == 48 || s == 64 || s == 96) {
        // Both coordinates are packed into one number to compare them at once; y is at most 15 *
        // 96 / 16 = 90, so it stays below 100. At size 24 the spot (7, 7) gives 7 * 24 / 16 = 10
        // and so 1010. Rounding down is not right in general: if a pixel shows the cell under its
        // centre, column 15 at size 17 starts at pixel 16, while 15 * 17 / 16 gives 15.
        EXPECT_EQ(image.xhot * 100 + image.yhot, static_cast<std::uint32_t>(x * s / 16 * 100 + y * s / 16))
            << name << " at " << s;
      }
    }
  }
}

// Arrow, crosshair and hand as data files; the crosshair's name in capitals.
struct Inputs {
  // Owns the files: the directory goes when the Inputs object does, so paths made from it must not
  // be used after that.
  testing::ScratchDir dir;
  Inputs() {
    // The name inside each file differs from the file name on purpose. CROSSHAIR.TXT holds the
    // name cross, yet the theme calls the picture crosshair and makes cross a link to it.
    testing::write_bytes(dir / "LEFT_PTR.TXT", shape::write_data_file("arrow", testing::arrow_tipped()));
    testing::write_bytes(dir / "CROSSHAIR.TXT", shape::write_data_file("cross", testing::cross_centred()));
    testing::write_bytes(dir / "HAND2.TXT", shape::write_data_file("hand", testing::cross_centred()));
  }
  // Gives a string for command arguments; where a filesystem path is needed, the tests use
  // in.dir.path() instead.
  std::string operator/(const std::string& name) const { return dir / name; }
};

TEST(ThemeDesktop, QtsCrossAndTheHashNamesOfDebiansThemesLinkToTheirPictures) {
  Inputs in;
  testing::write_bytes(in / "X_CURSOR.TXT", shape::write_data_file("x", testing::cross_centred()));
  const auto r = run_tool({"theme", "--name", "G", "--out", in / "out", in / "LEFT_PTR.TXT",
                           in / "CROSSHAIR.TXT", in / "HAND2.TXT", in / "X_CURSOR.TXT"});
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path cursors = in.dir.path() / "out/G/cursors";
  for (const auto& [link, target] :
       std::vector<std::pair<std::string, std::string>>{{"cross", "crosshair"},
                                                        {"tcross", "crosshair"},
                                                        {"9d800788f1b08800ae810202380a0822", "hand2"},
                                                        {"e29285e634086352946a0e7090d73106", "hand2"},
                                                        {"x-cursor", "X_cursor"}}) {
    // ASSERT, because read_symlink throws when the path is no link. The stored target is compared
    // as text: a bare file name without a folder, so the links still work when the theme folder is
    // moved.
    ASSERT_TRUE(fs::is_symlink(cursors / link)) << link;
    EXPECT_EQ(fs::read_symlink(cursors / link).string(), target) << link;
  }
  EXPECT_TRUE(fs::is_regular_file(cursors / "X_cursor"));
  // The capitals of X_CURSOR.TXT must become the table's own spelling, not simply lower case, or
  // programs asking for X_cursor would miss it.
  EXPECT_FALSE(fs::exists(cursors / "x_cursor"));
  EXPECT_EQ(r.err, "");  // X_cursor is a standard name: no warning of an unknown one
}

TEST(ThemeDesktop, IndexThemeInheritsAFallbackAndShowsTheTitle) {
  Inputs in;
  const auto plain = run_tool({"theme", "--name", "G", "--out", in / "a", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // The text is compared whole, so it fixes the order of the keys as well as the defaults: the
  // title falls back to the name, and the fallback theme is Adwaita.
  EXPECT_EQ(text_of(in.dir.path() / "a/G/index.theme"),
            "[Icon Theme]\nName=G\nComment=G pointers, made with glyphtool\nInherits=Adwaita\n");
  const auto titled = run_tool({"theme", "--name", "glyph-pointers", "--title", "Glyph Pointers",
                                "--inherits", "DMZ-White,Adwaita", "--out", in / "b", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(titled.status, 0) << titled.err;
  // The title changes only what is shown; the folder still takes its name from --name.
  EXPECT_EQ(text_of(in.dir.path() / "b/glyph-pointers/index.theme"),
            "[Icon Theme]\nName=Glyph Pointers\nComment=Glyph Pointers pointers, made with glyphtool\n"
            "Inherits=DMZ-White,Adwaita\n");
  const auto none =
      run_tool({"theme", "--name", "G", "--inherits", "", "--out", in / "c", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(none.status, 0) << none.err;
  // An empty --inherits leaves the line out altogether rather than writing the key with no value.
  EXPECT_EQ(text_of(in.dir.path() / "c/G/index.theme").find("Inherits"), std::string::npos);

  // The folder name stays a safe name; a title of two lines, or a theme inheriting
  // itself (a fallback that is no fallback), is refused.
  const std::vector<std::vector<std::string>> refused = {{"--name", "Glyph Pointers"},
                                                         {"--name", "G", "--title", "a\nInherits=x"},
                                                         {"--name", "G", "--inherits", "G"},
                                                         {"--name", "G", "--inherits", "../up"}};
  // The line break in the second case would otherwise add an Inherits key of its own to
  // index.theme, and "../up" is a path, not a theme name. The cases share one output folder, so
  // anything that a refused run left behind would show.
  for (const auto& options : refused) {
    std::vector<std::string> args = {"theme", "--out", in / "d"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(in / "LEFT_PTR.TXT");
    const auto r = run_tool(args);
    EXPECT_EQ(r.status, 1) << options[1];
    EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(in / "d")) << options[1];
  }
}

TEST(ThemeDesktop, InstallGoesToTheDataHomeWithALinkInDotIconsWhereTheNameIsFree) {
  Inputs in;
  const std::string home = in / "home";
  fs::create_directories(home);
  // The tool runs inside the test process and sees its environment, so HOME must point into the
  // scratch directory before the first install, or the user's own folders would be written. Both
  // variables get their old values back at the end of the test.
  const testing::ScopedVariable h("HOME", home.c_str());
  // Unset, so that the data home falls back to .local/share under HOME.
  const testing::ScopedVariable d("XDG_DATA_HOME", nullptr);
  const auto r = run_tool({"theme", "--name", "Glyph", "--install", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const fs::path installed = fs::path(home) / ".local/share/icons/Glyph";
  EXPECT_TRUE(fs::is_regular_file(installed / "cursors/left_ptr"));
  ASSERT_TRUE(fs::is_symlink(fs::path(home) / ".icons/Glyph"));
  // The link is relative, starting from .icons, so it survives a move of the whole home directory.
  EXPECT_EQ(fs::read_symlink(fs::path(home) / ".icons/Glyph").string(), "../.local/share/icons/Glyph");
  // is_regular_file follows links, so this shows that the link really leads to the installed
  // cursor.
  EXPECT_TRUE(fs::is_regular_file(fs::path(home) / ".icons/Glyph/cursors/left_ptr"));
  EXPECT_NE(r.out.find(home + "/.icons/Glyph"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("XCURSOR_THEME=Glyph"), std::string::npos) << r.out;

  // Again: the link is the theme's already. A theme of another maker in ~/.icons stays.
  const auto again = run_tool({"theme", "--name", "Glyph", "--install", in / "CROSSHAIR.TXT"});
  // Installing over the tool's own theme succeeds without --force, and its own link does not count
  // as a name already taken.
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
  // A real folder, not a link, now occupies the name in .icons.
  fs::create_directories(fs::path(home) / ".icons/Other/cursors");
  testing::write_bytes(home + "/.icons/Other/cursors/left_ptr", "theirs");
  const auto other = run_tool({"theme", "--name", "Other", "--install", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(other.status, 0) << other.err;
  // A taken name costs only the link: the run succeeds with a warning, the other folder keeps its
  // contents and the theme still lands in the data home.
  EXPECT_NE(other.err.find("warning: " + home + "/.icons/Other is taken"), std::string::npos) << other.err;
  EXPECT_EQ(text_of(fs::path(home) / ".icons/Other/cursors/left_ptr"), "theirs");
  EXPECT_TRUE(fs::is_regular_file(fs::path(home) / ".local/share/icons/Other/cursors/left_ptr"));
}

TEST(ThemeDesktop, InstallRefusesTheNamesOfIconThemesAndDefault) {
  Inputs in;
  const std::string home = in / "home";
  // What separates the two themes is the Directories key: Papirus has it and counts as an icon
  // theme, OldCursors lacks it and counts as a cursor theme.
  fs::create_directories(in.dir.path() / "share/icons/Papirus");
  testing::write_bytes(in / "share/icons/Papirus/index.theme",
                       "[Icon Theme]\nName=P\nDirectories=16x16/apps\n");
  fs::create_directories(in.dir.path() / "share/icons/OldCursors");
  testing::write_bytes(in / "share/icons/OldCursors/index.theme", "[Icon Theme]\nName=Old\n");
  fs::create_directories(home);
  const testing::ScopedVariable h("HOME", home.c_str());
  const testing::ScopedVariable d("XDG_DATA_HOME", nullptr);
  // The system folders are replaced by the scratch one, which holds Papirus and OldCursors only.
  // The refusal of default, hicolor and Adwaita therefore does not depend on an index.theme made
  // here. The temporary string may die after this line because setenv copies the value.
  const testing::ScopedVariable dirs("XDG_DATA_DIRS", (in / "share").c_str());
  for (const std::string name : {"default", "hicolor", "Adwaita", "Papirus"}) {
    // --force is passed to show that it does not lift this refusal.
    const auto r = run_tool({"theme", "--name", name, "--install", "--force", in / "LEFT_PTR.TXT"});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find("the theme name '" + name + "'"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home + "/.local/share/icons/" + name)) << name;
    EXPECT_FALSE(fs::exists(home + "/.icons/" + name)) << name;
  }
  // A cursor theme of that name (no Directories=) is only shadowed, as installing means.
  EXPECT_EQ(run_tool({"theme", "--name", "OldCursors", "--install", in / "LEFT_PTR.TXT"}).status, 0);
  // Without --install the folder is only written where --out says.
  EXPECT_EQ(run_tool({"theme", "--name", "hicolor", "--out", in / "out", in / "LEFT_PTR.TXT"}).status, 0);
}

TEST(ThemeDesktop, WarningsSayOnlyWhatApplies) {
  Inputs in;
  shape::CursorShape inverted = testing::cross_centred();
  // Row 0 gets both bits set in the low four columns, 12 to 15: that makes the 4 inverted pixels
  // that the warning must count.
  inverted.words[0] = 0xFFFF;
  inverted.words[16] = 0x000F;
  testing::write_bytes(in / "inv.txt", shape::write_data_file("inv", inverted));
  const auto plain = run_tool({"theme", "--name", "G", "--out", in / "a", "crosshair=" + in / "inv.txt"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(
      plain.err.find("4 inverted pixels written as black in the Xcursor file (Xcursor cannot hold them)\n"),
      std::string::npos)
      << plain.err;
  const auto windows =
      run_tool({"theme", "--name", "G", "--out", in / "b", "--windows", "crosshair=" + in / "inv.txt"});
  EXPECT_NE(windows.err.find("the Windows file keeps them"), std::string::npos) << windows.err;

  // 100 ms is six 1/60 s exactly; 120 ms is not, and 7/60 s is what Windows shows.
  const std::string frames = in / "LEFT_PTR.TXT" + "," + in / "CROSSHAIR.TXT";
  // 100 * 60 / 1000 is exactly 6, so nothing is lost and nothing is said.
  const auto exact =
      run_tool({"theme", "--name", "G", "--out", in / "c", "--windows", "watch=" + frames + "@100"});
  ASSERT_EQ(exact.status, 0) << exact.err;
  EXPECT_EQ(exact.err, "");
  const auto inexact =
      run_tool({"theme", "--name", "G", "--out", in / "d", "--windows", "watch=" + frames + "@120"});
  ASSERT_EQ(inexact.status, 0) << inexact.err;
  // 120 * 60 / 1000 is 7.2, which becomes 7; and 7 * 1000 / 60 is 116.7, shown as 117. The whole
  // of err is compared, so a second warning would fail the test too.
  EXPECT_EQ(
      inexact.err,
      "glyphtool: warning: watch: the frame time 120 ms is 7/60 s (117 ms) in the .ani file, which counts "
      "in 1/60 s\n");
  // The same frame time without --windows: no .ani is written, so the rounding does not apply.
  const auto no_windows = run_tool({"theme", "--name", "G", "--out", in / "e", "watch=" + frames + "@120"});
  EXPECT_EQ(no_windows.err, "");
  // animate says the same of the .ani it writes, and nothing of an Xcursor, which keeps ms.
  const auto ani =
      run_tool({"animate", "--delay", "120", in / "spin.ani", in / "LEFT_PTR.TXT", in / "CROSSHAIR.TXT"});
  ASSERT_EQ(ani.status, 0) << ani.err;
  EXPECT_EQ(
      ani.err,
      "glyphtool: " + in / "spin.ani" +
          ": warning: the frame time 120 ms is 7/60 s (117 ms) in the .ani file, which counts in 1/60 s\n");
  EXPECT_EQ(run_tool({"animate", "--delay", "120", in / "spin.xcursor", in / "LEFT_PTR.TXT"}).err, "");
  // 50 ms is exactly 3/60 s, so even an .ani gives no warning.
  EXPECT_EQ(run_tool({"animate", "--delay", "50", in / "spin2.ani", in / "LEFT_PTR.TXT"}).err, "");
}

}  // namespace
}  // namespace glyphtool
