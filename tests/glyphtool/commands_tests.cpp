// The program as a user meets it: commands on real files in a scratch directory.

#include <gtest/gtest.h>

#include "shape/file_forms.h"
#include "shape/shape_file.h"
#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/command_line.h"
#include "tools/glyphtool/formats/cur_format.h"

namespace glyphtool {
namespace {

using testing::arrow_tipped;
using testing::read_bytes;
using testing::run_tool;
using testing::ScratchDir;
using testing::write_bytes;

// The arrow's pixel picture, row by row, as the shape model tables it.
const std::vector<std::string> kArrowPicture = {
    ".##.............", ".#O#............", ".#OO#...........", ".#OOO#..........",
    ".#OOOO#.........", ".#OOOOO#........", ".#OOOOOO#.......", ".#OOOOOOO#......",
    ".#OOOOOOOO#.....", ".#OOOOO#####....", ".#OO#OO#........", ".#O#.#OO#.......",
    ".#....#O#.......", "......#OO#......", ".......#OO#.....", ".......#####....",
};

// Every editor form under the extension the editor writes ("PAS" for Pascal).
const std::vector<std::pair<std::string, shape::FileForm>> kEditorForms = [] {
  std::vector<std::pair<std::string, shape::FileForm>> forms;
  // The list comes from the shape library's own table, so a form added to that table is tried by
  // the conversion test without an edit here.
  for (const shape::FileFormRow& row : shape::kFileForms) forms.emplace_back(row.written_extension, row.form);
  return forms;
}();

// Exactly one line on stderr, starting with the program's name.
void expect_one_line_error(const testing::RunResult& r) {
  // These are EXPECT checks and not ASSERT, so a mismatch still lets the caller go on to its own
  // checks of the message and the files. Any non-zero status passes; callers that care whether it
  // is 1 or 2 check that themselves.
  EXPECT_NE(r.status, 0);
  EXPECT_TRUE(r.err.starts_with("glyphtool: ")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Converts from each form to each form, a form to itself included, and compares whole files with
// what the shape library writes directly. The tool may therefore add nothing of its own to an
// editor file.
TEST(Commands, ConvertBetweenAllFourEditorForms) {
  ScratchDir dir;
  for (const auto& [in_ext, in_form] : kEditorForms) {
    const std::string in = dir / ("arrow." + in_ext);
    // The name stored inside the input is "other" on purpose: the outputs must carry "arrow",
    // which can only come from the file name.
    write_bytes(in, shape::write_shape_file(in_form, "other", arrow_tipped()));
    for (const auto& [out_ext, out_form] : kEditorForms) {
      // The same output names are used again for every input form, so from the second round on
      // convert has to replace an existing file and still exit with 0.
      const std::string out = dir / ("copy." + out_ext);
      const auto r = run_tool({"convert", in, out});
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      // The cursor name comes from the input file's base name.
      EXPECT_EQ(read_bytes(out), shape::write_shape_file(out_form, "arrow", arrow_tipped()))
          << in_ext << "->" << out_ext;
    }
  }
  // This reads the arrow.txt the loop left behind, so it has to stay after the loop. An explicit
  // --name wins over the base name "arrow".
  const auto named = run_tool({"convert", dir / "arrow.txt", dir / "n.bas", "--name", "pointer"});
  ASSERT_EQ(named.status, 0);
  EXPECT_EQ(read_bytes(dir / "n.bas"),
            shape::write_shape_file(shape::FileForm::Basic, "pointer", arrow_tipped()));
}

TEST(Commands, ShowPrintsTheArrowPictureAndHotSpot) {
  ScratchDir dir;
  // The extension is in capitals here and in small letters in the test above; both must be
  // recognised as the BASIC form.
  write_bytes(dir / "ARROW.BAS", shape::write_shape_file(shape::FileForm::Basic, "arrow", arrow_tipped()));
  const auto r = run_tool({"show", dir / "ARROW.BAS"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto expected = kArrowPicture;
  // The hot spot line follows the sixteen picture rows and counts from 1: the tip at column 1, row
  // 0 of the picture is hotcol 2, hotrow 1.
  expected.push_back("hot spot: hotcol 2, hotrow 1");
  EXPECT_EQ(testing::lines_of(r.out), expected);
}

TEST(Commands, FailuresAreOneLineNonZeroAndLeaveNoFile) {
  ScratchDir dir;
  write_bytes(dir / "arrow.txt", shape::write_shape_file(shape::FileForm::Data, "arrow", arrow_tipped()));
  write_bytes(dir / "junk.txt", "this is not a pointer\n");
  // The first 150 bytes still hold the signature, so this file gets past the check that stops
  // junk.txt and fails later, with a different message.
  write_bytes(dir / "cut.txt",
              shape::write_shape_file(shape::FileForm::Data, "arrow", arrow_tipped()).substr(0, 150));
  // Having no extension, this name gives no hint of its form, and no --from is passed to supply
  // one.
  write_bytes(dir / "notes", "plain text\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
    std::string output;  // must not exist afterwards
  };
  // The arguments here are all well formed; what fails is a file, its contents or the cursor name.
  // The no-dir case also shows that convert does not create the folder of a single output file.
  const std::vector<Case> cases = {
      {{"convert", dir / "missing.txt", dir / "out.c"}, "No such file", "out.c"},
      {{"convert", dir / "junk.txt", dir / "out.c"}, "lacks the signature", "out.c"},
      {{"convert", dir / "cut.txt", dir / "out.c"}, "not a valid data file", "out.c"},
      {{"convert", dir / "notes", dir / "out.c"}, "unknown form", "out.c"},
      {{"convert", dir / "arrow.txt", dir / "out.c", "--from", "cur"}, "not a Windows cursor", "out.c"},
      {{"convert", dir / "arrow.txt", dir / "out.pas", "--name", "a,b"}, "comma", "out.pas"},
      {{"convert", dir / "arrow.txt", dir / "no-dir/out.c"}, "cannot write", "no-dir"},
      {{"show", dir / "missing.cur"}, "missing.cur: cannot open", ""},
      {{"render", dir / "junk.txt", dir / "out.png"}, "lacks the signature", "out.png"},
      {{"transform", dir / "junk.txt", dir / "out.txt", "--flip-h"}, "lacks the signature", "out.txt"},
  };
  for (const Case& c : cases) {
    const auto r = run_tool(c.args);
    // Several cases share a message, so the trace names the input and the output. A show case has
    // only two arguments, hence the size check before args[2] is read.
    SCOPED_TRACE(c.args[1] + " " + (c.args.size() > 2 ? c.args[2] : ""));
    expect_one_line_error(r);
    // Status 1 is for work that failed; a command line that cannot be understood exits with 2, as
    // the next test checks.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // An empty output marks a show case, which has no output file to look for.
    if (!c.output.empty()) {
      EXPECT_FALSE(std::filesystem::exists(dir / c.output));
    }
  }
  // Nothing else appeared, temporary files included.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"arrow.txt", "cut.txt", "junk.txt", "notes"}));
}

// None of the named inputs is created, yet the status must be 2 and not the 1 of a missing file.
// Arguments therefore have to be judged before any input is opened. Values just outside a range
// are included: --hot counts from 0, so 16 is one past the last column of the grid.
TEST(Commands, UsageErrorsExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"paint", "a.txt"},
      {"convert", "a.txt"},
      {"convert", "a.txt", "b.txt", "c.txt"},
      {"convert", "a.txt", "--out-dir", "d"},
      {"convert", "a.txt", "b.cur", "--size", "24"},
      {"convert", "a.txt", "b.xcursor", "--sizes", "16,300"},
      {"convert", "a.txt", "b.png", "--inverted", "grey"},
      {"convert", "a.txt", "b.png", "--to", "gif"},
      {"convert", "a.txt", "out.bmp"},
      {"convert", "a.txt", "b.png", "--flip-h"},
      {"show", "a.txt", "--scale", "4"},
      {"render", "a.txt", "b.png", "--scale", "0"},
      {"transform", "a.txt", "b.txt"},
      {"transform", "a.txt", "b.txt", "--rotate", "45"},
      {"transform", "a.txt", "b.txt", "--shift", "3"},
      {"convert", "a.txt", "b.txt", "--hot", "16,0"},
      {"convert", "a.txt", "b.txt", "--bogus"},
      {"convert", "a.txt", "b.txt", "--name"},
      {"convert", "a.txt", "c.txt", "--to", "txt", "--out-dir", "d", "--name", "x"},
  };
  for (const auto& args : cases) {
    const auto r = run_tool(args);
    // The first case is an empty command line, so args[0] may be read only after the check for
    // empty.
    EXPECT_EQ(r.status, 2) << (args.empty() ? "(nothing)" : args[0]) << " " << args.size();
    // Even a call with no arguments gets a single line on stderr, not the whole help text.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(Commands, HelpAndVersion) {
  const auto help = run_tool({"--help"});
  EXPECT_EQ(help.status, 0);
  // The two hot spot formulas are among the required texts because --hot counts from 0 while the
  // printed hotcol and hotrow count from 1; without them a user could be off by one.
  for (const char* needed :
       {"convert IN OUT", "show IN", "render IN OUT.png", "transform IN OUT", "--out-dir", "xcursor",
        "x = hotcol - 1, y = hotrow - 1", "hotcol = x + 1, hotrow = y + 1", "--inverted"})
    EXPECT_NE(help.out.find(needed), std::string::npos) << needed;
  const auto version = run_tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("glyphtool ")) << version.out;
}

TEST(Commands, RoundTripsThroughCurAndPicAreIdentical) {
  ScratchDir dir;
  // A fixed seed gives the same shapes on every run, so the index i printed by a failure is enough
  // to find the shape again.
  std::mt19937 random(17);
  for (int i = 0; i < 40; ++i) {
    const std::string original =
        shape::write_shape_file(shape::FileForm::Data, "s", testing::random_shape(random));
    write_bytes(dir / "s.txt", original);
    // Both formats must hold everything a data file says about the shape, since the file that
    // comes back is compared byte for byte, hot spot included.
    for (const char* middle : {"s.cur", "s.pic"}) {
      ASSERT_EQ(run_tool({"convert", dir / "s.txt", dir / middle}).status, 0);
      const auto back = run_tool({"convert", dir / middle, dir / "back.txt", "--name", "s"});
      ASSERT_EQ(back.status, 0) << back.err;
      ASSERT_EQ(read_bytes(dir / "back.txt"), original) << middle << " " << i;
    }
  }
}

TEST(Commands, ManyFilesIntoADirectoryInOneCall) {
  ScratchDir dir;
  std::mt19937 random(23);
  std::vector<std::string> args = {"convert"};
  std::vector<shape::CursorShape> shapes;
  for (int i = 0; i < 5; ++i) {
    // Shape i belongs to input p<i>.txt; the checks below rely on this pairing, also when p0 is
    // used again.
    shapes.push_back(testing::random_shape(random));
    const std::string in = dir / ("p" + std::to_string(i) + ".txt");
    write_bytes(in, shape::write_shape_file(shape::FileForm::Data, "x", shapes.back()));
    args.push_back(in);
  }
  args.push_back(dir / "missing.txt");  // one bad input does not stop the others
  for (const char* more : {"--to", "cur", "--out-dir"}) args.push_back(more);
  // Neither set nor set/cur exists yet: --out-dir creates the folders it needs, nested ones too,
  // unlike a single output path.
  args.push_back(dir / "set/cur");
  const auto r = run_tool(args);
  // One missing input makes the whole call exit with 1 although the other five are converted, and
  // only that input gets a line on stderr.
  EXPECT_EQ(r.status, 1);
  expect_one_line_error(r);
  for (int i = 0; i < 5; ++i) {
    const Result<shape::CursorShape> back =
        read_cur(read_bytes(dir / ("set/cur/p" + std::to_string(i) + ".cur")));
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_EQ(*back, shapes[static_cast<std::size_t>(i)]);
  }
  // Pascal keeps the editor's spelling of its extension; two inputs with one base name
  // would write the same file, and the second is refused.
  write_bytes(dir / "p0.bas", shape::write_shape_file(shape::FileForm::Basic, "x", shapes[1]));
  const auto twice =
      run_tool({"convert", dir / "p0.txt", dir / "p0.bas", "--to", "pas", "--out-dir", dir / "pas"});
  EXPECT_EQ(twice.status, 1);
  EXPECT_NE(twice.err.find("written from an earlier input"), std::string::npos);
  // p0.txt holds shapes[0] and p0.bas holds shapes[1], so the contents show that the first input's
  // file was kept and not overwritten.
  EXPECT_EQ(read_bytes(dir / "pas/p0.PAS"),
            shape::write_shape_file(shape::FileForm::Pascal, "p0", shapes[0]));

  // The mask of p0.xbm is p0_mask.xbm, which an input named p0_mask would also write.
  write_bytes(dir / "p0_mask.txt", shape::write_shape_file(shape::FileForm::Data, "x", shapes[2]));
  const auto masks =
      run_tool({"convert", dir / "p0.txt", dir / "p0_mask.txt", "--to", "xbm", "--out-dir", dir / "x"});
  EXPECT_EQ(masks.status, 1);
  // The clash is with the second file of the first input's pair, so the check must know the mask's
  // path as well as the main output's.
  EXPECT_NE(masks.err.find("p0_mask.xbm is written from an earlier input"), std::string::npos) << masks.err;
}

TEST(Commands, InvertedPixelsAreReplacedWithAWarning) {
  ScratchDir dir;
  shape::CursorShape s = arrow_tipped();
  // The second sixteen words are one mask, a word per row, with the leftmost column in the highest
  // bit; 0x0003 therefore sets the last two columns. The row's old word is replaced as a whole.
  s.words[16 + 15] = 0x0003;  // row 15, columns 14 and 15: transparent there, so inverted
  write_bytes(dir / "inv.txt", shape::write_shape_file(shape::FileForm::Data, "inv", s));
  // These three targets cannot hold an inverted pixel, so the tool must pick a colour and say so,
  // but the conversion still counts as a success.
  for (const char* target : {"inv.xcursor", "inv.png", "inv.xbm"}) {
    const auto r = run_tool({"convert", dir / "inv.txt", dir / target, "--inverted", "white"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("warning: 2 inverted pixels written as white"), std::string::npos) << r.err;
    const auto shown = run_tool({"show", dir / target});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // Row 15 ends in four transparent cells; the last two now read O for white, while the two
    // before them stay clear.
    EXPECT_EQ(testing::lines_of(shown.out)[15], ".......#####..OO") << target;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "inv_mask.xbm"));
  const auto cur = run_tool({"convert", dir / "inv.txt", dir / "inv.cur"});
  EXPECT_EQ(cur.err, "");  // .cur holds inverted pixels
  // The same two cells come back from the .cur file as X, the sign for an inverted pixel.
  EXPECT_EQ(testing::lines_of(run_tool({"show", dir / "inv.cur"}).out)[15], ".......#####..XX");
  // Without --inverted the replacement is black.
  const auto plain = run_tool({"convert", dir / "inv.txt", dir / "plain.png"});
  EXPECT_NE(plain.err.find("2 inverted pixels written as black"), std::string::npos);
}

TEST(Commands, HotSpotThatNamesNoCellIsWrittenAsZeroWithAWarning) {
  ScratchDir dir;
  auto s = arrow_tipped();
  s.hotcol = 0;  // the values the editor installs its arrow with at start-up
  s.hotrow = 5;
  write_bytes(dir / "odd.txt", shape::write_shape_file(shape::FileForm::Data, "odd", s));
  // By x = hotcol - 1 this hot spot would be x -1, which is raised to 0; hotrow 5 is in range and
  // becomes y 4 as usual.
  const auto r = run_tool({"convert", dir / "odd.txt", dir / "odd.cur"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find(
                "warning: hot spot hotcol 0, hotrow 5 names no cell of the grid; written to cur as x 0, y 4"),
            std::string::npos)
      << r.err;
  // Reading back gives hotcol 1, not the original 0: the change is lasting, which is why it earns
  // a warning.
  EXPECT_EQ(testing::lines_of(run_tool({"show", dir / "odd.cur"}).out).back(),
            "hot spot: hotcol 1, hotrow 5");
}

TEST(Commands, TransformWritesMovedShapeAndHotSpot) {
  ScratchDir dir;
  write_bytes(dir / "arrow.txt", shape::write_shape_file(shape::FileForm::Data, "arrow", arrow_tipped()));
  // The flip takes column c to 15 - c, then the shift moves everything two rows down.
  const auto r = run_tool({"transform", dir / "arrow.txt", dir / "r.pic", "--flip-h", "--shift", "0,2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = testing::lines_of(read_bytes(dir / "r.pic"));
  // The arrow's top row has its pixels in columns 1 and 2; mirrored they are in 14 and 13, and the
  // shift puts them in row 2.
  EXPECT_EQ(lines[2], ".............##.");
  EXPECT_EQ(lines[0], ".....#OO#.......");  // the last two rows, mirrored, wrapped to the top
  EXPECT_EQ(lines[1], "....#####.......");
  // The hot spot moves with the pixels: x 1 becomes 14, so hotcol 15, and y 0 becomes 2, so hotrow
  // 3.
  EXPECT_EQ(lines[16], "hot spot: hotcol 15, hotrow 3");
}

TEST(Commands, HotOptionAndRender) {
  ScratchDir dir;
  write_bytes(dir / "arrow.txt", shape::write_shape_file(shape::FileForm::Data, "arrow", arrow_tipped()));
  ASSERT_EQ(run_tool({"convert", dir / "arrow.txt", dir / "arrow.png"}).status, 0);
  // A PNG carries no hot spot, as the "none" below shows, so --hot supplies one: x 1, y 0 is
  // hotcol 2, hotrow 1.
  const auto shown = run_tool({"show", dir / "arrow.png", "--hot", "1,0"});
  EXPECT_EQ(testing::lines_of(shown.out).back(), "hot spot: hotcol 2, hotrow 1");
  EXPECT_EQ(testing::lines_of(run_tool({"show", dir / "arrow.png"}).out).back(), "hot spot: none");

  const auto r = run_tool({"render", dir / "arrow.txt", dir / "big.png", "--scale", "3", "--mark-hot"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The PNG signature starts with a byte that is not text; the three letters come after it.
  EXPECT_EQ(read_bytes(dir / "big.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace glyphtool
