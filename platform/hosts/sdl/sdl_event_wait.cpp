#include "platform/hosts/sdl/sdl_event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace platform {

SdlEventWait::SdlEventWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    x11_display_ = info.info.x11.display;
  }
}

bool SdlEventWait::sleep(int timeout_ms, SDL_Event& event) {
  if (x11_display_ == nullptr) {
    return (timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms)) != 0;
  }
  auto* display = static_cast<Display*>(x11_display_);
  // Requests still buffered go out first (they may be what the server answers), and
  // events Xlib has read already are not waited for.
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return false;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, timeout_ms);
  return false;
}

}  // namespace platform
