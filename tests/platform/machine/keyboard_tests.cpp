/*
 * Checks the machine's keyboard queue from both ends. Some tests push keys straight into it,
 * others schedule them on a fake host whose clock brings them due. The keys are then taken out
 * through the character, code and whole-key reads, which share one buffer. The fixture builds a
 * new host and machine for each test, so keys and clock start afresh.
 */
#include "platform/machine/keyboard.h"

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;
using testing::NothingLeft;

struct KeyboardTest : ::testing::Test {
  // The order matters: members are built top to bottom, the machine needs the host, and the
  // reference points into the machine.
  FakeHost host;
  Machine machine{host};
  Keyboard& keyboard = machine.keyboard();
};

// The DOS scan codes of the keys without a character.
const std::pair<const char*, std::uint8_t> kExtendedKeys[] = {
    {"F1", 59},   {"F10", 68},  {"F11", 133},      {"F12", 134},       {"Home", 71},       {"Up", 72},
    {"PgUp", 73}, {"Left", 75}, {"Right", 77},     {"End", 79},        {"Down", 80},       {"PgDn", 81},
    {"Ins", 82},  {"Del", 83},  {"Ctrl+End", 117}, {"Ctrl+PgDn", 118}, {"Ctrl+Home", 119}, {"Ctrl+PgUp", 132},
};

TEST_F(KeyboardTest, ScanCodeConstants) {
  EXPECT_EQ(scan::kF1, 59);
  EXPECT_EQ(scan::kF11, 133);
  EXPECT_EQ(scan::kF12, 134);
  EXPECT_EQ(scan::kHome, 71);
  EXPECT_EQ(scan::kUp, 72);
  EXPECT_EQ(scan::kPgUp, 73);
  EXPECT_EQ(scan::kLeft, 75);
  EXPECT_EQ(scan::kRight, 77);
  EXPECT_EQ(scan::kEnd, 79);
  EXPECT_EQ(scan::kDown, 80);
  EXPECT_EQ(scan::kPgDn, 81);
  EXPECT_EQ(scan::kIns, 82);
  EXPECT_EQ(scan::kDel, 83);
  EXPECT_EQ(scan::kCtrlEnd, 117);
  EXPECT_EQ(scan::kCtrlPgDn, 118);
  EXPECT_EQ(scan::kCtrlHome, 119);
  EXPECT_EQ(scan::kCtrlPgUp, 132);
  EXPECT_EQ(kEsc, 27);
  EXPECT_EQ(kEnter, 13);
  EXPECT_EQ(kBackspace, 8);
}

TEST_F(KeyboardTest, InkeyGivesNothingOneCharacterOrZeroAndScanCode) {
  EXPECT_EQ(keyboard.inkey(), "");
  for (const auto& [name, code] : kExtendedKeys) {
    keyboard.push(Key{0, code});
    // Built from a character list because a literal starting with a zero byte would convert to an
    // empty string.
    EXPECT_EQ(keyboard.inkey(), std::string({'\0', static_cast<char>(code)})) << name;
  }
  keyboard.push(Key{'a', 30});
  keyboard.push(Key{kEsc, 1});
  EXPECT_EQ(keyboard.inkey(), "a");
  EXPECT_EQ(keyboard.inkey(), "\x1b");
  EXPECT_EQ(keyboard.inkey(), "");
}

TEST_F(KeyboardTest, GetchReadsExtendedKeysAsTwoCodes) {
  for (const auto& [name, code] : kExtendedKeys) {
    keyboard.push(Key{0, code});
    // A plain key behind the extended one proves the order: F1 and '1' must come out as 0, 59,
    // '1'.
    keyboard.push(Key{'1', 2});
    EXPECT_TRUE(keyboard.kbhit());
    EXPECT_EQ(keyboard.getch(), 0) << name;
    EXPECT_TRUE(keyboard.kbhit()) << "the second code is waiting";
    EXPECT_EQ(keyboard.getch(), code) << name;
    EXPECT_EQ(keyboard.getch(), '1');
  }
  EXPECT_EQ(keyboard.size(), 0u);
}

TEST_F(KeyboardTest, BufferHoldsFifteenKeysInOrder) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keyboard.push(Key{static_cast<std::uint8_t>('a' + i), 0}));
  // The sixteenth key is refused and must not push out an older one, so the reads below still find
  // 'a' to 'o'.
  EXPECT_FALSE(keyboard.push(Key{'z', 0}));
  EXPECT_EQ(keyboard.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    const auto key = keyboard.read_nowait();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ascii, 'a' + i);
  }
  EXPECT_FALSE(keyboard.read_nowait().has_value());
}

TEST_F(KeyboardTest, ReadWaitSleepsUntilAKeyArrives) {
  host.buttons_at(1.0, 1);  // other input wakes the wait, but does not end it
  host.key_at(3.0, Key{'x', 45});
  EXPECT_EQ(keyboard.read_wait(), (Key{'x', 45}));
  EXPECT_DOUBLE_EQ(host.clock_s, 3.0);
  // One wait ends with the buttons at 1.0 and the second with the key at 3.0.
  ASSERT_EQ(host.waits.size(), 2u);
  for (const auto& wait : host.waits) {
    EXPECT_TRUE(std::isinf(wait.deadline_s));
    EXPECT_EQ(wait.wake, WakeOn::DeadlineOrInput);
  }
  // With no event left a wait could never end, so it has to surface as an exception instead of
  // hanging the test.
  EXPECT_THROW(keyboard.read_wait(), NothingLeft);
}

TEST_F(KeyboardTest, KeysTypedWhileBusyStayQueued) {
  host.type_at(0.5, "ab");
  host.key_at(0.7, Key{0, scan::kUp});
  host.clock_s = 1.0;  // the program was busy meanwhile
  // The clock was moved past both due times with no read between, so this query is the first to
  // find the keys.
  EXPECT_TRUE(keyboard.key_pending());
  EXPECT_EQ(keyboard.getch(), 'a');
  EXPECT_EQ(keyboard.getch(), 'b');
  EXPECT_EQ(keyboard.getch(), 0);
  EXPECT_EQ(keyboard.getch(), scan::kUp);
  EXPECT_FALSE(keyboard.kbhit());
}

}  // namespace
}  // namespace platform
