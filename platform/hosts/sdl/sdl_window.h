#pragma once
// The window the picture is shown in: SDL's window surface (no GL, no renderer), so an
// idle program costs a few MiB and no CPU. Frames are drawn at the largest whole scale
// that fits the window, centred with black bars.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/host.h"
#include "platform/hosts/window_layout.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlWindow {
 public:
  // Opens the window at scale (0: the largest whole factor whose window, with the window
  // manager's frame, fits the usable part of the display), after SDL's video is up; a
  // scale that does not fit is taken with a warning naming the program. The window never
  // shrinks below one whole scale and shows the programs' icon. Throws
  // std::runtime_error when no window can be opened.
  SdlWindow(const std::string& title, int scale, const std::string& program);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows a frame; only the band of rows that changed goes to the X server.
  void present(const Frame& frame);
  // The window was resized or exposed: the bars and the whole picture are drawn again.
  void exposed();
  // Where the picture sits now.
  WindowLayout layout() const;
  // Fullscreen on the desktop's display and back to the window as it was; the picture
  // stays sharp at the largest whole scale, with black bars.
  void toggle_fullscreen();
  // The last frame shown (640x480 palette indices, the pointer included); all 0 before
  // the program's first frame.
  const std::vector<std::uint8_t>& frame() const { return frame_; }
  // SDL's window, for what the host asks of SDL about it.
  SDL_Window* sdl_window() const { return window_; }

 private:
  // Shows frame rows first_row..last_row (all of them after an expose or resize).
  void draw(int first_row, int last_row);
  // The first size and place, once the window manager's frame is known.
  void fit_to_display(int asked_scale, const std::string& program);

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for fractional scales only
  bool clear_ = true;               // the bars around the picture need painting
  bool have_frame_ = false;         // the program has presented a frame
  std::vector<std::uint8_t> frame_;
};

}  // namespace platform
