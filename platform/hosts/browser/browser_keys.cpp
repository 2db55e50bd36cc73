/*
 * Translates a DOM key event into a KeyPress with a key, a place and the modifiers. The place
 * comes from the code value alone. The key is looked for first among the keypad codes, then among
 * the named keys, then as a single letter or digit, and is HostKey::None when nothing matches.
 */
#include "platform/hosts/browser/browser_keys.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Relies on the letters, digits and keypad digits each being consecutive and ascending in HostKey;
// reordering them there would break the lookups here.
HostKey plus(HostKey first, int n) { return static_cast<HostKey>(static_cast<int>(first) + n); }

// The DOM names of the keys that type nothing.
constexpr std::array<std::pair<std::string_view, HostKey>, 26> kNamedKeys = {{
    {"Escape", HostKey::Escape},
    {"Enter", HostKey::Enter},
    {"Backspace", HostKey::Backspace},
    {"Tab", HostKey::Tab},
    {"ArrowUp", HostKey::Up},
    {"ArrowDown", HostKey::Down},
    {"ArrowLeft", HostKey::Left},
    {"ArrowRight", HostKey::Right},
    {"Home", HostKey::Home},
    {"End", HostKey::End},
    {"PageUp", HostKey::PageUp},
    {"PageDown", HostKey::PageDown},
    {"Insert", HostKey::Insert},
    {"Delete", HostKey::Delete},
    {"F1", HostKey::F1},
    {"F2", HostKey::F2},
    {"F3", HostKey::F3},
    {"F4", HostKey::F4},
    {"F5", HostKey::F5},
    {"F6", HostKey::F6},
    {"F7", HostKey::F7},
    {"F8", HostKey::F8},
    {"F9", HostKey::F9},
    {"F10", HostKey::F10},
    {"F11", HostKey::F11},
    {"F12", HostKey::F12},
}};

// A letter or digit as one character: the key of that name, or nothing.
HostKey letter_or_digit(std::string_view text) {
  // Longer values such as "Shift" are refused, and so is a non-ASCII letter, which takes more than
  // one byte in UTF-8.
  if (text.size() != 1) return HostKey::None;
  const char c = text.front();
  if (c >= 'a' && c <= 'z') return plus(HostKey::A, c - 'a');
  if (c >= 'A' && c <= 'Z') return plus(HostKey::A, c - 'A');
  if (c >= '0' && c <= '9') return plus(HostKey::Digit0, c - '0');
  return HostKey::None;
}

HostKey keypad_key(std::string_view code) {
  if (code == "NumpadEnter") return HostKey::KeypadEnter;
  if (code == "NumpadDecimal") return HostKey::KeypadPeriod;
  // The length test comes first, so code[6] exists when it is read: "Numpad8" gives Keypad0 + 8.
  // Operators such as "NumpadAdd" match nothing here and are judged by their key value instead.
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9') {
    return plus(HostKey::Keypad0, code[6] - '0');
  }
  return HostKey::None;
}

// Ignores the layout: on a French keyboard the key with code "KeyQ" types "a", so its place is Q
// while its key is A.
HostKey place_of(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return letter_or_digit(code.substr(3));
  if (code.size() == 6 && code.starts_with("Digit")) return letter_or_digit(code.substr(5));
  return HostKey::None;
}

}  // namespace

KeyPress key_press_from_dom(std::string_view key, std::string_view code, unsigned modifiers) {
  KeyPress press;
  press.modifiers = modifiers;
  press.place = place_of(code);
  // The keypad is known by its place: its key value changes with Num Lock.
  press.key = keypad_key(code);
  // With Num Lock off, "Numpad7" arrives with the key value "Home". Returning before the name
  // search keeps it Keypad7 rather than the separate Home key.
  if (press.key != HostKey::None) return press;
  for (const auto& [name, named] : kNamedKeys) {
    if (key == name) {
      press.key = named;
      return press;
    }
  }
  press.key = letter_or_digit(key);
  return press;
}

}  // namespace platform
