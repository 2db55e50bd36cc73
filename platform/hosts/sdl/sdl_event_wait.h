#pragma once
// Sleeping until SDL has an event for the window, or a timeout.
//
// On X11 the host sleeps on the X connection itself rather than in SDL_WaitEventTimeout.
// SDL's wait sends its own window a wake-up message through a second X connection for
// every event that arrives while it waits; one still on its way when the program ends
// finds the window gone, and the X error that comes back at SDL_Quit ends the process
// with status 1 instead of the program's own. Without SDL's wait there is no such
// message. Other video drivers use SDL's wait.

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlEventWait {
 public:
  explicit SdlEventWait(SDL_Window* window);

  // Sleeps until there may be an event to take with SDL_PollEvent, for at most
  // timeout_ms (-1: no limit). Call it only after SDL_PollEvent found nothing. A signal
  // ends the sleep too (SDL turns SIGINT and SIGTERM into a quit event). Returns true
  // when SDL's wait took an event, which is then in event.
  bool sleep(int timeout_ms, SDL_Event& event);

 private:
  void* x11_display_ = nullptr;  // Display*, when the window is on X11
};

}  // namespace platform
