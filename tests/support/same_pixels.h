#pragma once
// Comparing two palette-index pictures in a test, with a message a person can act on: the
// first pixel that differs as x, y with both colours by name, and how many pixels differ.
//   EXPECT_TRUE(same_pixels(run.shot("after"), run.shot("before")));

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The 16 palette colours as DOS programs name them, by index.
inline constexpr std::array<std::string_view, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white",
};

inline std::string colour_name(std::uint8_t index) {
  if (index < kColourNames.size())
    return std::string(kColourNames[index]) + " (" + std::to_string(index) + ")";
  return "index " + std::to_string(index);
}

// Succeeds when `actual` and `expected` hold the same pixels; `width` is the pixels a row
// (640 for a whole screen, less for an area cut out of one).
inline ::testing::AssertionResult same_pixels(const std::vector<std::uint8_t>& actual,
                                              const std::vector<std::uint8_t>& expected, int width = 640) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "the pictures differ in size: " << actual.size() << " pixels, expected " << expected.size();
  }
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (differing == 0) first = i;
    ++differing;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const std::size_t row = static_cast<std::size_t>(width);
  return ::testing::AssertionFailure()
         << differing << " of " << actual.size() << " pixels differ; the first at x " << first % row << ", y "
         << first / row << " is " << colour_name(actual[first]) << ", expected "
         << colour_name(expected[first]);
}

}  // namespace test_support
