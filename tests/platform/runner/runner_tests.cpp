/*
 * Tests the runner's command line at two levels: argument lists go through parse_run_options, and
 * whole runs go through run_program with small programs given as callables. The RunProgram fixture
 * makes a scratch folder the current directory for each whole run, so scripts, shots and saved
 * files can have plain relative names. A program is handed a Machine and its return value comes
 * back as the status; when the runner refuses or ends the run itself, the tests expect 1, 2 or
 * kScriptRanOutStatus instead. The current directory, the environment and the captured streams
 * belong to the process, so tests sharing a process must run one after another.
 */
#include "platform/runner/runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/machine/host.h"
#include "platform/machine/machine.h"

namespace platform {
namespace {

// Taking a vector lets a test write its arguments as a braced list. They are the arguments after
// the program's name, which RunProgram::run adds for whole runs. The views point at string
// literals, so they stay valid after the vector is gone.
base::Result<RunOptions> parse(std::vector<std::string_view> args) { return parse_run_options(args); }

// The options of arguments that must parse; a message instead fails the test.
RunOptions accepted(const base::Result<RunOptions>& parsed) {
  // ASSERT_ macros need a function that returns void, so a refusal is recorded with ADD_FAILURE
  // and default options go back to the caller, whose own checks then run on them.
  if (parsed) return *parsed;
  ADD_FAILURE() << parsed.error();
  return {};
}

TEST(RunOptions, GoodOptions) {
  // Both ways of giving a value are mixed on purpose: the next argument (--script a.txt, --scale
  // 3) and after an equals sign (--shot=end.png).
  const auto parsed =
      parse({"--headless", "--script", "a.txt", "--shot=end.png", "--scale", "3", "--iret-mouse-vector"});
  ASSERT_TRUE(parsed) << parsed.error();
  const RunOptions& options = *parsed;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.script_file, "a.txt");
  EXPECT_EQ(options.shot_file, "end.png");
  EXPECT_EQ(options.scale, 3);
  EXPECT_EQ(options.mouse_vector, MouseVector::Iret);

  EXPECT_FALSE(options.trace_frames);

  const RunOptions plain = accepted(parse({}));
  EXPECT_FALSE(plain.headless);
  EXPECT_FALSE(plain.trace_frames);
  // 0 stands for no scale given. It cannot come from the command line, because "--scale 0" is
  // among the refused lists below.
  EXPECT_EQ(plain.scale, 0);
  EXPECT_EQ(plain.mouse_vector, MouseVector::Driver);

  const RunOptions scripted = accepted(parse({"--script=s", "--no-mouse-driver"}));
  EXPECT_TRUE(scripted.headless);  // a script implies no window
  EXPECT_EQ(scripted.mouse_vector, MouseVector::None);

