#pragma once
// A scratch directory per test, used as the editor's DOS current directory, and the
// shapes the file tests write and expect.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "shape/cursor_shape.h"

namespace editor_test {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glyph-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a scratch directory";
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  platform::MachineOptions options() const {
    platform::MachineOptions options;
    options.directory = path_;
    return options;
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
  }
  std::optional<std::string> read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every entry's name, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path path_;
};

// A fresh grid: screen words 0xFFFF, cursor words 0x0000.
inline shape::ShapeWords fresh_words() {
  shape::ShapeWords words{};
  for (int i = 0; i < 16; ++i) words[static_cast<std::size_t>(i)] = 0xFFFF;
  return words;
}

// Keys that draw a small shape from the start position (bottom-left cell, bit 15 row 16)
// and mark its hot spot, and the shape they make.
inline constexpr const char* kDrawShapeKeys =
    "key s\nkey RIGHT\nkey c\nkey UP\nkey s\nkey c\nkey RIGHT\nkey s\nkey h\nwait 50\n";
inline shape::CursorShape drawn_shape() {
  shape::CursorShape shape{fresh_words(), 0, 0};
  shape.words[15] = 0x7FFF;           // row 16: bit 15 screen
  shape.words[16 + 15] = 0x4000;      // row 16: bit 14 cursor
  shape.words[14] = 0xBFFF & 0xDFFF;  // row 15: bits 14 and 13 screen
  shape.words[16 + 14] = 0x4000;      // row 15: bit 14 cursor
  shape.hotcol = 3;                   // bit 13
  shape.hotrow = 15;
  return shape;
}

// A shape unlike the drawn one, for files put in place before a run.
inline shape::CursorShape stored_shape(std::uint16_t seed, std::int16_t hotcol, std::int16_t hotrow) {
  shape::CursorShape shape{};
  for (std::size_t i = 0; i < 32; ++i) {
    shape.words[i] = static_cast<std::uint16_t>(seed * (i + 1) * 0x9E37u + i);
  }
  shape.hotcol = hotcol;
  shape.hotrow = hotrow;
  return shape;
}

// Script steps: one typed line ended with ENTER (an empty text is ENTER alone).
inline std::string line(std::string_view typed) {
  return (typed.empty() ? std::string() : "type " + std::string(typed) + "\n") + "key ENTER\n";
}
// PUT (key P) with its three answers, a shot named `shot` as the closing message shows,
// and time for the command to end.
inline std::string put(std::string_view filename, std::string_view cursorname, std::string_view formletter,
                       std::string_view shot = "done") {
  return "key P\nwait 50\n" + line(filename) + line(cursorname) + line(formletter) + "wait 50\nshot " +
         std::string(shot) + "\nwait 1500\n";
}
// GET (key g) with its two answers; `then` comes before the closing shot (a list choice).
inline std::string get(std::string_view filename, std::string_view formletter, std::string_view then = "",
                       std::string_view shot = "done") {
  return "key g\nwait 50\n" + line(filename) + line(formletter) + "wait 50\n" + std::string(then) +
         "wait 50\nshot " + std::string(shot) + "\nwait 2500\n";
}

}  // namespace editor_test
