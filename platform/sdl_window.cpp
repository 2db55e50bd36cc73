/*
 * Shows frames in an SDL window by writing to its window surface and keeping a copy of the last
 * frame accepted. present compares each new frame with that copy, stores it and passes the changed
 * rows to draw; exposed has draw paint the stored picture again. clear_ links them: it stays set
 * until a draw gets a surface, and makes that draw cover the whole window. draw writes pixels
 * directly when scale and pixel format allow, and goes through staging_ otherwise.
 */
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>

#include "platform/frame_convert.h"

namespace platform {

SdlWindow::SdlWindow(const std::string& title, int scale) {
  if (scale <= 0) {
    // One frame in size, so the scale comes out as 1 if neither query fills it in.
    SDL_Rect usable{0, 0, Frame::kWidth, Frame::kHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      SDL_GetDisplayBounds(0, &usable);
    }
    scale = std::max(1, std::min(usable.w / Frame::kWidth, usable.h / Frame::kHeight));
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Frame::kWidth * scale, Frame::kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  frame_.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
}

SdlWindow::~SdlWindow() {
  // The window surface needs no freeing here: SDL owns it and releases it with the window.
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  SDL_DestroyWindow(window_);
}

WindowLayout SdlWindow::layout() const {
  int window_w = 0, window_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  return layout_for(window_w, window_h);
}

void SdlWindow::exposed() {
  clear_ = true;
  // Before the program's first frame there is nothing to show; the first present paints
  // the whole window.
  if (have_frame_) draw(0, Frame::kHeight - 1);
}

void SdlWindow::present(const Frame& frame) {
  // A frame with too few pixels is dropped, since the row comparison and the copy would read past
  // its end.
  if (frame.pixels.size() < frame_.size()) return;
  // Only the band of rows that changed goes to the X server: a pointer move is a few
  // dozen rows, not the whole window.
  int first_row = 0;
  int last_row = Frame::kHeight - 1;
  if (have_frame_) {
    const auto row_changed = [&](int y) {
      const std::size_t at = static_cast<std::size_t>(y) * Frame::kWidth;
      return std::memcmp(frame.pixels.data() + at, frame_.data() + at, Frame::kWidth) != 0;
    };
    while (first_row <= last_row && !row_changed(first_row)) ++first_row;
    while (last_row >= first_row && !row_changed(last_row)) --last_row;
  }
  std::copy_n(frame.pixels.begin(), frame_.size(), frame_.begin());
  have_frame_ = true;
  // With no changed row first_row ends at kHeight, one past last_row, and draw runs only if a
  // clear is still pending; it then replaces the range with all rows.
  if (first_row <= last_row || clear_) draw(first_row, std::max(first_row, last_row));
}

void SdlWindow::draw(int first_row, int last_row) {
  // Fetched on every draw because a resize invalidates the earlier surface.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const WindowLayout layout = layout_for(surface->w, surface->h);
  const SDL_Rect image{layout.x, layout.y, layout.width, layout.height};
  const bool full = clear_;
  if (full) {
    first_row = 0;
    last_row = Frame::kHeight - 1;
  }
  first_row = std::clamp(first_row, 0, Frame::kHeight - 1);
  last_row = std::clamp(last_row, first_row, Frame::kHeight - 1);
  const int rows = last_row - first_row + 1;
  const bool covered = image.x == 0 && image.y == 0 && image.w == surface->w && image.h == surface->h;
  if (clear_ && !covered) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  clear_ = false;
  const Uint32 format = surface->format->format;
  const bool direct =
      layout.scale >= 1 && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
  if (direct) {
    // Whole-factor scaling straight into the window's pixels: one pass, sharp pixels.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // pitch counts bytes and may include padding, so rows are stepped by it and not by the width.
    const std::size_t pitch_px = static_cast<std::size_t>(surface->pitch) / 4;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels) +
                   static_cast<std::size_t>(image.y + first_row * layout.scale) * pitch_px +
                   static_cast<std::size_t>(image.x);
    const auto band = std::span<const std::uint8_t>(frame_).subspan(
        static_cast<std::size_t>(first_row) * Frame::kWidth, static_cast<std::size_t>(rows) * Frame::kWidth);
    convert_frame(band, Frame::kWidth, rows, layout.scale, pixels, pitch_px);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    if (staging_ == nullptr) {
      staging_ =
          SDL_CreateRGBSurfaceWithFormat(0, Frame::kWidth, Frame::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      if (staging_ == nullptr) return;
    }
    convert_frame(frame_, Frame::kWidth, Frame::kHeight, 1, static_cast<std::uint32_t*>(staging_->pixels),
                  static_cast<std::size_t>(staging_->pitch) / 4);
    // SDL_BlitScaled writes the clipped rectangle back to its target, so it gets a copy and image
    // stays intact for the update.
    SDL_Rect target = image;
    SDL_BlitScaled(staging_, nullptr, surface, &target);
  }
  if (full) {
    SDL_UpdateWindowSurface(window_);
  } else if (direct) {
    // Frame rows become window rows: rows 10 to 12 at scale 2 start 20 below image.y and are 6
    // high.
    const SDL_Rect band{image.x, image.y + first_row * layout.scale, image.w, rows * layout.scale};
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &image, 1);
  }
}

}  // namespace platform
