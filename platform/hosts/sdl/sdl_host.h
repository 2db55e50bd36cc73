#pragma once
// The real window. SDL appears only in the sdl_* files; everyone else sees this factory.

#include <memory>
#include <string>

#include "platform/hosts/window_layout.h"
#include "platform/machine/host.h"

namespace platform {

struct SdlHostOptions {
  std::string title;
  std::string program;  // the program's name: its messages and its screenshots' names
  int scale = 0;        // 0: the largest size that fits the desktop
  PictureScaling scaling = PictureScaling::Sharp;
  // Writes "glyph-trace start|window|input|present NS" lines to stderr (wall-clock ns),
  // for the measurement scripts.
  bool trace_frames = false;
};

// Throws std::runtime_error when no window can be opened.
std::unique_ptr<Host> make_sdl_host(const SdlHostOptions& options);

}  // namespace platform
