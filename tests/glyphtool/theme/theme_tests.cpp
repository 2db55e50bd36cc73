// glyphtool theme: the folder it writes, the alias links, Windows files and install.inf,
// names refused or warned about, nothing written when an input fails, --install.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/animation_loading.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/theme/theme_plan.h"
#include "tools/glyphtool/theme/cursor_argument.h"
#include "tools/glyphtool/formats/xcursor_animation.h"

namespace glyphtool {
namespace {

namespace fs = std::filesystem;
using testing::arrow_tipped;
using testing::run_tool;

// Arrow as a data file, cross in the BASIC form, both with upper-case names.
struct ThemeInputs {
  testing::ScratchDir dir;
  ThemeInputs() {
    // The names inside the files, "arrow" and "cross", differ from the file names, so a test can
    // tell which of the two a cursor was named after.
    testing::write_bytes(dir / "LEFT_PTR.TXT", shape::write_data_file("arrow", arrow_tipped()));
    testing::write_bytes(dir / "CROSS.BAS", shape::write_basic_form("cross", testing::cross_centred()));
  }
  std::string operator/(const std::string& name) const { return dir / name; }
};

// Links are listed under their own names, and hidden files are listed too, so comparing with a
// full list also catches files that should not be there. Sorting is needed because the iterator
// has no fixed order.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Checks the parsing of a cursor argument by itself, without opening the files it names, and then
// the separate check of cursor names.
TEST(CursorArgument, NamesFilesAndFrames) {
  // Fields that a case does not set keep their defaults and are compared as well. A case with no
  // frame time or hot spot thus also proves that the parser did not make one up.
  struct Case {
    std::string argument;
    CursorArgument cursor;
  };
  const std::vector<Case> cases = {
      {"LEFT_PTR.TXT", {.name = "left_ptr", .files = {"LEFT_PTR.TXT"}, .named_by_file = true}},
      {"shapes/Hand2.bas", {.name = "hand2", .files = {"shapes/Hand2.bas"}, .named_by_file = true}},
      {"theme/cursors/xterm", {.name = "xterm", .files = {"theme/cursors/xterm"}, .named_by_file = true}},
      // A standard name in another letter case takes the standard spelling; others go lower case.
      {"X_CURSOR.TXT", {.name = "X_cursor", .files = {"X_CURSOR.TXT"}, .named_by_file = true}},
      {"NW-Resize.cur", {.name = "nw-resize", .files = {"NW-Resize.cur"}, .named_by_file = true}},
      {"Mine.TXT", {.name = "mine", .files = {"Mine.TXT"}, .named_by_file = true}},
      {"wait=spin.ani", {.name = "wait", .files = {"spin.ani"}}},
      {"watch=a.txt,b.txt,c.txt@120",
       {.name = "watch", .files = {"a.txt", "b.txt", "c.txt"}, .delay_ms = 120}},
      {"mail@home=a@b.txt,c.txt@5", {.name = "mail@home", .files = {"a@b.txt", "c.txt"}, .delay_ms = 5}},
      // The hot spot goes with the name, where neither a file name nor a frame time can be.
      {"left_ptr:1,0=arrow.png", {.name = "left_ptr", .files = {"arrow.png"}, .hot = PixelOffset{1, 0}}},
      {"watch:15,7=a.png,b.png@100",
       {.name = "watch", .files = {"a.png", "b.png"}, .delay_ms = 100, .hot = PixelOffset{15, 7}}},
  };
  for (const Case& c : cases) {
    const Result<CursorArgument> parsed = parse_cursor_argument(c.argument);
    ASSERT_TRUE(parsed.has_value()) << c.argument << ": " << parsed.error();
    EXPECT_EQ(*parsed, c.cursor) << c.argument;
  }
  // These fail at the edges of each part: a frame time of 0 or 60001, an empty file name, a column
  // of 16 where 15 is the last, a negative number, and letters left over after a number.
  for (const std::string bad : {"w=a.txt,b.txt@0", "w=a.txt@x", "w=a.txt,@10", "w=", "w=a.txt@60001",
                                "w:16,0=a.png", "w:1=a.png", "w:=a.png", "w:-1,2=a.png", "w:1,2x=a.png"})
    EXPECT_FALSE(parse_cursor_argument(bad).has_value()) << bad;
  // The function returns a description of the problem, and an empty string means the name can be
  // used. A cursor name becomes a file name in the theme folder, so slashes, a leading dot and
  // white space are refused.
  for (const std::string bad : {"", ".hidden", "../up", "a/b", "two words", "tab\t"})
    EXPECT_FALSE(cursor_name_problem(bad).empty()) << bad;
  EXPECT_TRUE(cursor_name_problem("X_cursor").empty());
  EXPECT_TRUE(cursor_name_problem("nw-resize").empty());
}

// plan_theme works out files, links and warnings in memory, so the test can check them without
// writing a folder.
TEST(ThemePlan, GivenCursorsAreFilesAndEveryOtherNameOfTheirGroupALink) {
  // left_ptr and default belong to the same group of names, and both are given. The case shows
  // which of them the rest of the group links to.
  const Result<ThemePlan> plan = plan_theme({{"xterm", still(testing::cross_centred())},
                                             {"left_ptr", still(arrow_tipped())},
                                             {"default", still(testing::cross_centred())}},
                                            ThemeSettings{.name = "T", .sizes = {24}});
  ASSERT_TRUE(plan.has_value()) << plan.error();
  std::vector<std::string> files;
  for (const OutputFile& file : plan->files) files.push_back(file.path);
  // After index.theme the files keep the order in which the cursors were given. default is a file
  // here and not a link, because it has a shape of its own.
  EXPECT_EQ(files, (std::vector<std::string>{"index.theme", "cursors/xterm", "cursors/left_ptr",
                                             "cursors/default"}));
  // The settings give just a name and sizes, so this also fixes the defaults: the name serves as
  // title, the comment is built from it, and Adwaita is inherited.
  EXPECT_EQ(plan->files[0].bytes,
            "[Icon Theme]\nName=T\nComment=T pointers, made with glyphtool\nInherits=Adwaita\n");
  // left_ptr comes first in its group, so the rest of the group links to it, not to default.
  std::vector<ThemeLink> expected = {{"cursors/arrow", "left_ptr"},
                                     {"cursors/top_left_arrow", "left_ptr"},
                                     {"cursors/left_arrow", "left_ptr"},
                                     {"cursors/text", "xterm"},
                                     {"cursors/ibeam", "xterm"}};
  // The order is compared too. The links to left_ptr come before those to xterm although xterm was
  // given first, and default is missing because a link would clash with its file.
  EXPECT_EQ(plan->links, expected);
  EXPECT_TRUE(plan->warnings.empty());
}

TEST(ThemePlan, RefusesDuplicatesAndUnsafeNamesAndWarnsOfUnknownOnesAndInvertedPixels) {
  const ThemeSettings settings{.name = "T", .sizes = {24}, .windows = true, .inverted = InvertedAs::White};
  shape::CursorShape off_grid = testing::cross_centred();
  // Columns run from 1 to 16, so 17 is one past the edge. The plan is still made, and the hot spot
  // leads to a warning and not to a refusal.
  off_grid.hotcol = 17;
  const Result<ThemePlan> off = plan_theme({{"crosshair", still(off_grid)}}, settings);
  ASSERT_TRUE(off.has_value());
  // Exactly one warning also shows that crosshair is a known name; an unknown one would bring a
  // second.
  ASSERT_EQ(off->warnings.size(), 1U);
  EXPECT_NE(off->warnings[0].find("crosshair: hot spot hotcol 17, hotrow 8 names no cell"), std::string::npos)
      << off->warnings[0];
  // A name given twice fails the whole plan, even with equal shapes. Neither cursor silently
  // replaces the other.
  EXPECT_NE(
      plan_theme({{"xterm", still(testing::cross_centred())}, {"xterm", still(testing::cross_centred())}},
                 settings)
          .error()
          .find("two cursors"),
      std::string::npos);
  EXPECT_NE(plan_theme({{"../x", still(testing::cross_centred())}}, settings).error().find("'../x'"),
            std::string::npos);
  // The theme's own name is checked as well, since it becomes a folder name, and the space in "a
  // b" is enough to refuse it.
  EXPECT_NE(plan_theme({{"x", still(testing::cross_centred())}}, ThemeSettings{.name = "a b", .sizes = {24}})
                .error()
                .find("theme name"),
            std::string::npos);

  shape::CursorShape inverted = testing::cross_centred();
  inverted.words[0] = 0xFFFF;  // row 0 screen mask all ones, cursor mask row 0 set: inverted
  inverted.words[16] = 0x000F;
  const Result<ThemePlan> plan = plan_theme({{"mine", still(inverted)}}, settings);
  ASSERT_TRUE(plan.has_value()) << plan.error();
  // Warnings come in a fixed order for this cursor, first the one about its name and then the one
  // about its pixels, and the checks below rely on it.
  ASSERT_EQ(plan->warnings.size(), 2U);
  EXPECT_NE(plan->warnings[0].find("mine: no desktop asks for this name"), std::string::npos)
      << plan->warnings[0];
  // 0x000F has four bits set, and all four lie over ones in the screen mask, which gives the count
  // of 4.
  EXPECT_NE(plan->warnings[1].find("4 inverted pixels written as white"), std::string::npos)
      << plan->warnings[1];
  // The Xcursor has them white; the Windows file keeps them inverted.
  const auto xcursor = read_xcursor_animation(plan->files[1].bytes);
  ASSERT_TRUE(xcursor.has_value());
  EXPECT_EQ((*xcursor)[0].shape.words[16], 0x000F);
  // White is a 0 in the screen mask with a 1 in the cursor mask. The four pixels lose their screen
  // bits, so 0xFFFF becomes 0xFFF0 while the cursor word stays 0x000F.
  EXPECT_EQ((*xcursor)[0].shape.words[0], 0xFFF0);
  // With one cursor and Windows files on, the plan has index.theme first, then the Xcursor file,
  // then the Windows file.
  EXPECT_EQ(plan->files[2].path, "windows/mine.cur");
  // Comparing the whole shape, hot spot included, shows that reading the scaled Windows file gives
  // back the original.
  EXPECT_EQ(*read_scaled_cur(plan->files[2].bytes, SingleImage::Corner), inverted);
}

// The cursors cover three roles and one name that has no role. wait has two frames, which makes it
// an .ani file while the others are .cur.
TEST(ThemePlan, InstallInfMapsTheRolesOfTheGivenCursorsOnly) {
  const Result<ThemePlan> plan =
      plan_theme({{"pointer", still(testing::cross_centred())},
                  {"left_ptr", still(arrow_tipped())},
                  {"wait", {{testing::cross_centred(), 100}, {arrow_tipped(), 100}}},
                  {"mine", still(testing::cross_centred())}},
                 ThemeSettings{.name = "Glyph", .sizes = {24, 32}, .windows = true});
  ASSERT_TRUE(plan.has_value()) << plan.error();
  // install.inf comes after the cursor files it refers to, so the test takes it from the end of
  // the list.
  ASSERT_EQ(plan->files.back().path, "windows/install.inf");
  const std::string inf = plan->files.back().bytes;
  // The list follows the order of the roles, not of the arguments: pointer was given first but
  // comes last. The empty line in the searched text marks the end of the section, so an extra file
  // would break the match.
  EXPECT_NE(inf.find("\r\n[Scheme.Cur]\r\nleft_ptr.cur\r\nwait.ani\r\npointer.cur\r\n\r\n"),
            std::string::npos)
      << inf;
  EXPECT_NE(inf.find("\r\nArrow = \"left_ptr.cur\"\r\nWait = \"wait.ani\"\r\nHand = \"pointer.cur\"\r\n"),
            std::string::npos)
      << inf;
  // Fifteen places in the scheme, empty where no cursor fills the role.
  const std::string scheme =
      "%10%\\%CUR_DIR%\\%Arrow%,,,%10%\\%CUR_DIR%\\%Wait%,,,,,,,,,,,%10%\\%CUR_DIR%\\%Hand%";
  // The position in this string decides the role. Three commas after the first entry put Wait in
  // place 4, and eleven more put Hand in place 15; a missing comma would shift the later cursors
  // to other roles.
  EXPECT_NE(inf.find("\"%SCHEME_NAME%\",0x00020000,\"" + scheme + "\"\r\n"), std::string::npos) << inf;
  EXPECT_EQ(inf.find("mine"), std::string::npos);
  // A role without a cursor must not be mentioned by name; it has just its empty place in the
  // scheme.
  EXPECT_EQ(inf.find("IBeam"), std::string::npos);
  // The Windows files hold more sizes than were asked for: 24 and 32 stay, and 48 and 64 are
  // added, in rising order.
  EXPECT_EQ(windows_sizes({24, 32}), (std::vector<int>{24, 32, 48, 64}));
}

TEST(ThemeCommand, WritesTheFolderWithLinksThatLibrariesFollow) {
  ThemeInputs in;
  const auto r = run_tool({"theme", "--name", "Glyph", "--out", in / "out", "--sizes", "24,48", "--windows",
                           in / "LEFT_PTR.TXT", "xterm=" + in / "CROSS.BAS",
                           "watch=" + in / "LEFT_PTR.TXT" + "," + in / "CROSS.BAS" + "@150"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The names are all known ones and the shapes have no inverted pixels, so a successful run must
  // print no warning.
  EXPECT_EQ(r.err, "");
  const fs::path root = in.dir.path() / "out/Glyph";
  // The full list is compared, so a temporary file or folder left in the theme would fail the
  // test.
  EXPECT_EQ(names_in(root), (std::vector<std::string>{"cursors", "index.theme", "windows"}));
  EXPECT_EQ(names_in(root / "windows"),
            (std::vector<std::string>{"install.inf", "left_ptr.cur", "watch.ani", "xterm.cur"}));
  for (const std::string alias :
       {"default", "arrow", "top_left_arrow", "left_arrow", "text", "ibeam", "wait"}) {
    // This has to stop the test when it fails, because read_symlink throws for a path that is not
    // a link.
    ASSERT_TRUE(fs::is_symlink(root / "cursors" / alias)) << alias;
    EXPECT_EQ(fs::read_symlink(root / "cursors" / alias).string(), alias == "wait" ? "watch"
                                                                   : alias == "text" || alias == "ibeam"
                                                                       ? "xterm"
                                                                       : "left_ptr");
  }
  // No cursor of the group of pointer was given, so a link by that name would point to nothing and
  // must not be made.
  EXPECT_FALSE(fs::exists(root / "cursors/pointer"));
  // Through the link, the file reads back as the shape it came from.
  const Result<Animation> arrow =
      load_animation((root / "cursors/default").string(), std::nullopt, std::nullopt);
  ASSERT_TRUE(arrow.has_value()) << arrow.error();
  EXPECT_EQ((*arrow), still(arrow_tipped()));
  const Result<Animation> watch =
      load_animation((root / "cursors/watch").string(), std::nullopt, std::nullopt);
  ASSERT_TRUE(watch.has_value()) << watch.error();
  // The single @150 applies to both frames, and the two shapes come back in the order they were
  // given.
  EXPECT_EQ((*watch), (Animation{{arrow_tipped(), 150}, {testing::cross_centred(), 150}}));
  const Result<Animation> ani =
      load_animation((root / "windows/watch.ani").string(), std::nullopt, std::nullopt);
  ASSERT_TRUE(ani.has_value()) << ani.error();
  // An .ani file counts time in sixtieths of a second. 150 ms is exactly 9 of them, so the time
  // survives without rounding.
  EXPECT_EQ((*ani), (Animation{{arrow_tipped(), 150}, {testing::cross_centred(), 150}}));

  // Again over the same folder, with default now a cursor of its own: the link is replaced.
  const auto again = run_tool(
      {"theme", "--name", "Glyph", "--out", in / "out", in / "LEFT_PTR.TXT", "default=" + in / "CROSS.BAS"});
  ASSERT_EQ(again.status, 0) << again.err;
  // is_symlink looks at the entry itself. Writing through the old link instead of replacing it
  // would have put the cross into left_ptr and left default a link.
  EXPECT_FALSE(fs::is_symlink(root / "cursors/default"));
  EXPECT_EQ(*load_animation((root / "cursors/default").string(), std::nullopt, std::nullopt),
            still(testing::cross_centred()));
  // Names starting with a dot are refused for cursors, so such a file here could only be a
  // leftover of the writing itself.
  for (const auto& e : fs::directory_iterator(root / "cursors"))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "left behind: " << e.path();
}

TEST(ThemeCommand, NothingIsWrittenWhenAnInputFailsOrTwoCursorsShareAName) {
  ThemeInputs in;
  testing::write_bytes(in / "junk.txt", "not a shape\n");
  // The good cursor comes first, so a tool that wrote as it read would already have made a file
  // before it met the two bad ones.
  const auto bad = run_tool({"theme", "--name", "G", "--out", in / "out", in / "LEFT_PTR.TXT",
                             "xterm=" + in / "junk.txt", "watch=" + in / "nowhere.txt"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("junk.txt: "), std::string::npos) << bad.err;
  // Both bad inputs are reported in the same run: the tool goes on reading after the first failure
  // and gives up only afterwards.
  EXPECT_NE(bad.err.find("nowhere.txt: cannot open"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("nothing written"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(in / "out"));

  // The first argument has no name of its own and takes left_ptr from its file name, so it clashes
  // with the name written out in the second.
  const auto twice = run_tool(
      {"theme", "--name", "G", "--out", in / "out", in / "LEFT_PTR.TXT", "left_ptr=" + in / "CROSS.BAS"});
  EXPECT_EQ(twice.status, 2);
  EXPECT_NE(twice.err.find("two cursors are named 'left_ptr'"), std::string::npos) << twice.err;
  EXPECT_FALSE(fs::exists(in / "out"));

  const auto unsafe = run_tool({"theme", "--name", "G", "--out", in / "out", "../up=" + in / "CROSS.BAS"});
  // A name that cannot be used gives status 1, while the clash of two names above gives 2.
  EXPECT_EQ(unsafe.status, 1);
  EXPECT_FALSE(fs::exists(in / "out"));
  EXPECT_FALSE(fs::exists(in.dir.path().parent_path() / "up"));
}

TEST(ThemeCommand, InstallPutsTheThemeInTheUserIconFolderAndSaysHowToSelectIt) {
  ThemeInputs in;
  // Only the home folder is made beforehand. The data folder does not exist yet, so the tool has
  // to create it and the folders below it.
  fs::create_directories(in.dir.path() / "home");
  // The variables need names of their own: an unnamed object would be destroyed at the end of its
  // line, and the command would then see the user's real folders.
  const testing::ScopedVariable home("HOME", (in / "home").c_str());
  const testing::ScopedVariable data("XDG_DATA_HOME", (in / "data").c_str());
  const auto r = run_tool({"theme", "--name", "Glyph", "--install", in / "LEFT_PTR.TXT"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A data home outside the home is linked to all the same, relative.
  EXPECT_EQ(fs::read_symlink(in.dir.path() / "home/.icons/Glyph").string(), "../../data/icons/Glyph");
  // The theme itself lies in the data folder. The link sits in home/.icons, so its two steps up
  // lead to the scratch folder and from there down into data/icons/Glyph.
  EXPECT_TRUE(fs::is_regular_file(in.dir.path() / "data/icons/Glyph/cursors/left_ptr"));
  EXPECT_TRUE(fs::is_regular_file(in.dir.path() / "data/icons/Glyph/index.theme"));
  // How to select the theme is a result and not a warning, so it is looked for on the normal
  // output.
  EXPECT_NE(r.out.find("XCURSOR_THEME=Glyph"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(in / "data/icons/Glyph"), std::string::npos) << r.out;
}

TEST(Commands, ThemeCommandsUsageErrorsExitTwo) {
  // The files named here need not exist. A wrong command line has to be noticed before a file is
  // opened, or the status would be the 1 of an unreadable input instead of 2.
  const std::vector<std::vector<std::string>> cases = {
      {"theme", "--out", "d", "a.txt"},
      {"theme", "--name", "T", "a.txt"},
      {"theme", "--name", "T", "--out", "d"},
      {"theme", "--name", "T", "--out", "d", "--sizes", "8", "a.txt"},
      {"theme", "--name", "T", "--out", "d", "--scale", "2", "a.txt"},
      {"theme", "--name", "T", "--out", "d", "w=a.txt,b.txt@0"},
      {"animate", "out.ani", "a.txt"},
      {"animate", "--delay", "100", "out.ani"},
      {"animate", "--delay", "0", "out.ani", "a.txt"},
      {"animate", "--delay", "100", "--windows", "out.ani", "a.txt"},
      {"extract", "a.xcursor"},
      {"extract", "a.xcursor", "b.xcursor", "--out-dir", "d"},
      {"sheet", "a.txt"},
      {"sheet", "--out", "s.png"},
      {"convert", "a.txt", "b.cur", "--windows"},
      {"convert", "a.txt", "b.cur", "--delay", "5"},
  };
  for (const auto& args : cases) {
    const auto r = run_tool(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args.size() << ": " << r.err;
    // Counting the line ends shows that a usage error is exactly one line, with no help text after
    // it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace glyphtool
