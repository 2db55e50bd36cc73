#include "platform/hosts/user_dirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path home_dir() {
  const std::string home = environment("HOME");
  return home.empty() ? std::filesystem::path("/") : std::filesystem::path(home);
}

// "$HOME/Pictures" or "/abs/path" with the shell's backslash escapes undone.
std::optional<std::filesystem::path> expand(std::string_view value, const std::filesystem::path& home) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    text += value[i];
  }
  if (text == "$HOME") return home;
  if (text.starts_with("$HOME/")) return home / text.substr(6);
  if (text.starts_with("/")) return std::filesystem::path(text);
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> user_dir_from_file(std::string_view file_text, std::string_view key,
                                                        const std::filesystem::path& home) {
  const std::string name = "XDG_" + std::string(key) + "_DIR=";
  std::optional<std::filesystem::path> found;
  std::istringstream lines{std::string(file_text)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == line.npos || line.compare(start, name.size(), name) != 0) continue;
    std::string_view value = std::string_view(line).substr(start + name.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
      value.remove_suffix(1);
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // A later line wins, as it does when the shell reads the file.
    if (auto path = expand(value, home)) found = std::move(path);
  }
  return found;
}

std::filesystem::path user_dir(std::string_view key, std::string_view fallback) {
  const std::filesystem::path home = home_dir();
  const std::string from_environment = environment(("XDG_" + std::string(key) + "_DIR").c_str());
  if (!from_environment.empty()) {
    if (auto path = expand(from_environment, home)) return *path;
  }
  std::filesystem::path config = environment("XDG_CONFIG_HOME");
  if (config.empty() || config.is_relative()) config = home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (auto path = user_dir_from_file(text.str(), key, home)) return *path;
  }
  return home / fallback;
}

std::filesystem::path pictures_dir() { return user_dir("PICTURES", "Pictures"); }

std::filesystem::path user_files_dir() { return user_dir("DOCUMENTS", "Documents") / "GLYPHWRANGLER"; }

}  // namespace platform
