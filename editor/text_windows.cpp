// Text windows drawn with the BIOS write-string service, as the editor did on its PC.
#include "editor/text_windows.h"

#include <algorithm>
#include <cstdint>

#include "platform/machine/machine.h"
#include "platform/machine/palette.h"

namespace editor {

namespace colour = platform::colour;

namespace {

// Attribute bit 7 asks the BIOS to XOR the glyph onto the screen.
constexpr int kXorDrawing = 128;

constexpr double kTopToneHz = 1500.0;
constexpr double kBottomToneHz = 500.0;
constexpr double kToneTicks = 0.1;

std::uint8_t attribute(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// The entry at an index, or empty past the end of the list.
const std::string& entry_at(const std::vector<std::string>& list, int index) {
  static const std::string kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return kNone;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

void printat(platform::Machine& machine, std::string_view text, int row, int column, int foreground,
             int background) {
  if (text.empty()) return;
  platform::Display& display = machine.display();
  // First the cells go solid in the background colour; then the glyphs are XORed on in
  // foreground XOR background, which leaves exactly the foreground where a glyph has ink.
  display.bios_write_string(row - 1, column - 1, attribute(background & 15),
                            std::string(text.size(), kFullBlock));
  display.bios_write_string(row - 1, column - 1, attribute(kXorDrawing + ((foreground ^ background) & 15)),
                            text);
}

void drawframe(platform::Machine& machine, int top, int left, int bottom, int right, int foreground,
               int background) {
  const auto inner = static_cast<std::size_t>(std::max(right - left - 1, 0));
  const std::string horizontal(inner, kFrameHorizontal);
  printat(machine, kFrameTopLeft + horizontal + kFrameTopRight, top, left, foreground, background);
  printat(machine, kFrameBottomLeft + horizontal + kFrameBottomRight, bottom, left, foreground, background);
  const std::string middle = kFrameVertical + std::string(inner, ' ') + kFrameVertical;
  for (int row = top + 1; row < bottom; ++row) printat(machine, middle, row, left, foreground, background);
}

std::string choosefromlist(platform::Machine& machine, const std::vector<std::string>& list, int foreground,
                           int background, int frame_foreground, int frame_background, int left, int top,
                           int& bottom) {
  int n = 0;
  int w = 0;
  while (!entry_at(list, n + 1).empty()) {
    ++n;
    w = std::max(w, static_cast<int>(list[static_cast<std::size_t>(n)].size()));
  }
  const int right = left + w + 4;
  if (top + n + 1 < bottom) bottom = top + n + 1;
  const int v = bottom - top - 1;  // lines in the window

  drawframe(machine, top, left, bottom, right, frame_foreground, frame_background);

  int sel = 1;  // highlighted window line, 1..v
  int off = 0;  // entries scrolled off above the window
  platform::Speaker& speaker = machine.speaker();
  for (;;) {
    for (int r = top + 1; r <= bottom - 1; ++r) {
      const std::string& entry = entry_at(list, r - top + off);
      const std::string line =
          " " + entry + std::string(static_cast<std::size_t>(w - static_cast<int>(entry.size()) + 2), ' ');
      if (r == top + sel) {
        printat(machine, line, r, left + 1, background, foreground);
      } else {
        printat(machine, line, r, left + 1, foreground, background);
      }
    }

    const platform::Key key = machine.keyboard().read_wait();
    if (key.extended()) {
      switch (key.scan) {
        case platform::scan::kUp: --sel; break;
        case platform::scan::kDown: ++sel; break;
        case platform::scan::kHome: sel = 1; break;
        case platform::scan::kEnd: sel = v; break;
        case platform::scan::kPgUp:
          if (sel == 1) {
            off -= v - 1;
          } else {
            sel = 1;
          }
          break;
        case platform::scan::kPgDn:
          if (sel == v) {
            off += v - 1;
          } else {
            sel = v;
          }
          break;
        default: break;  // Left, Right, Ins, the Ctrl keys and the rest do nothing
      }
    } else if (key.ascii == platform::kEsc) {
      return {};
    } else if (key.ascii == platform::kEnter) {
      return entry_at(list, sel + off);
    }

    // Back into range, in this order: a step past the top scrolls up, then the top of the
    // list stops it; a step past the bottom scrolls down, then the end of the list stops it.
    if (sel < 1) {
      sel = 1;
      --off;
    }
    if (off < 0) {
      off = 0;
      sel = 1;
      speaker.sound(kTopToneHz, kToneTicks);
    }
    if (sel > v) {
      sel = v;
      ++off;
    }
    if (off > n - v) {
      off = n - v;
      sel = v;
      speaker.sound(kBottomToneHz, kToneTicks);
    }
  }
}

void showmessage(platform::Machine& machine, std::string_view text) {
  drawframe(machine, 14, 20, 16, 50, colour::kLightMagenta, colour::kBlack);
  printat(machine, text, 15, 24, colour::kLightMagenta, colour::kBlack);
}

}  // namespace editor
