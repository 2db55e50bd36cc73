#include "platform/hosts/key_translation.h"

namespace platform {

namespace {

int offset(HostKey key, HostKey first) { return static_cast<int>(key) - static_cast<int>(first); }

bool in_range(HostKey key, HostKey first, HostKey last) {
  return offset(key, first) >= 0 && offset(last, key) >= 0;
}

Key extended(int code) { return Key{0, static_cast<std::uint8_t>(code)}; }

// The keypad without Num Lock is the cursor block.
HostKey without_num_lock(HostKey key) {
  switch (key) {
    case HostKey::Keypad7: return HostKey::Home;
    case HostKey::Keypad8: return HostKey::Up;
    case HostKey::Keypad9: return HostKey::PageUp;
    case HostKey::Keypad4: return HostKey::Left;
    case HostKey::Keypad6: return HostKey::Right;
    case HostKey::Keypad1: return HostKey::End;
    case HostKey::Keypad2: return HostKey::Down;
    case HostKey::Keypad3: return HostKey::PageDown;
    case HostKey::Keypad0: return HostKey::Insert;
    case HostKey::KeypadPeriod: return HostKey::Delete;
    default: return key;
  }
}

}  // namespace

std::optional<Key> dos_key(const KeyPress& press) {
  const unsigned mod = press.modifiers;
  const bool shift = (mod & key_mod::kShift) != 0;
  const bool ctrl = (mod & key_mod::kCtrl) != 0;
  const bool alt = (mod & (key_mod::kLeftAlt | key_mod::kRightAlt)) != 0;
  const HostKey key = (mod & key_mod::kNumLock) != 0 ? press.key : without_num_lock(press.key);

  switch (key) {
    case HostKey::Escape: return Key{kEsc, 0};
    case HostKey::Enter:
    case HostKey::KeypadEnter: return Key{kEnter, 0};
    case HostKey::Backspace: return Key{kBackspace, 0};
    case HostKey::Tab: return shift ? extended(scan::kShiftTab) : Key{kTab, 0};
    case HostKey::Up: return extended(scan::kUp);
    case HostKey::Down: return extended(scan::kDown);
    case HostKey::Left: return extended(ctrl ? scan::kCtrlLeft : scan::kLeft);
    case HostKey::Right: return extended(ctrl ? scan::kCtrlRight : scan::kRight);
    case HostKey::Home: return extended(ctrl ? scan::kCtrlHome : scan::kHome);
    case HostKey::End: return extended(ctrl ? scan::kCtrlEnd : scan::kEnd);
    case HostKey::PageUp: return extended(ctrl ? scan::kCtrlPgUp : scan::kPgUp);
    case HostKey::PageDown: return extended(ctrl ? scan::kCtrlPgDn : scan::kPgDn);
    case HostKey::Insert: return extended(scan::kIns);
    case HostKey::Delete: return extended(scan::kDel);
    default: break;
  }
  if (in_range(key, HostKey::F1, HostKey::F10)) {
    const int base = alt ? scan::kAltF1 : ctrl ? scan::kCtrlF1 : shift ? scan::kShiftF1 : scan::kF1;
    return extended(base + offset(key, HostKey::F1));
  }
  if (key == HostKey::F11 || key == HostKey::F12) {
    const int base = alt ? scan::kAltF11 : ctrl ? scan::kCtrlF11 : shift ? scan::kShiftF11 : scan::kF11;
    return extended(base + offset(key, HostKey::F11));
  }
  // The left Alt with a letter or a digit gives no character on DOS, only the key's scan
  // code (Alt+N is 0, 49; Alt+1 is 0, 120), taken from the key's place as the BIOS did.
  // The right Alt is AltGr on many layouts, which types text instead.
  if ((mod & key_mod::kLeftAlt) != 0 && !ctrl) {
    if (in_range(press.place, HostKey::A, HostKey::Z)) {
      return extended(scan::kLetter[offset(press.place, HostKey::A)]);
    }
    if (in_range(press.place, HostKey::Digit1, HostKey::Digit9)) {
      return extended(scan::kAlt1 + offset(press.place, HostKey::Digit1));
    }
    if (press.place == HostKey::Digit0) return extended(scan::kAlt1 + 9);
  }
  // Ctrl with a letter gives the control character, as on DOS (Ctrl+A is 1). With Alt
  // too it is AltGr on many layouts, which types text instead.
  if (ctrl && !alt && in_range(key, HostKey::A, HostKey::Z)) {
    return Key{static_cast<std::uint8_t>(offset(key, HostKey::A) + 1), 0};
  }
  return std::nullopt;
}

bool replaces_typed_text(const KeyPress& press, Key key) {
  return (press.modifiers & key_mod::kLeftAlt) != 0 && key.extended();
}

}  // namespace platform
