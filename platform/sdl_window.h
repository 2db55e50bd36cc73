#pragma once
// The window the picture is shown in: SDL's window surface (no GL, no renderer), so an
// idle program costs a few MiB and no CPU. Frames are drawn at the largest whole scale
// that fits the window, centred with black bars.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/window_layout.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlWindow {
 public:
  // Opens the window at scale (0: the largest whole factor that fits the desktop), after
  // SDL's video is up. Throws std::runtime_error when no window can be opened.
  SdlWindow(const std::string& title, int scale);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows a frame; only the band of rows that changed goes to the X server.
  void present(const Frame& frame);
  // The window was resized or exposed: the bars and the whole picture are drawn again.
  void exposed();
  // Where the picture sits now.
  WindowLayout layout() const;

 private:
  // Shows frame rows first_row..last_row (all of them after an expose or resize).
  void draw(int first_row, int last_row);

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for fractional scales only
  bool clear_ = true;               // the bars around the picture need painting
  bool have_frame_ = false;         // the program has presented a frame
  std::vector<std::uint8_t> frame_;
};

}  // namespace platform
