#pragma once
// The window the picture is shown in: SDL's window surface (no GL, no renderer), so an
// idle program costs a few MiB and no CPU. Frames are drawn as large as the window holds
// at 4:3, centred with black bars, sharp (see window_layout.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/host.h"
#include "platform/hosts/window_layout.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlWindow {
 public:
  // Opens the window at scale (0: the largest size whose window, with the window
  // manager's frame, fits the usable part of the display), after SDL's video is up; a
  // scale that does not fit is taken with a warning naming the program, its title bar on
  // the screen. The window never shrinks below one whole scale and shows the programs'
  // icon. Throws std::runtime_error when no window can be opened.
  SdlWindow(const std::string& title, int scale, PictureScaling scaling, const std::string& program);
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
  // as large as the screen holds, with black bars.
  void toggle_fullscreen();
  // Shows `text` in place of the title until now_s passes until_s (see restore_title).
  void show_notice(const std::string& text, double until_s);
  // When the title shown now is to be put back; nothing while it is the window's own.
  std::optional<double> notice_ends_s() const { return notice_ends_s_; }
  // Puts the window's own title back once the notice's time is over.
  void restore_title(double now_s);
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

  // The sharp scaling's taps for the picture's size now.
  void update_taps(const WindowLayout& layout);

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for windows whose pixels are not 32-bit XRGB
  PictureScaling scaling_ = PictureScaling::Sharp;
  std::string title_;
  std::optional<double> notice_ends_s_;
  std::vector<ScaleTap> column_taps_, row_taps_;
  bool clear_ = true;        // the bars around the picture need painting
  bool have_frame_ = false;  // the program has presented a frame
  std::vector<std::uint8_t> frame_;
};

}  // namespace platform
