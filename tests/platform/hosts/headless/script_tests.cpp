/*
 * Checks how script text becomes timed steps, how key names become key codes, and that the help
 * text agrees with both. parse_script() gives either a Script or a one-line message naming the bad
 * line. Each step carries its time from the start in seconds, its line number and one action; a
 * wait makes no step but moves the later ones on. Tests of good scripts go through parsed(), which
 * turns a message into a test failure.
 */
#include "platform/hosts/headless/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <variant>

namespace platform {
namespace {

// std::get throws when the step holds another action, so a step of the wrong kind fails the test.
Key key_of(const ScriptStep& step) { return std::get<KeyStep>(step.action).key; }

// A script that must parse; a message instead fails the test and gives no steps.
Script parsed(std::string_view text, ShotNames shots = ShotNames::Any) {
  auto result = parse_script(text, shots);
  if (!result) {
    // ADD_FAILURE does not stop the test, so callers must check the number of steps, or use at(),
    // before they index the empty script returned here.
    ADD_FAILURE() << text << " -> " << result.error();
    return {};
  }
  return *result;
}

TEST(KeyFromName, NamesGiveDosCodes) {
  struct Case {
    const char* name;
    Key key;
  };
  // A key with a character has it first and 0 second; one without has 0 first and its own code
  // second. Names ignore case, but a single character keeps it: "enter" is ENTER, while "a" and
  // "A" differ. CTRL with a letter gives its place in the alphabet, so J is 10. The accented e is
  // two bytes of UTF-8 but one key, unlike "ab" below.
  const Case
      cases[] =
          {
              {"ENTER", {13, 0}},      {"ESC", {27, 0}},        {"BACKSPACE", {8, 0}},
              {"UP", {0, 72}},         {"DOWN", {0, 80}},       {"LEFT", {0, 75}},
              {"RIGHT", {0, 77}},      {"HOME", {0, 71}},       {"END", {0, 79}},
              {"PGUP", {0, 73}},       {"PGDN", {0, 81}},       {"INS", {0, 82}},
              {"DEL", {0, 83}},        {"F1", {0, 59}},         {"F10", {0, 68}},
              {"F11", {0, 133}},       {"F12", {0, 134}},       {"CTRL+HOME", {0, 119}},
              {"CTRL+END", {0, 117}},  {"CTRL+PGUP", {0, 132}}, {"CTRL+PGDN", {0, 118}},
              {"enter", {13, 0}},      {"Ctrl+PgDn", {0, 118}}, {"a", {'a', 0}},
              {"A", {'A', 0}},         {"#", {'#', 0}},         {"1", {'1', 0}},
              {"CTRL+A", {1, 0}},      {"ctrl+j", {10, 0}},     {"CTRL+Z", {26, 0}},
              {"\xC3\xA9", {0x82, 0}},  // an e with an acute accent, code page 437's 130
          };
  for (const Case& c : cases) {
    const auto key = key_from_name(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
  }
  for (const char* unknown : {"", "F13", "F0", "CTRL+1", "CTRL+F1", "ab", "ENTERX"}) {
    EXPECT_FALSE(key_from_name(unknown).has_value()) << unknown;
  }
}

TEST(ParseScript, StepsTimesAndLines) {
  const Script script = parsed(
      "# a comment line\n"
      "key ENTER   # trailing comment\n"
      "\n"
      "wait 250\n"
      "move 10 -5\n"
      "press left+right\n"
      "wait 100\r\n"
      "release\n"
      "shot out.png\n");
  ASSERT_EQ(script.steps.size(), 5u);
  EXPECT_EQ(key_of(script.steps[0]), (Key{13, 0}));
  EXPECT_EQ(script.steps[0].at_s, 0.0);
  // Lines count from 1 and include comments and blank lines, so an error or step points to the
  // place in the text as written.
  EXPECT_EQ(script.steps[0].line, 2);
  const auto& move = std::get<MoveStep>(script.steps[1].action);
  EXPECT_EQ(move.x, 10);
  EXPECT_EQ(move.y, -5);
  EXPECT_EQ(script.steps[1].at_s, 0.25);
  EXPECT_EQ(script.steps[1].line, 5);
  // Left is 1 and right is 2, so pressing both at once gives 3.
  EXPECT_EQ(std::get<ButtonsStep>(script.steps[2].action).bits, 3);
  EXPECT_EQ(script.steps[2].at_s, 0.25);  // no wait between: the same moment
  EXPECT_EQ(std::get<ButtonsStep>(script.steps[3].action).bits, 0);
  EXPECT_EQ(script.steps[3].at_s, 0.35);
  EXPECT_EQ(std::get<ShotStep>(script.steps[4].action).file, "out.png");
  EXPECT_EQ(script.steps[4].line, 9);
}

TEST(ParseScript, TypeSendsTheRestOfTheLineBlanksIncluded) {
  const Script script = parsed("type  a b#c \nkey x");
  // One blank after the verb is the separator and the rest is typed, the # included. That leaves
  // seven characters, one step each, all at the same time and from the same line.
  const std::string expected = " a b#c ";
  ASSERT_EQ(script.steps.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(key_of(script.steps[i]), (Key{static_cast<std::uint8_t>(expected[i]), 0})) << i;
    EXPECT_EQ(script.steps[i].at_s, 0.0);
    EXPECT_EQ(script.steps[i].line, 1);
  }
  EXPECT_EQ(key_of(script.steps.back()), (Key{'x', 0}));
}

TEST(ParseScript, PressesAddUpAndReleaseLetsGo) {
  const Script script = parsed("press left\npress middle\nrelease left\npress right\nrelease\n");
  ASSERT_EQ(script.steps.size(), 5u);
  // Each step holds the full state of the buttons, not the change: left 1, with middle 1 + 4 = 5,
  // without left 4, with right 4 + 2 = 6, and a bare release clears them all.
  const int expected[] = {1, 5, 4, 6, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(std::get<ButtonsStep>(script.steps[i].action).bits, expected[i]) << i;
  }
}

TEST(ParseScript, WaitsAddUpExactly) {
  // Ten waits of 100 ms are one second exactly, not 0.9999999.
  std::string text;
  for (int i = 0; i < 10; ++i) text += "wait 100\n";
  text += "key a\n";
  // The comparison is exact. Adding 0.1 ten times in floating point ends just below 1, so the
  // waits cannot be summed as fractions of a second.
  EXPECT_EQ(parsed(text).steps.at(0).at_s, 1.0);
}

TEST(ParseScript, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"key FOO", "line 1:"},    {"key ENTER\n\n# fine\nkey", "line 4:"},
      {"wait x", "line 1:"},     {"wait -5", "line 1:"},
      {"wait 10 20", "line 1:"}, {"jump 1 2", "line 1:"},
      {"move 1", "line 1:"},     {"move 1 2 3", "line 1:"},
      {"move a b", "line 1:"},   {"key a\npress up", "line 2:"},
      {"press", "line 1:"},      {"release left+toe", "line 1:"},
      {"shot", "line 1:"},       {"shot a b", "line 1:"},
      {"key a b", "line 1:"},    {"type \xFF", "line 1:"},
  };
  for (const Case& c : cases) {
    const auto result = parse_script(c.text);
    ASSERT_FALSE(result) << "no error for: " << c.text;
    const std::string& message = result.error();
    EXPECT_NE(message.find(c.line), std::string::npos) << c.text << " -> " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
}

TEST(ParseScript, ARunsShotsMustBePngFiles) {
  for (const char* good : {"shot a.png", "shot dir/B.PNG", "shot .png"}) {
    EXPECT_EQ(parsed(good, ShotNames::PngFiles).steps.size(), 1u) << good;
  }
  for (const char* bad : {"shot a.txt", "shot png", "shot a.png.bak", "shot a.pn"}) {
    const auto result = parse_script(std::string("key a\n") + bad, ShotNames::PngFiles);
    ASSERT_FALSE(result) << bad;
    EXPECT_NE(result.error().find("line 2:"), std::string::npos) << result.error();
    EXPECT_EQ(parsed(bad).steps.size(), 1u) << bad << ": a test's shot may have any name";
  }
}

// The help is made from the parser's tables: every verb, key name and button the parser
// takes is listed, every listed verb parses, and nothing in the help is a verb the parser
// refuses.
TEST(ScriptGrammar, TheHelpListsEveryVerbKeyNameAndButton) {
  const std::string grammar = script_grammar();
  std::istringstream lines(grammar);
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    std::istringstream line_words(line);
    // Words are split at blanks only, so a name counts as listed when it stands by itself; "left,"
    // with a comma would not match.
    for (std::string word; line_words >> word;) words.push_back(word);
  }
  const auto listed = [&](std::string_view name) {
    return std::find(words.begin(), words.end(), name) != words.end();
  };
  for (const std::string_view name : key_names()) {
    EXPECT_TRUE(listed(name)) << name;
    EXPECT_TRUE(key_from_name(name).has_value()) << name;
  }
  for (const std::string_view name : button_names()) {
    EXPECT_TRUE(listed(name)) << name;
    EXPECT_EQ(parsed("press " + std::string(name)).steps.size(), 1u) << name;
  }
  // A new verb needs a sample here that gives exactly one step. The one for wait has a key after
  // it because a wait alone makes none.
  const std::map<std::string_view, std::string> samples = {
      {"key", "key ENTER"},   {"type", "type x"},        {"move", "move 1 2"},   {"press", "press left"},
      {"release", "release"}, {"wait", "wait 5\nkey a"}, {"shot", "shot a.png"},
  };
  EXPECT_EQ(script_verbs().size(), samples.size());
  for (const std::string_view verb : script_verbs()) {
    EXPECT_TRUE(listed(verb)) << verb;
    // This must stop the test for an unknown verb, since samples.at() below would throw.
    ASSERT_TRUE(samples.count(verb)) << verb << ": a verb this test does not know";
    EXPECT_EQ(parsed(samples.at(verb), ShotNames::PngFiles).steps.size(), 1u) << verb;
  }
  // The F keys are listed one by one, not as a range.
  EXPECT_TRUE(listed("F7"));
  EXPECT_EQ(grammar.find(".."), std::string::npos);
}

}  // namespace
}  // namespace platform
