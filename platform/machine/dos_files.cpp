#include "platform/machine/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "files/safe_write.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper(c);
  return out;
}

// A name as a DOS directory entry holds it: 8 name and 3 extension characters, padded
// with blanks. "*" fills the rest of its part with "?", as the FCB functions expand it.
// Characters past a part's length are dropped.
std::array<char, 11> fcb_form(std::string_view name) {
  std::array<char, 11> out;
  out.fill(' ');
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  const auto fill = [&out](std::string_view part, std::size_t first, std::size_t length) {
    for (std::size_t i = 0; i < length && i < part.size(); ++i) {
      if (part[i] == '*') {
        for (std::size_t j = i; j < length; ++j) out[first + j] = '?';
        return;
      }
      out[first + i] = upper(part[i]);
    }
  };
  fill(base, 0, 8);
  fill(extension, 8, 3);
  return out;
}

bool valid_dos_character(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 32 || u >= 127) return false;
  static constexpr std::string_view kForbidden = "\"*+,./:;<=>?[\\]|";
  return kForbidden.find(c) == std::string_view::npos;
}

// A name a DOS directory could hold: 1 to 8 characters, optionally a dot and 1 to 3 more.
bool valid_short_name(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > 8) return false;
  for (char c : base) {
    if (!valid_dos_character(c)) return false;
  }
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  if (extension.empty() || extension.size() > 3) return false;
  for (char c : extension) {
    if (!valid_dos_character(c)) return false;
  }
  return true;
}

// A name that stays inside the directory: no separators, not "." or "..".
bool plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

bool dos_wildcard_match(std::string_view pattern, std::string_view name) {
  if (!valid_short_name(name)) return false;
  const std::array<char, 11> want = fcb_form(pattern);
  const std::array<char, 11> have = fcb_form(name);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

std::optional<std::string> DosFiles::find(std::string_view name) const {
  return find_entry(name, Entries::regular_files);
}

std::optional<std::string> DosFiles::find_entry(std::string_view name, Entries kinds) const {
  if (!plain_file_name(name)) return std::nullopt;
  const std::string wanted = upper(name);
  std::optional<std::string> found;
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (upper(entry) != wanted) continue;
    std::error_code status_error;
    if (kinds == Entries::regular_files && !it->is_regular_file(status_error)) continue;
    // Several spellings of one name can exist side by side here; the exact one wins.
    if (entry == name) return entry;
    if (!found) found = entry;
  }
  return found;
}

std::vector<std::string> DosFiles::list(std::string_view pattern, std::size_t limit) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end && names.size() < limit;
       it.increment(error)) {
    const std::string entry = it->path().filename().string();
    // Dot-files are this system's hidden files; names DOS could not hold are not shown.
    if (entry.empty() || entry.front() == '.') continue;
    if (!dos_wildcard_match(pattern, entry)) continue;
    std::error_code status_error;
    if (!it->is_regular_file(status_error)) continue;
    names.push_back(upper(entry));
  }
  return names;
}

base::Result<void> DosFiles::replace_file(std::string_view name, std::string_view bytes) {
  if (!plain_file_name(name)) return base::fail("not a DOS file name");
  // An existing file is replaced under its own spelling. Any other entry of the name (a
  // FIFO, a device, a link that leads nowhere, a directory) is taken as the target too,
  // so that the safe write refuses it rather than putting a file in its place.
  const std::string target = find(name).value_or(find_entry(name, Entries::any).value_or(std::string(name)));
  const files::WriteRules rules{files::ReadOnly::replace, files::NotRegular::refuse, {}};
  if (auto written = files::write_file((directory_ / target).string(), bytes, rules); !written)
    return written;
  if (after_write_ && !after_write_()) return base::fail("the folder could not be kept after the write");
  return {};
}

std::optional<std::string> DosFiles::read_file(std::string_view name) const {
  const std::optional<std::string> on_disk = find(name);
  if (!on_disk) return std::nullopt;
  // Not blocking: should the name have become a FIFO since it was found, the open does
  // not wait for a writer, and the check below refuses it.
  const int fd = ::open((directory_ / *on_disk).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[4096];
  bool ok = true;
  while (content.size() <= kLargestShapeFile) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  // No form is read from an empty file, so a file too large to be a shape is one of the
  // wrong kind, read no further.
  if (content.size() > kLargestShapeFile) content.clear();
  return content;
}

}  // namespace platform
