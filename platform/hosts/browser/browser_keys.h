#pragma once
// The browser's key events named for the DOS key table (key_translation.h): a DOM
// KeyboardEvent's key (its meaning in the layout) and code (its place on the keyboard).

#include <string_view>

#include "platform/hosts/key_translation.h"

namespace platform {

// The key by the event's `key` value, or by its `code` for the keypad (whose keys mean
// the cursor block without Num Lock), and the place of a letter or digit by `code`.
// Modifiers are key_mod bits, as the page collects them.
KeyPress key_press_from_dom(std::string_view key, std::string_view code, unsigned modifiers);

}  // namespace platform
