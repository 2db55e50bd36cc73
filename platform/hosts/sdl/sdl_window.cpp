#include "platform/hosts/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>
#include <tuple>

#include "platform/hosts/app_icon.h"
#include "platform/hosts/changed_rows.h"
#include "platform/hosts/frame_convert.h"
#include "platform/hosts/window_fit.h"

namespace platform {

namespace {

// The part of the first display the desktop leaves to windows (no panels).
SDL_Rect usable_area() {
  SDL_Rect usable{0, 0, Frame::kWidth, Frame::kHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  return usable;
}

// The window manager's title bar and borders. The manager names them in a property of
// the window before it maps it; SDL reads that property among the events that came with
// the mapping.
WindowFrame frame_around(SDL_Window* window) {
  SDL_PumpEvents();
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return WindowFrame{};
  }
  return frame;
}

void set_icon(SDL_Window* window) {
  constexpr int kSize = 4 * kIconShapePx;
  std::vector<std::uint32_t> pixels = app_icon_argb(kSize);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int scale, PictureScaling scaling, const std::string& program)
    : scaling_(scaling), title_(title) {
  const SDL_Rect usable = usable_area();
  // The frame is not known before the window is shown: the first guess leaves it out.
  const WindowSize first = scale > 0 ? WindowSize{Frame::kWidth * scale, Frame::kHeight * scale}
                                     : fitting_window_size(usable.w, usable.h, WindowFrame{}, scaling);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.width,
                             first.height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  // Below one whole scale rows and columns would be dropped and letters turn into others.
  SDL_SetWindowMinimumSize(window_, Frame::kWidth, Frame::kHeight);
  set_icon(window_);
  frame_.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
  fit_to_display(scale, program);
}

void SdlWindow::fit_to_display(int asked_scale, const std::string& program) {
  const SDL_Rect usable = usable_area();
  const WindowFrame frame = frame_around(window_);
  WindowSize size{Frame::kWidth * asked_scale, Frame::kHeight * asked_scale};
  if (asked_scale > 0) {
    if (!scale_fits(asked_scale, usable.w, usable.h, frame)) {
      std::fprintf(stderr,
                   "%s: --scale %d makes a %dx%d window, more than the %dx%d the screen has room for\n",
                   program.c_str(), asked_scale, size.width, size.height, usable.w, usable.h);
      // Taken as asked, at the usable area's top left: the title bar stays on the screen
      // to move the window by.
      SDL_SetWindowPosition(window_, usable.x + frame.left, usable.y + frame.top);
      return;
    }
  } else {
    size = fitting_window_size(usable.w, usable.h, frame, scaling_);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width != size.width || height != size.height) SDL_SetWindowSize(window_, size.width, size.height);
  }
  // Centred in the usable area with its frame, so that the title bar is on the screen.
  const int framed_w = size.width + frame.left + frame.right;
  const int framed_h = size.height + frame.top + frame.bottom;
  SDL_SetWindowPosition(window_, usable.x + std::max(0, (usable.w - framed_w) / 2) + frame.left,
                        usable.y + std::max(0, (usable.h - framed_h) / 2) + frame.top);
}

void SdlWindow::show_notice(const std::string& text, double until_s) {
  SDL_SetWindowTitle(window_, text.c_str());
  notice_ends_s_ = until_s;
}

void SdlWindow::restore_title(double now_s) {
  if (!notice_ends_s_ || now_s < *notice_ends_s_) return;
  SDL_SetWindowTitle(window_, title_.c_str());
  notice_ends_s_.reset();
}

void SdlWindow::toggle_fullscreen() {
  const bool full =
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The new size comes as a window event; the picture is drawn afresh then.
  exposed();
}

SdlWindow::~SdlWindow() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  SDL_DestroyWindow(window_);
}

WindowLayout SdlWindow::layout() const {
  int window_w = 0, window_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  return layout_for(window_w, window_h, scaling_);
}

