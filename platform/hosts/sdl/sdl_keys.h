#pragma once
// SDL's key events named for the DOS key table (key_translation.h).

#include "platform/hosts/key_translation.h"

struct SDL_Keysym;

namespace platform {

// The key by SDL's key code (its meaning in the layout), its place by SDL's scan code,
// and the modifiers SDL reports with it.
KeyPress key_press_from_sdl(const SDL_Keysym& keysym);

}  // namespace platform
