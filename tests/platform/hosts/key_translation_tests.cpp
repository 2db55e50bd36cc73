/*
 * Runs a table of key presses through dos_key and compares each result with the expected DOS
 * character and scan code, or with nothing where the press should give no DOS key. A second test
 * takes presses that do have a DOS key and asks replaces_typed_text whether that key stands in for
 * the text the same press types. Both build their KeyPress values by hand, so no window or host
 * event takes part. A press holds the key by what it types, then the key by its place on the
 * keyboard, then the modifier bits.
 */
#include "platform/hosts/key_translation.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using H = HostKey;
// Bits, or-ed together in a press. The two Alts are kept apart because with letters only the left
// one gives a scan code: Alt+Q is {0, 16}, AltGr+Q is nothing. With function keys both count, as
// Alt+F1 (104) and AltGr+F2 (105) show.
constexpr unsigned kShift = key_mod::kShift, kCtrl = key_mod::kCtrl, kLAlt = key_mod::kLeftAlt,
                   kRAlt = key_mod::kRightAlt, kNum = key_mod::kNumLock;

// One row of the table; the name serves only to identify the row in a failure message.
struct Case {
  const char* name;
  // Fields left out of a row take KeyPress's defaults. Rows that need modifiers but no place pass
  // None for it, since the modifiers come third.
  KeyPress press;
  std::optional<Key> dos;  // nothing: the press types text, if anything
};

// The DOS codes, character and scan, of every key the table knows, with the modifiers
// that change them; the numbers are the BIOS's.
const Case kCases[] = {
    {"Esc", {H::Escape}, Key{27, 0}},
    {"Enter", {H::Enter}, Key{13, 0}},
    {"keypad Enter", {H::KeypadEnter, H::None, kNum}, Key{13, 0}},
    {"Backspace", {H::Backspace}, Key{8, 0}},
    {"Tab", {H::Tab}, Key{9, 0}},
    {"Shift+Tab", {H::Tab, H::None, kShift}, Key{0, 15}},
    {"Up", {H::Up}, Key{0, 72}},
    {"Down", {H::Down}, Key{0, 80}},
    {"Left", {H::Left}, Key{0, 75}},
    {"Right", {H::Right}, Key{0, 77}},
    {"Ctrl+Left", {H::Left, H::None, kCtrl}, Key{0, 115}},
    {"Ctrl+Right", {H::Right, H::None, kCtrl}, Key{0, 116}},
    {"Home", {H::Home}, Key{0, 71}},
    {"End", {H::End}, Key{0, 79}},
    {"PgUp", {H::PageUp}, Key{0, 73}},
    {"PgDn", {H::PageDown}, Key{0, 81}},
    {"Ctrl+Home", {H::Home, H::None, kCtrl}, Key{0, 119}},
    {"Ctrl+End", {H::End, H::None, kCtrl}, Key{0, 117}},
    {"Ctrl+PgUp", {H::PageUp, H::None, kCtrl}, Key{0, 132}},
    {"Ctrl+PgDn", {H::PageDown, H::None, kCtrl}, Key{0, 118}},
    {"Ins", {H::Insert}, Key{0, 82}},
    {"Del", {H::Delete}, Key{0, 83}},
    {"F1", {H::F1}, Key{0, 59}},
    {"F10", {H::F10}, Key{0, 68}},
    {"F11", {H::F11}, Key{0, 133}},
    {"F12", {H::F12}, Key{0, 134}},
    {"Shift+F1", {H::F1, H::None, kShift}, Key{0, 84}},
    {"Ctrl+F10", {H::F10, H::None, kCtrl}, Key{0, 103}},
    {"Alt+F1", {H::F1, H::None, kLAlt}, Key{0, 104}},
    {"AltGr+F2", {H::F2, H::None, kRAlt}, Key{0, 105}},
    {"Shift+F12", {H::F12, H::None, kShift}, Key{0, 136}},
    {"Ctrl+F11", {H::F11, H::None, kCtrl}, Key{0, 137}},
    {"Alt+F12", {H::F12, H::None, kLAlt}, Key{0, 140}},
    // The keypad is the cursor block without Num Lock and types digits with it.
    {"keypad 7", {H::Keypad7}, Key{0, 71}},
    {"keypad 8", {H::Keypad8}, Key{0, 72}},
    {"keypad 9", {H::Keypad9}, Key{0, 73}},
    {"keypad 4", {H::Keypad4}, Key{0, 75}},
    {"keypad 6", {H::Keypad6}, Key{0, 77}},
    {"keypad 1", {H::Keypad1}, Key{0, 79}},
    {"keypad 2", {H::Keypad2}, Key{0, 80}},
    {"keypad 3", {H::Keypad3}, Key{0, 81}},
    {"keypad 0", {H::Keypad0}, Key{0, 82}},
    {"keypad .", {H::KeypadPeriod}, Key{0, 83}},
    {"Ctrl+keypad 7", {H::Keypad7, H::None, kCtrl}, Key{0, 119}},
    {"keypad 5", {H::Keypad5}, std::nullopt},
    {"keypad 7 with Num Lock", {H::Keypad7, H::None, kNum}, std::nullopt},
    {"keypad . with Num Lock", {H::KeypadPeriod, H::None, kNum}, std::nullopt},
    // Ctrl with a letter is its control character, by the letter the key types.
    {"Ctrl+A", {H::A, H::A, kCtrl}, Key{1, 0}},
    {"Ctrl+Z", {H::Z, H::Z, kCtrl}, Key{26, 0}},
    {"Ctrl+Shift+C", {H::C, H::C, kCtrl | kShift}, Key{3, 0}},
    {"Ctrl+Alt+A (AltGr)", {H::A, H::A, kCtrl | kLAlt}, std::nullopt},
    {"Ctrl+1", {H::Digit1, H::Digit1, kCtrl}, std::nullopt},
    // The left Alt with a letter or digit is the scan code of the key's place.
    {"Alt+A", {H::A, H::A, kLAlt}, Key{0, 30}},
    {"Alt+M", {H::M, H::M, kLAlt}, Key{0, 50}},
    {"Alt+N", {H::N, H::N, kLAlt}, Key{0, 49}},
    {"Alt+Q", {H::Q, H::Q, kLAlt}, Key{0, 16}},
    {"Alt+Z", {H::Z, H::Z, kLAlt}, Key{0, 44}},
    {"Alt+Shift+N", {H::N, H::N, kLAlt | kShift}, Key{0, 49}},
    {"Alt+1", {H::Digit1, H::Digit1, kLAlt}, Key{0, 120}},
    {"Alt+9", {H::Digit9, H::Digit9, kLAlt}, Key{0, 128}},
    {"Alt+0", {H::Digit0, H::Digit0, kLAlt}, Key{0, 129}},
    {"Alt at the place of Q typing A", {H::A, H::Q, kLAlt}, Key{0, 16}},
    {"Ctrl at the place of Q typing A", {H::A, H::Q, kCtrl}, Key{1, 0}},
    {"AltGr+Q", {H::Q, H::Q, kRAlt}, std::nullopt},
    // Keys that type their character come as text.
    {"plain letter", {H::G, H::G}, std::nullopt},
    {"Shift+letter", {H::A, H::A, kShift}, std::nullopt},
    {"plain digit", {H::Digit5, H::Digit5}, std::nullopt},
    {"unknown key", {H::None}, std::nullopt},
    {"Alt with an unknown key", {H::None, H::None, kLAlt}, std::nullopt},
};

