/*
 * Checks a directory seen through DOS eyes: wildcard matching on 8.3 names, listing, lookup in any
 * letter case, reading, and replacement that keeps the old file when it fails. Each file test gets
 * its own temporary directory, and the fixture's helpers go to the disk directly, so results are
 * compared with the real directory and not with what DosFiles says about itself. The tests need a
 * file system that tells letter case apart, because one of them keeps two spellings of a name side
 * by side.
 */
#include "platform/machine/dos_files.h"

#include <dirent.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "tests/platform/machine/file_size_limit.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh, empty directory for each test, removed afterwards.
class DosFilesTest : public ::testing::Test {
 protected:
  // The process id and a random number in the name keep test runs going on at the same time out of
  // each other's directory.
  void SetUp() override {
    std::random_device random;
    dir_ = fs::temp_directory_path() /
           ("dos_files_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    fs::create_directories(dir_);
  }
  // Owner rights are added first, since a directory without write permission could not be emptied.
  // Errors go into `ignored`, so a failed clean-up does not throw.
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the test goes on. Binary mode keeps \r\n as given.
  void write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  // A missing file reads as an empty string here, so a test that cares about the difference has to
  // look at on_disk() or read_file().
  std::string content(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Sorted, because the directory's own order is not defined. Subdirectories and leftover
  // temporary files appear too, which lets a test show that nothing extra was left behind.
  std::vector<std::string> on_disk() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The order the directory itself gives its entries in.
  std::vector<std::string> readdir_order() {
    // The result includes "." and "..", so callers pick out the names they want.
    std::vector<std::string> names;
    DIR* d = ::opendir(dir_.c_str());
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
  }

  fs::path dir_;
};

// Name and extension are matched separately, as if padded with blanks to 8 and 3 characters. So
// "ARROW?.C" takes "ARROW.C", its "?" meeting a blank, while "*.T?T" refuses "NOTES.TT", whose
// third extension character is a blank and not a T.
TEST(DosWildcard, MatchesAsDosDoesOnShortNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "ARROW.TXT", true},         {"*.*", "README", true},
      {"*.TXT", "ARROW.TXT", true},       {"*.TXT", "arrow.txt", true},
      {"*.txt", "ARROW.TXT", true},       {"*.TXT", "ARROW.BAS", false},
      {"*.TXT", "ARROW.TXTX", false},  // not an 8.3 name
      {"*.TXT", "ARROW", false},          {"*", "ARROW", true},
      {"*", "ARROW.TXT", false},  // "*" alone means an empty extension
      {"ARROW.*", "arrow.pas", true},     {"ARROW.*", "ARROW", true},
      {"ARROW.*", "ARROWS.C", false},     {"A?ROW.C", "AXROW.C", true},
      {"A?ROW.C", "AROW.C", false},       {"ARROW?.C", "ARROW.C", true},  // "?" matches a blank
      {"A*B.TXT", "AXYZ.TXT", true},                                      // the name part ends at its "*"
      {"*.T?T", "NOTES.TXT", true},       {"*.T?T", "NOTES.TT", false},
      {"ARROW.TXT", "arrow.TXT", true},   {"ARROW.TXT", "ARROW.TX", false},
      {"*.*", "LONGFILENAME.TXT", false}, {"*.*", ".hidden", false},
      {"*.*", "A B.TXT", false},          {"*.C", "X.C", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  }
}

TEST_F(DosFilesTest, ListsOrdinaryShortNamesInDirectoryOrderUpperCased) {
  for (const char* name : {"arrow.txt", "CROSS.TXT", "notes.doc", "Mixed.Txt", ".hidden.txt",
                           "longfilename.txt", "two.dots.txt", "ARROW.BAS"}) {
    write(name, "x");
  }
  fs::create_directory(dir_ / "SUB.TXT");
  fs::create_directory(dir_ / "FOLDER");

  std::vector<std::string> expected;
  // The expected order is taken from the directory at run time, because it differs between file
  // systems and a fixed list would fail on some.
  for (const std::string& name : readdir_order()) {
    if (name == "arrow.txt" || name == "CROSS.TXT" || name == "Mixed.Txt") {
      std::string upper = name;
      // toupper() is undefined for negative values, which a plain char can hold, hence the cast to
      // unsigned char.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      expected.push_back(upper);
    }
  }
  const DosFiles files(dir_);
  EXPECT_EQ(files.list("*.TXT", 499), expected);
  // The second argument caps the list: of the three matches, the first two in directory order are
  // kept.
  EXPECT_EQ(files.list("*.TXT", 2), std::vector<std::string>(expected.begin(), expected.begin() + 2));
  // The hidden file, the long name, the name with two dots and both directories are left out.
  EXPECT_EQ(files.list("*.*", 499).size(), 5u);  // and NOTES.DOC, ARROW.BAS
  EXPECT_TRUE(files.list("*.XYZ", 499).empty());
  // A missing directory gives an empty list, not an error.
  EXPECT_TRUE(DosFiles(dir_ / "missing").list("*.*", 499).empty());
}

// find() returns the spelling on disk, not the one asked for, so the caller can open the file on a
// system where case matters.
TEST_F(DosFilesTest, FindsNamesInAnyLetterCase) {
  write("Arrow.Txt", "a");
  fs::create_directory(dir_ / "CROSS.TXT");
  const DosFiles files(dir_);
  EXPECT_EQ(files.find("ARROW.TXT"), "Arrow.Txt");
  EXPECT_EQ(files.find("arrow.txt"), "Arrow.Txt");
  EXPECT_EQ(files.find("ARROW.BAS"), std::nullopt);
  EXPECT_EQ(files.find("CROSS.TXT"), std::nullopt);  // a directory is no file
  EXPECT_EQ(files.find(""), std::nullopt);
  // This path leads back to a file that exists, so the empty result shows that names with a
  // directory part are refused, not that nothing was found.
  EXPECT_EQ(files.find("../" + dir_.filename().string() + "/Arrow.Txt"), std::nullopt);

  write("ARROW.TXT", "b");  // two spellings side by side: the exact one wins
  EXPECT_EQ(files.find("ARROW.TXT"), "ARROW.TXT");
  EXPECT_EQ(files.find("Arrow.Txt"), "Arrow.Txt");
}

TEST_F(DosFilesTest, ReadsFilesRegardlessOfCase) {
  write("arrow.bas", "line 1\r\nline 2\r\n");
  const DosFiles files(dir_);
  EXPECT_EQ(files.read_file("ARROW.BAS"), "line 1\r\nline 2\r\n");
  // A missing file gives no value at all, which is distinct from the empty string of an empty
  // file.
  EXPECT_EQ(files.read_file("ARROW.C"), std::nullopt);
}

// Replacing "CROSS.C" writes to the existing "cross.c". The directory listing proves that no
// second file in the other spelling appeared.
TEST_F(DosFilesTest, ReplaceCreatesAndReplacesUnderTheExistingName) {
  DosFiles files(dir_);
  EXPECT_TRUE(files.replace_file("ARROW.TXT", "first\r\n"));
  EXPECT_EQ(content("ARROW.TXT"), "first\r\n");

  write("cross.c", "old");
  EXPECT_TRUE(files.replace_file("CROSS.C", "new"));
  EXPECT_EQ(content("cross.c"), "new");
  EXPECT_EQ(on_disk(), (std::vector<std::string>{"ARROW.TXT", "cross.c"}));

  EXPECT_TRUE(files.replace_file("EMPTY.TXT", ""));
  EXPECT_EQ(files.read_file("empty.txt"), "");
}

TEST_F(DosFilesTest, FailedReplaceKeepsTheOldFileAndReportsIt) {
  write("ARROW.TXT", "old");
  DosFiles files(dir_);
  // A directory where the file should go cannot be replaced.
  fs::create_directory(dir_ / "CROSS.TXT");
  EXPECT_FALSE(files.replace_file("CROSS.TXT", "new"));
  EXPECT_TRUE(fs::is_directory(dir_ / "CROSS.TXT"));

  // Names that leave the directory are refused.
  EXPECT_FALSE(files.replace_file("", "x"));
  EXPECT_FALSE(files.replace_file("../ESCAPE.TXT", "x"));

  EXPECT_EQ(on_disk(), (std::vector<std::string>{"ARROW.TXT", "CROSS.TXT"}));
}

// The limit of 1000 bytes stops a write of 5000 partway. The old content must survive, so the new
// text cannot be written straight over the old file.
TEST_F(DosFilesTest, WriteFailingHalfWayKeepsTheOldFile) {
  write("ARROW.TXT", "old");
  DosFiles files(dir_);
  // The file size limit makes the write itself fail, even for root.
  base::Result<void> written;
  {
    const testing::FileSizeLimit limit(1000);
    // Without the limit the write would succeed and the checks below would say nothing about
    // failures, so the test stops here.
    ASSERT_TRUE(limit.in_force());
    written = files.replace_file("ARROW.TXT", std::string(5000, 'x'));
  }

  EXPECT_FALSE(written);
  // The message has to name the file, so the user can tell which one was not saved.
  EXPECT_NE(written.error().find("ARROW.TXT"), std::string::npos) << written.error();
  EXPECT_EQ(content("ARROW.TXT"), "old");
  EXPECT_EQ(on_disk(), std::vector<std::string>{"ARROW.TXT"});  // no temporary file left
}

}  // namespace
}  // namespace platform