void SdlWindow::update_taps(const WindowLayout& layout) {
  if (column_taps_.size() == static_cast<std::size_t>(layout.width) &&
      row_taps_.size() == static_cast<std::size_t>(layout.height)) {
    return;
  }
  column_taps_ = sharp_taps(Frame::kWidth, layout.width);
  row_taps_ = sharp_taps(Frame::kHeight, layout.height);
}

void SdlWindow::exposed() {
  clear_ = true;
  // Before the program's first frame there is nothing to show; the first present paints
  // the whole window.
  if (have_frame_) draw(0, Frame::kHeight - 1);
}

void SdlWindow::present(const Frame& frame) {
  if (frame.pixels.size() < frame_.size()) return;
  // Only the band of rows that changed goes to the X server.
  const RowBand band = changed_rows(
      frame, have_frame_ ? std::span<const std::uint8_t>(frame_) : std::span<const std::uint8_t>());
  std::copy_n(frame.pixels.begin(), frame_.size(), frame_.begin());
  have_frame_ = true;
  if (!band.empty() || clear_) draw(band.first, std::max(band.first, band.last));
}

void SdlWindow::draw(int first_row, int last_row) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const WindowLayout layout = layout_for(surface->w, surface->h, scaling_);
  const SDL_Rect image{layout.x, layout.y, layout.width, layout.height};
  const bool full = clear_;
  if (full) {
    first_row = 0;
    last_row = Frame::kHeight - 1;
  }
  first_row = std::clamp(first_row, 0, Frame::kHeight - 1);
  last_row = std::clamp(last_row, first_row, Frame::kHeight - 1);
  const bool covered = image.x == 0 && image.y == 0 && image.w == surface->w && image.h == surface->h;
  if (clear_ && !covered) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  clear_ = false;
  if (layout.scale < 1) update_taps(layout);
  // The window rows that show frame rows first_row..last_row.
  int top = first_row * layout.scale, bottom = (last_row + 1) * layout.scale - 1;
  if (layout.scale < 1) std::tie(top, bottom) = window_rows_showing(row_taps_, first_row, last_row);
  if (top > bottom) return;
  // Fills picture rows top..bottom of 32-bit pixels whose picture starts at `pixels`.
  const auto convert = [&](std::uint32_t* pixels, std::size_t pitch_px) {
    if (layout.scale >= 1) {
      // Whole-factor blocks: one pass, sharp pixels.
      const int rows = last_row - first_row + 1;
      const auto band =
          std::span<const std::uint8_t>(frame_).subspan(static_cast<std::size_t>(first_row) * Frame::kWidth,
                                                        static_cast<std::size_t>(rows) * Frame::kWidth);
      convert_frame(band, Frame::kWidth, rows, layout.scale,
                    pixels + static_cast<std::size_t>(top) * pitch_px, pitch_px);
    } else {
      convert_frame_sharp(frame_, Frame::kWidth, column_taps_, row_taps_, top, bottom, pixels, pitch_px);
    }
  };
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    // Straight into the window's pixels.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const std::size_t pitch_px = static_cast<std::size_t>(surface->pitch) / 4;
    convert(static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::size_t>(image.y) * pitch_px +
                static_cast<std::size_t>(image.x),
            pitch_px);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    // Other pixel formats: drawn at the picture's size, then converted by SDL's blit.
    if (staging_ != nullptr && (staging_->w != image.w || staging_->h != image.h)) {
      SDL_FreeSurface(staging_);
      staging_ = nullptr;
    }
    if (staging_ == nullptr) {
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (staging_ == nullptr) return;
    }
    convert(static_cast<std::uint32_t*>(staging_->pixels), static_cast<std::size_t>(staging_->pitch) / 4);
    SDL_Rect source{0, top, image.w, bottom - top + 1};
    SDL_Rect target{image.x, image.y + top, image.w, bottom - top + 1};
    SDL_BlitSurface(staging_, &source, surface, &target);
  }
  if (full) {
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect band{image.x, image.y + top, image.w, bottom - top + 1};
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  }
}

}  // namespace platform
