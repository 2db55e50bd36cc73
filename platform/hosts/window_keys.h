#pragma once
// The keys a window host keeps for itself, as DOS emulators do: they work the window and
// never reach the program. Alt+Enter and F11 switch fullscreen on and off, Ctrl+F5 saves
// a screenshot.

#include "platform/hosts/key_translation.h"

namespace platform {

enum class WindowCommand { None, ToggleFullscreen, Screenshot };

// What the window does with a key press; WindowCommand::None hands it to the program.
WindowCommand window_command(const KeyPress& press);

}  // namespace platform
