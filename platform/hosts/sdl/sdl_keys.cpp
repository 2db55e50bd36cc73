/*
 * Turns one SDL key event into a KeyPress: the key by its meaning in the layout, the key by its
 * place on the board, and a set of modifier bits. The two lookups are independent, so on a French
 * AZERTY layout the key right of Tab gives A by meaning and Q by place. Both answer HostKey::None
 * for what they do not list, and nothing is kept between calls.
 */
#include "platform/hosts/sdl/sdl_keys.h"

#include <SDL.h>

namespace platform {

namespace {

// Relies on HostKey declaring A to Z, F1 to F10 and Digit0 to Digit9 without gaps and in order: 3
// steps from F1 must be F4.
HostKey plus(HostKey first, int n) { return static_cast<HostKey>(static_cast<int>(first) + n); }

HostKey key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return HostKey::Escape;
    case SDLK_RETURN: return HostKey::Enter;
    case SDLK_KP_ENTER: return HostKey::KeypadEnter;
    case SDLK_BACKSPACE: return HostKey::Backspace;
    case SDLK_TAB: return HostKey::Tab;
    case SDLK_UP: return HostKey::Up;
    case SDLK_DOWN: return HostKey::Down;
    case SDLK_LEFT: return HostKey::Left;
    case SDLK_RIGHT: return HostKey::Right;
    case SDLK_HOME: return HostKey::Home;
    case SDLK_END: return HostKey::End;
    case SDLK_PAGEUP: return HostKey::PageUp;
    case SDLK_PAGEDOWN: return HostKey::PageDown;
    case SDLK_INSERT: return HostKey::Insert;
    case SDLK_DELETE: return HostKey::Delete;
    case SDLK_F11: return HostKey::F11;
    case SDLK_F12: return HostKey::F12;
    case SDLK_KP_0: return HostKey::Keypad0;
    case SDLK_KP_1: return HostKey::Keypad1;
    case SDLK_KP_2: return HostKey::Keypad2;
    case SDLK_KP_3: return HostKey::Keypad3;
    case SDLK_KP_4: return HostKey::Keypad4;
    case SDLK_KP_5: return HostKey::Keypad5;
    case SDLK_KP_6: return HostKey::Keypad6;
    case SDLK_KP_7: return HostKey::Keypad7;
    case SDLK_KP_8: return HostKey::Keypad8;
    case SDLK_KP_9: return HostKey::Keypad9;
    case SDLK_KP_PERIOD: return HostKey::KeypadPeriod;
    default: break;
  }
  // F1..F10, a..z and 0..9 are consecutive key codes in SDL.
  if (code >= SDLK_F1 && code <= SDLK_F10) return plus(HostKey::F1, static_cast<int>(code - SDLK_F1));
  // SDL names letter keys by their lower-case character even while Shift is held, so capitals need
  // no range of their own.
  if (code >= SDLK_a && code <= SDLK_z) return plus(HostKey::A, static_cast<int>(code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return plus(HostKey::Digit0, static_cast<int>(code - SDLK_0));
  return HostKey::None;
}

// Only letters and the digit row have a place; for other keys the caller has the meaning alone.
HostKey place_of(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return plus(HostKey::A, place - SDL_SCANCODE_A);
  // SDL's scan codes run 1..9 and then 0, as the keys do.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) {
    return plus(HostKey::Digit1, place - SDL_SCANCODE_1);
  }
  if (place == SDL_SCANCODE_0) return HostKey::Digit0;
  return HostKey::None;
}

}  // namespace

KeyPress key_press_from_sdl(const SDL_Keysym& keysym) {
  const Uint16 mod = keysym.mod;
  unsigned modifiers = 0;
  // The Shift and Ctrl masks cover the left and right keys together, while Alt keeps its sides
  // apart.
  if ((mod & KMOD_SHIFT) != 0) modifiers |= key_mod::kShift;
  if ((mod & KMOD_CTRL) != 0) modifiers |= key_mod::kCtrl;
  if ((mod & KMOD_LALT) != 0) modifiers |= key_mod::kLeftAlt;
  if ((mod & KMOD_RALT) != 0) modifiers |= key_mod::kRightAlt;
  if ((mod & KMOD_NUM) != 0) modifiers |= key_mod::kNumLock;
  return KeyPress{key_of(keysym.sym), place_of(keysym.scancode), modifiers};
}

}  // namespace platform