  // Timing lines for the measurements: a flag of its own, touching nothing else.
  const RunOptions traced = accepted(parse({"--trace-frames", "--scale=2"}));
  EXPECT_TRUE(traced.trace_frames);
  EXPECT_FALSE(traced.headless);
  EXPECT_EQ(traced.scale, 2);
}

TEST(RunOptions, ShortHelpAndVersionAndFolders) {
  // Both flags are set, so parsing goes on after -h instead of stopping at the first request for
  // information.
  const RunOptions short_forms = accepted(parse({"-h", "-V"}));
  EXPECT_TRUE(short_forms.help);
  EXPECT_TRUE(short_forms.version);
  EXPECT_EQ(accepted(parse({"--dir", "shapes"})).directory, "shapes");
  EXPECT_EQ(accepted(parse({"--dir=a b"})).directory, "a b");
  // Parsing only notes the wish for the user's folder and leaves directory empty; the path is
  // worked out later, during the run, as UserDirIsMadeInTheDocumentsFolder shows.
  const RunOptions user = accepted(parse({"--user-dir"}));
  EXPECT_TRUE(user.user_dir);
  EXPECT_TRUE(user.directory.empty());
}

TEST(RunOptions, BadOptionsGiveAMessage) {
  // The kinds of mistake: unknown names, a value missing at the end of the list or empty, a scale
  // out of range (0 and 17, while 2 and 3 pass above), a value given to a plain flag, two options
  // that exclude each other, a shortened name (--trace for --trace-frames) and joined short flags
  // (-hV).
  const std::vector<std::vector<std::string_view>> cases = {
      {"--bogus"},
      {"a.txt", "b.txt"},  // one FILE at most
      {"--script"},
      {"--shot"},
      {"--scale"},
      {"--scale", "0"},
      {"--scale", "x2"},
      {"--scale=17"},
      {"--headless=1"},
      {"--no-mouse-driver", "--iret-mouse-vector"},
      {"--trace-frames=1"},
      {"--trace"},
      {"--dir"},
      {"--dir="},
      {"--user-dir=x"},
      {"--dir", "a", "--user-dir"},
      {"-x"},
      {"-hV"},
  };
  for (const auto& args : cases) {
    const auto parsed = parse(args);
    // ASSERT ends the test at the first list that is wrongly accepted, before error() is read from
    // a result that holds options. front() is valid because no list here is empty.
    ASSERT_FALSE(parsed) << args.front();
    EXPECT_FALSE(parsed.error().empty());
  }
}

// Runs a program through the runner with these arguments, in a scratch directory.
class RunProgram : public ::testing::Test {
 protected:
  // Gives the test an empty folder named after it and moves the process there. The path starts at
  // the system's temporary folder, so it stays valid for TearDown even though the current
  // directory changes.
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps two builds' runs of the same test, at the same time on one
    // machine, out of each other's folder.
    directory_ =
        std::filesystem::temp_directory_path() / ("runner_tests_" + name + "_" + std::to_string(getpid()));
    // A run that died before TearDown can have left a folder behind, and process ids are used
    // again, so old files are cleared before the folder is made.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // Must be read before the change of directory below, or TearDown would go back into the folder
    // it is about to delete.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    // Leave the folder before deleting it: in a deleted directory, the next SetUp's call to
    // current_path() would fail.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  // Calls run_program with the argc and argv a C main would get and returns its status. args is
  // taken by value because argv needs writable characters. For {"--help"}, argc is 2 and argv
  // holds three pointers, the last one null.
  int run(std::vector<std::string> args, const Program& program) {
    // The insertion comes before any pointer is taken, since it moves the strings and would leave
    // earlier pointers dangling.
    args.insert(args.begin(), "prog");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return run_program(static_cast<int>(args.size()), argv.data(), ProgramInfo{"prog", "a test program"},
                       program);
  }
  std::filesystem::path directory_;
  std::filesystem::path previous_;
};

// Reads keys until a 'q' and then returns 7, a status no other outcome in these tests uses.
// Without a 'q' it does not return, so any other status comes from the runner, which can end the
// run while the program waits.
int wait_for_keys(Machine& machine) {
  for (;;) {
    if (machine.keyboard().read_wait().ascii == 'q') return 7;
  }
}

TEST_F(RunProgram, HelpAndVersionDoNotStartTheProgram) {
  bool started = false;
  const Program program = [&](Machine&) {
    started = true;
    return 0;
  };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run({"--help"}, program), 0);
  const std::string help = ::testing::internal::GetCapturedStdout();
  for (const char* word : {"--headless", "--script", "--shot", "--no-mouse-driver", "--iret-mouse-vector",
                           "--scale", "--trace-frames", "type TEXT", "wait MS"}) {
    EXPECT_THAT(help, ::testing::HasSubstr(word));
  }
  // It reads on an 80-column terminal.
  std::istringstream lines(help);
  // 79 and not 80, since a line that fills the last column can make a terminal wrap and show an
  // empty line after it.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run({"--version"}, program), 0);
  // MatchesRegex compares the whole output, so anything printed before or after the one version
  // line fails. One capture of stdout can be open at a time, which is why each is collected before
  // the next begins.
  EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::MatchesRegex("prog [0-9.]+\n"));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run({"-h"}, program), 0);
  // The short flag must print the same text as --help, byte for byte, so the checks on words and
  // width hold for it too.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), help);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run({"-V"}, program), 0);
  EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::MatchesRegex("prog [0-9.]+\n"));
  EXPECT_FALSE(started);
}

// Saves one file through the DOS file services and ends.
int save_a_file(Machine& machine) { return machine.files().replace_file("SAVED.TXT", "x") ? 5 : 1; }

