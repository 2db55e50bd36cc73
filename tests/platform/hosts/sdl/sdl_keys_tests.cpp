// SDL's key events through the DOS key table, as the window gets them, with no window.
#include "platform/hosts/sdl/sdl_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// One SDL key event, cut down to the fields the conversion is tested with. The sym is the key by
// what it types and the place is its position, which differ on some layouts; mod holds SDL's own
// KMOD bits.
struct Case {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode place;
  Uint16 mod;
  std::optional<Key> dos;
};

// The expected codes are those of the DOS key table, so a failure here alone points at the
// conversion from SDL. Both Ctrl keys must count alike (ctrl+a uses the left, ctrl+z the right),
// while the Alts must stay distinct: alt+n gives scan code 49, AltGr+q nothing. Function keys run
// in sequence, so alt+F10 is 104 + 9 = 113.
const Case kCases[] = {
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, Key{27, 0}},
    {"Return", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Key{13, 0}},
    {"KP_Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, Key{13, 0}},
    {"BackSpace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, Key{8, 0}},
    {"shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, Key{0, 15}},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, Key{0, 72}},
    {"ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RCTRL, Key{0, 115}},
    {"Prior", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, Key{0, 73}},
    {"ctrl+Next", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, Key{0, 118}},
    {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, Key{0, 82}},
    {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, Key{0, 83}},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, Key{0, 59}},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, Key{0, 68}},
    {"alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, Key{0, 113}},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, Key{0, 134}},
    {"KP_Home", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, Key{0, 71}},
    {"KP_Decimal", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, Key{0, 83}},
    {"KP_7 with Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, std::nullopt},
    {"ctrl+a", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, Key{1, 0}},
    {"ctrl+z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, Key{26, 0}},
    {"alt+n", SDLK_n, SDL_SCANCODE_N, KMOD_LALT, Key{0, 49}},
    {"alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, Key{0, 120}},
    {"alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, Key{0, 129}},
    // A French layout: the key at the place of Q types a.
    {"ctrl+a at Q's place", SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL, Key{1, 0}},
    {"alt+a at Q's place", SDLK_a, SDL_SCANCODE_Q, KMOD_LALT, Key{0, 16}},
    {"AltGr+q", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, std::nullopt},
    {"g", SDLK_g, SDL_SCANCODE_G, KMOD_NONE, std::nullopt},
    {"odiaeresis", static_cast<SDL_Keycode>(0xF6), SDL_SCANCODE_SEMICOLON, KMOD_NONE, std::nullopt},
};

// Chains the two steps, SDL event to KeyPress and KeyPress to DOS key, and judges only the final
// result.
TEST(SdlKeys, KeyEventsGiveTheirDosCodes) {
  for (const Case& c : kCases) {
    // Zeroed first, so that the field not set below has a known value.
    SDL_Keysym keysym{};
    keysym.sym = c.sym;
    keysym.scancode = c.place;
    keysym.mod = c.mod;
    const std::optional<Key> got = dos_key(key_press_from_sdl(keysym));
    // Stops the test on a mismatch, so the comparisons below never read an empty optional.
    ASSERT_EQ(got.has_value(), c.dos.has_value()) << c.name;
    if (got) {
      EXPECT_EQ(got->ascii, c.dos->ascii) << c.name;
      EXPECT_EQ(got->scan, c.dos->scan) << c.name;
    }
  }
}

}  // namespace
}  // namespace platform
