#pragma once
// Helpers the glyphtool tests share: random shapes, a scratch directory, running the
// program in-process.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/run.h"

namespace glyphtool::testing {

// Any words; a hot spot on a cell (1..16 on both axes) unless told otherwise.
inline shape::CursorShape random_shape(std::mt19937& random, bool cell_hot_spot = true) {
  shape::CursorShape s;
  std::uniform_int_distribution<int> word(0, 0xFFFF);
  std::uniform_int_distribution<int> cell(1, 16);
  for (auto& w : s.words) w = static_cast<shape::Word>(word(random));
  if (cell_hot_spot) {
    s.hotcol = static_cast<std::int16_t>(cell(random));
    s.hotrow = static_cast<std::int16_t>(cell(random));
  }
  return s;
}

// Inverted pixels (both bits set) become transparent, for formats without them.
inline shape::CursorShape without_inverted(shape::CursorShape s) {
  for (int row = 0; row < 16; ++row) {
    auto& cursor = s.words[static_cast<std::size_t>(16 + row)];
    cursor = static_cast<shape::Word>(cursor & ~s.words[static_cast<std::size_t>(row)]);
  }
  return s;
}

// The built-in shapes with their hot spots: the arrow's on its tip, the crosshair's on
// its centre cell.
inline shape::CursorShape arrow_tipped() { return {shape::arrowshape, 2, 1}; }
inline shape::CursorShape cross_centred() { return {shape::crossshape, 8, 8}; }

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glyphtool-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

  // Names of everything in the directory, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sets an environment variable for one scope (unset when `value` is null).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
};

inline RunResult run_tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = glyphtool::run(args, out, err);
  return {status, out.str(), err.str()};
}

// Lines of a text, without the line ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace glyphtool::testing