// Rows with a place different from the typed key pin down which of the two counts: typing A at Q's
// place gives A's control character 1 with Ctrl, but Q's scan code 16 with the left Alt.
TEST(KeyTranslation, EveryKnownKeyGivesItsDosCode) {
  for (const Case& c : kCases) {
    const std::optional<Key> got = dos_key(c.press);
    // An ASSERT, because the lines below read both optionals and need them to agree. A mismatch
    // here ends the test at that row, while a wrong character or scan code is recorded and the
    // loop goes on.
    ASSERT_EQ(got.has_value(), c.dos.has_value()) << c.name;
    if (got) {
      EXPECT_EQ(got->ascii, c.dos->ascii) << c.name;
      EXPECT_EQ(got->scan, c.dos->scan) << c.name;
    }
  }
}

// Each press used here must have a DOS key, since the optional is dereferenced directly. The table
// above holds the same four: Alt+N, Alt+F1, Ctrl+A and F1.
TEST(KeyTranslation, OnlyTheLeftAltsScanCodesReplaceTheTypedText) {
  const KeyPress alt_n{H::N, H::N, kLAlt};
  EXPECT_TRUE(replaces_typed_text(alt_n, *dos_key(alt_n)));
  const KeyPress alt_f1{H::F1, H::None, kLAlt};  // types nothing anyway
  EXPECT_TRUE(replaces_typed_text(alt_f1, *dos_key(alt_f1)));
  // Having a DOS key is not enough to replace the text: Ctrl+A gives character 1 with scan code 0,
  // and F1 below gives scan code 59 but without Alt.
  const KeyPress ctrl_a{H::A, H::A, kCtrl};
  EXPECT_FALSE(replaces_typed_text(ctrl_a, *dos_key(ctrl_a)));
  const KeyPress f1{H::F1};
  EXPECT_FALSE(replaces_typed_text(f1, *dos_key(f1)));
}

}  // namespace
}  // namespace platform
