#pragma once
// The BIOS keyboard: a small buffer of key codes as DOS programs read them.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>
#include <string>

namespace platform {

class Machine;

// One key as the BIOS delivers it: a character code, or 0 and a scan code for keys
// without a character (arrows, function keys, ...).
struct Key {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
  bool extended() const { return ascii == 0; }
  bool operator==(const Key&) const = default;
};

// DOS scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlPgDn = 118;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kCtrlPgUp = 132;
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kShiftF1 = 84;    // Shift+F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;     // Ctrl+F1..F10 are 94..103
inline constexpr std::uint8_t kAltF1 = 104;     // Alt+F1..F10 are 104..113
inline constexpr std::uint8_t kShiftF11 = 135;  // Shift+F12 is 136
inline constexpr std::uint8_t kCtrlF11 = 137;   // Ctrl+F12 is 138
inline constexpr std::uint8_t kAltF11 = 139;    // Alt+F12 is 140
inline constexpr std::uint8_t kAlt1 = 120;      // Alt+1..Alt+9, Alt+0 are 120..129
// The letter keys A..Z by their place on the keyboard: what Alt with a letter gives.
inline constexpr std::uint8_t kLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
}  // namespace scan

inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;

class Keyboard {
 public:
  // The BIOS buffer holds 15 keys; hosts keep further keys until there is room.
  static constexpr std::size_t kCapacity = 15;

  explicit Keyboard(Machine& machine) : machine_(machine) {}

  // Program side. Every call polls the machine first, so input keeps flowing.
  bool key_pending();                // a key is waiting
  std::optional<Key> read_nowait();  // takes one key if there is one
  Key read_wait();                   // waits (without spinning) for a key
  // BASIC's INKEY$: "" when none is waiting, one character, or "\0" + scan code.
  std::string inkey();
  // C's kbhit()/getch(): an extended key is read as two codes on successive calls,
  // 0 first and then the scan code.
  bool kbhit();
  int getch();

  // Keys typed for the user, as if on the keyboard right after the first ENTER the
  // program takes: they join the buffer then, ahead of any key typed after the ENTER,
  // even beyond its 15.
  void type_after_first_enter(std::vector<Key> keys);

  // Host side, through the machine's InputSink.
  bool push(Key key);
  std::size_t size() const { return buffer_.size(); }
  // Keys handed to the program so far: a program that takes keys is not idle.
  std::uint64_t taken() const { return taken_; }

 private:
  Machine& machine_;
  std::deque<Key> buffer_;
  std::optional<std::uint8_t> pending_second_code_;
  std::uint64_t taken_ = 0;
  std::vector<Key> typed_;  // type_after_first_enter's keys, until that ENTER

  Key take();
};

}  // namespace platform
