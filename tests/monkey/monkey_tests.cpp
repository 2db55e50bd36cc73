// The monkey: a long, seeded, reproducible stream of random keys, typed names, clicks,
// moves and held buttons fed to the headless editor in a scratch directory. The editor
// must never crash or hang, never write outside that directory, and every file it
// writes must read back as a valid shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "editor/editor.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/host.h"
#include "platform/hosts/headless/script.h"
#include "shape/file_forms.h"
#include "shape/shape_file.h"

namespace {

namespace fs = std::filesystem;

// Keys worth pressing: the commands in both cases, the keys the dialogs and the list
// react to, and a few that should do nothing. ESC and QUIT end a session, so they are rare.
const std::vector<std::string> kCommonKeys = {
    "S",  "s",   "C",    "c",         "H",        "h",         "T",        "t",     "R",
    "r",  "N",   "n",    "?",         "P",        "p",         "Z",        "z",     "G",
    "g",  "UP",  "DOWN", "LEFT",      "RIGHT",    "ENTER",     "ENTER",    "ENTER", "BACKSPACE",
    "Y",  "y",   "N",    "A",         "a",        "B",         "b",        "C",     "P",
    "*",  ",",   "1",    "HOME",      "END",      "PGUP",      "PGDN",     "INS",   "DEL",
    "F1", "F10", "F12",  "CTRL+HOME", "CTRL+END", "CTRL+PGUP", "CTRL+PGDN"};
const std::vector<std::string> kRareKeys = {"ESC", "Q", "q"};

// Characters of typed names: letters, digits and everything that must be refused.
constexpr std::string_view kNameCharacters = "ABCDEFGHxyz0129*.?/\\:, \"-_";
constexpr std::string_view kPlainCharacters = "ABCDabcd";

class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed) {}

  // One session's script: ENTER through the title panel, then `events` random events.
  std::string chunk(int events) {
    std::ostringstream out;
    out << "key ENTER\nwait 50\n";
    for (int i = 0; i < events; ++i) event(out);
    out << "release\n";
    return out.str();
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  void event(std::ostringstream& out) {
    const int kind = pick(0, 99);
    if (kind < 28) {
      move(out);
    } else if (kind < 42) {
      static const char* const kButtons[] = {"left", "right", "middle", "left+right", "left"};
      out << "press " << kButtons[pick(0, 4)] << "\nwait " << pick(0, 700) << "\nrelease\n";
    } else if (kind < 78) {
      const bool rare = pick(0, 99) < 2;
      const auto& keys = rare ? kRareKeys : kCommonKeys;
      out << "key " << keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))] << "\n";
    } else if (kind < 90) {
      // Half the names are plain ones the dialog takes, so that saves and loads happen.
      const std::string_view alphabet = pick(0, 1) == 0 ? kPlainCharacters : kNameCharacters;
      std::string name;
      const int length = pick(0, 11);
      for (int i = 0; i < length; ++i) {
        name += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
      }
      out << "type " << name << "\nkey ENTER\n";
    } else {
      out << "wait " << pick(0, 1500) << "\n";
    }
    if (pick(0, 3) == 0) out << "wait " << pick(1, 120) << "\n";
  }

  void move(std::ostringstream& out) {
    // Half the moves land on the grid or the menu column, where things happen.
    const int where = pick(0, 3);
    int x = pick(0, 639);
    int y = pick(0, 479);
    if (where == 0) {
      x = pick(95, 425);
      y = pick(55, 385);
    } else if (where == 1) {
      x = pick(5, 95);
      y = pick(185, 305);
    }
    out << "move " << x << " " << y << "\n";
  }

  std::mt19937 rng_;
};

std::optional<shape::FileForm> form_of(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension.empty()) return std::nullopt;
  return shape::form_of_extension(std::string_view(extension).substr(1));
}

std::vector<std::string> listing(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct MonkeyOutcome {
  long events_delivered = 0;
  int sessions = 0;
};

// Runs sessions of random events until at least `events` of them have reached the editor.
MonkeyOutcome run_monkey(unsigned seed, long events, const fs::path& scratch) {
  Monkey monkey(seed);
  MonkeyOutcome outcome;
  constexpr int kChunkEvents = 600;
  while (outcome.events_delivered < events) {
    const std::string script = monkey.chunk(kChunkEvents);
    platform::HeadlessSession session(script,
                                      platform::MachineOptions{platform::MouseVector::Driver, scratch});
    const auto started = std::chrono::steady_clock::now();
    const int status = session.run(editor::run);
    if (std::getenv("GLYPH_MONKEY_TRACE")) {
      std::fprintf(stderr, "session %d: status %d, %.1f virtual s, %.3f real s\n", outcome.sessions, status,
                   session.host().now_s(),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    EXPECT_TRUE(status == 0 || status == platform::kScriptRanOutStatus)
        << "seed " << seed << ", session " << outcome.sessions << " ended with status " << status;
    if (::testing::Test::HasFailure()) return outcome;
    // Count the steps that had come due when the session ended.
    const double ended_at_s = session.host().now_s();
    const auto steps = platform::parse_script(script);
    if (!steps) {
      ADD_FAILURE() << steps.error();
      return outcome;
    }
    for (const auto& step : steps->steps) {
      if (step.at_s <= ended_at_s) ++outcome.events_delivered;
    }
    ++outcome.sessions;
  }
  return outcome;
}

class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, NeitherCrashesNorWritesOutsideItsDirectoryNorWritesBadFiles) {
  const unsigned seed = GetParam();
  const fs::path sandbox =
      fs::temp_directory_path() / ("glyph-monkey-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
  const fs::path scratch = sandbox / "scratch";
  fs::remove_all(sandbox);
  fs::create_directories(scratch);
  const auto cwd_before = listing(fs::current_path());

  const MonkeyOutcome outcome = run_monkey(seed, 35'000, scratch);
  ASSERT_FALSE(HasFailure());
  EXPECT_GE(outcome.events_delivered, 35'000);

  EXPECT_EQ(listing(sandbox), std::vector<std::string>{"scratch"})
      << "a file was written beside the scratch directory";
  EXPECT_EQ(listing(fs::current_path()), cwd_before) << "a file was written in the working directory";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(scratch)) {
    ++files;
    ASSERT_TRUE(entry.is_regular_file()) << entry.path().filename();
    const auto form = form_of(entry.path());
    ASSERT_TRUE(form) << "unexpected file " << entry.path().filename();
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(shape::read_shape_file(*form, bytes)) << entry.path().filename() << " does not read back";
  }
  std::printf("seed %u: %ld events in %d sessions, %d files written\n", seed, outcome.events_delivered,
              outcome.sessions, files);
  fs::remove_all(sandbox);
}

// Three seeds of 35,000 events each: more than 100,000 events in all. A seed that ever
// found a fault stays in this list.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
