#pragma once
// The DOS key codes of key presses, for every host. A host names the key it got (from
// SDL's key codes, a browser's KeyboardEvent, ...) as a HostKey with its modifiers, and
// the table here gives the BIOS key: a character or 0 with a scan code. Keys that type a
// character with no modifier that matters come as typed text instead (text_input.h), so
// the table knows only the keys that type nothing or that a modifier changes.

#include <cstdint>
#include <optional>

#include "platform/machine/keyboard.h"

namespace platform {

// The keys the table knows. Letters and digits are the main block's; the keypad's own
// keys are apart.
enum class HostKey : std::uint8_t {
  None,  // any other key
  Escape,
  Enter,
  KeypadEnter,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
};

// Modifier bits of a key press.
namespace key_mod {
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kCtrl = 2;
inline constexpr unsigned kLeftAlt = 4;
inline constexpr unsigned kRightAlt = 8;  // AltGr on many layouts: it types text
inline constexpr unsigned kNumLock = 16;
}  // namespace key_mod

// One key press as a host saw it.
struct KeyPress {
  // The key by what it means in the user's layout (SDL's key code, the browser's key):
  // Ctrl+A is the key that types an A.
  HostKey key = HostKey::None;
  // A letter or main-block digit key by its place on a US keyboard (SDL's scan code, the
  // browser's code), HostKey::None for every other key: Alt with a letter gives the scan
  // code of the key's place, as the BIOS did.
  HostKey place = HostKey::None;
  unsigned modifiers = 0;  // key_mod bits
};

// The BIOS key of a press, or nothing when the press types text (or nothing at all).
std::optional<Key> dos_key(const KeyPress& press);

// True when the text the same press also types must be dropped: the left Alt with a
// letter or digit gives its scan code alone, no character.
bool replaces_typed_text(const KeyPress& press, Key key);

}  // namespace platform
