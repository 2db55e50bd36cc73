// The browser's key events (DOM key and code values) through the DOS key table, as the
// page hands them on.
#include "platform/hosts/browser/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

using namespace key_mod;

struct Case {
  const char* key;
  const char* code;
  unsigned modifiers;
  std::optional<Key> dos;
};

const Case kCases[] = {
    {"Escape", "Escape", 0, Key{27, 0}},
    {"Enter", "Enter", 0, Key{13, 0}},
    {"Enter", "NumpadEnter", kNumLock, Key{13, 0}},
    {"Backspace", "Backspace", 0, Key{8, 0}},
    {"Tab", "Tab", kShift, Key{0, 15}},
    {"ArrowUp", "ArrowUp", 0, Key{0, 72}},
    {"ArrowLeft", "ArrowLeft", kCtrl, Key{0, 115}},
    {"PageDown", "PageDown", kCtrl, Key{0, 118}},
    {"Delete", "Delete", 0, Key{0, 83}},
    {"F1", "F1", 0, Key{0, 59}},
    {"F10", "F10", kLeftAlt, Key{0, 113}},
    {"F12", "F12", 0, Key{0, 134}},
    // The keypad by its place: without Num Lock its key value is already the cursor
    // key's; with Num Lock it types its digit.
    {"Home", "Numpad7", 0, Key{0, 71}},
    {"Delete", "NumpadDecimal", 0, Key{0, 83}},
    {"7", "Numpad7", kNumLock, std::nullopt},
    // Ctrl with a letter is the control character, whatever the case Shift gives it.
    {"a", "KeyA", kCtrl, Key{1, 0}},
    {"Z", "KeyZ", kCtrl | kShift, Key{26, 0}},
    // The left Alt gives the scan code of the key's place.
    {"n", "KeyN", kLeftAlt, Key{0, 49}},
    {"1", "Digit1", kLeftAlt, Key{0, 120}},
    {"0", "Digit0", kLeftAlt, Key{0, 129}},
    // A French layout: the key at the place of Q types a.
    {"a", "KeyQ", kCtrl, Key{1, 0}},
    {"a", "KeyQ", kLeftAlt, Key{0, 16}},
    // Keys that type text.
    {"q", "KeyQ", kRightAlt, std::nullopt},
    {"g", "KeyG", 0, std::nullopt},
    {"G", "KeyG", kShift, std::nullopt},
    {"\xC3\xB6", "Semicolon", 0, std::nullopt},
    {"Shift", "ShiftLeft", kShift, std::nullopt},
};

TEST(BrowserKeys, KeyEventsGiveTheirDosCodes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " at " + c.code);
    const std::optional<Key> dos = dos_key(key_press_from_dom(c.key, c.code, c.modifiers));
    ASSERT_EQ(dos.has_value(), c.dos.has_value());
    if (dos) {
      EXPECT_EQ(dos->ascii, c.dos->ascii);
      EXPECT_EQ(dos->scan, c.dos->scan);
    }
  }
}

}  // namespace
}  // namespace platform
