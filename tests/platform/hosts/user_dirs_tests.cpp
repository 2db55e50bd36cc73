/*
 * Checks how the user's folders are found and how screenshots are numbered, using real files,
 * environment variables and the password database. The folder tests go from parsing given text,
 * through the order in which the sources are asked, to a HOME that cannot be used. The tests that
 * write files work in a temporary folder named after the process id, so that runs side by side do
 * not meet, and clear it before and after.
 */
#include "platform/hosts/user_dirs.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/machine/host.h"
#include "platform/hosts/numbered_shot.h"

namespace platform {
namespace {

TEST(UserDirs, LinesOfTheUserDirsFile) {
  const std::filesystem::path home = "/home/u";
  struct Case {
    const char* text;
    std::optional<std::filesystem::path> want;
  };
  // The rows fix the parsing rules: $HOME becomes the home passed in, a backslash escape gives the
  // bare character, a carriage return at the line's end is dropped, and of two entries the later
  // wins. The name has to match whole, so a longer name containing it is no entry.
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
      {"# a comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/pics\"\r\n", std::filesystem::path("/srv/pics")},
      {"XDG_PICTURES_DIR=\"$HOME/My\\ Pictures\"\n", home / "My Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", home},
      {"XDG_PICTURES_DIR=\"relative/pics\"\n", std::nullopt},  // not a valid entry
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", home / "b"},
      {"XDG_PICTURES_DIRX=\"$HOME/a\"\nMY_XDG_PICTURES_DIR=\"$HOME/b\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(user_dir_from_file(c.text, "PICTURES", home), c.want) << c.text;
  }
}

// Each step adds a source that outranks those before it: first only HOME, then the user-dirs file,
// then the variable itself.
TEST(UserDirs, EnvironmentThenFileThenFallback) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("user_dirs_tests_home_" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  // Makes the config folder as well, since an ofstream creates a file but not the folders above
  // it.
  std::filesystem::create_directories(home / "config");
  const char* old_home = std::getenv("HOME");
  // Copied into a string before the environment changes, because a later setenv may invalidate the
  // pointer from getenv.
  const std::string saved_home = old_home != nullptr ? old_home : "";
  setenv("HOME", home.c_str(), 1);
  // Keeps the user's own user-dirs file out of the test.
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  unsetenv("XDG_PICTURES_DIR");
  // Turns a failure into a path carrying the error text, so that the comparison fails and prints
  // the reason.
  const auto pictures = [] {
    const auto found = pictures_dir();
    return found ? *found : std::filesystem::path("failed: " + found.error());
  };
  EXPECT_EQ(pictures(), home / "Pictures");
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before pictures reads it.
  std::ofstream(home / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
  EXPECT_EQ(pictures(), home / "Shots");
  setenv("XDG_PICTURES_DIR", "/elsewhere", 1);
  EXPECT_EQ(pictures(), std::filesystem::path("/elsewhere"));
  unsetenv("XDG_PICTURES_DIR");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", saved_home.c_str(), 1);
  std::filesystem::remove_all(home);
}

// A HOME that is unset, empty or relative is passed over for the password database's
// home: never the root, never a folder under the current one.
TEST(UserDirs, HomeNotAbsoluteIsTakenFromThePasswordDatabase) {
  const char* old_home = std::getenv("HOME");
  const std::string saved_home = old_home != nullptr ? old_home : "";
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // Copied now, because getpwuid returns storage that a later call may overwrite.
  const std::filesystem::path listed = entry->pw_dir;
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  // The cast gives all the elements one type, without which the list's type could not be deduced.
  // The null pointer stands for an unset HOME.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home", "."}) {
    if (home == nullptr) {
      unsetenv("HOME");
    } else {
      setenv("HOME", home, 1);
    }
    const auto found = home_dir();
    ASSERT_TRUE(found) << (home ? home : "(unset)");
    EXPECT_EQ(*found, listed) << (home ? home : "(unset)");
    const auto files = user_files_dir();
    ASSERT_TRUE(files);
    EXPECT_TRUE(files->is_absolute());
  }
  setenv("HOME", saved_home.c_str(), 1);
}

// Reads the file without newline translation, so contents can be compared byte for byte; a file
// that cannot be opened gives an empty string.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One long sequence: each step counts on the files that the earlier ones left in the folder.
TEST(NumberedShot, EachShotTakesANewNumberAndNothingIsReplaced) {
  // A folder inside the test's own one, not made yet, so the first save has to create it.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("numbered_shot_tests_" + std::to_string(getpid())) / "Pictures";
  std::filesystem::remove_all(folder.parent_path());
  const std::vector<std::uint8_t> frame(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 4);

  // The folder is made; the first shot is number 1 and a real PNG.
  auto first = save_numbered_shot(folder, "tessaly", frame);
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(*first, folder / "tessaly-001.png");
  const std::string first_bytes = file_bytes(folder / "tessaly-001.png");
  // A PNG file begins with one non-ASCII byte and then these three letters.
  EXPECT_EQ(first_bytes.substr(1, 3), "PNG");

  // One past the highest number there, even with a gap; other names do not count.
  std::ofstream(folder / "tessaly-041.png") << "kept";
  // With 90 above 41, counting this prefix too would give 091 instead of 042.
  std::ofstream(folder / "varnimo-090.png") << "other program";
  std::ofstream(folder / "tessaly-x.png") << "no number";
  auto next = save_numbered_shot(folder, "tessaly", frame);
  ASSERT_TRUE(next) << next.error();
  EXPECT_EQ(*next, folder / "tessaly-042.png");
  EXPECT_EQ(file_bytes(folder / "tessaly-041.png"), "kept");
  EXPECT_EQ(file_bytes(folder / "tessaly-001.png"), first_bytes);

  // Numbers past a million were not made here and are passed over: the next one does not
  // overflow. At the bound itself there is no next number, and that is said.
  std::ofstream(folder / "tessaly-9223372036854775807.png") << "planted";
  std::ofstream(folder / "tessaly-1000000.png") << "planted";
  auto past_bound = save_numbered_shot(folder, "tessaly", frame);
  ASSERT_TRUE(past_bound) << past_bound.error();
  EXPECT_EQ(*past_bound, folder / "tessaly-043.png");
  // This is the highest number that counts, so the next save fails although lower numbers such as
  // 044 are still free.
  std::ofstream(folder / "tessaly-999999.png") << "planted";
  auto full = save_numbered_shot(folder, "tessaly", frame);
  ASSERT_FALSE(full);
  EXPECT_NE(full.error().find("every number up to 999999 is taken in "), std::string::npos);

  // A folder that cannot be made is a message, not a crash.
  std::ofstream(folder.parent_path() / "plain") << "a file";
  // Nothing can be created beneath a plain file, whatever rights the tests run with.
  auto failed = save_numbered_shot(folder.parent_path() / "plain" / "Pictures", "tessaly", frame);
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error().find("cannot make the folder"), std::string::npos) << failed.error();
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace platform