TEST_F(RunProgram, DirRunsTheProgramInThatFolder) {
  std::filesystem::create_directories("work");
  std::ofstream("work/steps.txt") << "wait 10\n";
  std::ofstream("steps.txt") << "wait 10\n";
  // The script's name is taken from where the program starts; the files go to DIR.
  EXPECT_EQ(run({"--dir", "work", "--script", "steps.txt"}, save_a_file), 5);
  // These names are relative to the scratch folder, so they also depend on the test's current
  // directory being unchanged once run() is back.
  EXPECT_TRUE(std::filesystem::exists("work/SAVED.TXT"));
  EXPECT_FALSE(std::filesystem::exists("SAVED.TXT"));

  ::testing::internal::CaptureStderr();
  // A folder named with --dir has to exist already; it is not made, which the last check of this
  // test confirms. A plain file under that name is refused in the same way.
  EXPECT_EQ(run({"--dir", "missing", "--headless"}, save_a_file), 2);
  std::ofstream("plain") << "a file";
  EXPECT_EQ(run({"--dir", "plain", "--headless"}, save_a_file), 2);
  // One capture spans both refused runs, so the text must name both folders that were asked for.
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(messages, ::testing::HasSubstr("missing"));
  EXPECT_THAT(messages, ::testing::HasSubstr("plain"));
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(RunProgram, UserDirIsMadeInTheDocumentsFolder) {
  // A home of its own: no user-dirs file, so the documents folder is ~/Documents.
  const std::filesystem::path home = directory_ / "home";
  const char* old_home = std::getenv("HOME");
  // Copied into a string at once, because setenv may invalidate the pointer that getenv returned.
  const std::string saved_home = old_home != nullptr ? old_home : "";
  setenv("HOME", home.c_str(), 1);
  // The tester's own settings must not decide the outcome, so this variable is removed and the
  // configuration folder is pointed into the scratch home, where no user-dirs file exists yet.
  unsetenv("XDG_DOCUMENTS_DIR");
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  EXPECT_EQ(run({"--user-dir", "--headless"}, save_a_file), 5);
  // Nothing has made home, Documents or GLYPHWRANGLER before this run, so the file's presence
  // shows that the whole chain of folders was created.
  EXPECT_TRUE(std::filesystem::exists(home / "Documents/GLYPHWRANGLER/SAVED.TXT"));

  // With a user-dirs file naming another documents folder, that one.
  std::filesystem::create_directories(home / ".config");
  // $HOME goes into the file as text, so the runner has to expand it. The temporary stream closes
  // at the end of this statement, which puts the line on disk before the run below reads it.
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(run({"--user-dir", "--headless"}, save_a_file), 5);
  EXPECT_TRUE(std::filesystem::exists(home / "Dokumente/GLYPHWRANGLER/SAVED.TXT"));
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", saved_home.c_str(), 1);
}

TEST_F(RunProgram, BadOptionsAndScriptsEndWithStatusTwo) {
  ::testing::internal::CaptureStderr();
  // wait_for_keys cannot return 2, so this status shows that the runner refused the run.
  EXPECT_EQ(run({"--frobnicate"}, wait_for_keys), 2);
  EXPECT_EQ(run({"--script", "missing.txt"}, wait_for_keys), 2);
  std::ofstream("bad.txt") << "key a\nkey NOSUCHKEY\n";
  EXPECT_EQ(run({"--script", "bad.txt"}, wait_for_keys), 2);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(messages, ::testing::HasSubstr("--frobnicate"));
  EXPECT_THAT(messages, ::testing::HasSubstr("line 2"));
}

// A script that is no file, or too big to be one, is refused at once in one line, before
// anything starts; so is a shot that would not be a PNG file.
TEST_F(RunProgram, ScriptsThatCannotBeRunEndWithStatusTwoInOneLine) {
  std::filesystem::create_directory("folder");
  {
    // The streams close at the end of this block, so the files are complete before their sizes are
    // checked and the runner reads them.
    std::ofstream big("big.txt", std::ios::binary);
    big << "key q\n" << std::string((1 << 20) - 5, '#');  // one byte more than 1 MiB
    std::ofstream full("full.txt", std::ios::binary);
    full << "key q\n" << std::string((1 << 20) - 6, '#');  // 1 MiB exactly
    std::ofstream shots("shots.txt");
    shots << "wait 10\nshot end.txt\n";
  }
  // "key q" and its line feed are 6 bytes, so the file has 6 + 1048576 - 5 = 1048577 bytes.
  // Checking it here keeps a slip in that sum from passing as a refusal for some other reason.
  ASSERT_EQ(std::filesystem::file_size("big.txt"), (1u << 20) + 1);
  struct Case {
    const char* script;
    const char* says;
  };
  // /dev/zero never ends, so it can be refused only by a reader that stops once the limit is
  // passed; one that read to the end first would hang here.
  const Case cases[] = {
      {"folder", "folder"},
      {"/dev/zero", "larger than 1 MiB"},
      {"big.txt", "larger than 1 MiB"},
      {"shots.txt", "line 2"},
  };
  for (const Case& c : cases) {
    bool started = false;
    ::testing::internal::CaptureStderr();
    const int status = run({"--script", c.script}, [&](Machine&) {
      started = true;
      return 0;
    });
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2) << c.script;
    EXPECT_FALSE(started) << c.script;
    EXPECT_THAT(message, ::testing::HasSubstr(c.says)) << c.script;
    // Exactly one line feed: the message is one finished line, with no second complaint after it.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
  // The refused script asked for this shot, so the file would exist if any step had been carried
  // out.
  EXPECT_FALSE(std::filesystem::exists("end.txt"));
  EXPECT_EQ(run({"--script", "full.txt"}, wait_for_keys), 7) << "a script of 1 MiB runs";
}

// Headless with no script, no key can arrive, so the runner ends the wait with its own status. In
// quit.txt the 'a' is read and passed over, and the 'q' after the wait makes the program return 7.
TEST_F(RunProgram, HeadlessRunsEndWithTheProgramsStatusOrTheScriptsEnd) {
  EXPECT_EQ(run({"--headless"}, wait_for_keys), kScriptRanOutStatus);
  std::ofstream("quit.txt") << "key a\nwait 100\nkey q\n";
  EXPECT_EQ(run({"--script", "quit.txt"}, wait_for_keys), 7);
}

TEST_F(RunProgram, ShotAtTheEndAndScriptShotsAreWritten) {
  std::ofstream("shots.txt") << "shot during.png\nwait 100\n";
  const Program program = [](Machine& machine) {
    machine.display().set_mode(ScreenMode::Graphics640x480);
    return wait_for_keys(machine);
  };
  // The script holds no 'q', so the run ends when the steps run out; the --shot picture must be
  // written on that way out too.
  EXPECT_EQ(run({"--script", "shots.txt", "--shot", "end.png"}, program), kScriptRanOutStatus);
  EXPECT_TRUE(std::filesystem::exists("during.png"));
  EXPECT_TRUE(std::filesystem::exists("end.png"));
}

TEST_F(RunProgram, NoWindowMeansCannotStart) {
  // A video driver that does not exist: SDL cannot open any window.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  bool started = false;
  ::testing::internal::CaptureStderr();
  const int status = run({}, [&](Machine&) {
    started = true;
    return 0;
  });
  const std::string message = ::testing::internal::GetCapturedStderr();
  // Removed straight after the run, so that later tests in this process do not inherit the bad
  // driver name.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(started);
  EXPECT_THAT(message, ::testing::HasSubstr("cannot start"));
}

TEST_F(RunProgram, MouseVectorOptionsReachTheMachine) {
  // Starts with a value that neither run expects. The second run expects Iret where the first left
  // None, so a program that was not called cannot pass unnoticed.
  MouseVector seen = MouseVector::Driver;
  const Program program = [&](Machine& machine) {
    seen = machine.memory().mouse_vector();
    return 0;
  };
  EXPECT_EQ(run({"--headless", "--no-mouse-driver"}, program), 0);
  EXPECT_EQ(seen, MouseVector::None);
  EXPECT_EQ(run({"--headless", "--iret-mouse-vector"}, program), 0);
  EXPECT_EQ(seen, MouseVector::Iret);
}

}  // namespace
}  // namespace platform
