// What `theme` takes besides CURSOR=FILE: a hot spot given with a cursor, a folder of
// shape files, a data file's own cursor name, a theme file; and `extract` of a whole
// theme folder (X or Windows) back into a theme file that makes the same theme again.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/theme/theme_file.h"

namespace glyphtool {
namespace {

namespace fs = std::filesystem;
using testing::arrow_tipped;
using testing::cross_centred;
using testing::run_tool;

// Loads a file through the tool's own loader, with both optional arguments left empty. A failed
// load is recorded as a test failure but does not stop the test: the caller gets an empty
// Animation, so a comparison after it fails too instead of reading a result that is not there.
Animation read_back(const fs::path& path) {
  const Result<Animation> frames = load_animation(path.string(), std::nullopt, std::nullopt);
  EXPECT_TRUE(frames.has_value()) << path << ": " << (frames ? "" : frames.error());
  return frames ? *frames : Animation{};
}

// The names are sorted because a directory iterator gives them in no fixed order, and the callers
// compare them with a list written out in order.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The entries of two theme folders that differ, by name.
std::vector<std::string> differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
  // Putting the names of both maps into one set lists a name once even when both folders have it,
  // and keeps the result in alphabetical order, which the expected lists rely on.
  std::set<std::string> names;
  for (const auto& [name, bytes] : a) names.insert(name);
  for (const auto& [name, bytes] : b) names.insert(name);
  std::vector<std::string> differ;
  // The two contains checks must come first, because at() throws for a key that is missing. An
  // entry found in one folder only therefore counts as a difference, just like one with other
  // bytes.
  for (const std::string& name : names)
    if (!a.contains(name) || !b.contains(name) || a.at(name) != b.at(name)) differ.push_back(name);
  return differ;
}

// Every entry of a theme folder: a file's bytes or "-> TARGET" for a link.
std::map<std::string, std::string> contents(const fs::path& root) {
  // Names are kept relative to the root, such as "cursors/left_ptr", so that themes made in
  // different places can be compared. Folders get no entry of their own, so an empty one would go
  // unnoticed.
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().lexically_relative(root).string();
    // The link test has to come before the file test: is_regular_file looks through a link, so an
    // alias would otherwise be stored as the bytes of its target and a changed link could pass
    // unseen.
    if (e.is_symlink())
      all[name] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      all[name] = testing::read_bytes(e.path().string());
  }
  return all;
}

