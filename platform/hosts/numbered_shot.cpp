#include "platform/hosts/numbered_shot.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "files/printable_name.h"
#include "platform/hosts/png_writer.h"
#include "platform/machine/host.h"

namespace platform {

namespace {

// The highest number a screenshot is given. A name with a larger one was not made here
// (nobody takes a million screenshots) and is passed over, so that a planted
// PROGRAM-9223372036854775807.png cannot push the next number past what a long holds.
constexpr long kMostShotNumber = 999'999;

// The number in PROGRAM-NNN.png, or 0 for any other name and for numbers past the bound.
long shot_number(const std::string& name, std::string_view program) {
  const std::string prefix = std::string(program) + "-";
  if (!name.starts_with(prefix) || !name.ends_with(".png")) return 0;
  const std::string_view digits =
      std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
  long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 0;
  return number <= kMostShotNumber ? number : 0;
}

std::filesystem::path numbered_name(const std::filesystem::path& folder, std::string_view program,
                                    long number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%03ld", number);
  return folder / (std::string(program) + "-" + digits + ".png");
}

}  // namespace

base::Result<std::filesystem::path> save_numbered_shot(const std::filesystem::path& folder,
                                                       std::string_view program,
                                                       const std::vector<std::uint8_t>& frame) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    return base::fail("cannot make the folder " + files::printable_name(folder.string()) + ": " +
                      error.message());
  long highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    highest = std::max(highest, shot_number(entry.path().filename().string(), program));
  }
  if (error)
    return base::fail("cannot read the folder " + files::printable_name(folder.string()) + ": " +
                      error.message());
  // The name is taken by creating the file exclusively: another program saving at the
  // same moment gets the next number, never the same file.
  for (long number = highest + 1;; ++number) {
    if (number > kMostShotNumber) {
      return base::fail("every number up to " + std::to_string(kMostShotNumber) + " is taken in " +
                        files::printable_name(folder.string()));
    }
    const std::filesystem::path path = numbered_name(folder, program, number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0)
      return base::fail("cannot write " + files::printable_name(path.string()) + ": " + std::strerror(errno));
    ::close(fd);
    if (const auto written = write_png(path.string(), frame, Frame::kWidth, Frame::kHeight); !written) {
      std::filesystem::remove(path, error);
      return written.failure();
    }
    return path;
  }
}

}  // namespace platform
