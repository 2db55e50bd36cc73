/*
 * Checks which key presses window_command takes for the window, as full screen or a screenshot,
 * and which it leaves to the program by answering None.
 */
#include "platform/hosts/window_keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowKeys, TheWindowsOwnKeysAndTheProgramsNeighbours) {
  using key_mod::kCtrl;
  using key_mod::kLeftAlt;
  using key_mod::kNumLock;
  using key_mod::kRightAlt;
  using key_mod::kShift;
  struct Case {
    HostKey key;
    unsigned modifiers;
    WindowCommand want;
  };
  // Shift and Num Lock do not matter in the rows that have them, but a further Ctrl or Alt can:
  // Ctrl turns Alt+Enter back into the program's key, and Alt does the same to Ctrl+F5. F11 is the
  // window's even with Ctrl and Alt held.
  const Case cases[] = {
      {HostKey::Enter, kLeftAlt, WindowCommand::ToggleFullscreen},
      {HostKey::Enter, kRightAlt, WindowCommand::ToggleFullscreen},
      {HostKey::KeypadEnter, kLeftAlt | kNumLock, WindowCommand::ToggleFullscreen},
      {HostKey::Enter, kLeftAlt | kShift, WindowCommand::ToggleFullscreen},
      {HostKey::F11, 0, WindowCommand::ToggleFullscreen},
      {HostKey::F11, kShift, WindowCommand::ToggleFullscreen},
      {HostKey::F11, kCtrl | kLeftAlt, WindowCommand::ToggleFullscreen},
      {HostKey::F5, kCtrl, WindowCommand::Screenshot},
      {HostKey::F5, kCtrl | kShift, WindowCommand::Screenshot},
      // The program's keys.
      {HostKey::Enter, 0, WindowCommand::None},
      {HostKey::KeypadEnter, kNumLock, WindowCommand::None},
      {HostKey::Enter, kCtrl, WindowCommand::None},
      {HostKey::Enter, kCtrl | kLeftAlt, WindowCommand::None},
      {HostKey::F5, 0, WindowCommand::None},
      {HostKey::F5, kCtrl | kLeftAlt, WindowCommand::None},
      {HostKey::F5, kLeftAlt, WindowCommand::None},
      {HostKey::F10, kLeftAlt, WindowCommand::None},
      {HostKey::F12, 0, WindowCommand::None},
      {HostKey::None, kLeftAlt, WindowCommand::None},
  };
  for (const Case& c : cases) {
    // The place is None throughout, so the command has to follow from the key and modifiers alone.
    EXPECT_EQ(window_command(KeyPress{c.key, HostKey::None, c.modifiers}), c.want)
        << static_cast<int>(c.key) << " with " << c.modifiers;
  }
}

}  // namespace
}  // namespace platform