// Gives three kinds of input to one command: a single picture with a hot spot, an animation with a
// hot spot, and a folder. The cursors written are then read back and compared.
TEST(ThemeInputs, AHotSpotWithTheCursorAFolderAndADataFilesOwnName) {
  testing::ScratchDir dir;
  shape::CursorShape unmarked = arrow_tipped();
  // The picture is written with its hot spot cleared, so the ones found later can come only from
  // the arguments.
  unmarked.hotcol = unmarked.hotrow = 0;
  testing::write_bytes(dir / "arrow.png", write_png(unmarked));
  fs::create_directories(dir.path() / "shapes");
  // DOS names are short: the data file says which cursor it is.
  testing::write_bytes(dir / "shapes/SBHDBL.TXT",
                       shape::write_data_file("sb_h_double_arrow", cross_centred()));
  // The name in this data file does not become the cursor's name. The file name in lower case is
  // used instead, so MINE.TXT has to appear as "mine" below.
  testing::write_bytes(dir / "shapes/MINE.TXT", shape::write_data_file("not standard", cross_centred()));
  testing::write_bytes(dir / "shapes/XTERM.BAS", shape::write_basic_form("xterm", cross_centred()));
  // A file in the folder that is no shape must be passed over; it must neither become a cursor nor
  // make the run fail.
  testing::write_bytes(dir / "shapes/notes.md", "not a shape\n");
  const auto r =
      run_tool({"theme", "--name", "G", "--out", dir / "out", "left_ptr:1,0=" + dir / "arrow.png",
                "watch:7,7=" + dir / "arrow.png" + "," + dir / "arrow.png" + "@100", dir / "shapes"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The theme gets a folder named after --name inside the --out folder, with the X cursors in its
  // "cursors" subfolder.
  const fs::path cursors = dir.path() / "out/G/cursors";
  EXPECT_EQ(read_back(cursors / "left_ptr"), still(arrow_tipped()));
  shape::CursorShape centred = unmarked;
  // The argument counts pixels from 0 while hotcol and hotrow count from 1, with 0 for no hot
  // spot. So 7,7 in the argument is 8 and 8 here.
  centred.hotcol = centred.hotrow = 8;
  // Both the hot spot and the 100 ms are written once in the argument but apply to both frames.
  EXPECT_EQ(read_back(cursors / "watch"), (Animation{{centred, 100}, {centred, 100}}));
  EXPECT_EQ(read_back(cursors / "sb_h_double_arrow"), still(cross_centred()));
  EXPECT_TRUE(fs::is_regular_file(cursors / "mine"));
  EXPECT_TRUE(fs::is_regular_file(cursors / "xterm"));
  EXPECT_FALSE(fs::exists(cursors / "notes"));
  // The name inside SBHDBL.TXT replaces the file's name, so no second cursor may be made under the
  // short one.
  EXPECT_FALSE(fs::exists(cursors / "sbhdbl"));

  // The folder given here holds just the subfolder G and no shape file directly in it. That has to
  // be an error with status 1, not a theme without cursors.
  const auto empty_folder = run_tool({"theme", "--name", "G", "--out", dir / "o2", dir / "out"});
  EXPECT_EQ(empty_folder.status, 1);
  EXPECT_NE(empty_folder.err.find("holds no shape file"), std::string::npos) << empty_folder.err;
}

// Parses from a string, so none of the pictures named has to exist. It checks the parsed values
// first, then a write and read back, then the messages for mistakes.
TEST(ThemeFile, ReadsEveryStatementAndNamesTheLineOfAMistake) {
  // The text mixes what an editor may leave behind: a comment, an empty line, one line ending in
  // CR LF and one that starts with spaces.
  const std::string text =
      "# made by hand\n"
      "title Glyph Pointers\n"
      "inherits DMZ-White,Adwaita\n"
      "\n"
      "cursor left_ptr hot=1,0 arrow.png -top_left_arrow +my-arrow\n"
      "cursor watch delay=100,150 \"w 1.png\" w2.png\r\n"
      "  cursor xterm \"hot=1,1\"\n";  // a file of that name
  const Result<ThemeFile> theme = parse_theme_file(text);
  ASSERT_TRUE(theme.has_value()) << theme.error();
  EXPECT_EQ(theme->title, "Glyph Pointers");
  EXPECT_EQ(theme->inherits, "DMZ-White,Adwaita");
  ASSERT_EQ(theme->cursors.size(), 3U);
  // The text has -top_left_arrow before +my-arrow, but they land in separate lists: added aliases
  // come first in ListedCursor and dropped ones last.
  EXPECT_EQ(
      theme->cursors[0],
      (ListedCursor{"left_ptr", {"arrow.png"}, PixelOffset{1, 0}, {}, {"my-arrow"}, {"top_left_arrow"}}));
  // The quotes keep "w 1.png" together as one name, and the carriage return at the end of the line
  // must not become part of w2.png.
  EXPECT_EQ(theme->cursors[1],
            (ListedCursor{"watch", {"w 1.png", "w2.png"}, std::nullopt, {100, 150}, {}, {}}));
  // Without quotes hot=1,1 would be a hot spot, and the cursor would have no file. Quoting makes
  // it a file name.
  EXPECT_EQ(theme->cursors[2].files, (std::vector<std::string>{"hot=1,1"}));
  // What is written reads back the same, odd file names quoted.
  ThemeFile odd = *theme;
  // These names would be misread if written bare: as a hot spot, as a dropped alias, and as
  // several words with a quote and a backslash among them. The writer has to quote and escape them
  // so that the parser returns the same strings.
  odd.cursors[2].files = {"hot=1,1", "-x.png", "a \"q\" \\ b.png"};
  const Result<ThemeFile> back = parse_theme_file(write_theme_file(odd));
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(*back, odd);

  const std::vector<std::pair<std::string, std::string>> bad = {
      {"cursor\n", "line 1: cursor needs a NAME"},
      {"\ncursor left_ptr hot=1,0\n", "line 2: cursor left_ptr names no FILE"},
      {"cursor ../up a.png\n", "line 1: the cursor name '../up'"},
      {"cursor a hot=16,0 a.png\n", "line 1: 'hot=16,0'"},
      {"cursor a delay=0 a.png\n", "line 1: 'delay=0'"},
      {"cursor a \"a.png\n", "line 1: a quoted file name has no closing"},
      {"cursor a a.png +../x\n", "line 1: the alias '../x'"},
      {"title x\nsize 24\n", "line 2: unknown statement 'size'"},
  };
  for (const auto& [input, message] : bad) {
    const Result<ThemeFile> r = parse_theme_file(input);
    ASSERT_FALSE(r.has_value()) << input;
    EXPECT_NE(r.error().find(message), std::string::npos) << r.error();
  }
}

// Arrow and crosshair as data files, a picture of the arrow with no hot spot.
struct Shapes {
  testing::ScratchDir dir;
  Shapes() {
    // The name inside this file is "arrow", yet a theme made from LEFT_PTR.TXT without a name in
    // the argument calls the cursor left_ptr, as the extract test shows.
    testing::write_bytes(dir / "LEFT_PTR.TXT", shape::write_data_file("arrow", arrow_tipped()));
    testing::write_bytes(dir / "CROSS.TXT", shape::write_data_file("cross", cross_centred()));
  }
  // Returns a string, so a path can be joined into an argument. The slash binds tighter than the
  // plus: in "hand2=" + in / "CROSS.TXT" the path is built first and the prefix is added after.
  std::string operator/(const std::string& name) const { return dir / name; }
};

TEST(ThemeFile, ThemeMakesTheCursorsItListsWithTheirAliases) {
  Shapes in;
  // The theme file goes into a subfolder and names its shapes with "../", which shows that paths
  // are taken from the theme file's own folder and not from the working directory.
  fs::create_directories(in.dir.path() / "src");
  testing::write_bytes(in / "src/theme.txt",
                       "title Glyph Pointers\n"
                       "cursor left_ptr ../LEFT_PTR.TXT -top_left_arrow +my-arrow\n"
                       "cursor watch delay=100,150 ../LEFT_PTR.TXT ../CROSS.TXT\n"
                       "cursor xterm hot=0,0 ../CROSS.TXT +text-beam\n");
  // Cursors listed in the theme file and cursors given as arguments go into one theme, so hand2 is
  // made beside the three that are listed.
  const auto r = run_tool({"theme", "--name", "G", "--out", in / "out", "--theme-file", in / "src/theme.txt",
                           "hand2=" + in / "CROSS.TXT"});
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path root = in.dir.path() / "out/G";
  // The title goes into index.theme as the name people see, while the folder is still called G
  // after --name.
  EXPECT_NE(testing::read_bytes((root / "index.theme").string()).find("Name=Glyph Pointers\n"),
            std::string::npos);
  EXPECT_EQ(read_back(root / "cursors/watch"), (Animation{{arrow_tipped(), 100}, {cross_centred(), 150}}));
  shape::CursorShape corner = cross_centred();
  // The theme file's hot=0,0 wins over the hot spot stored in CROSS.TXT. It counts from 0, so it
  // becomes 1 and 1 in the shape.
  corner.hotcol = corner.hotrow = 1;
  EXPECT_EQ(read_back(root / "cursors/xterm"), still(corner));
  EXPECT_FALSE(fs::exists(root / "cursors/top_left_arrow"));
  // Link targets are bare file names in the same folder, so the links still work after the theme
  // folder is moved.
  EXPECT_EQ(fs::read_symlink(root / "cursors/my-arrow").string(), "left_ptr");
  EXPECT_EQ(fs::read_symlink(root / "cursors/text-beam").string(), "xterm");
  // The theme file does not mention this standard alias. Dropping top_left_arrow must leave the
  // other aliases of left_ptr in place.
  EXPECT_EQ(fs::read_symlink(root / "cursors/arrow").string(), "left_ptr");
  EXPECT_TRUE(fs::is_regular_file(root / "cursors/hand2"));

  // Mistakes are one line naming the file and the line, and nothing is written.
  testing::write_bytes(in / "bad.txt",
                       "cursor a ../LEFT_PTR.TXT\ncursor b delay=5,6,7 LEFT_PTR.TXT CROSS.TXT\n");
  const auto bad = run_tool({"theme", "--name", "G", "--out", in / "o2", "--theme-file", in / "bad.txt"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("3 frame times for 2 frames"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(in / "o2"));
  testing::write_bytes(in / "worse.txt", "cursor a LEFT_PTR.TXT\nframes 2\n");
  const auto worse = run_tool({"theme", "--name", "G", "--out", in / "o2", "--theme-file", in / "worse.txt"});
  EXPECT_EQ(worse.status, 1);
  // The whole of the error output is compared here, which proves that nothing else is printed
  // beside the one line.
  EXPECT_EQ(worse.err, "glyphtool: " + in / "worse.txt" +
                           ": line 2: unknown statement 'frames' (title, inherits or cursor)\n");
  const auto alias_taken =
      run_tool({"theme", "--name", "G", "--out", in / "o2", "left_ptr=" + in / "LEFT_PTR.TXT", "--theme-file",
                in / "src/theme.txt"});
  // left_ptr comes both from an argument and from the theme file. That clash is a usage error with
  // status 2, unlike the status 1 for a theme file that cannot be used.
  EXPECT_EQ(alias_taken.status, 2) << alias_taken.err;
}

TEST(ThemeExtract, AThemeFolderComesBackAsATheme) {
  Shapes in;
  shape::CursorShape unmarked = cross_centred();
  unmarked.hotcol = unmarked.hotrow = 0;
  testing::write_bytes(in / "cross.png", write_png(unmarked));
  shape::CursorShape inverted = cross_centred();
  // Word 0 is row 0 of the screen mask and word 16 is row 0 of the cursor mask. Where both have a
  // 1 the pixel is inverted, so 0xFFFF with 0x000F inverts the last four pixels of the row.
  inverted.words[0] = 0xFFFF;
  inverted.words[16] = 0x000F;
  testing::write_bytes(in / "INV.TXT", shape::write_data_file("inv", inverted));
  // Both runs of theme start from these same options, so a difference between the two folders must
  // come from the extracted cursors and not from the settings.
  const std::vector<std::string> make = {"theme",          "--name",     "Glyph",      "--title",
                                         "Glyph Pointers", "--inherits", "DMZ-White",  "--windows",
                                         "--sizes",        "24,37",      "--inverted", "white"};
  std::vector<std::string> first = make;
  first.insert(first.end(), {"--out", in / "a", in / "LEFT_PTR.TXT", "xterm:3,4=" + in / "cross.png",
                             "watch=" + in / "LEFT_PTR.TXT" + "," + in / "CROSS.TXT" + "@150",
                             "not-allowed=" + in / "INV.TXT"});
  ASSERT_EQ(run_tool(first).status, 0);
  // A link changed by hand: one standard alias gone, one more name added.
  const fs::path made = in.dir.path() / "a/Glyph";
  // To keep these changes, the extracted theme file has to say that ibeam is dropped and my-arrow
  // is added. Otherwise the second theme would have just the standard links.
  fs::remove(made / "cursors/ibeam");
  fs::create_symlink("left_ptr", made / "cursors/my-arrow");

  const auto x = run_tool({"extract", made.string(), "--out-dir", in / "x"});
  ASSERT_EQ(x.status, 0) << x.err;
  // The two frames of watch have different hot spots, which a single hot= in the theme file could
  // not express, so they come out as data files that hold their own. The single pictures come out
  // as PNG.
  EXPECT_EQ(names_in(in.dir.path() / "x"),
            (std::vector<std::string>{"left_ptr.png", "not-allowed.png", "theme.txt", "watch-1.txt",
                                      "watch-2.txt", "xterm.png"}));
  std::vector<std::string> again = make;
  again.insert(again.end(), {"--out", in / "b", "--theme-file", in / "x/theme.txt"});
  const auto b = run_tool(again);
  ASSERT_EQ(b.status, 0) << b.err;
  // The same theme: every file byte for byte and every link, but for the Windows file of
  // the cursor whose inverted pixels the Xcursor held as white.
  const auto original = contents(made);
  EXPECT_EQ(differences(original, contents(in.dir.path() / "b/Glyph")),
            (std::vector<std::string>{"windows/not-allowed.cur"}));

  // A Windows set with its install.inf: each role's file under the role's standard name.
  const auto w = run_tool({"extract", (made / "windows").string(), "--out-dir", in / "w"});
  ASSERT_EQ(w.status, 0) << w.err;
  // Only the cursors folders are compared afterwards, so title, inherits and --windows can be left
  // out. The sizes must be repeated, because they decide which images the cursor files hold.
  const auto c = run_tool({"theme", "--name", "Glyph", "--sizes", "24,37", "--out", in / "c", "--theme-file",
                           in / "w/theme.txt"});
  ASSERT_EQ(c.status, 0) << c.err;
  // The .cur kept the inverted pixels: a data file holds them.
  EXPECT_TRUE(fs::is_regular_file(in.dir.path() / "w/not-allowed.txt"));
  EXPECT_EQ(read_back(in.dir.path() / "w/not-allowed.txt"), still(inverted));
  // A Windows set knows nothing of the X links, so the standard ibeam returns and my-arrow is
  // lost. not-allowed differs because its pixels are inverted again and this run does not ask for
  // white.
  EXPECT_EQ(differences(contents(in.dir.path() / "c/Glyph/cursors"), contents(made / "cursors")),
            (std::vector<std::string>{"ibeam", "my-arrow", "not-allowed"}));
  EXPECT_EQ(fs::read_symlink(in.dir.path() / "c/Glyph/cursors/ibeam").string(), "xterm");

  // The scratch folder has themes in its subfolders but is not one itself, and extract must not go
  // looking for them.
  const auto not_theme = run_tool({"extract", in.dir.path().string(), "--out-dir", in / "y"});
  EXPECT_EQ(not_theme.status, 1);
  EXPECT_NE(not_theme.err.find("a folder that is no theme"), std::string::npos) << not_theme.err;
}

TEST(ThemeExtract, AThemeOfLargerPicturesComesInWithFit) {
  const fs::path adwaita = "/usr/share/icons/Adwaita/cursors/left_ptr";
  // The test needs a real theme with pictures larger than 16x16, so it is skipped and not failed
  // on a machine without one.
  if (!fs::exists(adwaita)) GTEST_SKIP() << "no Adwaita cursor theme (scripts/bootstrap.sh installs it)";
  testing::ScratchDir dir;
  fs::create_directories(dir.path() / "Theirs/cursors");
  fs::copy_file(adwaita, dir.path() / "Theirs/cursors/left_ptr");
  fs::create_symlink("left_ptr", dir.path() / "Theirs/cursors/default");
  const auto refused = run_tool({"extract", dir / "Theirs", "--out-dir", dir / "x"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--fit"), std::string::npos) << refused.err;
  // The refusal must leave no folder behind. The next run writes to the same place, so its results
  // are then certain to be its own.
  EXPECT_FALSE(fs::exists(dir / "x"));
  const auto fitted = run_tool({"extract", "--fit", dir / "Theirs", "--out-dir", dir / "x"});
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  // Fitting loses detail, so the tool warns on the error output even though the run succeeds with
  // status 0.
  EXPECT_NE(fitted.err.find("left_ptr: warning: fitted"), std::string::npos) << fitted.err;
  const auto made =
      run_tool({"theme", "--name", "Mine", "--out", dir / "out", "--theme-file", dir / "x/theme.txt"});
  ASSERT_EQ(made.status, 0) << made.err;
  // The fitted arrow is an editable 16x16 picture with its hot spot in the theme file.
  EXPECT_NE(testing::read_bytes(dir / "x/theme.txt").find("cursor left_ptr hot="), std::string::npos);
  // The size is the number of frames, not of pixels: the several image sizes in the file count as
  // one frame.
  EXPECT_EQ(read_back(dir.path() / "out/Mine/cursors/left_ptr").size(), 1U);
  EXPECT_EQ(fs::read_symlink(dir.path() / "out/Mine/cursors/default").string(), "left_ptr");
  // --fit goes with a theme folder here; together with a single cursor file it is a usage error.
  EXPECT_EQ(run_tool({"extract", "--fit", (dir.path() / "Theirs/cursors/left_ptr").string(), "--out-dir",
                      dir / "y"})
                .status,
            2);
}

}  // namespace
}  // namespace glyphtool
