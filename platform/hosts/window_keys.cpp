#include "platform/hosts/window_keys.h"

namespace platform {

WindowCommand window_command(const KeyPress& press) {
  const bool ctrl = (press.modifiers & key_mod::kCtrl) != 0;
  const bool alt = (press.modifiers & (key_mod::kLeftAlt | key_mod::kRightAlt)) != 0;
  switch (press.key) {
    case HostKey::Enter:
    case HostKey::KeypadEnter: return alt && !ctrl ? WindowCommand::ToggleFullscreen : WindowCommand::None;
    // F11 with any modifier: none of its DOS codes reaches the program.
    case HostKey::F11: return WindowCommand::ToggleFullscreen;
    case HostKey::F5: return ctrl && !alt ? WindowCommand::Screenshot : WindowCommand::None;
    default: return WindowCommand::None;
  }
}

}  // namespace platform
